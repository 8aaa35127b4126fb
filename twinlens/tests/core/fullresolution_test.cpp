// The anaglyph at full resolution: the factor, and the enlarged output against the window's.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "testsupport/casename.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/anaglyphjob.h"
#include "twinlens/core/pictureencoding.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;

namespace {

// Noise in square blocks of `block` pixels: each block lands on exactly one window pixel, so
// the window's nearest-neighbour samples and the enlarged ones agree block for block.
QImage blockNoise(int blocksAcross, int blocksDown, int block, std::uint32_t seed) {
    // Fast (nearest-neighbour) scaling turns each noise pixel into a block x block square of one
    // colour, so a 640 x 480 noise with block 2 becomes 1280 x 960.
    return noisePicture(blocksAcross, blocksDown, seed)
        .scaled(blocksAcross * block, blocksDown * block, Qt::IgnoreAspectRatio,
                Qt::FastTransformation);
}

// --- The factor ---------------------------------------------------------------------------

struct FactorCase {
    std::string name;
    // Only non-empty sizes are loaded, so a case can leave either slot with no photograph.
    QSize left;   // empty: no photograph 1
    QSize right;  // empty: no photograph 2
    double factor;
};

class FullResolutionFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FullResolutionFactor, IsTheLargestWithoutEnlargingEitherPhotograph) {
    const FactorCase& c = GetParam();
    Anaglyph anaglyph;
    if (!c.left.isEmpty())
        anaglyph.loadPicture1(solidPicture(c.left.width(), c.left.height(), kPhoto1));
    if (!c.right.isEmpty())
        anaglyph.loadPicture2(solidPicture(c.right.width(), c.right.height(), kPhoto2));
    // The tolerance of 1e-12 lets factors such as 1279.0 / 640 be checked as fractions.
    EXPECT_NEAR(anaglyph.fullResolutionFactor(), c.factor, 1e-12);
}

// The factor is each photograph's size over the size the window shows it at, the smaller of the
// two, and never under 1. 1279 x 959 is wider than 4:3, so it is shown 640 wide: 1279 / 640. 1282
// x 1110 is narrower, so it is shown 480 high: 1110 / 480 = 2.3125. 4000 x 3000 gives 6.25 and
// 1920 x 1440 gives 3, so 3 wins; 8 x 6 would give under 1, so 1. The last case caps the factor so
// that 640 x 480 times its square is kMaxFullResolutionPixels.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, FullResolutionFactor,
    ::testing::Values(FactorCase{"NoPhotograph", {}, {}, 1},
                      FactorCase{"SmallerThanTheWindow", {320, 240}, {320, 240}, 1},
                      FactorCase{"ExactlyTheWindow", {640, 480}, {640, 480}, 1},
                      FactorCase{"JustShortOfTwice", {1279, 959}, {1280, 960}, 1279.0 / 640},
                      FactorCase{"Twice", {1280, 960}, {1280, 960}, 2},
                      // The window shows them 480 pixels high.
                      FactorCase{"NotWhole", {1282, 1110}, {1282, 1110}, 1110.0 / 480},
                      FactorCase{"TheSmallerPhotographDecides", {4000, 3000}, {1920, 1440}, 3},
                      FactorCase{"ASmallPhotographKeepsTheWindowSize", {4000, 3000}, {8, 6}, 1},
                      FactorCase{"TwelveMegapixels", {4000, 3000}, {4000, 3000}, 6.25},
                      FactorCase{"UprightPhotographFillsTheHeight", {960, 1280}, {}, 1280.0 / 480},
                      FactorCase{"WidePhotographFillsTheWidth", {1920, 1000}, {}, 3},
                      FactorCase{"OnlyPhotograph2", {}, {2000, 1500}, 3.125},
                      // 7000 / 480 would make a composite (as large as the empty right
                      // channel, 640 x 480) of 65 million pixels.
                      FactorCase{"AVeryLargePhotographStopsAtTheCeiling",
                                 {7000, 7000},
                                 {},
                                 std::sqrt(kMaxFullResolutionPixels / (640.0 * 480.0))}),
    ByCaseName());

TEST(FullResolutionFactor, ForgetsAClearedPhotographAndCountsAPastedOne) {
    Anaglyph anaglyph;
    // 1920 x 1440 alone gives 3 and 1280 x 960 gives 2, so with both the factor is 2; after
    // clearing slot 2 only photograph 1 counts and it is 3 again.
    anaglyph.loadPicture1(solidPicture(1920, 1440, kPhoto1));
    anaglyph.PastePicture2(solidPicture(1280, 960, kPhoto2));
    EXPECT_EQ(anaglyph.fullResolutionFactor(), 2);
    anaglyph.clearSlot2();
    EXPECT_EQ(anaglyph.fullResolutionFactor(), 3);
}

// --- The enlarged output ------------------------------------------------------------------

// Every factor-th pixel of the enlarged output, from (0, 0): the window's output when the
// photographs are block pictures.
QImage everyNth(const QImage& picture, int factor) {
    // Integer division drops any partial block at the right or bottom edge.
    QImage reduced(picture.width() / factor, picture.height() / factor, QImage::Format_RGB32);
    for (int y = 0; y < reduced.height(); ++y)
        for (int x = 0; x < reduced.width(); ++x)
            reduced.setPixel(x, y, picture.pixel(x * factor, y * factor));
    return reduced;
}

struct EnlargedCase {
    std::string name;
    Glasses glasses;
    int shiftX, shiftY;  // twips
    Conversion conversion;
    ColourMethod method = ColourMethod::Colour;
};

class FullResolutionOutput : public ::testing::TestWithParam<EnlargedCase> {};

// Photograph 1 in 2 x 2 blocks, photograph 2 three times the window in 3 x 3 blocks: the
// factor is 2 and the enlarged output, sampled every other pixel, is the window's exactly.
TEST_P(FullResolutionOutput, SampledAtTheWindowSizeIsTheWindowsOutput) {
    // Photograph 1 is 1280 x 960 (factor 2) and photograph 2 is 1920 x 1440 (factor 3), so the
    // factor is min(2, 3) = 2.
    const EnlargedCase& c = GetParam();
    AnaglyphJob job;
    job.left = blockNoise(640, 480, 2, 11u);
    job.right = blockNoise(640, 480, 3, 29u);
    job.glasses = c.glasses;
    job.shiftX = c.shiftX;
    job.shiftY = c.shiftY;
    job.conversion = c.conversion;
    job.method = c.method;
    // The same job is run twice, differing only in fullResolution, so any difference in the output
    // comes from the enlargement.
    const auto screen = runAnaglyphJob(job);
    job.fullResolution = true;
    const auto full = runAnaglyphJob(job);
    ASSERT_TRUE(std::holds_alternative<QImage>(screen));
    ASSERT_TRUE(std::holds_alternative<QImage>(full));
    const QImage& window = std::get<QImage>(screen);
    const QImage& enlarged = std::get<QImage>(full);
    // With a factor of 2 the enlarged output is exactly twice the window's size in each direction.
    EXPECT_EQ(enlarged.size(), window.size() * 2);
    EXPECT_TRUE(picturecraft::testing::samePixels(everyNth(enlarged, 2), window));
}

// Every shift is a multiple of 15, which keeps the window's shift in whole pixels.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, FullResolutionOutput,
    ::testing::Values(
        EnlargedCase{"RedCyan", Glasses::RedCyan, 0, 0, Conversion::Both},
        EnlargedCase{"RedBlueShiftedRightAndUp", Glasses::RedBlue, 30, -75, Conversion::Both},
        EnlargedCase{"RedGreenShiftedLeftAndDown", Glasses::RedGreen, -150, 45, Conversion::Both},
        EnlargedCase{"Photograph1Only", Glasses::RedCyan, 15, 15, Conversion::LeftOnly},
        EnlargedCase{"Photograph2Only", Glasses::RedBlue, -15, 0, Conversion::RightOnly},
        EnlargedCase{"HalfColourShifted", Glasses::RedCyan, 45, 30, Conversion::Both,
                     ColourMethod::HalfColour},
        EnlargedCase{"GreyRedGreen", Glasses::RedGreen, 0, -15, Conversion::Both,
                     ColourMethod::Grey},
        EnlargedCase{"DuboisShifted", Glasses::RedCyan, -30, 15, Conversion::Both,
                     ColourMethod::Dubois},
        EnlargedCase{"DuboisPhotograph1Only", Glasses::RedCyan, 0, 0, Conversion::LeftOnly,
                     ColourMethod::Dubois}),
    ByCaseName());

// A smooth photograph of another shape, at a factor that is not whole (1700 / 640): the output
// is the photographs' own size less the shift, and reduced to the window's size by averaging
// it stays within a level or two of the window's.
TEST(FullResolutionOutput, ReducedToTheWindowSizeMatchesItClosely) {
    // A smooth gradient, so averaging after a factor that is not whole stays close. 1700 x 1000 is
    // wider than 4:3, shown 640 wide: factor 1700 / 640 = 2.656.
    QImage smooth(1700, 1000, QImage::Format_RGB32);
    for (int y = 0; y < smooth.height(); ++y)
        for (int x = 0; x < smooth.width(); ++x)
            smooth.setPixel(x, y, qRgb(x * 255 / 1700, y * 255 / 1000, (x + y) * 255 / 2700));
    AnaglyphJob job;
    job.left = smooth;
    // Photograph 2 is photograph 1 mirrored left to right, so the two channels carry different
    // content.
    job.right = smooth.mirrored(true, false);
    // 45 twips move the window's picture 3 pixels.
    job.shiftX = 45;
    const QImage window = std::get<QImage>(runAnaglyphJob(job));
    job.fullResolution = true;
    const QImage enlarged = std::get<QImage>(runAnaglyphJob(job));
    // 3 x 2.656 = 7.97, rounded to 8, so the output is 1692 wide; the height is unchanged with no
    // vertical shift.
    EXPECT_EQ(enlarged.size(), QSize(1700 - 8, 1000)) << "3 pixels of shift become 7.97";
    const QImage reduced =
        enlarged.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0.0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            const QRgb a = window.pixel(x, y);
            const QRgb b = reduced.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    // The mean absolute difference per channel must stay under one level.
    EXPECT_LT(difference / (3.0 * window.width() * window.height()), 1.0);
}

// Photographs of 1282 x 1110 (a factor of 2.3125): every pixel of each is in the output, the
// shift scaled to the nearest whole pixel, photograph 1 giving red and photograph 2 green and
// blue.
struct ShiftCase {
    std::string name;
    // The shift in twips as the window takes it, and the whole pixels it must become at full
    // resolution.
    int shiftX, shiftY;    // twips on screen
    int pixelsX, pixelsY;  // the same at full resolution
};

class FullResolutionNotWhole : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(FullResolutionNotWhole, HoldsEveryPixelOfThePhotographs) {
    const ShiftCase& c = GetParam();
    AnaglyphJob job;
    job.left = noisePicture(1282, 1110, 3u);
    job.right = noisePicture(1282, 1110, 4u);
    job.shiftX = c.shiftX;
    job.shiftY = c.shiftY;
    job.fullResolution = true;
    const auto made = runAnaglyphJob(job);
    ASSERT_TRUE(std::holds_alternative<QImage>(made));
    const QImage& output = std::get<QImage>(made);
    // The shift trims each edge it opens, so the expected output loses |pixelsX| columns and
    // |pixelsY| rows.
    QImage expected(1282 - std::abs(c.pixelsX), 1110 - std::abs(c.pixelsY), QImage::Format_RGB32);
    // For a positive shift photograph 2 is read from fromX on and photograph 1 from 0; for pixelsX
    // = -23, fromX is 0 and photograph 1 is read from x + 23.
    const int fromX = std::max(c.pixelsX, 0);
    const int fromY = std::max(c.pixelsY, 0);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb left = job.left.pixel(x + fromX - c.pixelsX, y + fromY - c.pixelsY);
            const QRgb right = job.right.pixel(x + fromX, y + fromY);
            // Red comes from photograph 1 and green and blue from photograph 2, as the expected
            // composite of this job.
            expected.setPixel(x, y, qRgb(qRed(left), qGreen(right), qBlue(right)));
        }
    EXPECT_TRUE(picturecraft::testing::samePixels(output, expected));
}

// At a factor of 2.3125, 45 twips (3 window pixels) give 6.94, rounded to 7.
INSTANTIATE_TEST_SUITE_P(Twinlens, FullResolutionNotWhole,
                         ::testing::Values(ShiftCase{"Unshifted", 0, 0, 0, 0},
                                           // 3 pixels: 6.94; -2 pixels: -4.63.
                                           ShiftCase{"RightAndUp", 45, -30, 7, -5},
                                           // -10 pixels: -23.1; 1 pixel: 2.31.
                                           ShiftCase{"LeftAndDown", -150, 15, -23, 2}),
                         ByCaseName());

// What the window shows is what is enlarged, whatever led to it.
struct HistoryCase {
    std::string name;
    std::function<void(Anaglyph&)> steps;
};

class FullResolutionHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(FullResolutionHistory, EnlargesTheCompositeOnShow) {
    Anaglyph anaglyph;
    anaglyph.loadPicture1(solidPicture(1280, 960, kPhoto1));
    anaglyph.loadPicture2(solidPicture(1280, 960, kPhoto2));
    GetParam().steps(anaglyph);
    // The output must crop; its top-left pixel is the colour the window shows.
    ASSERT_TRUE(anaglyph.CropOutput());
    const QRgb shown = anaglyph.output().pixel(0, 0);
    // Photographs of 1280 x 960 give a factor of 2, so the enlarged anaglyph doubles each side.
    Anaglyph enlarged = anaglyph.enlarged(anaglyph.fullResolutionFactor());
    ASSERT_TRUE(enlarged.CropOutput());
    const Canvas& output = enlarged.output();
    EXPECT_EQ(output.rasterWidth(), 2 * anaglyph.output().rasterWidth());
    EXPECT_EQ(output.rasterHeight(), 2 * anaglyph.output().rasterHeight());
    // The photographs are solid, so every pixel is one colour; the four corners-and-middle samples
    // compare it as text so a failure prints the hex value.
    for (const QPoint at :
         {QPoint(0, 0), QPoint(output.rasterWidth() - 1, 0), QPoint(0, output.rasterHeight() - 1),
          QPoint(output.rasterWidth() / 2, output.rasterHeight() / 2)})
        EXPECT_EQ(colourText(output.pixel(at.x(), at.y())), colourText(shown));
    // Enlarging makes a separate anaglyph; the window's composite stays 640 wide.
    EXPECT_EQ(anaglyph.composite().rasterWidth(), 640) << "the window's anaglyph is untouched";
    // fullResolutionOutput, made without the enlarged copy, must match that copy's cropped output
    // pixel for pixel.
    EXPECT_TRUE(
        picturecraft::testing::samePixels(anaglyph.fullResolutionOutput(), output.picture()));
}

// The output made holding fewer canvases is the enlarged anaglyph's, pixel for pixel: noise
// photographs of other sizes, at a factor not whole, moved by the pad, in each method.
struct OneOutputCase {
    std::string name;
    ColourMethod method;
    int dx;
    int dy;
    // Photograph 1 is 1282 x 1110 (factor 2.3125); a 1300 x 1000 photograph 2 is shown 480 high
    // (factor 2.083), so that smaller factor decides.
    QSize right;  // photograph 1 is 1282 x 1110
};

class FullResolutionOneOutput : public ::testing::TestWithParam<OneOutputCase> {};

TEST_P(FullResolutionOneOutput, IsTheEnlargedAnaglyphsOutput) {
    const OneOutputCase& c = GetParam();
    Anaglyph anaglyph;
    anaglyph.setMethod(c.method);
    anaglyph.loadPicture1(noisePicture(1282, 1110, 3));
    anaglyph.loadPicture2(noisePicture(c.right.width(), c.right.height(), 4));
    // The offsets must be accepted before converting, or the comparison would not include the
    // move.
    ASSERT_TRUE(anaglyph.setOffsets(c.dx, c.dy));
    anaglyph.convert(Conversion::Both);
    Anaglyph enlarged = anaglyph.enlarged(anaglyph.fullResolutionFactor());
    ASSERT_TRUE(enlarged.CropOutput());
    EXPECT_TRUE(picturecraft::testing::samePixels(anaglyph.fullResolutionOutput(),
                                                  enlarged.output().picture()));
}

// Each case converts both photographs; the shifts are multiples of 15 and differ in sign per axis.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, FullResolutionOneOutput,
    ::testing::Values(
        OneOutputCase{"Colour", ColourMethod::Colour, 0, 0, {1300, 1000}},
        OneOutputCase{"ColourMoved", ColourMethod::Colour, 45, -30, {1300, 1000}},
        // Photograph 1's channel the larger: the composite is made in its place.
        OneOutputCase{"ColourOfOneSizeMoved", ColourMethod::Colour, -60, 45, {1282, 1110}},
        OneOutputCase{"HalfColourMoved", ColourMethod::HalfColour, -150, 15, {1300, 1000}},
        OneOutputCase{"DuboisMoved", ColourMethod::Dubois, 75, 90, {1300, 1000}}),
    ByCaseName());

// Each history ends in some shown state; the enlarged copy must show that same state at double
// size.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, FullResolutionHistory,
    ::testing::Values(
        HistoryCase{"Converted", [](Anaglyph& a) { a.convert(Conversion::Both); }},
        HistoryCase{"Photograph1Previewed", [](Anaglyph& a) { a.convert(Conversion::LeftOnly); }},
        HistoryCase{"Photograph2Previewed", [](Anaglyph& a) { a.convert(Conversion::RightOnly); }},
        HistoryCase{"ColourChangedAfterConvertingThenNudged",
                    [](Anaglyph& a) {
                        a.convert(Conversion::Both);
                        // Glasses changed after converting and then a nudge, so what is enlarged
                        // is the state after the nudge.
                        a.setGlasses(Glasses::RedBlue);
                        a.nudge(ArrowButton::Right);
                    }},
        HistoryCase{"CompositeCleared",
                    [](Anaglyph& a) {
                        a.convert(Conversion::Both);
                        a.ClearComposite();
                    }},
        HistoryCase{"NewPhotographAfterConverting",
                    [](Anaglyph& a) {
                        a.convert(Conversion::Both);
                        // A new photograph 2 in photograph 1's colour after converting.
                        a.loadPicture2(solidPicture(1280, 960, kPhoto1));
                    }},
        HistoryCase{"Photograph2ClearedThenConverted",
                    [](Anaglyph& a) {
                        a.clearSlot2();
                        a.convert(Conversion::Both);
                    }},
        HistoryCase{"Photograph2Pasted",
                    [](Anaglyph& a) {
                        // A pasted photograph 2 and new glasses before converting.
                        a.PastePicture2(solidPicture(1280, 960, kPhoto2));
                        a.setGlasses(Glasses::RedGreen);
                        a.convert(Conversion::Both);
                    }}),
    ByCaseName());

// --- Files ----------------------------------------------------------------------------------

TEST(FullResolutionFile, IsJpegByItsNameAndPngOtherwise) {
    const QImage picture = solidPicture(6, 4, kPhoto1);
    const struct {
        const char* name;
        const char* starts;
    } rows[] = {
        {"a.png", "\x89PNG"}, {"a.JPG", "\xFF\xD8"}, {"a.jpeg", "\xFF\xD8"}, {"a", "\x89PNG"}};
    // Each row checks the encoded bytes' start and prints the name when it fails.
    for (const auto& row : rows)
        EXPECT_TRUE(encodeByName(picture, QString::fromUtf8(row.name)).startsWith(row.starts))
            << row.name;
}

}  // namespace
