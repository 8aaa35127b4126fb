// Twinlens: makes an anaglyph from a left-eye and a right-eye photograph.

#include <QApplication>

#include "artwork.h"
#include "mainwindow.h"
#include "qtplatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PICTURECRAFT_VERSION));
    // Every window, the paper dialog among them, carries the program's icon.
    QApplication::setWindowIcon(picturecraft::twinlens::programIcon());
    picturecraft::QtPlatform platform;
    picturecraft::twinlens::MainWindow mainWindow(platform);
    mainWindow.show();
    return app.exec();
}
