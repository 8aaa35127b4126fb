#include "windowplacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace picturecraft {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void resizeClientArea(QMainWindow& window, QSize client) {
    window.resize(client.width(), client.height() + window.menuBar()->sizeHint().height());
}

}  // namespace picturecraft
