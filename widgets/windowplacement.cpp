#include "widgets/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace picturecraft {

namespace {

// Watches its window's show events until one could centre it, then goes.
class FirstShowCentring : public QObject {
  public:
    explicit FirstShowCentring(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && centreOnScreen(window_)) {
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

bool centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
    return true;
}

void centreWhenFirstShown(QWidget& window) {
    new FirstShowCentring(window);
}

void resizeClientArea(QMainWindow& window, QSize client) {
    window.resize(client.width(), client.height() + window.menuBar()->sizeHint().height());
}

}  // namespace picturecraft
