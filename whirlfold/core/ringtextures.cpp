/*
 * Turns a ring face's three corners into points on its slot's working canvas, then into points on
 * the slot's original picture. canvasCornersOf finds each face corner's lattice point on the
 * triangle's outline and maps it onto the canvas; pictureCornersOf carries those canvas points
 * into the original.
 */
#include "whirlfold/core/ringtextures.h"

#include <algorithm>

namespace picturecraft::whirlfold {

std::array<QPointF, 3> canvasCornersOf(const RingFace& face, const SheetTriangle& triangle) {
    // The outline holds the same lattice corners in sheetTriangleLattice()'s order.
    const std::array<QPoint, 3> lattice = sheetTriangleLattice()[size_t(face.triangle)];
    std::array<QPointF, 3> corners;
    for (size_t k = 0; k < 3; ++k) {
        // The corner's position in the lattice triple picks the outline point at the same
        // position.
        const auto onOutline =
            qsizetype(std::find(lattice.begin(), lattice.end(), face.lattice[k]) - lattice.begin());
        // Working-canvas pixel centres, then the painter's corners of the same pixels.
        corners[k] = triangle.sheetToCanvas.map(triangle.outline[onOutline]) + QPointF(0.5, 0.5);
    }
    return corners;
}

std::array<QPointF, 3> pictureCornersOf(const RingFace& face, const SheetTriangle& triangle,
                                        const PlacedPicture& picture) {
    std::array<QPointF, 3> corners = canvasCornersOf(face, triangle);
    // A placement other than the fit goes through the full canvas-to-original transform.
    if (!picture.userPlacement.isFit()) {
        const QTransform toOriginal = picture.canvasToOriginal();
        for (QPointF& c : corners) c = toOriginal.map(c);
        return corners;
    }
    const QRectF& placement = picture.placement;
    // While at the fit, plain scaling suffices: an 800-pixel-wide original fitted into a 400-wide
    // rectangle gives 2, so a canvas x 100 right of its left edge maps to 200.
    const double across = picture.original.width() / placement.width();
    const double down = picture.original.height() / placement.height();
    for (QPointF& c : corners)
        c = {(c.x() - placement.left()) * across, (c.y() - placement.top()) * down};
    return corners;
}

}  // namespace picturecraft::whirlfold
