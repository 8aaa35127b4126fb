// Whirlfold: four pictures become the cut-out sheet of a turning ring of six tetrahedra.

#include <QApplication>

#include "emblem.h"
#include "mainwindow.h"
#include "qtplatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PICTURECRAFT_VERSION));
    QApplication::setWindowIcon(picturecraft::whirlfold::whirlfoldEmblem());
    picturecraft::QtPlatform platform;
    picturecraft::whirlfold::MainWindow window(platform, [] { QApplication::quit(); });
    window.show();
    return app.exec();
}
