// The contrast of words against their background and the nearest readable colour.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>

#include "testsupport/casename.h"
#include "widgets/contrast.h"

using namespace picturecraft;

namespace {

// One row of the ratio table: two colours and their expected ratio, checked to within 0.005.
struct RatioCase {
    std::string name;
    QRgb a;
    QRgb b;
    double ratio;
};

class ContrastRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatio, IsTheRatioOfTheLuminancesEitherWayRound) {
    const RatioCase& c = GetParam();
    // Both orders are checked, so the result must not depend on which colour is the lighter.
    EXPECT_NEAR(contrastRatio(QColor::fromRgb(c.a), QColor::fromRgb(c.b)), c.ratio, 0.005);
    EXPECT_NEAR(contrastRatio(QColor::fromRgb(c.b), QColor::fromRgb(c.a)), c.ratio, 0.005);
}

// 0x767676 and 0x777777 on white sit just either side of 4.5, pinning down the rounding near
// there.
INSTANTIATE_TEST_SUITE_P(
    Table, ContrastRatio,
    ::testing::Values(RatioCase{"black_on_white", 0x000000, 0xFFFFFF, 21},
                      RatioCase{"the_same_colour", 0x336699, 0x336699, 1},
                      RatioCase{"the_grey_that_just_reaches", 0x767676, 0xFFFFFF, 4.54},
                      RatioCase{"the_grey_that_just_falls_short", 0x777777, 0xFFFFFF, 4.48},
                      RatioCase{"yellow_on_light_grey", 0xFFFF00, 0xC0C0C0, 1.69},
                      RatioCase{"blue_on_the_window_grey", 0x0000FF, 0xEFEFEF, 7.47},
                      RatioCase{"a_dark_channel_below_the_knee", 0x0A0A0A, 0x000000, 1.06}),
    ByCaseName());

// One row: a text colour and the background it has to be read against.
struct ReadableCase {
    std::string name;
    QRgb text;
    QRgb background;
};

class ReadableColour : public ::testing::TestWithParam<ReadableCase> {};

// The colour returned reaches the contrast, keeps the hue and saturation, and no lightness
// nearer the text's own reaches it.
TEST_P(ReadableColour, IsTheNearestOfTheSameHueThatReaches) {
    const ReadableCase& c = GetParam();
    const QColor text = QColor::fromRgb(c.text);
    const QColor background = QColor::fromRgb(c.background);
    const QColor chosen = readableColour(text, background);
    // Asserted first, since the later checks mean nothing unless the chosen colour reaches the
    // threshold.
    ASSERT_GE(contrastRatio(chosen, background), kReadableContrast);
    // A text that is already readable must come back unchanged.
    if (contrastRatio(text, background) >= kReadableContrast) {
        EXPECT_EQ(chosen, text);
        return;
    }
    const QColor was = text.toHsl();
    const QColor now = chosen.toHsl();
    // Hue and saturation may drift by small rounding steps, 1 and 2, through the HSL conversion.
    EXPECT_LE(std::abs(now.hslHue() - was.hslHue()), 1);
    EXPECT_LE(std::abs(now.hslSaturation() - was.hslSaturation()), 2);
    const int moved = std::abs(now.lightness() - was.lightness());
    // Tries one step less than the distance moved, on each side: lightness 200 moved to 120 tries
    // 121 and 279, and 279 is skipped as beyond 255.
    for (const int nearer : {was.lightness() - moved + 1, was.lightness() + moved - 1}) {
        if (nearer < 0 || nearer > 255) continue;
        const QColor tried = QColor::fromHsl(was.hslHue(), was.hslSaturation(), nearer);
        // Each lightness tried must fall short of the threshold.
        EXPECT_LT(contrastRatio(tried, background), kReadableContrast) << nearer;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadableColour,
    ::testing::Values(ReadableCase{"yellow_on_light_grey_darkens", 0xFFFF00, 0xC0C0C0},
                      ReadableCase{"light_orange_on_light_grey_darkens", 0xFFE0C0, 0xC0C0C0},
                      ReadableCase{"dark_blue_on_black_lightens", 0x000060, 0x000000},
                      ReadableCase{"readable_already_kept", 0x0000FF, 0xEFEFEF},
                      ReadableCase{"grey_on_middle_grey", 0x808080, 0x777777}),
    ByCaseName());

// The label on a plain panel should get the window's colour, and the label in the widget that
// fills its background should get that widget's grey. wordsColourOf should read that widget's text
// colour.
TEST(ColourBehind, IsTheNearestFilledBackgroundOrTheWindows) {
    // The window owns every child widget created below, so they are destroyed with it at the end
    // of the test.
    QWidget window;
    QPalette windowColours = window.palette();
    windowColours.setColor(QPalette::Window, QColor(0x10, 0x20, 0x30));
    window.setPalette(windowColours);
    auto* panel = new QWidget(&window);
    auto* onWindow = new QLabel(QStringLiteral("字"), panel);
    auto* filled = new QWidget(&window);
    QPalette filledColours = filled->palette();
    filledColours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    filledColours.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    filled->setPalette(filledColours);
    filled->setAutoFillBackground(true);
    auto* onFilled = new QLabel(QStringLiteral("字"), filled);
    EXPECT_EQ(colourBehind(*onWindow), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(colourBehind(*onFilled), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(wordsColourOf(*onFilled), QColor(0xFF, 0xFF, 0x00));
}

}  // namespace
