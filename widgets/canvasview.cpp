/*
 * Draws a Canvas into a widget. paintCanvas fills the given rect with the canvas background, draws
 * the edge style, then draws the raster offset by the edge width. CanvasView sizes itself to the
 * canvas's outer size, converted from canvas units to whole pixels. The view holds only a
 * reference to the canvas and repaints from it on each paint event.
 */
#include "widgets/canvasview.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace picturecraft {

namespace {

int outerPixels(double units, double unitsPerPixel) {
    // Rounds to the nearest pixel, with halves going away from zero. For example, 1000 units at 15
    // units per pixel give 66.67, so 67.
    return static_cast<int>(std::lround(units / unitsPerPixel));
}

}  // namespace

QSize outerPixelSize(const Canvas& canvas) {
    return {outerPixels(canvas.width(), canvas.unitsPerPixel()),
            outerPixels(canvas.height(), canvas.unitsPerPixel())};
}

void paintCanvas(QPainter& painter, const Canvas& canvas, const QRect& all) {
    const int edge = canvas.edgePixels();
    // Filling the whole rect first covers any area the raster and edge leave bare. The widget
    // paints opaquely, so nothing else would clear that area.
    painter.fillRect(all, QColor::fromRgb(canvas.background()));
    switch (canvas.edge()) {
        case CanvasEdge::None:
            break;
        case CanvasEdge::FlatBorder:
            painter.setPen(Qt::black);
            painter.drawRect(all.adjusted(0, 0, -1, -1));
            break;
        case CanvasEdge::SunkenFrame: {
            // Outer ring: shadow top-left, light bottom-right; inner ring: dark, then face.
            const QColor shadow(128, 128, 128), dark(64, 64, 64), light(255, 255, 255),
                face(212, 208, 200);
            // Lines run along the last row and column inside all, hence the -1. The inner ring
            // sits one pixel further in on each side.
            const QRect outer = all.adjusted(0, 0, -1, -1);
            const QRect inner = all.adjusted(1, 1, -2, -2);
            painter.setPen(shadow);
            painter.drawLine(outer.topLeft(), outer.topRight());
            painter.drawLine(outer.topLeft(), outer.bottomLeft());
            painter.setPen(light);
            painter.drawLine(outer.bottomLeft(), outer.bottomRight());
            painter.drawLine(outer.topRight(), outer.bottomRight());
            painter.setPen(dark);
            painter.drawLine(inner.topLeft(), inner.topRight());
            painter.drawLine(inner.topLeft(), inner.bottomLeft());
            painter.setPen(face);
            painter.drawLine(inner.bottomLeft(), inner.bottomRight());
            painter.drawLine(inner.topRight(), inner.bottomRight());
            break;
        }
    }
    painter.drawImage(QPoint(edge, edge), canvas.raster());
}

CanvasView::CanvasView(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // Declaring the paint opaque holds only because paintEvent fills its whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncSize();
}

QSize CanvasView::sizeHint() const {
    return outerPixelSize(canvas_);
}

void CanvasView::syncSize() {
    resize(sizeHint());
    update();
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCanvas(painter, canvas_, rect());
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button());
    QWidget::mousePressEvent(event);
}

}  // namespace picturecraft
