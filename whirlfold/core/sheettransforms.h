#pragma once

// The sheet's geometry as values, next to the per-pixel mappers (regionmappers.h) and the
// line drawing (netlines.h) that decide the pixels: each of the 24 triangles as an outline
// and the affine map from its working canvas onto it, the unpainted margins, and the net's
// line work as segments. With these the same sheet can be drawn at any resolution or laid
// on a folded model; the pixels of a conversion still come from the loops alone.
//
// Coordinates: pixels as the mappers and the line drawing count them, the point (x, y) being
// the centre of raster pixel (x, y), x to the right, y downwards, on the sheet (and the
// backdrop that shares its origin) and on each working canvas. A
// painter that treats raster pixel (x, y) as the square x..x+1, y..y+1 wants a map moved by
// half a pixel on both sides: fromTranslate(-0.5, -0.5) * map * fromTranslate(0.5, 0.5).
//
// The triangles stand on the lattice of the sheet height H: column n spans
// n·2H/5 <= x <= (n + 1)·2H/5, and every corner lies at a multiple of H/5 down. The sheet's
// width W is 12H/5 rounded, so the last column ends within half a pixel of W. Column 0:
//
//          x = 0  2H/5
//   y = 0      \   m |      m: the top margin (half of one triangle)
//              |  \  |
//    H/5       | 0   X      band 0: slot 0 (picture 1), MapRegion01
//              |  /  |
//   2H/5       X   1 |      band 1: slot 2 (picture 2), MapRegion09
//              |  \  |
//   3H/5       | 2   X      band 2: slot 1 (picture 3), MapRegion05
//              |  /  |
//   4H/5       X   3 |      band 3: slot 3 (picture 4), MapRegion12
//              |  \  |
//     H        | m   \      m: the margin in the bottom corner
//
// (one line per H/10 down, three characters per H/5 across). Every column holds
// one triangle of each band, bases on alternate sides; odd columns are the mirror image of
// column 0. A rhombus region paints two neighbouring triangles, the seam regions MapRegion01,
// 02, 05 and 06 one each.

#include <array>
#include <vector>

#include <QLineF>
#include <QPoint>
#include <QPolygonF>
#include <QTransform>

#include "whirlfold/core/netlines.h"
#include "whirlfold/core/sheetconversion.h"
#include "whirlfold/core/sheetgeometry.h"

namespace picturecraft::whirlfold {

inline constexpr int kSheetTriangleCount = 24;

// One triangle of the sheet and the picture it shows.
struct SheetTriangle {
    int region;     // index into regionTable(): 0 = MapRegion01 .. 13 = MapRegion14
    int slot;       // the working canvas it draws from, k = 0..3
    int column;     // 0..5, left to right
    int band;       // 0..3, top to bottom (slots 0, 2, 1, 3: pictures 1 to 4)
    bool leftHalf;  // left of its rhombus's upright short diagonal
    // Three corners in sheet pixels: the upright base's top and bottom end, then the apex.
    QPolygonF outline;
    // Working-canvas pixels -> sheet pixels, affine (a turn, the scale 1/s, a shift).
    QTransform canvasToSheet;
    // Sheet pixels -> working-canvas pixels: the mapper's common transform before its
    // rounding, so RNE of its map is the pixel the mapper copies (up to the last bit).
    QTransform sheetToCanvas;
};

// The region's common transform as an affine map, sheet pixels -> working-canvas pixels:
// the offsets u, v from its anchor, the scale s (with -u for HalfTurn), then its
// SourceFormula. `frame` is the one MapperFrame::read gives for the region's slot.
QTransform sheetToCanvasMap(const Region& region, const MapperFrame& frame);

// The 24 triangles in painting order (MapRegion01 to MapRegion14, each left half first), so
// that drawing them in turn leaves shared edges to the later region as the mappers do.
// `frames[k]` is what the mappers read for slot k; all four carry the same sheet sizes.
std::vector<SheetTriangle> sheetTriangles(const std::array<MapperFrame, 4>& frames);
// The same for the canvases a conversion would run on.
std::vector<SheetTriangle> sheetTriangles(const WorkingCanvases& working, const Canvas& sheet);
// The corners of the same 24 triangles, in the same order, on the lattice: (column, row) is the
// point (column·2H/5, row·H/5), so they hold for every sheet size.
std::vector<std::array<QPoint, 3>> sheetTriangleLattice();

// The parts of the sheet no region paints, in sheet pixels: the three triangles along the top
// edge between the rhombi of slot 0, the two along the bottom edge between those of slot 3,
// and the two half triangles in the bottom corners. With the 24 triangles they tile the
// sheet, 0 <= x <= 12H/5 and 0 <= y <= H.
std::vector<QPolygonF> unpaintedMargins(const SheetMetrics& sheet);

// One straight piece of the net's line work.
struct NetMark {
    enum class Kind {
        SlopingLine,   // a lattice line y = ±x/2 + i·2H/5, across the sheet and the flap strip
        TopSeparator,  // halves a margin triangle along the top edge
        Outline,       // the left, right and top edges of the net
        JoinFlap,      // the joinFlap's slanting top corner and its outer edge
    };
    Kind kind;
    // End points in backdrop pixels (the sheet's, extended by the backdrop's spare columns
    // and rows); every pixel DrawNetLines sets for it lies within one pixel of the segment.
    QLineF line;
};

// The line work in DrawNetLines's order: the ten sloping lines (the order of its tests), the
// three separators, then the outline and the flap. A sloping line runs through the pixels
// drawn in even columns, y = ±x/2 + gk with whole gk; odd columns are drawn half a row above,
// and gk is (k·H) ÷ 5 rounded down, so a line can lie up to a pixel above the triangle edge
// it marks. Each is clipped to what the drawing scans inside the backdrop: columns 0 to F − 1
// and rows 0 to H.
std::vector<NetMark> netMarks(const NetMetrics& net);

}  // namespace picturecraft::whirlfold
