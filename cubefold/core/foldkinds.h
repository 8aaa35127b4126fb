#pragma once

// What the paper asks of the user: every line of the net with its kind, the glue tabs with
// their labels, and the legend in the free paper beside the blank piece. The kinds are read
// off the folded corner (cornermodel.h) and the box round it, not listed by hand.
//
// The finished model is a box: the three picture faces are the corner's inside (printed side
// in), the blank piece closes it (its two squares the walls opposite the left and right faces,
// its triangle half of the lid, their cut-off corners the hole at the corner the eye looks
// through). The printed side faces the inside of the box throughout, so the user folds looking
// at the inside. At an edge between two pieces the fold is
//   Valley    when, in the box, the neighbour lies in front of the printed side,
//   Mountain  when it lies behind it,
//   Cut       when the edge has a piece on one side only.
// A tab counts as the piece it is glued to: the one whose edge meets the tab's edge in the box.
// The folds between faces that the outline marks with ticks only are whole lines here, so that
// every crease and cut is on the paper.
//
// Coordinates are netOutline's: sheet pixels counted at the pixels' centres. A SheetDrawing
// (page/sheetdrawing.h) counts raster pixels as squares from their corner, so everything here
// goes into it moved by (0.5, 0.5).

#include <vector>

#include <QRectF>

#include "page/legend.h"
#include "page/sheetdrawing.h"

namespace picturecraft::cubefold {

// Every edge of every piece of the net, once, with its kind.
std::vector<page::SheetLine> sheetLines();

// The glue tabs, lightly tinted: five on the faces, one on the blank piece.
std::vector<page::SheetFill> glueAreas();
// "のりしろ" inside each tab it fits at kGlueLabelTwips, the sheet printed at `twipsPerUnit`
// twips per sheet pixel.
inline constexpr double kGlueLabelTwips = 160;  // 8 pt
std::vector<page::SheetText> glueLabels(double twipsPerUnit);

// The free paper the legend uses: below the blank piece's triangle, in the sheet's bottom
// right corner.
QRectF legendArea();
// The legend's lines and captions, "切る / 山折り / 谷折り".
page::Legend sheetLegend(double twipsPerUnit);

}  // namespace picturecraft::cubefold
