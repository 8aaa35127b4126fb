// The corner folded from the net: from the face mappers' eye point it shows the main picture
// again, turned it shows something else, the folding moves each face rigidly about its fold, and
// the preview's and the turned view's cameras frame all of it.

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "cubefold/core/cornermodel.h"
#include "cubefold/core/facetransforms.h"
#include "cubefold/core/mainpicture.h"
#include "cubefold/core/sheetlayout.h"
#include "cubefold/tests/core/codedpicture.h"
#include "foldview/renderer.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using foldview::Vec3;

namespace {

// mainCanvas raster pixels whose centre lies on one of the three faces at least `margin`
// face pixels inside its edges: there the folded corner seen from the eye point covers the
// canvas.
std::vector<QPoint> coveredPixels(double margin) {
    const Canvas main = makeMainCanvas();
    std::vector<QTransform> toFace;
    for (const FaceSide side : {FaceSide::Left, FaceSide::Right, FaceSide::Bottom})
        toFace.push_back(
            faceTransformOf(side, readFaceSizes(side, main, makeFaceCanvas()))->mainToFace);
    std::vector<QPoint> covered;
    const QSize raster = main.raster().size();
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            for (const QTransform& map : toFace) {
                const QPointF f = map.map(QPointF(x, y));
                if (f.x() >= margin && f.x() <= kFaceSize - margin && f.y() >= margin &&
                    f.y() <= kFaceSize - margin) {
                    covered.emplace_back(x, y);
                    break;
                }
            }
        }
    }
    return covered;
}

// Mean absolute difference per channel, 0..255, over `pixels`.
double meanDifference(const QImage& a, const QImage& b, const std::vector<QPoint>& pixels) {
    double sum = 0;
    for (const QPoint& p : pixels) {
        const QRgb x = a.pixel(p), y = b.pixel(p);
        sum += std::abs(qRed(x) - qRed(y)) + std::abs(qGreen(x) - qGreen(y)) +
               std::abs(qBlue(x) - qBlue(y));
    }
    return sum / (3.0 * static_cast<double>(pixels.size()));
}

QImage catPhoto() {
    return QImage(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.jpg"));
}

TEST(CornerModelTest, FromTheEyePointTheCornerShowsTheFittedPictureAgain) {
    const QImage photo = catPhoto();
    ASSERT_FALSE(photo.isNull());
    MainPicture main;
    main.draw(photo);
    const CornerModel corner(main.placedPicture());
    const QImage eye = foldview::renderScene(corner.sceneTurned(0, 1), CornerModel::eyeCamera(),
                                             CornerModel::eyeViewSize());
    const QImage canvas = main.canvas().raster().convertToFormat(QImage::Format_RGB32);
    const std::vector<QPoint> covered = coveredPixels(1);
    ASSERT_GT(covered.size(), static_cast<size_t>(canvas.width() * canvas.height() / 2));
    // The same photograph scaled up 2.25 times, on the canvas by its nearest pixel, in the
    // view smoothly: they differ by 2.3 levels in 255 on average, and by more at any
    // misalignment (3.1 for a shift of one pixel across, 3.5 down).
    EXPECT_LT(meanDifference(eye, canvas, covered), 2.6);
    // Turned about the vertical edge, the corner no longer lines up with the picture.
    const foldview::Camera eyeCamera = CornerModel::eyeCamera();
    for (const double degrees : {-40.0, 40.0}) {
        foldview::Camera turned = eyeCamera;
        turned.orbit(degrees, 0);
        const QImage view =
            foldview::renderScene(corner.sceneTurned(0, 1), turned, CornerModel::eyeViewSize());
        EXPECT_GT(meanDifference(view, canvas, covered), 20.0) << degrees;
        // Turning the corner the other way is the same as turning the camera.
        const QImage same = foldview::renderScene(corner.sceneTurned(-degrees, 1), eyeCamera,
                                                  CornerModel::eyeViewSize());
        EXPECT_LT(meanDifference(view, same, covered), 0.5) << degrees;
    }
}

// The corner follows the user's placement: from the eye point it shows the placed picture.
TEST(CornerModelTest, FromTheEyePointTheCornerShowsThePlacedPicture) {
    const QImage photo = catPhoto();
    ASSERT_FALSE(photo.isNull());
    MainPicture main;
    main.draw(photo, FitMode::Contain, Placement{0.08, -0.04, 1.4, 30});
    const QImage eye = foldview::renderScene(CornerModel(main.placedPicture()).sceneTurned(0, 1),
                                             CornerModel::eyeCamera(), CornerModel::eyeViewSize());
    const QImage canvas = main.canvas().raster().convertToFormat(QImage::Format_RGB32);
    const std::vector<QPoint> covered = coveredPixels(1);
    EXPECT_LT(meanDifference(eye, canvas, covered), 3.0);
}

TEST(CornerModelTest, EachCornerSeenFromTheEyeLandsOnItsTexturePoint) {
    // A picture of the raster's own size drawn unscaled: texture points are canvas drawing
    // coordinates, so every corner must project exactly onto its own texture point.
    MainPicture main;
    main.draw(cubefold::testing::codedPicture(1013, 717), FitMode::None);
    const CornerModel corner(main.placedPicture());
    const foldview::Scene scene = corner.sceneTurned(0, 1);
    int textured = 0;
    for (const foldview::FoldedFace& face : scene.faces) {
        if (face.texture < 0) continue;
        ++textured;
        for (size_t k = 0; k < 3; ++k) {
            const std::optional<QPointF> seen = foldview::projectPoint(
                CornerModel::eyeCamera(), CornerModel::eyeViewSize(), face.corners[k]);
            ASSERT_TRUE(seen);
            EXPECT_NEAR(seen->x(), face.texturePoints[k].x(), 1e-6);
            EXPECT_NEAR(seen->y(), face.texturePoints[k].y(), 1e-6);
        }
    }
    EXPECT_EQ(textured, 3 * 2 * CornerModel::kGrid * CornerModel::kGrid);
}

TEST(CornerModelTest, TheFoldingMovesEachFaceRigidlyAboutItsFold) {
    const CornerModel corner(PlacedPicture{});
    const foldview::Scene folded = corner.sceneTurned(0, 1);
    for (const double fold : {0.0, 0.25, 0.5, 1.0}) {
        const foldview::Scene scene = corner.sceneTurned(0, fold);
        ASSERT_EQ(scene.faces.size(), folded.faces.size());
        for (size_t i = 0; i < scene.faces.size(); ++i) {
            const auto& a = scene.faces[i].corners;
            const auto& b = folded.faces[i].corners;
            for (size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(distance(a[k], a[(k + 1) % 3]), distance(b[k], b[(k + 1) % 3]), 1e-9)
                    << fold;
        }
        // The folds stay where the faces meet: the vertical edge (0, 0, r) and the bottom
        // edge (p, 0, 0) are the left face's and lie on the other faces too.
        double lowestQ = 0;
        for (const foldview::FoldedFace& face : scene.faces)
            for (const Vec3& c : face.corners) lowestQ = std::min(lowestQ, c.y);
        EXPECT_GE(lowestQ, -1e-9) << "a face folds away from the eye at " << fold;
    }
    // Flat, the net lies in the plane of the left face.
    for (const foldview::FoldedFace& face : corner.sceneTurned(0, 0).faces)
        for (const Vec3& c : face.corners) EXPECT_NEAR(c.y, 0, 1e-9);
}

TEST(CornerModelTest, ThePreviewSwaysTheCornerToEitherSide) {
    const CornerModel corner(PlacedPicture{});
    struct Case {
        double phase;
        double degrees;
    };
    for (const Case& c : {Case{0, 0}, Case{0.25, CornerModel::kSwayDegrees}, Case{0.5, 0},
                          Case{0.75, -CornerModel::kSwayDegrees}}) {
        const foldview::Scene a = corner.sceneAt(c.phase, 0.7);
        const foldview::Scene b = corner.sceneTurned(c.degrees, 0.7);
        for (size_t i = 0; i < a.faces.size(); ++i)
            for (size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(distance(a.faces[i].corners[k], b.faces[i].corners[k]), 0, 1e-9)
                    << c.phase;
    }
}

// Where `scene`'s corners land in a picture of `size` taken with `camera`; nullopt for a corner
// on or before the near plane.
std::vector<std::optional<QPointF>> projectedCorners(const foldview::Scene& scene,
                                                     const foldview::Camera& camera, QSize size) {
    std::vector<std::optional<QPointF>> points;
    for (const foldview::FoldedFace& face : scene.faces)
        for (const Vec3& corner : face.corners)
            points.push_back(foldview::projectPoint(camera, size, corner));
    return points;
}

// Whether every corner of `scene` lands inside the picture.
bool wholeInside(const foldview::Scene& scene, const foldview::Camera& camera, QSize size) {
    const QRectF picture(QPointF(0, 0), size);
    for (const std::optional<QPointF>& point : projectedCorners(scene, camera, size))
        if (!point || !picture.contains(*point)) return false;
    return true;
}

// The model's outline: every triangle, front or back, filled black on white, its edges drawn
// too, so that a triangle seen edge-on keeps its pixels.
QImage silhouette(const foldview::Scene& scene, const foldview::Camera& camera, QSize size) {
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::black);
    const std::vector<std::optional<QPointF>> points = projectedCorners(scene, camera, size);
    for (size_t i = 0; i + 2 < points.size(); i += 3)
        painter.drawPolygon(QPolygonF{*points[i], *points[i + 1], *points[i + 2]});
    return mask;
}

// The first pixel drawn in `view` (not white) farther than `slack` pixels from the outline.
std::optional<QPoint> drawnOutside(const QImage& view, const QImage& outline, int slack) {
    const auto nearOutline = [&](int x, int y) {
        for (int dy = -slack; dy <= slack; ++dy)
            for (int dx = -slack; dx <= slack; ++dx)
                if (outline.valid(x + dx, y + dy) && outline.pixel(x + dx, y + dy) != 0xFFFFFFFF)
                    return true;
        return false;
    };
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            if (view.pixel(x, y) != 0xFFFFFFFF && !nearOutline(x, y)) return QPoint(x, y);
    return std::nullopt;
}

TEST(CornerModelTest, ThePreviewFramesTheWholeCornerAtEveryTurnAndFold) {
    // Every eighth of the sway's cycle (both sides, kSwayDegrees at most) and every quarter of
    // the folding, from the flat sheet to the corner, in a wide and a tall view. Nothing is
    // drawn outside the outline: the cut edges' grey lines, smoothed, reach a pixel or two beyond.
    MainPicture main;
    main.draw(catPhoto());
    const CornerModel corner(main.placedPicture());
    for (const QSize size : {CornerModel::eyeViewSize(), QSize(300, 400)}) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            for (const double fold : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                const double phase = eighth / 8.0;
                const foldview::Scene scene = corner.sceneAt(phase, fold);
                const foldview::Camera camera = corner.cameraFor(corner.startCamera(), scene, size);
                EXPECT_TRUE(wholeInside(scene, camera, size)) << phase << " " << fold;
                const QImage view = foldview::renderScene(scene, camera, size);
                const std::optional<QPoint> outside =
                    drawnOutside(view, silhouette(scene, camera, size), 2);
                EXPECT_FALSE(outside)
                    << phase << " " << fold << ": " << outside->x() << "," << outside->y();
            }
        }
    }
}

TEST(CornerModelTest, OrbitingAndTheTurnedViewKeepTheWholeCornerInViewAboutItsCentre) {
    // The user's orbit turns about the corner's centre from any side; the command line's turned
    // view frames the corner up to 45 degrees either way (and beyond).
    const CornerModel corner(PlacedPicture{});
    const QSize size = CornerModel::eyeViewSize();
    struct Case {
        double yaw;
        double pitch;
    };
    for (const double fold : {0.0, 0.6, 1.0}) {
        const foldview::Scene scene = corner.sceneAt(0.3, fold);
        const Vec3 centre = foldview::boundsOf(scene).centre;
        for (const Case& c : {Case{0, 0}, Case{60, 20}, Case{180, -40}, Case{-100, 70}}) {
            foldview::Camera chosen = corner.startCamera();
            chosen.orbit(c.yaw, c.pitch);
            const foldview::Camera camera = corner.cameraFor(chosen, scene, size);
            EXPECT_NEAR(distance(camera.target, centre), 0, 1e-9) << c.yaw;
            EXPECT_TRUE(wholeInside(scene, camera, size)) << fold << " " << c.yaw;
        }
        const foldview::Scene unturned = corner.sceneTurned(0, fold);
        for (const double degrees : {-45.0, -20.0, 0.0, 30.0, 45.0, 120.0})
            EXPECT_TRUE(
                wholeInside(unturned, CornerModel::turnedCamera(unturned, degrees, size), size))
                << fold << " " << degrees;
    }
    // Zoomed in from the start, the preview comes closer by as much.
    const foldview::Scene scene = corner.sceneAt(0, 1);
    foldview::Camera closer = corner.startCamera();
    closer.zoom(2);
    EXPECT_NEAR(corner.cameraFor(closer, scene, size).distance(),
                corner.cameraFor(corner.startCamera(), scene, size).distance() / 2, 1e-9);
}

}  // namespace
