// Cubefold: one picture read as a view into a cube's inside corner, laid out as a net to fold.

#include <QApplication>

#include "controls.h"
#include "mainwindow.h"
#include "qtplatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PICTURECRAFT_VERSION));
    QApplication::setWindowIcon(picturecraft::cubefold::programIcon());
    picturecraft::QtPlatform platform;
    picturecraft::cubefold::MainWindow mainWindow(platform);
    mainWindow.show();
    return app.exec();
}
