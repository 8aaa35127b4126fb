#pragma once

// The user's pictures on the folded ring: where each face's corners fall in its slot's
// original picture, so that a face is drawn from the full-resolution picture rather than from
// the sheet. The way runs sheet -> working canvas (the region's map, sheettransforms.h) ->
// original (the fit and the user's placement the picture was drawn at, placedpicture.h).

#include <array>

#include <QPointF>

#include "canvas/placedpicture.h"
#include "whirlfold/core/foldedring.h"
#include "whirlfold/core/sheettransforms.h"

namespace picturecraft::whirlfold {

// The face's three corners (in its own order) on its working canvas, in drawing coordinates
// ((0, 0) the raster's top-left corner, raster pixel (x, y) the square x..x+1, y..y+1).
// `triangle` is the sheet triangle the face was folded from.
std::array<QPointF, 3> canvasCornersOf(const RingFace& face, const SheetTriangle& triangle);

// The face's three corners (in its own order) in `picture`'s original, in its pixels as a
// painter counts them: (0, 0) its top-left corner, pixel (x, y) the square x..x+1, y..y+1.
// `triangle` is the sheet triangle the face was folded from (sheetTriangles()[face.triangle]
// for the canvases of the conversion), `picture` its slot's placed picture, not empty. Points
// may fall outside the original where the picture does not cover the working canvas.
std::array<QPointF, 3> pictureCornersOf(const RingFace& face, const SheetTriangle& triangle,
                                        const PlacedPicture& picture);

}  // namespace picturecraft::whirlfold
