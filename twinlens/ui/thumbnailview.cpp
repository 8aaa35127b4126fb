/*
 * Keeps the photograph and a pixmap scaled from it. setPicture and resizeEvent drop the pixmap,
 * and paintEvent rebuilds it only when it no longer fits inside the border.
 */
#include "twinlens/ui/thumbnailview.h"

#include <QMouseEvent>
#include <QPainter>

namespace picturecraft::twinlens {

ThumbnailView::ThumbnailView(QWidget* parent) : QWidget(parent) {}

void ThumbnailView::setPicture(const QImage& picture) {
    picture_ = picture;
    stretched_ = QPixmap();
    update();
}

void ThumbnailView::resizeEvent(QResizeEvent* event) {
    stretched_ = QPixmap();
    QWidget::resizeEvent(event);
}

void ThumbnailView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture fills the area one pixel in from each edge, leaving room for the border drawn
    // last.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (!picture_.isNull() && !inside.isEmpty()) {
        // Scaled to the screen's own pixels, so that a scaled screen shows it as sharp as it can.
        const double ratio = devicePixelRatioF();
        const QSize devicePixels(qRound(inside.width() * ratio), qRound(inside.height() * ratio));
        // Example: a 100×80 widget at ratio 1.5 has 98×78 inside, so the pixmap is 147×117 device
        // pixels.
        if (stretched_.size() != devicePixels || stretched_.devicePixelRatio() != ratio) {
            stretched_ = QPixmap::fromImage(
                picture_.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            stretched_.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(inside.topLeft(), stretched_);
    }
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ThumbnailView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button());
    QWidget::mousePressEvent(event);
}

}  // namespace picturecraft::twinlens
