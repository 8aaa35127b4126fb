// Twinlens: makes an anaglyph from a left-eye and a right-eye photograph.

#include <QApplication>
#include <QCommandLineParser>

#include "platform/qtplatform.h"
#include "twinlens/ui/artwork.h"
#include "twinlens/ui/mainwindow.h"
#include "widgets/japanese.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    picturecraft::installJapaneseTranslations(app);
    QApplication::setApplicationVersion(QStringLiteral(PICTURECRAFT_VERSION));
    // Every window, the paper dialog among them, carries the program's icon.
    QApplication::setWindowIcon(picturecraft::twinlens::programIcon());
    // QApplication has already taken its own options (-platform, -style) out of the arguments.
    QCommandLineParser arguments;
    arguments.addPositionalArgument(QStringLiteral("files"),
                                    QStringLiteral("開く写真のファイル（左目用、右目用の順）"),
                                    QStringLiteral("[左の写真 [右の写真]]"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(app);
    picturecraft::QtPlatform platform;
    picturecraft::twinlens::MainWindow mainWindow(platform);
    // Closing the main window or 終了 (Ctrl+Q) ends the program (status 0).
    mainWindow.setQuitHandler([] { QApplication::quit(); });
    mainWindow.show();
    mainWindow.openFilesAtStart(arguments.positionalArguments());
    return app.exec();
}
