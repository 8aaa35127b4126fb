#pragma once

// Words and samples on the free paper of a sheet: the legend that tells the line kinds apart,
// and a label ("のりしろ") placed inside an area when it fits. Pure layout over the types of
// sheetdrawing.h: the caller says where the free paper is, in its own sheet units, and how
// many twips one sheet unit will take on paper, so that a text fits at its printed size.

#include <vector>

#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "page/sheetdrawing.h"
#include "page/sheetstyle.h"

namespace picturecraft::page {

// How wide a text of `height` (any unit) runs: a full-width character (kana, kanji) one
// height, any other character six tenths of it. A generous estimate, so that what is said to
// fit does fit in the fonts a device picks.
double estimatedTextWidth(const QString& text, double height);

struct LegendEntry {
    LineKind kind;
    QString caption;
};

struct Legend {
    std::vector<SheetLine> lines;  // one short sample line per entry
    std::vector<SheetText> texts;  // each entry's caption, right of its sample
};

// The entries laid out inside `area` (sheet units, y downwards), in rows, in one column or in
// as many columns as give the captions their largest size up to kLegendTextTwips;
// `twipsPerUnit` is the printed size of one sheet unit. Each sample runs kSampleTwips long,
// long enough for every kind's pattern to show twice. An area too small for a caption of
// kLeastLegendTextTwips gives an empty legend.
inline constexpr double kLegendTextTwips = 200;       // 10 pt
inline constexpr double kLeastLegendTextTwips = 100;  // 5 pt
inline constexpr double kSampleTwips = 567;           // 10 mm
Legend layOutLegend(const QRectF& area, const std::vector<LegendEntry>& entries,
                    double twipsPerUnit);

// `text`, `height` twips high, in the convex polygon `area` (sheet units), as close to the
// area's centre as it goes: on one line when it fits so, else written downwards, a character
// under the other (one SheetText each), as Japanese is on a narrow strip; empty when it fits
// neither way.
std::vector<SheetText> labelInside(const QPolygonF& area, const QString& text, double height,
                                   double twipsPerUnit);

// Glue areas as the sheet shows them: each lightly tinted (kGlueTint, a pale yellow that
// prints lightly), and labelled "のりしろ" at `height` twips where the label fits.
inline const QColor kGlueTint{255, 244, 200};
std::vector<SheetFill> glueFills(const std::vector<QPolygonF>& areas);
std::vector<SheetText> glueLabels(const std::vector<QPolygonF>& areas, double height,
                                  double twipsPerUnit);

}  // namespace picturecraft::page
