/*
 * Draws the program's cube emblem into a 50 x 50 pixmap, wraps it as an icon, and shrinks a
 * label's font until every one of several texts fits the label's width.
 */
#include "cubefold/ui/controls.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace picturecraft::cubefold {

QPixmap cubeEmblem() {
    QPixmap pixmap(50, 50);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    // The three faces share the centre point; the area outside them keeps the transparent fill.
    const QPointF centre(25, 27), top(25, 3), left(4, 15), right(46, 15), lowLeft(4, 39),
        lowRight(46, 39), bottom(25, 49);
    painter.setBrush(QColor(0xFF, 0xC0, 0xC0));
    painter.drawPolygon(QPolygonF({centre, top, left, lowLeft}));
    painter.setBrush(QColor(0xC0, 0xE0, 0xFF));
    painter.drawPolygon(QPolygonF({centre, top, right, lowRight}));
    painter.setBrush(QColor(0xFF, 0xF0, 0xA0));
    painter.drawPolygon(QPolygonF({centre, lowLeft, bottom, lowRight}));
    return pixmap;
}

QIcon programIcon() {
    return QIcon(cubeEmblem());
}

void fitFontToWidth(QLabel& label, const QStringList& texts) {
    QFont font = label.font();
    auto widest = [&texts](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    // Each pass measures the widest text and drops the pixel size by one, stopping once it fits or
    // reaches 6 px. At 6 px a text may still be wider than the label.
    while (widest(font) > label.width() && QFontInfo(font).pixelSize() > 6)
        font.setPixelSize(QFontInfo(font).pixelSize() - 1);
    label.setFont(font);
}

}  // namespace picturecraft::cubefold
