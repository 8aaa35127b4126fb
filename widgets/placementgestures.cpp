/*
 * Turns mouse, wheel and key events on a view into placements of a picture, through a
 * PlacementTarget whose callbacks read the current placement, the canvas size and the pointer's
 * canvas position. The event filter hands each event to one handler. A press records the kind of
 * drag, its start point in canvas coordinates and the placement at that moment. Each move derives
 * a draft placement from those start values, and the release redraws the last one as final. The
 * wheel, the keys, quarter turns and the return to the fit place at once, as final.
 */
#include "widgets/placementgestures.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace picturecraft {

namespace {

// One notch of the wheel zooms by this factor, or turns by this many degrees.
constexpr double kZoomPerNotch = 1.15;
constexpr double kDegreesPerNotch = 5;
constexpr double kNotch = 120;  // QWheelEvent's eighths of a degree in one notch

// The vector's direction from atan2, in degrees, within (−180, 180].
double degreesOf(QPointF v) {
    return std::atan2(v.y(), v.x()) * 180 / 3.14159265358979323846;
}

}  // namespace

PlacementGestures::PlacementGestures(QWidget& view, PlacementTarget target, RightButton rightButton)
    : QObject(&view), target_(std::move(target)), rightButton_(rightButton) {
    // The filter sees the view's events first; a handler returning true keeps the event from the
    // view.
    view.installEventFilter(this);
    // A click gives the view keyboard focus, so that [ and ] reach the filter.
    view.setFocusPolicy(Qt::ClickFocus);
}

void PlacementGestures::turnQuarter(int direction) {
    if (!target_.hasPicture()) return;
    const QSizeF size = target_.canvasSize();
    target_.place(target_.placement().turnedAbout(QPointF(size.width() / 2, size.height() / 2),
                                                  90.0 * direction, size),
                  PlacedDrawing::Final);
}

void PlacementGestures::returnToFit() {
    if (!target_.hasPicture()) return;
    // Ending a drag in progress keeps a later move from laying the drag's start placement back
    // over the fit.
    drag_ = Drag::None;
    target_.place(Placement(), PlacedDrawing::Final);
}

bool PlacementGestures::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            return mousePressed(mouse->position(), mouse->button());
        }
        case QEvent::MouseMove:
            return mouseMoved(static_cast<QMouseEvent*>(event)->position());
        case QEvent::MouseButtonRelease:
            return mouseReleased();
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
                !target_.hasPicture())
                return false;
            returnToFit();
            return true;
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            // Some platforms hand a wheel turned with Shift on as a sideways one.
            const QPoint delta = wheel->angleDelta();
            // The vertical delta is preferred and the horizontal one is used only when the
            // vertical is zero: angleDelta (0, −120) gives −1 notch, zooming out by 1/1.15.
            const double notches = (delta.y() != 0 ? delta.y() : delta.x()) / kNotch;
            return wheelTurned(wheel->position(), notches,
                               wheel->modifiers().testFlag(Qt::ShiftModifier));
        }
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent*>(event)->key());
        default:
            return QObject::eventFilter(watched, event);
    }
}

bool PlacementGestures::mousePressed(QPointF at, Qt::MouseButton button) {
    if (!target_.hasPicture()) return false;
    if (button == Qt::LeftButton) {
        drag_ = Drag::Move;
    } else if (button == Qt::RightButton && rightButton_ == RightButton::Turns) {
        drag_ = Drag::Turn;
    } else {
        return false;
    }
    // dragged_ stays false until a move, so a plain click causes no final redraw on release.
    dragged_ = false;
    dragFrom_ = target_.toCanvas(at);
    dragStart_ = target_.placement();
    // A left press still reaches the view (it tells the window which slot was touched).
    return drag_ == Drag::Turn;
}

bool PlacementGestures::mouseMoved(QPointF at) {
    if (drag_ == Drag::None) return false;
    const QSizeF size = target_.canvasSize();
    const QPointF to = target_.toCanvas(at);
    // Each step works from dragStart_ and the whole offset since the press, not from the previous
    // step, so steps do not add up errors.
    Placement next = dragStart_.movedBy(to - dragFrom_, size);
    if (drag_ == Drag::Turn) {
        // About the picture's centre, by the angle the pointer swept around it.
        const QPointF centre(size.width() * (0.5 + dragStart_.dx),
                             size.height() * (0.5 + dragStart_.dy));
        // The move is replaced by a turn of the start placement by the swept angle: a pointer
        // going from straight right of the centre (0°) to straight below it (90°) turns by 90
        // degrees.
        next = dragStart_.turnedAbout(centre,
                                      degreesOf(to - centre) - degreesOf(dragFrom_ - centre), size);
    }
    dragged_ = true;
    target_.place(next, PlacedDrawing::Draft);
    return true;
}

bool PlacementGestures::mouseReleased() {
    if (drag_ == Drag::None) return false;
    drag_ = Drag::None;
    // The drag's last draft placement is drawn again as final. With no move there is nothing to
    // redraw, and the release goes on to the view.
    if (dragged_) target_.place(target_.placement(), PlacedDrawing::Final);
    return dragged_;
}

bool PlacementGestures::wheelTurned(QPointF at, double notches, bool turn) {
    // A zero delta places nothing and the event goes on to the view.
    if (!target_.hasPicture() || notches == 0) return false;
    const QSizeF size = target_.canvasSize();
    const QPointF point = target_.toCanvas(at);
    const Placement now = target_.placement();
    target_.place(turn ? now.turnedAbout(point, kDegreesPerNotch * notches, size)
                       : now.zoomedAbout(point, std::pow(kZoomPerNotch, notches), size),
                  PlacedDrawing::Final);
    return true;
}

// Only [ and ] are taken; every other key goes on to the view.
bool PlacementGestures::keyPressed(int key) {
    if (key == Qt::Key_BracketLeft) {
        turnQuarter(-1);
        return true;
    }
    if (key == Qt::Key_BracketRight) {
        turnQuarter(+1);
        return true;
    }
    return false;
}

}  // namespace picturecraft
