#pragma once

// A sharp sheet's drawing as the screen sheet shows it, for holding one against the other: its
// pictures and white paper, with the screen's own line work as solid lines, and none of what
// only the paper carries (glue tints, words, the legend, the kinds of the folds).

#include <algorithm>
#include <vector>

#include <QColor>
#include <QLineF>
#include <QTransform>

#include "page/sheetdrawing.h"

namespace picturecraft::testing {

// `screenLines` in the screen's pixel-centre coordinates (netMarks, netOutline).
inline page::SheetDrawing screenLikeDrawing(page::SheetDrawing drawing,
                                            const std::vector<QLineF>& screenLines) {
    std::erase_if(drawing.fills,
                  [](const page::SheetFill& fill) { return fill.colour != QColor(Qt::white); });
    drawing.texts.clear();
    drawing.lines.clear();
    const QTransform centreToSquare = QTransform::fromTranslate(0.5, 0.5);
    for (const QLineF& line : screenLines)
        drawing.lines.push_back({centreToSquare.map(line), page::LineKind::Cut});
    return drawing;
}

}  // namespace picturecraft::testing
