// FitPicture: the wide and zoom fits of a measured picture on the working canvas and the
// thumbnail at their start-up sizes.

#include <cmath>

#include <gtest/gtest.h>

#include "canvas/numbers.h"
#include "testsupport/casename.h"
#include "whirlfold/core/picturefit.h"

namespace picturecraft::whirlfold {
namespace {

// The start-up outer sizes at 15 twips per pixel.
const double kWorkWidth = toSingle(489 * std::sqrt(3.0) / 2);
// √3/2·145 ≈ 125.574, rounded to single precision. This is the thumbnail width every row of the
// table expects on a fit-width.
const double kThumbWidth = toSingle(145 * std::sqrt(3.0) / 2);

// One picture size and fit mode, with the rectangle expected on the working canvas (489 high) and
// on the thumbnail (145 high).
struct FitRow {
    std::string name;
    int pictureWidth;
    int pictureHeight;
    FitMode mode;
    QRectF working;    // expected, to three decimals
    QRectF thumbnail;  // expected, to three decimals
};

class FitPictureTest : public testing::TestWithParam<FitRow> {};

// The tolerance is half of the table's last decimal, so every value must round to the three
// decimals written in kFitRows.
void expectRectNear(const QRectF& actual, const QRectF& expected) {
    constexpr double kThreeDecimals = 0.0005;
    EXPECT_NEAR(actual.left(), expected.left(), kThreeDecimals);
    EXPECT_NEAR(actual.top(), expected.top(), kThreeDecimals);
    EXPECT_NEAR(actual.width(), expected.width(), kThreeDecimals);
    EXPECT_NEAR(actual.height(), expected.height(), kThreeDecimals);
}

TEST_P(FitPictureTest, GivesTheRectangleOnBothCanvases) {
    const FitRow& row = GetParam();
    const QImage picture(row.pictureWidth, row.pictureHeight, QImage::Format_RGB32);
    const MeasuredSize measured = measurePicture(picture);
    SCOPED_TRACE("working canvas");
    // Both traces stay active to the end of the test, so a thumbnail failure reports both of them.
    expectRectNear(FitPicture(measured, kWorkWidth, 489, cosine30(), row.mode), row.working);
    SCOPED_TRACE("thumbnail");
    expectRectNear(FitPicture(measured, kThumbWidth, 145, cosine30(), row.mode), row.thumbnail);
}

// Both sides come from the same side of the canvas, so the picture keeps its measured shape.
TEST_P(FitPictureTest, KeepsTheMeasuredShape) {
    const FitRow& row = GetParam();
    const QImage picture(row.pictureWidth, row.pictureHeight, QImage::Format_RGB32);
    const MeasuredSize measured = measurePicture(picture);
    for (const double height : {489.0, 145.0}) {
        const QRectF fit = FitPicture(measured, toSingle(height * std::sqrt(3.0) / 2), height,
                                      cosine30(), row.mode);
        // The ratio is checked against the measured size, border included (642 x 482, not 640 x
        // 480).
        EXPECT_NEAR(fit.width() / fit.height(), measured.width / measured.height, 1e-6) << height;
    }
}

// Each value must already equal its single-precision rounding, so a double result that was never
// rounded to float fails.
TEST_P(FitPictureTest, HandsOutSinglePrecisionValues) {
    const FitRow& row = GetParam();
    const QImage picture(row.pictureWidth, row.pictureHeight, QImage::Format_RGB32);
    const QRectF fit = FitPicture(measurePicture(picture), kWorkWidth, 489, cosine30(), row.mode);
    for (const double value : {fit.left(), fit.top(), fit.width(), fit.height()})
        EXPECT_EQ(value, toSingle(value));
}

// Wide fits the width when the measured ratio exceeds cos30, and Zoom fits the height in that
// case. In the first row, 642/482 ≈ 1.33 > 0.866, so Wide gives a height of 423.486·482/642 ≈
// 317.945 and a top of (489 − 317.945)/2 ≈ 85.528. Zoom gives a width of 489·642/482 ≈ 651.324 and
// a left of (423.486 − 651.324)/2 ≈ −113.919. For the portrait rows, 482/642 ≈ 0.751 < 0.866,
// which swaps the two modes.
const FitRow kFitRows[] = {
    {"landscape_wide_fits_the_width",
     640,
     480,
     FitMode::Wide,
     {0, 85.528, 423.486, 317.945},
     {0, 25.361, 125.574, 94.278}},
    {"landscape_zoom_fits_the_height",
     640,
     480,
     FitMode::Zoom,
     {-113.919, 0, 651.324, 489},
     {-33.780, 0, 193.133, 145}},
    {"portrait_wide_fits_the_height",
     480,
     640,
     FitMode::Wide,
     {28.178, 0, 367.131, 489},
     {8.355, 0, 108.863, 145}},
    {"portrait_zoom_fits_the_width",
     480,
     640,
     FitMode::Zoom,
     {0, -37.531, 423.486, 564.063},
     {0, -11.129, 125.574, 167.258}},
    {"square_wide_leaves_bands_above_and_below",
     500,
     500,
     FitMode::Wide,
     {0, 32.757, 423.486, 423.486},
     {0, 9.713, 125.574, 125.574}},
    {"square_zoom_crops_left_and_right",
     500,
     500,
     FitMode::Zoom,
     {-32.757, 0, 489, 489},
     {-9.713, 0, 145, 145}},
    {"nearly_square_wide_leaves_bands_above_and_below",
     450,
     500,
     FitMode::Wide,
     {0, 9.334, 423.486, 470.332},
     {0, 2.768, 125.574, 139.465}},
    {"nearly_square_zoom_crops_left_and_right",
     450,
     500,
     FitMode::Zoom,
     {-8.404, 0, 440.295, 489},
     {-2.492, 0, 130.558, 145}},
};

INSTANTIATE_TEST_SUITE_P(Fits, FitPictureTest, testing::ValuesIn(kFitRows), ByCaseName());

// measurePicture adds 2 to each side. This bordered size is the one the fits above scale.
TEST(MeasurePictureTest, AddsTheMeasuringBoxBorder) {
    const MeasuredSize measured = measurePicture(QImage(640, 480, QImage::Format_RGB32));
    EXPECT_EQ(measured.width, 642);
    EXPECT_EQ(measured.height, 482);
}

TEST(Cos30Test, UsesTheDecimalPi) {
    // The comparison is exact, so a value that differs only in the last digit fails.
    EXPECT_EQ(cosine30(), 0.8660254037844389);
}

// A measured shape exactly at the cos30 limit takes fit-width in both modes.
TEST(FitPictureBranchTest, ExactEqualityFitsTheWidthInBothModes) {
    // The limit here is the passed 0.5, which the shape 50/100 equals, even though the canvas is
    // 80/200 = 0.4. Fit-width gives a width of 80 and a height of 80·100/50 = 160. It is centred
    // at (200 − 160)/2 = 20.
    const MeasuredSize shape{50, 100};
    for (const FitMode mode : {FitMode::Wide, FitMode::Zoom}) {
        const QRectF fit = FitPicture(shape, 80, 200, 0.5, mode);
        EXPECT_EQ(fit, QRectF(0, 20, 80, 160)) << "mode " << int(mode);
    }
}

}  // namespace
}  // namespace picturecraft::whirlfold
