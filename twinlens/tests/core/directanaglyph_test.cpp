// The one-pass anaglyph against the window's own steps: the same pixels, the same refusals.

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "testsupport/casename.h"
#include "twinlens/core/anaglyphjob.h"
#include "twinlens/core/directanaglyph.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;

namespace {

// Each row is one job: the two photographs' sizes, the shift handed to the job as given, and the
// job's choices; the defaults are both photographs, red-cyan glasses, no swap and 32-bit pixels.
struct DirectCase {
    std::string name;
    QSize left;
    QSize right;  // empty: no photograph 2
    int shiftX = 0;
    int shiftY = 0;
    Conversion conversion = Conversion::Both;
    Glasses glasses = Glasses::RedCyan;
    bool swap = false;
    QImage::Format format = QImage::Format_RGB32;
};

// Noise in the format asked for; a format with alpha gets some see-through pixels too.
QImage photograph(QSize size, std::uint32_t seed, QImage::Format format) {
    // An empty size gives a null picture, so in "one_photograph" the job has no photograph 2.
    if (size.isEmpty()) return {};
    // Converting the noise before either path sees it makes both read the same Indexed8, ARGB32,
    // premultiplied or RGB888 pixels.
    QImage picture = noisePicture(size.width(), size.height(), seed).convertToFormat(format);
    // In formats with alpha, every third pixel of the top row gets alpha 60, so see-through pixels
    // are compared across both paths.
    if (picture.hasAlphaChannel())
        for (int x = 0; x < picture.width(); x += 3) picture.setPixel(x, 0, qRgba(200, 40, 90, 60));
    return picture;
}

class DirectAnaglyph : public ::testing::TestWithParam<DirectCase> {};

TEST_P(DirectAnaglyph, MakesWhatTheStepsMake) {
    const DirectCase& c = GetParam();
    AnaglyphJob job;
    job.left = photograph(c.left, 7, c.format);
    job.right = photograph(c.right, 8, c.format);
    job.shiftX = c.shiftX;
    job.shiftY = c.shiftY;
    job.conversion = c.conversion;
    job.glasses = c.glasses;
    job.swap = c.swap;

    // Each path fills its own shift record so the two can be compared after the pictures.
    AnaglyphJobShift directShift;
    const auto direct = composeAnaglyphDirectly(job, directShift);
    // An empty optional means the one pass declined the job; every case in this table must be one
    // it accepts.
    ASSERT_TRUE(direct.has_value()) << "the plain colour method is composed directly";
    AnaglyphJobShift stepwiseShift;
    const auto stepwise = runAnaglyphJobStepwise(job, stepwiseShift);

    // Both results must hold the same alternative: both a picture or both an error.
    ASSERT_EQ(direct->index(), stepwise.index());
    // On a refusal only the error's kind and canvas are compared; there is no picture to check.
    if (const auto* error = std::get_if<AnaglyphJobError>(&stepwise)) {
        EXPECT_EQ(std::get<AnaglyphJobError>(*direct).kind, error->kind);
        EXPECT_EQ(std::get<AnaglyphJobError>(*direct).canvas, error->canvas);
        return;
    }
    const QImage& expected = std::get<QImage>(stepwise);
    const QImage& made = std::get<QImage>(*direct);
    // Sizes are asserted first so a mismatch stops before the pixel-by-pixel comparison.
    ASSERT_EQ(made.size(), expected.size());
    // Exact equality, with no tolerance: the one pass must reproduce the steps' pixels bit for
    // bit.
    EXPECT_EQ(made, expected);
    EXPECT_EQ(directShift.x, stepwiseShift.x);
    EXPECT_EQ(directShift.y, stepwiseShift.y);
}

// One case a row.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Twinlens, DirectAnaglyph,
    ::testing::ValuesIn(std::vector<DirectCase>{
        {"vga_pair", {640, 480}, {640, 480}},
        {"shifted_right_and_down", {640, 480}, {640, 480}, 150, 75},
        {"shifted_left_and_up", {640, 480}, {640, 480}, -300, -45},
        {"at_the_pads_limit", {640, 480}, {640, 480}, 9585, -7185},
        {"beyond_the_pads_limit", {640, 480}, {640, 480}, 9600, 0},
        {"off_the_whole_steps", {640, 480}, {640, 480}, 7, 0},
        {"wide_and_tall", {800, 300}, {300, 800}, 45, 30},
        {"odd_sizes", {641, 479}, {333, 517}, -15, 15},
        {"enlarged_from_tiny", {3, 2}, {1, 1}, 15, 0},
        {"thinner_than_a_pixel", {1, 5000}, {640, 480}},
        {"one_photograph", {500, 400}, {}, 30, -30},
        {"swapped", {320, 240}, {400, 240}, 60, 0, Conversion::Both, Glasses::RedCyan, true},
        {"left_only", {640, 480}, {500, 500}, 30, 15, Conversion::LeftOnly},
        {"right_only_blue", {640, 480}, {500, 500}, -30, 0, Conversion::RightOnly, Glasses::RedBlue},
        {"green_glasses", {480, 640}, {640, 480}, 0, 60, Conversion::Both, Glasses::RedGreen},
        {"indexed_colours", {300, 200}, {300, 200}, 15, 0, {}, {}, false, QImage::Format_Indexed8},
        {"see_through", {300, 200}, {300, 200}, 0, 15, {}, {}, false, QImage::Format_ARGB32},
        {"premultiplied", {300, 200}, {280, 200}, 0, 0, {}, {}, false, QImage::Format_ARGB32_Premultiplied},
        {"24_bit", {299, 201}, {300, 200}, 0, 0, {}, {}, false, QImage::Format_RGB888}}),
    ByCaseName());
// clang-format on

// Jobs the one pass leaves to the steps.
TEST(DirectAnaglyph, LeavesOtherJobsToTheSteps) {
    // A 64 x 48 pair with different seeds; the shift record is shared because these jobs are only
    // checked for a refusal.
    AnaglyphJob job;
    job.left = noisePicture(64, 48);
    job.right = noisePicture(64, 48, 3);
    AnaglyphJobShift shift;
    // Each change alters one setting of the base job; captureless lambdas convert to plain
    // function pointers, so they fit in one vector.
    for (const auto& change :
         std::vector<void (*)(AnaglyphJob&)>{[](AnaglyphJob& j) { j.method = ColourMethod::Grey; },
                                             [](AnaglyphJob& j) { j.fullResolution = true; },
                                             [](AnaglyphJob& j) { j.alignAuto = true; },
                                             [](AnaglyphJob& j) {
                                                 // No photograph 2 but swap set: a job the one pass
                                                 // must also leave to the steps.
                                                 j.right = QImage();
                                                 j.swap = true;
                                             }}) {
        // A fresh copy per change, so each job differs from the base by exactly one setting.
        AnaglyphJob changed = job;
        change(changed);
        // A declined job returns an empty optional rather than an error value.
        EXPECT_FALSE(composeAnaglyphDirectly(changed, shift).has_value());
    }
}

}  // namespace
