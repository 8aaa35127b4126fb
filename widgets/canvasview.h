#pragma once

// CanvasView: the window area that shows a Canvas. It paints the canvas's edge (flat border or
// sunken frame) and raster from the canvas itself, so the contents survive being covered or
// hidden. Its widget size is the canvas's outer size in pixels; call syncSize() after the
// canvas is resized.

#include <functional>

#include <QWidget>

#include "canvas/canvas.h"

class QPainter;

namespace picturecraft {

// The canvas's outer size (edge included) in screen pixels.
QSize outerPixelSize(const Canvas& canvas);

// Paints the canvas's edge around `all` and its raster inside the edge, one screen pixel to a
// canvas pixel.
void paintCanvas(QPainter& painter, const Canvas& canvas, const QRect& all);

class CanvasView : public QWidget {
    Q_OBJECT
  public:
    // The view does not own the canvas; the canvas must outlive it.
    explicit CanvasView(const Canvas& canvas, QWidget* parent = nullptr);

    const Canvas& canvas() const { return canvas_; }

    // Matches the widget to the canvas's outer size and repaints.
    void syncSize();

    QSize sizeHint() const override;

  signals:
    void mousePressed(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const Canvas& canvas_;
};

}  // namespace picturecraft
