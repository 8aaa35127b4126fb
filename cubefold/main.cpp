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
    // Closing the main window, or the sheet window, or 終了 (Ctrl+Q) ends the program (status 0).
    picturecraft::cubefold::MainWindow mainWindow(platform, [] { QApplication::quit(); });
    mainWindow.show();
    mainWindow.openFilesAtStart(arguments.positionalArguments());
    return app.exec();
}
