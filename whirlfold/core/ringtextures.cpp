#include "ringtextures.h"

#include <algorithm>

namespace picturecraft::whirlfold {

std::array<QPointF, 3> pictureCornersOf(const RingFace& face, const SheetTriangle& triangle,
                                        const PlacedPicture& picture) {
    // The outline holds the same lattice corners in sheetTriangleLattice()'s order.
    const std::array<QPoint, 3> lattice = sheetTriangleLattice()[size_t(face.triangle)];
    const QRectF& placement = picture.placement;
    const double across = picture.original.width() / placement.width();
    const double down = picture.original.height() / placement.height();
    std::array<QPointF, 3> corners;
    for (size_t k = 0; k < 3; ++k) {
        const size_t onOutline =
            size_t(std::find(lattice.begin(), lattice.end(), face.lattice[k]) - lattice.begin());
        // Working-canvas pixel centres, then the painter's corners of the same pixels.
        const QPointF canvas =
            triangle.sheetToCanvas.map(triangle.outline[qsizetype(onOutline)]) + QPointF(0.5, 0.5);
        corners[k] = {(canvas.x() - placement.left()) * across,
                      (canvas.y() - placement.top()) * down};
    }
    return corners;
}

}  // namespace picturecraft::whirlfold
