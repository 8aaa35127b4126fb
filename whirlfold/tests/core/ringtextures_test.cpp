// The pictures on the folded ring held against the sheet the conversion paints: a point of a
// face shows the same working-canvas pixel in the original picture as the sheet shows there.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "whirlfold/core/foldedring.h"
#include "whirlfold/core/ringtextures.h"
#include "whirlfold/core/sheetconversion.h"
#include "whirlfold/core/sheettransforms.h"
#include "whirlfold/tests/core/codedcanvases.h"

namespace picturecraft::whirlfold {
namespace {

// Each slot's original: its coded working canvas from pixel (3, 2) on, at twice the size, so
// the placement both moves and scales. Original pixel (u, v) is canvas pixel
// (3 + u/2, 2 + v/2).
constexpr QPointF kCropFrom{3, 2};
constexpr int kScale = 2;

PlacedPicture originalOf(const Canvas& working) {
    const QImage raster = working.picture();
    const QImage cropped =
        raster.copy(int(kCropFrom.x()), int(kCropFrom.y()), raster.width() - int(kCropFrom.x()),
                    raster.height() - int(kCropFrom.y()));
    const QImage original =
        cropped.scaled(cropped.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return {original, QRectF(kCropFrom, QSizeF(cropped.size()))};
}

TEST(RingTextures, FacesShowWhatTheSheetShows) {
    const testing::CodedSlots pictures;
    testing::SheetPair canvases(497);
    convertSheetLiteral(pictures.view(), canvases.sheet, canvases.backdrop);
    const std::vector<SheetTriangle> triangles = sheetTriangles(pictures.view(), canvases.sheet);
    std::vector<PlacedPicture> placed;
    for (const auto& canvas : pictures.canvases) placed.push_back(originalOf(*canvas));
    const double fifth = 497.0 / 5.0;

    for (const RingFace& face : foldedRing(0.3)) {
        const SheetTriangle& triangle = triangles[size_t(face.triangle)];
        const PlacedPicture& picture = placed[size_t(triangle.slot)];
        const std::array<QPointF, 3> corners = pictureCornersOf(face, triangle, picture);
        std::array<QPointF, 3> onSheet;
        for (size_t k = 0; k < 3; ++k)
            onSheet[k] = {face.lattice[k].x() * 2 * fifth, face.lattice[k].y() * fifth};
        const QPointF a = onSheet[1] - onSheet[0];
        const QPointF b = onSheet[2] - onSheet[0];
        const double area = a.x() * b.y() - a.y() * b.x();
        // Every tenth sheet pixel inside the triangle, away from its edges.
        for (int y = 0; y < canvases.sheet.rasterHeight(); y += 10)
            for (int x = 0; x < canvases.sheet.rasterWidth(); x += 10) {
                const QPointF p = QPointF(x, y) - onSheet[0];
                const double s = (p.x() * b.y() - p.y() * b.x()) / area;
                const double t = (a.x() * p.y() - a.y() * p.x()) / area;
                if (s < 0.01 || t < 0.01 || s + t > 0.99) continue;
                const QPointF u =
                    corners[0] + s * (corners[1] - corners[0]) + t * (corners[2] - corners[0]);
                // A canvas pixel's edge here: rounding may go either way.
                const auto nearEdge = [](double v) {
                    const double onCanvas = v / kScale;
                    return std::abs(onCanvas - std::round(onCanvas)) < 1e-6;
                };
                if (u.x() < 0 || u.y() < 0 || u.x() >= picture.original.width() ||
                    u.y() >= picture.original.height() || nearEdge(u.x()) || nearEdge(u.y()))
                    continue;
                const auto expected = testing::decodeColour(canvases.sheet.pixel(x, y));
                const auto shown = testing::decodeColour(
                    picture.original.pixel(int(std::floor(u.x())), int(std::floor(u.y()))));
                ASSERT_TRUE(expected && shown) << "(" << x << ", " << y << ")";
                EXPECT_EQ(shown->slot, expected->slot) << "(" << x << ", " << y << ")";
                EXPECT_EQ(shown->x, expected->x) << "(" << x << ", " << y << ")";
                EXPECT_EQ(shown->y, expected->y) << "(" << x << ", " << y << ")";
            }
    }
}

}  // namespace
}  // namespace picturecraft::whirlfold

namespace picturecraft::whirlfold {
namespace {

// The affine map that takes a face's picture corners to its corners as the camera sees them
// from above (x, y), as (m11, m12, m21, m22, dx, dy).
std::array<double, 6> pictureToView(const std::array<QPointF, 3>& from, const RingFace& face) {
    const QPointF a = from[1] - from[0];
    const QPointF b = from[2] - from[0];
    const double det = a.x() * b.y() - a.y() * b.x();
    std::array<double, 6> m{};
    const auto row = [&](double p0, double p1, double p2, double& dx, double& dy, double& off) {
        // p = p0 + dx·(u - u0) + dy·(v - v0) through the other two corners.
        const double e1 = p1 - p0;
        const double e2 = p2 - p0;
        dx = (e1 * b.y() - e2 * a.y()) / det;
        dy = (a.x() * e2 - b.x() * e1) / det;
        off = p0 - dx * from[0].x() - dy * from[0].y();
    };
    row(face.corners[0].x, face.corners[1].x, face.corners[2].x, m[0], m[2], m[4]);
    row(face.corners[0].y, face.corners[1].y, face.corners[2].y, m[1], m[3], m[5]);
    return m;
}

// At phase k/4 the six faces of band k, seen from above, show picture k + 1 as one piece:
// each face takes the picture's centre to the ring's axis and its upward direction the same
// way, not mirrored. (The sheet's rhombi are cut at 2 : 1 from the regular hexagon, so the
// pieces meet to within the hexagon's 0.87 : 1 squeeze, not exactly.)
TEST(RingTextures, EachQuarterShowsItsPictureWhole) {
    const testing::CodedSlots pictures;
    const Canvas sheet(1193, 497);
    const std::vector<SheetTriangle> triangles = sheetTriangles(pictures.view(), sheet);
    const Canvas& working = *pictures.canvases[0];
    const PlacedPicture picture{working.picture(),
                                QRectF(0, 0, working.rasterWidth(), working.rasterHeight())};
    const QPointF centre(working.rasterWidth() / 2.0, working.rasterHeight() / 2.0);
    for (int k = 0; k < 4; ++k) {
        std::vector<double> upwards;
        for (const RingFace& face : foldedRing(k / 4.0)) {
            if (face.band != k) continue;
            const auto m = pictureToView(
                pictureCornersOf(face, triangles[size_t(face.triangle)], picture), face);
            const std::string where =
                "band " + std::to_string(k) + ", triangle " + std::to_string(face.triangle);
            EXPECT_LT(std::hypot(m[0] * centre.x() + m[2] * centre.y() + m[4],
                                 m[1] * centre.x() + m[3] * centre.y() + m[5]),
                      0.1)
                << where;
            EXPECT_LT(m[0] * m[3] - m[1] * m[2], 0) << where;
            upwards.push_back(std::atan2(-m[3], -m[2]));
        }
        for (const double up : upwards)
            EXPECT_LT(std::abs(std::remainder(up - upwards[0], 2 * std::numbers::pi)), 0.2)
                << "band " << k;
    }
}

}  // namespace
}  // namespace picturecraft::whirlfold
