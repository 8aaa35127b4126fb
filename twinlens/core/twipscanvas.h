#pragma once

// The canvases Twinlens's core works in: twips (15 to a pixel), no edge, and how to fill one
// whole.

#include <QRectF>

#include "canvas/canvas.h"

namespace picturecraft::twinlens {

// The plain background an emptied canvas shows: the button face.
inline constexpr QRgb kButtonFace = rgb(212, 208, 200);
// The background of a photograph drawn alone: white, which an AND leaves as it finds.
inline constexpr QRgb kWhiteBackground = rgb(255, 255, 255);

inline Canvas twipsCanvas(double width, double height, QRgb background = kButtonFace) {
    return Canvas(width, height, CanvasUnit::Twips, CanvasEdge::None, background);
}

// Fills every raster pixel. A box of the canvas's own size would miss the last row or column
// of a canvas whose size ends in exactly half a pixel (the raster rounds that half up, a box
// covers only the pixels whose centres it holds), leaving a stray line of the background.
inline void fillWhole(Canvas& canvas, QRgb colour) {
    const double upp = canvas.unitsPerPixel();
    canvas.fillBox(QRectF(0.0, 0.0, canvas.rasterWidth() * upp, canvas.rasterHeight() * upp),
                   colour);
}

}  // namespace picturecraft::twinlens
