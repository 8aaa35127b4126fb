#pragma once

// A slot's picture as the user loaded it, at full resolution, and where the program drew it
// on its canvas, so that a later stage (sharp printing, a folded preview) can draw the same
// picture at any resolution. An empty slot holds a null picture.

#include <QImage>
#include <QRectF>

namespace picturecraft {

struct PlacedPicture {
    QImage original;  // as decoded (opaque: transparent areas on white), full resolution
    // The rectangle the whole original was drawn into, in the canvas's own units (pixels or
    // twips, as the canvas counts) from its raster's top-left corner; parts of it may lie
    // outside the raster.
    QRectF placement;

    bool isEmpty() const { return original.isNull(); }
};

}  // namespace picturecraft
