// The renderer: where a face lands, which faces are drawn, in which order, with which picture
// and shading; the camera's orbit and zoom.

#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>

#include "foldview/renderer.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"

namespace picturecraft::foldview {
namespace {

using picturecraft::testing::solidPicture;

constexpr QSize kSize(200, 100);
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Looking down the z axis from z = 10 at the origin, 90 degrees vertically: at depth 10 the
// picture's 100 rows span y -10 .. 10, so one unit is 5 pixels.
Camera topCamera() {
    Camera camera;
    camera.eye = {0, 0, 10};
    camera.target = {0, 0, 0};
    camera.up = {0, 1, 0};
    camera.fovDegrees = 90;
    return camera;
}

// A square of side 2 * half centred on (0, 0, z), facing +z, as two triangles over a texture
// of size texture, which it covers whole.
std::vector<FoldedFace> square(double half, double z, int texture, QSize textureSize) {
    const Vec3 a{-half, half, z}, b{-half, -half, z}, c{half, -half, z}, d{half, half, z};
    const double w = textureSize.width(), h = textureSize.height();
    const QPointF ta(0, 0), tb(0, h), tc(w, h), td(w, 0);
    return {FoldedFace{{a, b, c}, {ta, tb, tc}, texture},
            FoldedFace{{a, c, d}, {ta, tc, td}, texture}};
}

Scene solidSquare(QRgb colour, double half = 4, double z = 0) {
    Scene scene;
    scene.textures.push_back(prepareTexture(solidPicture(8, 8, colour)).image);
    scene.faces = square(half, z, 0, {8, 8});
    return scene;
}

TEST(RendererTest, ASingleColourFaceFillsItsProjectionAndNothingElse) {
    // The square of half-side 4 covers x 80..120, y 30..70.
    const QImage view = renderScene(solidSquare(kRed), topCamera(), kSize);
    struct Case {
        QPoint pixel;
        QRgb colour;
    };
    for (const Case& c : {Case{{100, 50}, kRed}, Case{{81, 31}, kRed}, Case{{118, 68}, kRed},
                          Case{{78, 50}, kWhite}, Case{{122, 50}, kWhite}, Case{{100, 28}, kWhite},
                          Case{{100, 72}, kWhite}, Case{{5, 5}, kWhite}})
        EXPECT_EQ(view.pixel(c.pixel), c.colour) << c.pixel.x() << "," << c.pixel.y();
}

TEST(RendererTest, BackFacesAreNotDrawn) {
    Scene scene = solidSquare(kRed);
    for (FoldedFace& face : scene.faces) {
        std::swap(face.corners[1], face.corners[2]);
        std::swap(face.texturePoints[1], face.texturePoints[2]);
    }
    const QImage view = renderScene(scene, topCamera(), kSize);
    EXPECT_EQ(view.pixel(100, 50), kWhite);
    // From below the same faces show their front.
    Camera below = topCamera();
    below.eye = {0, 0, -10};
    EXPECT_EQ(renderScene(scene, below, kSize).pixel(100, 50), kRed);
}

TEST(RendererTest, TheNearerFaceCoversTheFartherInEitherOrder) {
    for (const bool nearFirst : {false, true}) {
        Scene scene;
        scene.textures = {prepareTexture(solidPicture(4, 4, kRed)).image,
                          prepareTexture(solidPicture(4, 4, kBlue)).image};
        std::vector<FoldedFace> nearSquare = square(2, 1, 0, {4, 4});  // red, larger on screen
        std::vector<FoldedFace> farSquare = square(4, -1, 1, {4, 4});  // blue
        scene.faces = nearFirst ? nearSquare : farSquare;
        const std::vector<FoldedFace>& second = nearFirst ? farSquare : nearSquare;
        scene.faces.insert(scene.faces.end(), second.begin(), second.end());
        const QImage view = renderScene(scene, topCamera(), kSize);
        EXPECT_EQ(view.pixel(100, 50), kRed) << nearFirst;
        EXPECT_EQ(view.pixel(100 - 15, 50), kBlue) << nearFirst;
    }
}

TEST(RendererTest, TheTextureIsMappedThroughTheTexturePoints) {
    // Left half red, right half blue; turned upside down by the texture points, the picture
    // shows the halves swapped.
    QImage picture = solidPicture(8, 8, kRed);
    {
        QPainter painter(&picture);
        painter.fillRect(4, 0, 4, 8, QColor(kBlue));
    }
    for (const bool turned : {false, true}) {
        Scene scene;
        scene.textures.push_back(prepareTexture(picture).image);
        scene.faces = square(4, 0, 0, {8, 8});
        if (turned)
            for (FoldedFace& face : scene.faces)
                for (QPointF& t : face.texturePoints) t = QPointF(8, 8) - t;
        const QImage view = renderScene(scene, topCamera(), kSize);
        EXPECT_EQ(view.pixel(85, 50), turned ? kBlue : kRed) << turned;
        EXPECT_EQ(view.pixel(115, 50), turned ? kRed : kBlue) << turned;
    }
}

TEST(RendererTest, FacesTurnedFromTheEyeAreShadedDarker) {
    // A plain paper square tilted about the x axis by an angle: face-on it stays white, and
    // it darkens as it turns away.
    struct Case {
        double degrees;
        int brightest;
        int darkest;
    };
    for (const Case& c : {Case{0, 255, 255}, Case{60, 200, 245}, Case{80, 150, 195}}) {
        Scene scene;
        const double t = c.degrees * M_PI / 180;
        const Vec3 a{-4, 4 * std::cos(t), 4 * std::sin(t)},
            b{-4, -4 * std::cos(t), -4 * std::sin(t)};
        const Vec3 cc{4, -4 * std::cos(t), -4 * std::sin(t)},
            d{4, 4 * std::cos(t), 4 * std::sin(t)};
        scene.faces = {FoldedFace{{a, b, cc}, {}, -1}, FoldedFace{{a, cc, d}, {}, -1}};
        const int grey = qRed(renderScene(scene, topCamera(), kSize).pixel(100, 50));
        EXPECT_GE(grey, c.brightest) << c.degrees;
        EXPECT_LE(grey, c.darkest) << c.degrees;
        EXPECT_EQ(grey, qBlue(renderScene(scene, topCamera(), kSize).pixel(100, 50)));
    }
}

TEST(RendererTest, OnlyTheMarkedEdgesOfWhitePaperAreOutlined) {
    // The left edge (corner 0 to 1) of the first triangle is marked; the square's right edge
    // (corner 1 to 2 of the second) is not. Either edge lies on x = 80 or x = 120.
    Scene scene;
    scene.faces = square(4, 0, -1, {1, 1});
    scene.faces[0].outlined = 1;
    const QImage view = renderScene(scene, topCamera(), kSize);
    const auto darkest = [&](int x0, int x1) {
        int value = 255;
        for (int x = x0; x <= x1; ++x) value = std::min(value, qRed(view.pixel(x, 50)));
        return value;
    };
    EXPECT_LT(darkest(79, 81), 230);
    EXPECT_EQ(darkest(119, 121), 255);
    EXPECT_EQ(darkest(85, 115), 255);
}

TEST(RendererTest, FacesBehindTheEyeAreNotDrawn) {
    const QImage view = renderScene(solidSquare(kRed, 4, 12), topCamera(), kSize);
    EXPECT_EQ(view.pixel(100, 50), kWhite);
}

// A floor 3 below the eye, x -4..4, from z = 0 (10 in front of the eye) to z = 20 (10 behind
// it), facing up, each of its two triangles crossing the eye's plane. Its texture runs down from
// v = 2 at z = 0 to v = 10 at z = 20: red where the floor lies in front of the eye (v < 6), blue
// behind it (the rows above v = 2 keep the brush's wrapping at the far edge red too).
Scene floorThroughTheEye() {
    QImage picture = solidPicture(8, 16, kRed);
    {
        QPainter painter(&picture);
        painter.fillRect(0, 6, 8, 10, QColor(kBlue));
    }
    Scene scene;
    scene.textures.push_back(prepareTexture(picture).image);
    const Vec3 farLeft{-4, -3, 0}, nearLeft{-4, -3, 20}, nearRight{4, -3, 20}, farRight{4, -3, 0};
    const QPointF tFarLeft(0, 2), tNearLeft(0, 10), tNearRight(8, 10), tFarRight(8, 2);
    scene.faces = {
        FoldedFace{{farLeft, nearLeft, nearRight}, {tFarLeft, tNearLeft, tNearRight}, 0},
        FoldedFace{{farLeft, nearRight, farRight}, {tFarLeft, tNearRight, tFarRight}, 0}};
    return scene;
}

TEST(RendererTest, AFaceCrossingTheEyesPlaneIsDrawnCutAtTheNearPlane) {
    // The floor's far edge lies on row 65 across x 80..120; from there it widens to the bottom
    // (row 90 lies at depth 3.75, across x 47..153). Only the part in front of the eye is drawn,
    // with the texture points of its cut corners: all of it red (unshaded).
    const QImage view = renderScene(floorThroughTheEye(), topCamera(), kSize, Lighting{1, 0});
    struct Case {
        QPoint pixel;
        QRgb colour;
    };
    for (const Case& c : {Case{{100, 67}, kRed}, Case{{60, 90}, kRed}, Case{{140, 90}, kRed},
                          Case{{100, 99}, kRed}, Case{{100, 62}, kWhite}, Case{{40, 90}, kWhite},
                          Case{{160, 90}, kWhite}, Case{{5, 5}, kWhite}})
        EXPECT_EQ(view.pixel(c.pixel), c.colour) << c.pixel.x() << "," << c.pixel.y();
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            ASSERT_LT(qBlue(view.pixel(x, y)) - qRed(view.pixel(x, y)), 64)
                << "the part behind the eye shows at " << x << "," << y;
}

TEST(RendererTest, TheViewAxisMeetsThePictureAtItsShiftedCentre) {
    Camera camera = topCamera();
    EXPECT_EQ(projectPoint(camera, kSize, {0, 0, 0}), QPointF(100, 50));
    EXPECT_EQ(projectPoint(camera, kSize, {2, 1, 0}), QPointF(110, 45));
    camera.axisShift = QPointF(0.25, -0.5);
    EXPECT_EQ(projectPoint(camera, kSize, {0, 0, 0}), QPointF(125, 0));
    EXPECT_FALSE(projectPoint(camera, kSize, {0, 0, 10}));
}

TEST(RendererTest, ALargePictureIsReducedOnceToTheLongestSide) {
    const PreparedTexture small = prepareTexture(solidPicture(30, 20, kRed), 40);
    EXPECT_EQ(small.image.size(), QSize(30, 20));
    EXPECT_EQ(small.scale, 1.0);
    const PreparedTexture large = prepareTexture(solidPicture(300, 200, kRed), 40);
    EXPECT_EQ(large.image.size(), QSize(40, 27));
    EXPECT_DOUBLE_EQ(large.scale, 40.0 / 300);
    EXPECT_EQ(large.image.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(CameraTest, OrbitTurnsTheEyeAboutTheTargetAndKeepsItsDistance) {
    Camera camera;
    camera.eye = {0, -10, 0};
    camera.target = {0, 0, 0};
    camera.up = {0, 0, 1};
    camera.orbit(90, 0);
    EXPECT_NEAR(camera.eye.x, 10, 1e-9);
    EXPECT_NEAR(camera.eye.y, 0, 1e-9);
    camera.orbit(0, 30);
    EXPECT_NEAR(camera.eye.z, 5, 1e-9);
    EXPECT_NEAR(camera.distance(), 10, 1e-9);
    // A pitch past the top is refused: the eye never looks straight down the up axis.
    camera.orbit(0, 80);
    EXPECT_NEAR(camera.eye.z, 5, 1e-9);
}

TEST(CameraTest, FramingFitsTheSceneFromAnySideInAnyShapeOfPicture) {
    // Two triangles far from the origin and from each other.
    Scene scene;
    scene.faces = {FoldedFace{{Vec3{1, 2, 3}, Vec3{9, 2, 3}, Vec3{1, 5, -4}}, {}, -1},
                   FoldedFace{{Vec3{7, -3, 0}, Vec3{2, 2, 8}, Vec3{4, 12, 1}}, {}, -1}};
    const Bounds bounds = boundsOf(scene);
    EXPECT_NEAR(distance(bounds.centre, Vec3{4, 20.0 / 6, 11.0 / 6}), 0, 1e-12);
    constexpr double kMargin = 0.1;
    struct Case {
        double yaw;
        double pitch;
        QSize size;
    };
    for (const Case& c : {Case{0, 0, {200, 100}}, Case{70, 20, {200, 100}},
                          Case{200, -50, {100, 200}}, Case{300, 60, {50, 50}}}) {
        Camera chosen;
        chosen.up = {0, 0, 1};
        chosen.eye = {0, -10, 0};
        chosen.orbit(c.yaw, c.pitch);
        const Camera framed = framedCamera(chosen, bounds, c.size, kMargin);
        EXPECT_NEAR(distance(framed.target, bounds.centre), 0, 1e-12);
        EXPECT_NEAR(length(cross(framed.eye - framed.target, chosen.eye - chosen.target)), 0, 1e-9);
        // Every corner lands inside the circle the margin leaves on the shorter side.
        const QPointF middle(c.size.width() / 2.0, c.size.height() / 2.0);
        const double circle = (1 - kMargin) * std::min(c.size.width(), c.size.height()) / 2.0;
        for (const FoldedFace& face : scene.faces)
            for (const Vec3& corner : face.corners) {
                const std::optional<QPointF> at = projectPoint(framed, c.size, corner);
                ASSERT_TRUE(at) << c.yaw;
                EXPECT_LE(QLineF(middle, *at).length(), circle + 1e-9) << c.yaw;
            }
        EXPECT_NEAR(framedCamera(chosen, bounds, c.size, kMargin, 2).distance(),
                    framed.distance() / 2, 1e-9);
    }
}

// Filling: the corners' box touches the margin on one side and is centred, from the framed
// view and from a view that showed the scene small and off to one side.
TEST(CameraTest, FillingStretchesTheSceneToThePictureAndCentresIt) {
    Scene scene;
    scene.faces = {FoldedFace{{Vec3{0, 0, 0}, Vec3{12, 0, 0}, Vec3{12, 5, 0}}, {}, -1},
                   FoldedFace{{Vec3{0, 0, 0}, Vec3{12, 5, 0}, Vec3{0, 5, 0}}, {}, -1}};
    constexpr double kMargin = 0.08;
    const QSize size(400, 300);
    Camera offCentre;
    offCentre.eye = {-20, -30, 60};
    offCentre.target = {10, 10, 0};
    for (const Camera& start : {framedCamera(Camera(), boundsOf(scene), size, 0.1), offCentre}) {
        const Camera filled = filledCamera(start, scene, size, kMargin);
        QPolygonF seenCorners;
        for (const FoldedFace& face : scene.faces)
            for (const Vec3& corner : face.corners) {
                const std::optional<QPointF> at = projectPoint(filled, size, corner);
                ASSERT_TRUE(at);
                seenCorners << *at;
            }
        const QRectF seen = seenCorners.boundingRect();
        EXPECT_NEAR(seen.center().x(), 200, 1e-6);
        EXPECT_NEAR(seen.center().y(), 150, 1e-6);
        EXPECT_NEAR(std::max(seen.width() / 400, seen.height() / 300), 1 - kMargin, 1e-9);
        EXPECT_NEAR(distance(filled.eye, start.eye), 0, 1e-12) << "the eye stays";
    }
}

TEST(CameraTest, ZoomMovesTheEyeAlongTheViewAxisWithinItsLimits) {
    Camera camera;
    camera.eye = {0, 0, 10};
    camera.zoom(2, 1, 100);
    EXPECT_NEAR(camera.eye.z, 5, 1e-12);
    camera.zoom(100, 1, 100);
    EXPECT_NEAR(camera.eye.z, 1, 1e-12);
    camera.zoom(0.001, 1, 100);
    EXPECT_NEAR(camera.eye.z, 100, 1e-12);
}

}  // namespace
}  // namespace picturecraft::foldview
