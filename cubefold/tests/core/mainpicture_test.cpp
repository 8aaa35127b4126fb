// MainPicture: the main canvas's pixels and the original they were drawn from, kept together.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cubefold/core/mainpicture.h"
#include "cubefold/tests/core/codedpicture.h"
#include "picturefiles/picturefile.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::cubefold::testing::codedPicture;
using picturecraft::testing::countPixels;
using picturecraft::testing::solidPicture;

namespace {

constexpr QRgb kRed = rgb(255, 0, 0);
constexpr QRgb kWhite = rgb(255, 255, 255);

// Canvas::drawScaled's covering rule: a raster pixel is covered when its centre lies in
// [left, right) x [top, bottom).
bool covers(const QRectF& placement, int x, int y) {
    // The pixel centre decides coverage. For example, a placement with left 148 and width 721
    // covers column 148 (centre 148.5) and column 868 (centre 868.5), but not column 147 (147.5 <
    // 148) or column 869 (869.5 is not below 869).
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    return cx >= placement.left() && cx < placement.left() + placement.width() &&
           cy >= placement.top() && cy < placement.top() + placement.height();
}

// The raster pixels that differ from "red where the placement covers, white elsewhere".
int pixelsOutsideThePlacement(const Canvas& canvas, const QRectF& placement) {
    // Every raster pixel is checked against the covering rule, so a count of zero means the canvas
    // is exactly the placement in red on a white ground, with no stray or missing pixels.
    int wrong = 0;
    for (int y = 0; y < canvas.rasterHeight(); ++y)
        for (int x = 0; x < canvas.rasterWidth(); ++x)
            wrong += canvas.pixel(x, y) != (covers(placement, x, y) ? kRed : kWhite);
    return wrong;
}

// The picture read back from a file is brought to RGB32 before it is compared with the picture
// that was written, so the comparison is between pixels of the same format.
QImage decoded(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// One fitting case: a solid picture of the given size, drawn with the given fit, and the rectangle
// it should cover on the canvas.
struct PlacementCase {
    const char* name;
    int width, height;
    FitMode fit;
    QRectF placement;  // expected, to 0.005 pixels
};

class MainPicturePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The original is kept unscaled, the stored placement matches the expected one within tolerance,
// and the canvas agrees with that placement pixel by pixel.
TEST_P(MainPicturePlacementTest, KeepsTheOriginalAndTheRectangleItCovers) {
    const PlacementCase& c = GetParam();
    const QImage picture = solidPicture(c.width, c.height, kRed);
    MainPicture slot;
    slot.draw(picture, c.fit);

    const PlacedPicture& placed = slot.placedPicture();
    EXPECT_EQ(placed.original, picture) << "kept at full resolution";
    EXPECT_NEAR(placed.placement.left(), c.placement.left(), 0.005);
    EXPECT_NEAR(placed.placement.top(), c.placement.top(), 0.005);
    EXPECT_NEAR(placed.placement.width(), c.placement.width(), 0.005);
    EXPECT_NEAR(placed.placement.height(), c.placement.height(), 0.005);
    EXPECT_EQ(pixelsOutsideThePlacement(slot.canvas(), placed.placement), 0);
}

// Contain centres the picture in a 1017 x 721 outer area. The square case scales to 721 x 721 and
// sits at (1017 - 721) / 2 = 148; the wide case sits at 104.985, since 2 x 104.985 + 511.030 =
// 721. With None, the placement is the picture's own size at the origin, even when that is larger
// than the raster.
INSTANTIATE_TEST_SUITE_P(
    MainPicture, MainPicturePlacementTest,
    ::testing::Values(PlacementCase{"wide_picture_across_the_full_width", 800, 400,
                                    FitMode::Contain, QRectF(0, 104.985, 1017, 511.030)},
                      PlacementCase{"square_picture_across_the_full_height", 500, 500,
                                    FitMode::Contain, QRectF(148, 0, 721, 721)},
                      PlacementCase{"large_picture_reduced_to_the_outer_size", 2030, 1438,
                                    FitMode::Contain, QRectF(0, 0, 1017, 721)},
                      PlacementCase{"small_picture_enlarged", 100, 50, FitMode::Contain,
                                    QRectF(0, 96.471, 1017, 528.058)},
                      PlacementCase{"unfitted_picture_at_the_origin", 10, 20, FitMode::None,
                                    QRectF(0, 0, 10, 20)},
                      PlacementCase{"unfitted_picture_beyond_the_raster", 1100, 800, FitMode::None,
                                    QRectF(0, 0, 1100, 800)}),
    ByCaseName());

// A new slot has no picture, and all 1013 x 717 raster pixels are white. Clearing restores that
// state and also leaves a null placement, not just an empty picture.
TEST(MainPicture, StartsBlankAndClearingForgetsThePicture) {
    MainPicture slot;
    EXPECT_TRUE(slot.placedPicture().isEmpty());
    EXPECT_EQ(countPixels(slot.canvas(), kWhite), 1013 * 717);

    slot.draw(codedPicture(40, 30));
    ASSERT_FALSE(slot.placedPicture().isEmpty());
    slot.clear();
    EXPECT_TRUE(slot.placedPicture().isEmpty());
    EXPECT_TRUE(slot.placedPicture().placement.isNull());
    EXPECT_EQ(countPixels(slot.canvas(), kWhite), 1013 * 717);
}

// The second draw, with no fit, replaces the first original outright, and its placement is the
// second picture's own 30 x 60 size at the origin.
TEST(MainPicture, ANewPictureReplacesTheOriginal) {
    MainPicture slot;
    slot.draw(solidPicture(800, 400, kRed));
    const QImage second = codedPicture(30, 60);
    slot.draw(second, FitMode::None);
    EXPECT_EQ(slot.placedPicture().original, second);
    EXPECT_EQ(slot.placedPicture().placement, QRectF(0, 0, 30, 60));
}

// A file goes in as the window loads it: decoded by the picture reader, then drawn.
TEST(MainPicture, DrawsAPictureReadFromAFileFitted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(solidPicture(500, 500, kRed).save(path));
    const PictureRead read = readPictureFile(path);
    ASSERT_TRUE(read.ok());
    MainPicture slot;
    slot.draw(read.picture);
    const Canvas& mainCanvas = slot.canvas();
    // The 500 x 500 picture is contained at left 148 with width 721, so by the covering rule red
    // runs from column 148 through 868.
    EXPECT_EQ(mainCanvas.pixel(147, 300), kWhite);
    EXPECT_EQ(mainCanvas.pixel(148, 300), kRed);
    EXPECT_EQ(mainCanvas.pixel(868, 300), kRed);
    EXPECT_EQ(mainCanvas.pixel(869, 300), kWhite);
}

TEST(MainPicture, AFileKeepsItsDecodedPictureAndPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("coded.png"));
    const QImage picture = codedPicture(64, 48);
    ASSERT_TRUE(picture.save(path));
    const PictureRead read = readPictureFile(path);
    ASSERT_TRUE(read.ok());
    MainPicture slot;
    slot.draw(read.picture, FitMode::None);
    EXPECT_EQ(decoded(slot.placedPicture().original), picture);
    EXPECT_EQ(slot.placedPicture().placement, QRectF(0, 0, 64, 48));
}

class MainPictureIdentityTest : public ::testing::TestWithParam<FitMode> {};

// Placing the picture at the identity draws its fit again, pixel for pixel.
TEST_P(MainPictureIdentityTest, IsTheFit) {
    // A non-identity placement must change some pixels; the default Placement must then give back
    // the fitted drawing exactly, for both fit modes.
    MainPicture main;
    main.draw(picturecraft::testing::noisePicture(700, 500), GetParam());
    const QImage fitted = main.canvas().picture();
    main.setPlacement(Placement{0, -0.1, 0.5, 10});
    EXPECT_FALSE(picturecraft::testing::samePixels(main.canvas().picture(), fitted));
    main.setPlacement(Placement());
    EXPECT_TRUE(picturecraft::testing::samePixels(main.canvas().picture(), fitted));
}

INSTANTIATE_TEST_SUITE_P(Fits, MainPictureIdentityTest,
                         ::testing::Values(FitMode::Contain, FitMode::None));

// A placement set before any picture is drawn leaves the placement at the fit and the canvas all
// white. A draw that passes a placement uses it, and a later draw without one starts again at the
// fit.
TEST(MainPicture, APlacementWaitsForAPictureAndANewPictureStartsAtTheFit) {
    MainPicture main;
    main.setPlacement(Placement{0.2, 0, 1, 0});
    EXPECT_TRUE(main.placement().isFit());
    EXPECT_EQ(countPixels(main.canvas(), kWhite),
              main.canvas().rasterWidth() * main.canvas().rasterHeight());
    main.draw(solidPicture(40, 30, kRed), FitMode::Contain, Placement{0.2, 0, 1, 0});
    EXPECT_EQ(main.placement(), (Placement{0.2, 0, 1, 0}));
    main.draw(solidPicture(40, 30, kRed));
    EXPECT_TRUE(main.placement().isFit());
}
