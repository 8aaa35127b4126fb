/*
 * Draws the program's own glasses artwork with QPainter and turns it into the window icon.
 * glassesPicture paints two coloured lenses, their dark frames, a curved bridge and two short arms
 * onto a light square image. programIcon wraps the 32-pixel version in a QIcon.
 */
#include "twinlens/ui/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace picturecraft::twinlens {

QImage glassesPicture(int size) {
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(QColor(0xFF, 0xFF, 0xE0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in a 50-unit square, and this scale stretches it to the requested
    // size. For example, size 32 scales by 0.64, so the left lens starts at x = 2.56.
    painter.scale(size / 50.0, size / 50.0);
    const QRectF leftLens(4, 16, 18, 14);
    const QRectF rightLens(28, 16, 18, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 40, 40));
    painter.drawRoundedRect(leftLens, 4, 4);
    painter.setBrush(QColor(0, 220, 255));
    painter.drawRoundedRect(rightLens, 4, 4);
    QPen frame(QColor(40, 40, 40), 2.5);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // The outlines are drawn after the fills with no brush, so the frame lies over the lens edges
    // instead of being covered by them.
    painter.drawRoundedRect(leftLens, 4, 4);
    painter.drawRoundedRect(rightLens, 4, 4);
    QPainterPath bridge;
    bridge.moveTo(22, 21);
    bridge.quadTo(25, 17, 28, 21);
    painter.drawPath(bridge);
    painter.drawLine(QPointF(4, 20), QPointF(1, 17));
    painter.drawLine(QPointF(46, 20), QPointF(49, 17));
    return picture;
}

QIcon programIcon() {
    return QIcon(QPixmap::fromImage(glassesPicture(32)));
}

}  // namespace picturecraft::twinlens
