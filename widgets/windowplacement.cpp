#include "widgets/windowplacement.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace picturecraft {

namespace {

const QString kClientScrollerName = QStringLiteral("clientScroller");

// Watches its window's show events until one could centre it, then goes.
class FirstShowCentring : public QObject {
  public:
    FirstShowCentring(QWidget& window, WhenTooBig whenTooBig)
        : QObject(&window), window_(window), whenTooBig_(whenTooBig) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show &&
            centreOnScreen(window_, whenTooBig_)) {
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    WhenTooBig whenTooBig_;
};

class ResizeFollower : public QObject {
  public:
    ResizeFollower(QWidget& widget, std::function<void(QSize)> follow)
        : QObject(&widget), follow_(std::move(follow)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) follow_(static_cast<QResizeEvent*>(event)->size());
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(QSize)> follow_;
};

// A start that puts [start, start + length) inside [low, low + room); `low` itself when the
// length is larger than the room, so that the start (a title bar, a menu) stays in reach.
int startInside(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

const QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Makes the window no larger than `room` (its client size), as far as its minimum size lets it.
void shrinkInto(QWidget& window, QSize room, WhenTooBig whenTooBig) {
    QSize wanted = window.size();
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) return;
    auto* mainWindow = qobject_cast<QMainWindow*>(&window);
    if (whenTooBig == WhenTooBig::Scroll && mainWindow) {
        scrollClientArea(*mainWindow);
        // Room for the scroll bars where the other side leaves it, so that a window too tall
        // only scrolls up and down.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (wanted.height() > room.height()) wanted.rwidth() += bar;
        if (wanted.width() > room.width()) wanted.rheight() += bar;
    }
    window.resize(wanted.boundedTo(room));
}

}  // namespace

QPoint centredPosition(const QRect& around, QSize size, const QRect& available) {
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(around.center());
    return {startInside(frame.left(), size.width(), available.left(), available.width()),
            startInside(frame.top(), size.height(), available.top(), available.height())};
}

QMargins frameMarginsOf(const QWidget& window, const QWidget* likeWindow) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins own(client.left() - frame.left(), client.top() - frame.top(),
                       frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!own.isNull() || !likeWindow) return own;
    return frameMarginsOf(*likeWindow);
}

bool centreOnScreen(QWidget& window, WhenTooBig whenTooBig) {
    const QScreen* screen = screenOf(window);
    if (!screen) return false;
    const QRect available = screen->availableGeometry();
    const QMargins margins = frameMarginsOf(window);
    shrinkInto(window, available.size().shrunkBy(margins), whenTooBig);
    window.move(centredPosition(available, window.size().grownBy(margins), available));
    return true;
}

void centreWhenFirstShown(QWidget& window, WhenTooBig whenTooBig) {
    new FirstShowCentring(window, whenTooBig);
}

void centreOnOwner(QWidget& dialog, const QWidget* owner) {
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (!ownerWindow) {
        centreOnScreen(dialog);
        return;
    }
    const QScreen* screen = screenOf(*ownerWindow);
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QMargins margins = frameMarginsOf(dialog, ownerWindow);
    shrinkInto(dialog, available.size().shrunkBy(margins), WhenTooBig::Shrink);
    dialog.move(
        centredPosition(ownerWindow->frameGeometry(), dialog.size().grownBy(margins), available));
}

void onResized(QWidget& widget, std::function<void(QSize)> follow) {
    new ResizeFollower(widget, std::move(follow));
}

void resizeClientArea(QMainWindow& window, QSize client) {
    window.resize(client.width(), client.height() + window.menuBar()->sizeHint().height());
}

void scrollClientArea(QMainWindow& window) {
    QWidget* central = window.centralWidget();
    if (!central || central->objectName() == kClientScrollerName) return;
    const QSize clientSize = central->size();
    QWidget* client = window.takeCentralWidget();
    auto* scroller = new QScrollArea;
    scroller->setObjectName(kClientScrollerName);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(client);
    client->resize(clientSize);
    window.setCentralWidget(scroller);
    // A window held at its layout's size (a fixed-size window) may now be smaller than that.
    if (QLayout* layout = window.layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace picturecraft
