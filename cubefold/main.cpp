// Cubefold: one picture read as a view into a cube's inside corner, laid out as a net to fold.

#include <QApplication>
#include <QCommandLineParser>

#include "cubefold/ui/controls.h"
#include "cubefold/ui/mainwindow.h"
#include "platform/qtplatform.h"
#include "widgets/japanese.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    picturecraft::installJapaneseTranslations(app);
    QApplication::setApplicationVersion(QStringLiteral(PICTURECRAFT_VERSION));
    QApplication::setWindowIcon(picturecraft::cubefold::programIcon());
    // QApplication has already taken its own options (-platform, -style) out of the arguments.
    QCommandLineParser arguments;
    arguments.addPositionalArgument(QStringLiteral("file"), QStringLiteral("開く絵のファイル"),
                                    QStringLiteral("[絵]"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(app);
    picturecraft::QtPlatform platform;
    picturecraft::cubefold::MainWindow mainWindow(platform);
    mainWindow.show();
    mainWindow.openFilesAtStart(arguments.positionalArguments());
    return app.exec();
}
