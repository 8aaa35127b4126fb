#include "widgets/windowplacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

namespace picturecraft {

namespace {

const QString kClientScrollerName = QStringLiteral("clientScroller");
const QString kFramePlacementName = QStringLiteral("framePlacement");

FrameMarginsSource& frameMarginsSource() {
    static FrameMarginsSource source;
    return source;
}

QMargins windowSystemMargins(const QWidget& window) {
    if (const FrameMarginsSource& source = frameMarginsSource()) return source(window);
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible()) return {};
    const QMargins margins = handle->frameMargins();
    // Before the window manager has framed the window the margins may come out negative.
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return {};
    // At a display scale that is not whole the margins come rounded to whole pixels of the
    // application, down as often as not: a pixel more on every side holds the whole frame.
    const double scale = handle->devicePixelRatio();
    if (margins.isNull() || scale == std::floor(scale)) return margins;
    return margins + QMargins(1, 1, 1, 1);
}

// Another shown window of the program whose frame the window system has told: a new window's
// frame is most likely the same.
const QWidget* framedWindowBeside(const QWidget& window) {
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && !windowSystemMargins(*other).isNull())
            return other;
    return nullptr;
}

// Places a window with the frame margins it is given: true when it could (it has a screen).
using PlaceWith = std::function<bool(QMargins)>;

// Places its window (at its first show, or already placed by the caller) and then watches the
// frame the window system tells: a window manager frames a window only after it is mapped, and
// may tell a passing frame before its own, so the frame the window was placed with may have been
// none, or another window's. When the told frame leaves the screen's available area, the window
// is placed again with it; a window the user moves afterwards stays where it is put.
class FramePlacement : public QObject {
  public:
    // `placedWith`: the margins the caller placed the window with; none: placed at first show.
    FramePlacement(QWidget& window, PlaceWith place, std::optional<QMargins> placedWith)
        : QObject(&window), window_(window), place_(std::move(place)), placedWith_(placedWith) {
        setObjectName(kFramePlacementName);
        if (placedWith) putAt_ = window.geometry().topLeft();
        window.installEventFilter(this);
        watchHandle();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !placedWith_) {
            const QMargins margins = frameMarginsOf(window_, framedWindowBeside(window_));
            if (place_(margins)) {
                placedWith_ = margins;
                putAt_ = window_.geometry().topLeft();
            }
            watchHandle();
        } else if (placedWith_ &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                    event->type() == QEvent::Expose || event->type() == QEvent::WindowActivate)) {
            frameMayBeTold();
        }
        return false;
    }

  private:
    void watchHandle() {
        QWindow* handle = window_.windowHandle();
        if (handle && handle != handle_) {
            handle->installEventFilter(this);
            handle_ = handle;
        }
    }

    // A window manager may answer an earlier request after the window was placed again, so the
    // window is placed again until its told frame lies wholly on the screen where it was last
    // put; after that only a new frame places it (the user may have moved it). A window that
    // cannot fit is placed kMostPlacings times for a frame at most.
    void frameMayBeTold() {
        if (!window_.isVisible()) return;
        const QMargins told = windowSystemMargins(window_);
        if (told.isNull()) return;
        if (told != *placedWith_) {
            placedWith_ = told;
            settled_ = false;
            placings_ = 0;
        }
        const QScreen* screen = window_.screen();
        if (!screen || settled_) return;
        if (screen->availableGeometry().contains(frameOf(window_))) {
            settled_ = window_.geometry().topLeft() == putAt_;
        } else if (placings_ < kMostPlacings) {
            ++placings_;
            if (place_(told)) putAt_ = window_.geometry().topLeft();
        }
    }

    static constexpr int kMostPlacings = 3;

    QWidget& window_;
    PlaceWith place_;
    std::optional<QMargins> placedWith_;
    bool settled_ = false;
    int placings_ = 0;
    std::optional<QPoint> putAt_;  // where the window was last placed

    QPointer<QWindow> handle_;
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
    if (whenTooBig == WhenTooBig::Scroll && mainWindow && scrollClientArea(*mainWindow)) {
        // Room for the scroll bars where the other side leaves it, so that a window too tall
        // only scrolls up and down.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (wanted.height() > room.height()) wanted.rwidth() += bar;
        if (wanted.width() > room.width()) wanted.rheight() += bar;
    }
    window.resize(wanted.boundedTo(room));
}

// Puts the window's frame (its client area grown by `margins`) with its top-left at `frameAt`.
void moveFrameTo(QWidget& window, QPoint frameAt, QMargins margins) {
    window.setGeometry(QRect(frameAt + QPoint(margins.left(), margins.top()), window.size()));
}

bool centreOnScreenWith(QWidget& window, WhenTooBig whenTooBig, QMargins margins) {
    const QScreen* screen = screenOf(window);
    if (!screen) return false;
    const QRect available = screen->availableGeometry();
    shrinkInto(window, available.size().shrunkBy(margins), whenTooBig);
    moveFrameTo(window, centredPosition(available, window.size().grownBy(margins), available),
                margins);
    return true;
}

bool centreOnOwnerWith(QWidget& dialog, const QWidget& ownerWindow, QMargins margins) {
    const QScreen* screen = screenOf(ownerWindow);
    if (!screen) return false;
    const QRect available = screen->availableGeometry();
    shrinkInto(dialog, available.size().shrunkBy(margins), WhenTooBig::Shrink);
    moveFrameTo(dialog,
                centredPosition(frameOf(ownerWindow), dialog.size().grownBy(margins), available),
                margins);
    return true;
}

bool watchedForItsFrame(const QWidget& window) {
    return window.findChild<QObject*>(kFramePlacementName, Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

void setFrameMarginsSource(FrameMarginsSource source) {
    frameMarginsSource() = std::move(source);
}

QPoint centredPosition(const QRect& around, QSize size, const QRect& available) {
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(around.center());
    return {startInside(frame.left(), size.width(), available.left(), available.width()),
            startInside(frame.top(), size.height(), available.top(), available.height())};
}

QMargins frameMarginsOf(const QWidget& window, const QWidget* likeWindow) {
    const QMargins own = windowSystemMargins(window);
    if (!own.isNull() || !likeWindow) return own;
    return windowSystemMargins(*likeWindow);
}

QRect frameOf(const QWidget& window) {
    return window.geometry().marginsAdded(frameMarginsOf(window));
}

bool centreOnScreen(QWidget& window, WhenTooBig whenTooBig) {
    return centreOnScreenWith(window, whenTooBig,
                              frameMarginsOf(window, framedWindowBeside(window)));
}

void centreWhenFirstShown(QWidget& window, WhenTooBig whenTooBig) {
    new FramePlacement(
        window,
        [&window, whenTooBig](QMargins margins) {
            return centreOnScreenWith(window, whenTooBig, margins);
        },
        std::nullopt);
}

void centreOnOwner(QWidget& dialog, const QWidget* owner) {
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (!ownerWindow) {
        centreOnScreen(dialog);
        return;
    }
    const QMargins margins = frameMarginsOf(dialog, ownerWindow);
    if (!centreOnOwnerWith(dialog, *ownerWindow, margins)) return;
    if (!windowSystemMargins(dialog).isNull() || watchedForItsFrame(dialog)) return;
    const QPointer<const QWidget> watchedOwner(ownerWindow);
    new FramePlacement(
        dialog,
        [&dialog, watchedOwner](QMargins told) {
            return watchedOwner && centreOnOwnerWith(dialog, *watchedOwner, told);
        },
        margins);
}

void onResized(QWidget& widget, std::function<void(QSize)> follow) {
    new ResizeFollower(widget, std::move(follow));
}

void resizeClientArea(QMainWindow& window, QSize client) {
    window.resize(client.width(), client.height() + window.menuBar()->sizeHint().height());
}

bool scrollClientArea(QMainWindow& window) {
    QWidget* central = window.centralWidget();
    if (!central || central->objectName() == kClientScrollerName) return false;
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
    return true;
}

}  // namespace picturecraft
