#pragma once

// What the paper asks of the user: every line of the net with its kind, the glue areas with
// their labels, and the legend in the free paper below the net. The kinds are read off the
// folded ring (foldedring.h), not listed by hand.
//
// The pieces of the paper: the 24 triangles, the six halves of the top margins (glue tabs:
// the separators part them), and the flap beyond the right edge. The ring is folded with the
// printed side outwards, and the user folds looking at the printed side, so at an edge
// between two pieces the fold is
//   Mountain  when, on the finished ring, the neighbour lies behind the printed side,
//   Valley    when it lies in front of it,
//   BothWays  when that changes while the ring turns (the hinges between tetrahedra),
//   Cut       when the edge has a piece on one side only.
// A tab counts as the triangle it is glued to: the one its own triangle meets along the tab's
// edge once the tetrahedron is closed. The flap counts as the triangles of the left edge,
// under which it is glued. The hinges inside the sheet (the upright lattice lines between two
// triangles), which the line work leaves undrawn, are lines here too, so that every crease is
// on the paper; the parts of the sloping lines that run across the flap and beyond the net
// mark nothing and are left out.
//
// Coordinates are netMarks's: backdrop pixels counted at the pixels' centres. A SheetDrawing
// (page/sheetdrawing.h) counts raster pixels as squares from their corner, so everything here
// goes into it moved by (0.5, 0.5).

#include <vector>

#include <QRectF>

#include "page/legend.h"
#include "page/sheetdrawing.h"
#include "whirlfold/core/netlines.h"

namespace picturecraft::whirlfold {

// Every line of the net with its kind: the pieces of netMarks(net) that lie on the net (each
// piece on one straight line, consecutive pieces of one kind joined), the hinges between
// the triangles, and the flap's bottom edge.
std::vector<page::SheetLine> sheetLines(const NetMetrics& net);

// The glue areas, lightly tinted: the six tabs along the top edge and the flap.
std::vector<page::SheetFill> glueAreas(const NetMetrics& net);
// "のりしろ" inside each glue area it fits at kGlueLabelTwips, the sheet printed at
// `twipsPerUnit` twips per backdrop pixel.
inline constexpr double kGlueLabelTwips = 160;  // 8 pt
std::vector<page::SheetText> glueLabels(const NetMetrics& net, double twipsPerUnit);

// The free paper the legend uses: inside the two cut-away triangles between the bottom
// points of the net, left and right of the middle.
std::vector<QRectF> legendAreas(const NetMetrics& net);
// The legend's lines and captions, "きる / やまおり / たにおり / どちらにもおる", two in each
// area of legendAreas.
page::Legend sheetLegend(const NetMetrics& net, double twipsPerUnit);

}  // namespace picturecraft::whirlfold
