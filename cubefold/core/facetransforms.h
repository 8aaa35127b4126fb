#pragma once

// The face mappers' geometry as values, next to the per-pixel mappers (facemapper.h) and the
// composition (composesheet.h) that decide the pixels: for each face the inverse perspective
// as a homography and its place on the sheet, and the net's outline as segments. With these
// the sheet can be drawn at any resolution or the corner shown folded; the pixels of a
// conversion still come from the loops alone.
//
// Coordinates: pixels as the mappers count them, the point (x, y) being the centre of raster
// pixel (x, y), x to the right, y downwards: face pixels (faceX, faceY) of a face canvas,
// raster pixels of mainCanvas (inside its frame) and of sheetCanvas. A painter that treats
// raster pixel (x, y) as the square x..x+1, y..y+1 wants a map moved by half a pixel on both
// sides: fromTranslate(-0.5, -0.5) * map * fromTranslate(0.5, 0.5).

#include <array>
#include <optional>
#include <vector>

#include <QLineF>
#include <QTransform>

#include "canvas/canvas.h"
#include "cubefold/core/facemapper.h"

namespace picturecraft::cubefold {

// One face: where the mapper reads it from and where the sheet shows it.
struct FaceTransform {
    FaceSide side;
    const char* mapper;  // "MapLeftFace", "MapRightFace" or "MapBottomFace"
    // Face pixels -> mainCanvas raster pixels, projective: the position the mapper reads
    // before its row test and rounding (projectFacePixel), so RNE of its map is the pixel it
    // copies. The far corner of the cube maps to the centre of mainCanvas.
    QTransform faceToMain;
    QTransform mainToFace;  // its inverse, mainCanvas raster pixels -> face pixels
    // Face pixels -> sheet pixels: the face canvas's layout place moved up by kLayoutShift.
    QTransform faceToSheet;
};

// The face for the sizes its mapper reads (readFaceSizes). A face of the cube is a plane and
// the view a central projection, so the map is a homography, fixed by where the face's four
// corners (0, 0), (faceWidth, 0), (faceWidth, faceHeight), (0, faceHeight) project. nullopt
// for sizes that fold a face to a line or a point (a face 0 pixels wide).
std::optional<FaceTransform> faceTransformOf(FaceSide side, const FaceSizes& sizes);

// The three faces, left, right, bottom, for the canvases a conversion would run on; nullopt
// as above.
std::optional<std::array<FaceTransform, 3>> faceTransforms(const Canvas& mainCanvas,
                                                           const std::array<Canvas, 3>& faces);

// One segment of the net's outline, kNetSegments[index].
struct OutlineSegment {
    enum class Piece {
        Faces,  // the L of the three face pictures and their tabs
        Blank,  // the blank piece: lower square, right triangle, upper square
    };
    enum class Kind {
        Edge,       // a cut along a piece's edge
        Tab,        // a side of a glue tab, 32 pixels deep with 45-degree ends
        Tick,       // 8 pixels marking the end of a fold that is not drawn through a picture
        CutCorner,  // the blank piece's three corners cut off at (672, 368) of the layout
    };
    int index;
    Piece piece;
    Kind kind;
    QLineF line;  // sheet pixels; ComposeSheet sets both end points and every pixel between
};

// The 48 segments in drawing order, repeats included, as ComposeSheet draws them.
std::vector<OutlineSegment> netOutline();

}  // namespace picturecraft::cubefold
