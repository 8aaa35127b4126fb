/*
 * Checks how a picture is fitted onto the main canvas and drawn there: FitPicture's rectangle for
 * several natural sizes, the probe measurement it starts from, and what drawMainPicture leaves on
 * the canvas with and without fitting. The expected rectangles follow from measuring the picture 4
 * pixels larger each way, scaling it into the 1017 x 721 area by the smaller of the two quotients,
 * and centring it along the other axis.
 */
#include <gtest/gtest.h>

#include "cubefold/core/picturefit.h"
#include "cubefold/core/sheetlayout.h"
#include "cubefold/tests/core/codedpicture.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::cubefold::testing::codedPicture;
using picturecraft::cubefold::testing::codeOf;
using picturecraft::testing::countPixels;
using picturecraft::testing::solidPicture;

namespace {

constexpr QRgb kRed = rgb(255, 0, 0);
constexpr QRgb kWhite = rgb(255, 255, 255);

}  // namespace

// One fitting case: the picture's natural size and the rectangle FitPicture is expected to give
// for it.
struct FitCase {
    const char* name;
    int naturalWidth, naturalHeight;
    double left, top, width, height;
};

class PictureFitTest : public ::testing::TestWithParam<FitCase> {};

// Each coordinate is compared within 0.005 because the expectations are written to three decimals.
// For the wide case, 800 x 400 measures 804 x 404; 1017 / 804 is smaller than 721 / 404, so the
// height is 404 * 1017 / 804 = 511.030 and the top is (721 - 511.030) / 2 = 104.985.
TEST_P(PictureFitTest, FitsTheMeasuredSizeCentred) {
    const FitCase& c = GetParam();
    const PictureFit fit = FitPicture(QSize(c.naturalWidth, c.naturalHeight), makeMainCanvas());
    EXPECT_NEAR(fit.left, c.left, 0.005);
    EXPECT_NEAR(fit.top, c.top, 0.005);
    EXPECT_NEAR(fit.width, c.width, 0.005);
    EXPECT_NEAR(fit.height, c.height, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    PictureFit, PictureFitTest,
    ::testing::Values(FitCase{"wide_picture_across_the_full_width", 800, 400, 0, 104.985, 1017,
                              511.030},
                      FitCase{"square_picture_across_the_full_height", 500, 500, 148, 0, 721, 721},
                      FitCase{"equal_quotients_fill_the_canvas", 2030, 1438, 0, 0, 1017, 721},
                      FitCase{"small_picture_enlarged_with_the_frame_in_its_proportions", 100, 50,
                              0, 96.471, 1017, 528.058},
                      FitCase{"tall_picture", 100, 400, 415.698, 0, 185.604, 721}),
    ByCaseName());

TEST(PictureFit, MeasuresThePictureWithTheProbesFrame) {
    EXPECT_EQ(measureInProbe(QSize(800, 400)), QSizeF(804, 404));
}

// 2030 x 1438 measures 2034 x 1442, and 1017 / 2034 and 721 / 1442 are both exactly 0.5. The tie
// must take the width branch and give the canvas size with no rounding, so exact equality is
// tested.
TEST(PictureFit, EqualQuotientsTakeTheWidthBranchExactly) {
    const PictureFit fit = FitPicture(QSize(2030, 1438), makeMainCanvas());
    EXPECT_EQ(fit.width, 1017.0);
    EXPECT_EQ(fit.height, 721.0);
    EXPECT_EQ(fit.left, 0.0);
    EXPECT_EQ(fit.top, 0.0);
}

TEST(DrawMainPicture, CentresThePictureOnWhite) {
    Canvas mainCanvas = makeMainCanvas();
    // Blue is painted over the whole raster first, so the last check proves that drawing repaints
    // every pixel and not just the picture's rectangle.
    mainCanvas.fillBox(QRectF(0, 0, 1013, 717), rgb(0, 0, 255));
    drawMainPicture(solidPicture(800, 400, kRed), mainCanvas);
    // Drawn from row 104.985 for 511.03 rows: the rows whose centres lie inside, 105..615.
    EXPECT_EQ(mainCanvas.pixel(500, 104), kWhite);
    EXPECT_EQ(mainCanvas.pixel(500, 105), kRed);
    EXPECT_EQ(mainCanvas.pixel(500, 615), kRed);
    EXPECT_EQ(mainCanvas.pixel(500, 616), kWhite);
    EXPECT_EQ(mainCanvas.pixel(0, 300), kRed);
    EXPECT_EQ(mainCanvas.pixel(1012, 300), kRed);
    EXPECT_EQ(countPixels(mainCanvas, rgb(0, 0, 255)), 0);
}

TEST(DrawMainPicture, UnfittedPictureKeepsEveryPixelFromTheOrigin) {
    Canvas mainCanvas = makeMainCanvas();
    drawMainPicture(codedPicture(1013, 717), mainCanvas, FitMode::None);
    for (int y = 0; y < 717; ++y)
        for (int x = 0; x < 1013; ++x) ASSERT_EQ(mainCanvas.pixel(x, y), codeOf(x, y));

    // The second, smaller draw leaves nothing of the first: outside its 10 x 20 = 200 pixels, the
    // whole raster is white.
    drawMainPicture(codedPicture(10, 20), mainCanvas, FitMode::None);
    EXPECT_EQ(mainCanvas.pixel(9, 19), codeOf(9, 19));
    EXPECT_EQ(mainCanvas.pixel(10, 0), kWhite);
    EXPECT_EQ(mainCanvas.pixel(0, 20), kWhite);
    EXPECT_EQ(countPixels(mainCanvas, kWhite), 1013 * 717 - 200);
}
