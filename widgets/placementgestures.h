#pragma once

// PlacementGestures: placing a picture over its fit by hand on a view of its canvas, as in any
// photo app:
//
//   drag (left button)            moves the picture
//   wheel                         zooms about the pointer
//   Shift + wheel                 turns freely about the pointer, 5 degrees a notch
//   drag with the right button    turns freely about the picture's centre (when asked for:
//                                 on the thumbnails the right button keeps its own use)
//   [ and ]                       a quarter turn anticlockwise, clockwise
//   double click                  back to the fit
//
// While a drag goes on each step is drawn quickly (PlacedDrawing::Draft); its end, and every
// other gesture, is drawn from the full original. The gestures watch the view's events (an
// event filter) and leave everything else to the view.

#include <functional>

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include "canvas/placedpicture.h"

class QWidget;

namespace picturecraft {

struct PlacementTarget {
    // Whether there is a picture to place.
    std::function<bool()> hasPicture;
    std::function<Placement()> placement;
    std::function<void(const Placement&, PlacedDrawing)> place;
    // The canvas's outer size, its units.
    std::function<QSizeF()> canvasSize;
    // A point of the view (widget pixels) in the canvas's drawing coordinates.
    std::function<QPointF(QPointF)> toCanvas;
};

class PlacementGestures : public QObject {
    Q_OBJECT
  public:
    enum class RightButton { LeftAlone, Turns };

    // Watches `view` (which it is parented to) and places through `target`.
    PlacementGestures(QWidget& view, PlacementTarget target,
                      RightButton rightButton = RightButton::LeftAlone);

    // A quarter turn about the canvas's centre: +1 clockwise, -1 anticlockwise.
    void turnQuarter(int direction);
    // Back to the fit, as a double click.
    void returnToFit();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Drag { None, Move, Turn };

    bool mousePressed(QPointF at, Qt::MouseButton button);
    bool mouseMoved(QPointF at);
    bool mouseReleased();
    bool wheelTurned(QPointF at, double notches, bool turn);
    bool keyPressed(int key);

    PlacementTarget target_;
    RightButton rightButton_;
    Drag drag_ = Drag::None;
    bool dragged_ = false;
    QPointF dragFrom_;  // canvas coordinates
    Placement dragStart_;
};

}  // namespace picturecraft
