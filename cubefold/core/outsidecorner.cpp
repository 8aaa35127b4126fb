#include "cubefold/core/outsidecorner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPolygonF>

#include "cubefold/core/cornermodel.h"
#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

namespace {

using foldview::FoldedFace;
using foldview::Vec3;

// The top-left corners of the two pieces' 2 x 2 squares on the sheet.
constexpr QPointF kPicturePiece{48, 88};
constexpr QPointF kBlankPiece{528, 88};

// How far the picture's piece lies beside the blank one while both are flat and folded
// (model units along p and q), and how high it is lifted on its way onto it.
constexpr double kApart = 1.25 * kFaceSize;
constexpr double kLift = 1.2 * kFaceSize;

// The picture's piece, squares counted from its top-left corner (x, y in 0..2, one unit one
// side), folded by `angle` radians (pi / 2 the corner): the top lies in r = 0 with its
// bottom-right corner at the origin, the left and right faces hang from its lower and right
// edges.
Vec3 pictureCorner(int face, double x, double y, double angle) {
    const double w = kFaceSize;
    switch (face) {
        case 0:
            return {-(1 - y) * w, -(1 - x) * w, 0};
        case 1:
            return {-(1 - y) * w, (x - 1) * std::cos(angle) * w, -(x - 1) * std::sin(angle) * w};
        default:
            return {(y - 1) * std::cos(angle) * w, -(1 - x) * w, -(y - 1) * std::sin(angle) * w};
    }
}

}  // namespace

std::array<OutsideFace, 6> outsideFaces() {
    const QSizeF side(kOutsideSide, kOutsideSide);
    const auto at = [&](QPointF piece, int column, int row) {
        return QRectF(piece + QPointF(column * kOutsideSide, row * kOutsideSide), side);
    };
    return {{
        {at(kPicturePiece, 0, 0), true},
        {at(kPicturePiece, 1, 0), true},
        {at(kPicturePiece, 0, 1), true},
        {at(kBlankPiece, 1, 0), false},
        {at(kBlankPiece, 0, 0), false},
        {at(kBlankPiece, 1, 1), false},
    }};
}

Vec3 outsideFacePoint(int face, QPointF at, double fold) {
    const double stage = std::clamp(fold, 0.0, 1.0);
    const double angle = std::min(1.0, 2 * stage) * std::numbers::pi / 2;
    const double w = kFaceSize;
    if (face >= 3) {
        // The blank piece is the picture's piece mirrored and turned through the cube's centre,
        // so its printed side faces out as well; it lies on the table.
        const QPointF u = (at - kBlankPiece) / kOutsideSide;
        return -pictureCorner(face - 3, 2 - u.x(), u.y(), angle) - Vec3{w, w, w};
    }
    const QPointF u = (at - kPicturePiece) / kOutsideSide;
    const Vec3 folded = pictureCorner(face, u.x(), u.y(), angle);
    if (stage <= 0.5) return folded + Vec3{kApart, kApart, -w + w * std::sin(angle)};
    const double over = 2 * stage - 1;
    return folded + Vec3{(1 - over) * kApart, (1 - over) * kApart,
                         kLift * std::sin(std::numbers::pi * over)};
}

foldview::Camera outsideEyeCamera() {
    foldview::Camera camera = CornerModel::eyeCamera();
    const double e = kOutsideEyeDistance / std::sqrt(3.0);
    camera.eye = {e, e, e};
    camera.target = {0, 0, 0};
    return camera;
}

QTransform outsideFaceToMain(int face) {
    const QRectF square = outsideFaces().at(static_cast<size_t>(face)).onSheet;
    const foldview::Camera eye = outsideEyeCamera();
    const QSize size = CornerModel::eyeViewSize();
    QPolygonF from;
    QPolygonF to;
    for (const QPointF corner : {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)}) {
        from << corner * kFaceSize;
        const QPointF on(square.left() + corner.x() * square.width(),
                         square.top() + corner.y() * square.height());
        to << foldview::projectPoint(eye, size, outsideFacePoint(face, on, 1)).value_or(QPointF());
    }
    QTransform map;
    QTransform::quadToQuad(from, to, map);
    return map;
}

OutsideCornerModel::OutsideCornerModel(const PlacedPicture& picture) {
    if (picture.isEmpty() || picture.placement.isEmpty()) return;
    mainToOriginal_ = picture.canvasToOriginal();
    const QRectF seen =
        mainToOriginal_.mapRect(QRectF(QPointF(0, 0), QSizeF(CornerModel::eyeViewSize())));
    const QRect part = seen.intersected(QRectF(picture.original.rect()))
                           .toAlignedRect()
                           .intersected(picture.original.rect());
    if (part.isEmpty()) return;
    visible_ = part;
    texture_ = foldview::prepareTexture(
        part == picture.original.rect() ? picture.original : picture.original.copy(part));
}

QPointF OutsideCornerModel::texturePoint(int face, QPointF at) const {
    const std::optional<QPointF> main = foldview::projectPoint(
        outsideEyeCamera(), CornerModel::eyeViewSize(), outsideFacePoint(face, at, 1));
    if (!main) return {-1, -1};
    return (mainToOriginal_.map(*main) - visible_.topLeft()) * texture_.scale;
}

foldview::Scene OutsideCornerModel::sceneTurned(double degrees, double fold) const {
    foldview::Scene scene;
    const bool textured = !texture_.image.isNull();
    if (textured) scene.textures.push_back(texture_.image);
    const double turn = degrees * std::numbers::pi / 180;
    const auto place = [&](int face, QPointF at) {
        return foldview::rotated(outsideFacePoint(face, at, fold), {0, 0, 1}, turn);
    };
    const std::array<OutsideFace, 6> faces = outsideFaces();
    for (int face = 0; face < 6; ++face) {
        const QRectF square = faces.at(static_cast<size_t>(face)).onSheet;
        const bool pictured = textured && faces.at(static_cast<size_t>(face)).printed;
        // Sheet points run right and down as the printed side shows them, so a triangle down,
        // then right runs counter-clockwise seen from the printed side, the cube's outside.
        const int grid = pictured ? kGrid : 1;
        const double step = kOutsideSide / grid;
        for (int j = 0; j < grid; ++j) {
            for (int i = 0; i < grid; ++i) {
                const double x0 = square.left() + step * i, x1 = x0 + step;
                const double y0 = square.top() + step * j, y1 = y0 + step;
                const std::array<QPointF, 4> f{QPointF(x0, y0), QPointF(x0, y1), QPointF(x1, y1),
                                               QPointF(x1, y0)};
                std::array<Vec3, 4> c;
                std::array<QPointF, 4> t;
                for (size_t k = 0; k < 4; ++k) {
                    c[k] = place(face, f[k]);
                    t[k] = pictured ? texturePoint(face, f[k]) : QPointF();
                }
                const int texture = pictured ? 0 : -1;
                const unsigned lower = (i == 0 ? 1u : 0u) | (j == grid - 1 ? 2u : 0u);
                const unsigned upper = (i == grid - 1 ? 2u : 0u) | (j == 0 ? 4u : 0u);
                scene.faces.push_back(
                    FoldedFace{{c[0], c[1], c[2]}, {t[0], t[1], t[2]}, texture, lower});
                scene.faces.push_back(
                    FoldedFace{{c[0], c[2], c[3]}, {t[0], t[2], t[3]}, texture, upper});
            }
        }
        // The back: plain paper, the same square the other way round, outlined so that white
        // paper shows on white. Inside the closed cube it is never seen, and left out, as the
        // renderer's order of depth would let it through the faces in front.
        if (fold >= 1) continue;
        const Vec3 a = place(face, square.topLeft()), b = place(face, square.bottomLeft()),
                   c = place(face, square.bottomRight()), d = place(face, square.topRight());
        scene.faces.push_back(FoldedFace{{a, c, b}, {}, -1, 2u | 4u});
        scene.faces.push_back(FoldedFace{{a, d, c}, {}, -1, 1u | 2u});
    }
    return scene;
}

}  // namespace picturecraft::cubefold
