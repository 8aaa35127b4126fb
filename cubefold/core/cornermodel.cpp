#include "cubefold/core/cornermodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "cubefold/core/facetransforms.h"
#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

namespace {

using foldview::FoldedFace;
using foldview::Vec3;

struct CornerSizes {
    double faceWidth;
    double faceHeight;
    double mainWidth;
    double mainHeight;
};

// The sizes the mappers read from the program's canvases (the same for the three faces).
const FaceSizes& programSizes() {
    static const FaceSizes sizes =
        readFaceSizes(FaceSide::Left, makeMainCanvas(), makeFaceCanvas());
    return sizes;
}

// The face mappers' homographies, face pixels -> mainCanvas raster pixels.
const std::array<QTransform, 3>& faceToMainMaps() {
    static const std::array<QTransform, 3> maps = [] {
        std::array<QTransform, 3> m;
        for (const FaceSide side : {FaceSide::Left, FaceSide::Right, FaceSide::Bottom}) {
            const Canvas main = makeMainCanvas();
            const Canvas face = makeFaceCanvas();
            m[static_cast<size_t>(side)] =
                faceTransformOf(side, readFaceSizes(side, main, face))->faceToMain;
        }
        return m;
    }();
    return maps;
}

// Which edges of a face (as the face canvas shows it) are the corner's outer edges; the
// others are its two folds and the seam where the right and bottom faces are glued.
struct Outline {
    bool left, top, right, bottom;
};
constexpr std::array<Outline, 3> kCutEdges{{
    {true, true, false, false},  // left face: along p = faceWidth and r = faceHeight
    {false, true, true, false},  // right face: along r = faceHeight and q = faceWidth
    {true, false, false, true},  // bottom face: along p = faceWidth and q = faceHeight
}};

// Face pixel (faceX, faceY) of face `side` folded by `angle` radians (pi/2 the corner).
Vec3 foldedPoint(int side, double faceX, double faceY, double angle) {
    const double w = programSizes().faceWidth.toDouble();
    const double h = programSizes().faceHeight.toDouble();
    switch (side) {
        case 0:
            return {w - faceX, 0, h - faceY};
        case 1:
            return {-faceX * std::cos(angle), faceX * std::sin(angle), h - faceY};
        default:
            return {w - faceX, faceY * std::sin(angle), -faceY * std::cos(angle)};
    }
}

}  // namespace

CornerModel::CornerModel(const PlacedPicture& picture) {
    if (picture.isEmpty() || picture.placement.isEmpty()) return;
    const QSizeF original = picture.original.size();
    placementOrigin_ = picture.placement.topLeft();
    originalPerCanvas_ = QSizeF(original.width() / picture.placement.width(),
                                original.height() / picture.placement.height());
    // Only the part of the picture inside mainCanvas's raster is on the faces.
    const QSize raster = eyeViewSize();
    QRectF seen(-placementOrigin_.x() * originalPerCanvas_.width(),
                -placementOrigin_.y() * originalPerCanvas_.height(),
                raster.width() * originalPerCanvas_.width(),
                raster.height() * originalPerCanvas_.height());
    if (!picture.userPlacement.isFit()) {
        unplace_ = picture.userPlacement.onCanvas(picture.canvasSize).inverted();
        seen = picture.canvasToOriginal().mapRect(QRectF(QPointF(0, 0), QSizeF(raster)));
    }
    const QRect part = seen.intersected(QRectF(QPointF(0, 0), original))
                           .toAlignedRect()
                           .intersected(picture.original.rect());
    if (part.isEmpty()) return;
    visible_ = part;
    texture_ = foldview::prepareTexture(
        part == picture.original.rect() ? picture.original : picture.original.copy(part));
}

QPointF CornerModel::texturePoint(int side, double faceX, double faceY) const {
    const QPointF main = faceToMainMaps()[static_cast<size_t>(side)].map(QPointF(faceX, faceY));
    // Raster pixel centres to drawing coordinates, then into the original and its part.
    const QPointF canvas = unplace_.map(main + QPointF(0.5, 0.5)) - placementOrigin_;
    const QPointF original(canvas.x() * originalPerCanvas_.width(),
                           canvas.y() * originalPerCanvas_.height());
    return (original - visible_.topLeft()) * texture_.scale;
}

foldview::Scene CornerModel::sceneTurned(double degrees, double fold) const {
    foldview::Scene scene;
    const bool textured = !texture_.image.isNull();
    if (textured) scene.textures.push_back(texture_.image);
    const double angle = std::clamp(fold, 0.0, 1.0) * std::numbers::pi / 2;
    const double turn = degrees * std::numbers::pi / 180;
    const auto place = [&](int side, double x, double y) {
        return foldview::rotated(foldedPoint(side, x, y, angle), {0, 0, 1}, turn);
    };
    const double w = programSizes().faceWidth.toDouble();
    const double h = programSizes().faceHeight.toDouble();
    for (int side = 0; side < 3; ++side) {
        // Face pixels run right and down on the face as seen from the inside, so a triangle
        // down, then right runs counter-clockwise from the front.
        for (int j = 0; j < kGrid; ++j) {
            for (int i = 0; i < kGrid; ++i) {
                const double x0 = w * i / kGrid, x1 = w * (i + 1) / kGrid;
                const double y0 = h * j / kGrid, y1 = h * (j + 1) / kGrid;
                const std::array<QPointF, 4> f{QPointF(x0, y0), QPointF(x0, y1), QPointF(x1, y1),
                                               QPointF(x1, y0)};
                std::array<Vec3, 4> c;
                std::array<QPointF, 4> t;
                for (size_t k = 0; k < 4; ++k) {
                    c[k] = place(side, f[k].x(), f[k].y());
                    t[k] = textured ? texturePoint(side, f[k].x(), f[k].y()) : QPointF();
                }
                const int texture = textured ? 0 : -1;
                const Outline cut = kCutEdges[static_cast<size_t>(side)];
                const unsigned lower =
                    (cut.left && i == 0 ? 1u : 0u) | (cut.bottom && j == kGrid - 1 ? 2u : 0u);
                const unsigned upper =
                    (cut.right && i == kGrid - 1 ? 2u : 0u) | (cut.top && j == 0 ? 4u : 0u);
                scene.faces.push_back(
                    FoldedFace{{c[0], c[1], c[2]}, {t[0], t[1], t[2]}, texture, lower});
                scene.faces.push_back(
                    FoldedFace{{c[0], c[2], c[3]}, {t[0], t[2], t[3]}, texture, upper});
            }
        }
        // The outside: plain paper, the same square the other way round.
        const Vec3 a = place(side, 0, 0), b = place(side, 0, h), c = place(side, w, h),
                   d = place(side, w, 0);
        scene.faces.push_back(FoldedFace{{a, c, b}, {}, -1});
        scene.faces.push_back(FoldedFace{{a, d, c}, {}, -1});
    }
    return scene;
}

foldview::Camera CornerModel::eyeCamera() {
    const FaceSizes& sizes = programSizes();
    const double w = sizes.faceWidth.toDouble();
    // The mappers' eye lies on the cube's diagonal at faceWidth * sqrt(3) from the far corner,
    // their picture plane mainWidth / 10 beyond it: the focal length in pixels is the sum.
    const double focal = w * std::sqrt(3.0) + sizes.mainWidth.toDouble() / 10.0;
    const QSize raster = eyeViewSize();
    // The far corner lands on raster pixel (mainWidth / 2, mainHeight / 2), whose centre in
    // drawing coordinates lies half a pixel further.
    const QPointF corner(sizes.mainWidth.toDouble() / 2 + 0.5,
                         sizes.mainHeight.toDouble() / 2 + 0.5);
    foldview::Camera camera;
    camera.eye = {w, w, w};
    camera.target = {0, 0, 0};
    camera.up = {0, 0, 1};
    camera.fovDegrees = 2 * std::atan(raster.height() / 2.0 / focal) * 180 / std::numbers::pi;
    camera.axisShift =
        (corner - QPointF(raster.width() / 2.0, raster.height() / 2.0)) / raster.height();
    return camera;
}

QSize CornerModel::eyeViewSize() {
    const Canvas main = makeMainCanvas();
    return main.raster().size();
}

}  // namespace picturecraft::cubefold
