#pragma once

// For looking at a sheet's line kinds, glue areas and words: drawn over a picture of the
// screen sheet with a painter, each kind with its dash pattern (page/legend.h). A test writes
// the result to PICTURECRAFT_GRAB_DIR for a person to look at; the devices' own drawing of a
// SheetDrawing is elsewhere.

#include <vector>

#include <QImage>
#include <QPainter>
#include <QPen>

#include "page/legend.h"
#include "page/sheetdrawing.h"

namespace picturecraft::testing {

// `sheet` with the items on it, `scale` times as large; the items are in the screen sheet's
// pixel-centre coordinates (netMarks, netOutline) and `twipsPerUnit` sizes the words.
inline QImage sheetItemsPicture(const QImage& sheet, const std::vector<page::SheetFill>& fills,
                                const std::vector<page::SheetLine>& lines,
                                const std::vector<page::SheetText>& texts, double scale,
                                double twipsPerUnit) {
    QImage picture =
        sheet.convertToFormat(QImage::Format_RGB32)
            .scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toPicture =
        QTransform::fromTranslate(0.5, 0.5) * QTransform::fromScale(scale, scale);
    painter.setTransform(toPicture);
    for (const page::SheetFill& fill : fills) painter.fillPath(fill.area, fill.colour);
    painter.resetTransform();
    for (const page::SheetLine& line : lines) {
        QPen pen(Qt::black, 1.5);
        const std::vector<double> dashes = page::dashPattern(line.kind);
        if (!dashes.empty()) pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
        pen.setColor(line.kind == page::LineKind::Cut        ? Qt::black
                     : line.kind == page::LineKind::Mountain ? QColor(200, 0, 0)
                     : line.kind == page::LineKind::Valley   ? QColor(0, 0, 200)
                                                             : QColor(0, 140, 0));
        painter.setPen(pen);
        painter.drawLine(toPicture.map(line.line));
    }
    painter.setPen(Qt::black);
    for (const page::SheetText& text : texts) {
        QFont font = painter.font();
        font.setPixelSize(std::max(1, int(text.height / twipsPerUnit * scale)));
        painter.setFont(font);
        painter.drawText(toPicture.map(text.at), text.text);
    }
    return picture;
}

}  // namespace picturecraft::testing
