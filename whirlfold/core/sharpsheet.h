#pragma once

// The sharp sheet: the backdrop's drawing (sheet, margins, net lines) described again from the
// slots' original pictures, as a SheetDrawing every device draws at its own resolution.
//
// Each of the 24 triangles shows its slot's original (one PictureSource a slot, with its JPEG
// file's bytes) through the chain the screen sheet's pixels follow, as one affine map:
//
//   original pixels --(the fit and the user's placement: PlacedPicture::originalToCanvas)-->
//       working canvas
//       --(the region's transform: SheetTriangle::canvasToSheet)--> sheet (= backdrop)
//
// clipped to the triangle and to the working canvas's raster. What the working canvas shows
// outside its picture, the unpainted margins and the spare columns and rows are white; the
// net's line work (netMarks) lies on top as lines.

#include <array>
#include <vector>

#include <QRectF>
#include <QSize>

#include "canvas/placedpicture.h"
#include "page/sharppage.h"
#include "page/sheetdrawing.h"
#include "whirlfold/core/netlines.h"
#include "whirlfold/core/sheetgeometry.h"

class QPainter;

namespace picturecraft::whirlfold {

class PictureSlots;
struct SheetCanvases;
struct SheetJob;

// The originals and the canvases' geometry the sharp sheet is drawn from, taken from the slots
// and canvases at one moment.
struct SheetOriginals {
    std::array<PlacedPicture, 4> pictures;  // by slot k
    std::array<QSize, 4> workingRasters;    // each working canvas's raster, pixels
    std::array<MapperFrame, 4> frames;      // what the mappers read for slot k
    NetMetrics net;
    QSize backdropRaster;  // the backdrop's raster (1223 x 500 at the start-up sizes)
    QSizeF backdropOuter;  // its outer size, which places it on the page
};

// The originals of the current slots and sheet canvases. Throws as the conversion does for
// sizes beyond its limits.
SheetOriginals sheetOriginalsOf(const PictureSlots& pictureSlots, const SheetCanvases& canvases);

// The originals the command line's job draws from: the slots filled as runSheetJob fills them.
SheetOriginals runSheetOriginalsJob(const SheetJob& job);

// The sheet as a drawing over the backdrop's raster (sheet units: backdrop pixels): the
// pictures, then what the paper asks of the user (foldkinds.h): the glue areas tinted and
// labelled, every line with its kind, the legend.
page::SheetDrawing sheetDrawingOf(const SheetOriginals& sheet);

// The sharp document: the sheet, then the page of the assembly steps (assemblysteps.h).
page::SharpPages sharpPagesOf(const SheetOriginals& sheet);

// Draws sheetDrawingOf(sheet) with the backdrop's raster stretched over `target` (painter
// units, as the screen print stretches the backdrop's picture), its lines `lineWidth` painter
// units wide (page::drawSheetDrawing). The painter's state is as it was afterwards.
void drawSharpSheet(QPainter& painter, const SheetOriginals& sheet, const QRectF& target,
                    double lineWidth);

}  // namespace picturecraft::whirlfold
