// Whirlfold: four pictures become the cut-out sheet of a turning ring of six tetrahedra.

#include <QApplication>
#include <QCommandLineParser>

#include "platform/qtplatform.h"
#include "whirlfold/ui/emblem.h"
#include "whirlfold/ui/mainwindow.h"
#include "widgets/japanese.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    picturecraft::installJapaneseTranslations(app);
    QApplication::setApplicationVersion(QStringLiteral(PICTURECRAFT_VERSION));
    QApplication::setWindowIcon(picturecraft::whirlfold::whirlfoldEmblem());
    // QApplication has already taken its own options (-platform, -style) out of the arguments.
    QCommandLineParser arguments;
    arguments.addPositionalArgument(QStringLiteral("files"),
                                    QStringLiteral("開く絵のファイル（絵１から絵４の順）"),
                                    QStringLiteral("[絵1 [絵2 [絵3 [絵4]]]]"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(app);
    picturecraft::QtPlatform platform;
    // Closing the main window, or the sheet window, or おわる (Ctrl+Q) ends the program (status 0).
    picturecraft::whirlfold::MainWindow window(platform, [] { QApplication::quit(); });
    window.show();
    window.openFilesAtStart(arguments.positionalArguments());
    return app.exec();
}
