#pragma once

// PlacementView: the larger view for placing a picture: its canvas shown large, a guide drawn
// over it on the view only (never into the canvas), the placement gestures
// (placementgestures.h, the right button turning too) told in one line under the canvas, buttons
// ↺ and ↻ turning by quarters and one returning to the fit, each with its tooltip. The window's
// texts come from the program, in its own script. It opens centred on its screen, wholly on it.
//
//   controls (objectName)   what it does
//   placementCanvas         the canvas and its guide; the gestures
//   gesturesLine            the gestures in words
//   turnAnticlockwise       ↺, a quarter turn anticlockwise ([)
//   turnClockwise           ↻, a quarter turn clockwise (])
//   backToFit               back to the fit (double click)

#include <functional>

#include <QDialog>
#include <QTransform>

#include "canvas/canvas.h"
#include "widgets/placementgestures.h"

class QPainter;

namespace picturecraft {

// The canvas scaled to the widget (its shape kept, centred), the guide over it.
class ScaledCanvasView : public QWidget {
    Q_OBJECT
  public:
    // Draws the guide with the painter set to canvas drawing coordinates.
    using GuideDrawing = std::function<void(QPainter&)>;

    ScaledCanvasView(const Canvas& canvas, GuideDrawing drawGuide, QWidget* parent = nullptr);

    // Canvas drawing coordinates (its units) -> widget pixels, at the widget's current size.
    QTransform canvasToView() const;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Canvas& canvas_;
    GuideDrawing drawGuide_;
};

struct PlacementViewTexts {
    QString title;      // the window's title and the menu item that opens it
    QString fitButton;  // returns to the fit
    QString gestures;   // the gestures, one line
    QString turnAnticlockwiseTip;
    QString turnClockwiseTip;
    QString fitTip;
};

class PlacementView : public QDialog {
    Q_OBJECT
  public:
    // `place` in `target` draws the canvas; the view repaints itself after each gesture.
    // `target.toCanvas` is supplied by the view.
    PlacementView(const Canvas& canvas, PlacementTarget target,
                  ScaledCanvasView::GuideDrawing guide, const PlacementViewTexts& texts,
                  QWidget* parent = nullptr);

    ScaledCanvasView& canvasView() { return *view_; }
    PlacementGestures& gestures() { return *gestures_; }

  private:
    ScaledCanvasView* view_ = nullptr;
    PlacementGestures* gestures_ = nullptr;
};

}  // namespace picturecraft
