/*
 * Checks each colour method, pair of glasses and conversion against the colour it should give in
 * each region of the composite, then the rules around them. Luma must round to nearest, Dubois
 * must keep white and black, and Dubois needs red-cyan glasses. Switching back to Colour must
 * leave nothing of the earlier method, and the arrow pad must compose in the chosen method. Every
 * test builds an Anaglyph from solid or noise pictures, calls setGlasses before setMethod, pastes
 * both photographs, then converts or nudges before reading pixels.
 */
#include <gtest/gtest.h>

#include "testsupport/casename.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/colourmethods.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::samePixels;

namespace {

// Dubois must map this colour to itself.
constexpr QRgb kWhite = rgb(255, 255, 255);
// The corner region, where neither photograph reaches, reads as this black, since missing pixels
// count as black.
constexpr QRgb kBlack = rgb(0, 0, 0);

// Y(photograph 1) = 106.364 -> 106, Y(photograph 2) = 155.387 -> 155.
constexpr int kLuma1 = 106;
constexpr int kLuma2 = 155;

}  // namespace

// Photograph 1 (16 x 10) and photograph 2 (3 x 4) on channels of different sizes, so the
// composite has four regions: both photographs, photograph 1 alone, photograph 2 alone and
// neither (pixels of a missing photograph count as black):
//
//   +-----------+--------+   both      x < 360, y < 400 (pixels)
//   |   both    | left   |   left only x >= 360, y < 400
//   +-----------+--------+   right     x < 360, y >= 400
//   |   right   | corner |   corner    x >= 360, y >= 400
//   +-----------+--------+
struct MethodCase {
    // Used by ByCaseName as the suffix of each test's name.
    const char* name;
    ColourMethod method;
    Glasses glasses;
    // Both gives the anaglyph; LeftOnly and RightOnly give the previews in which the other eye's
    // channels are filled with white.
    Conversion conversion;
    // Expected colours in the order of the regions drawn above.
    QRgb both, leftOnly, rightOnly, corner;
};

class TwinlensMethodTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(TwinlensMethodTest, EachRegionFollowsTheMethodsFormula) {
    const MethodCase& c = GetParam();
    Anaglyph anaglyph;
    anaglyph.setGlasses(c.glasses);
    // setMethod answers false when the method does not suit the glasses already set, so setGlasses
    // has to come first; every Dubois case uses red-cyan glasses, so this holds.
    ASSERT_TRUE(anaglyph.setMethod(c.method));
    anaglyph.PastePicture1(solidPicture(16, 10, kPhoto1));
    anaglyph.PastePicture2(solidPicture(3, 4, kPhoto2));
    anaglyph.convert(c.conversion);
    const Canvas& composite = anaglyph.composite();
    // The composite is 9600 x 7200 in its own units, while the probes address its pixels up to
    // 639, 479.
    EXPECT_EQ(composite.width(), 9600);
    EXPECT_EQ(composite.height(), 7200);
    // Worked bounds: 16 x 10 fitted to a 640 width is 640 x 400, so photograph 1 ends at row 400;
    // 3 x 4 fitted to a 480 height is 360 x 480, so photograph 2 ends at column 360. Each region
    // is probed at two opposite corners, one pixel inside each boundary.
    const struct {
        int x, y;
        QRgb colour;
    } probes[] = {{0, 0, c.both},         {359, 399, c.both},    {360, 0, c.leftOnly},
                  {639, 399, c.leftOnly}, {0, 400, c.rightOnly}, {359, 479, c.rightOnly},
                  {360, 400, c.corner},   {639, 479, c.corner}};
    for (const auto& probe : probes) {
        EXPECT_EQ(colourText(composite.pixel(probe.x, probe.y)), colourText(probe.colour))
            << "at (" << probe.x << ", " << probe.y << ")";
    }
}

// Example, half colour with red-cyan: both regions give red from photograph 1's luma and green and
// blue from photograph 2. The left-only region gives luma red with no green or blue, because the
// absent photograph 2 counts as black.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensMethodTest,
    ::testing::Values(
        MethodCase{"half_colour_red_cyan", ColourMethod::HalfColour, Glasses::RedCyan,
                   Conversion::Both, rgb(kLuma1, 0xB8, 0xE1), rgb(kLuma1, 0, 0), rgb(0, 0xB8, 0xE1),
                   kBlack},
        MethodCase{"half_colour_red_blue", ColourMethod::HalfColour, Glasses::RedBlue,
                   Conversion::Both, rgb(kLuma1, 0, 0xE1), rgb(kLuma1, 0, 0), rgb(0, 0, 0xE1),
                   kBlack},
        MethodCase{"half_colour_red_green", ColourMethod::HalfColour, Glasses::RedGreen,
                   Conversion::Both, rgb(kLuma1, 0xB8, 0), rgb(kLuma1, 0, 0), rgb(0, 0xB8, 0),
                   kBlack},
        MethodCase{"grey_red_cyan", ColourMethod::Grey, Glasses::RedCyan, Conversion::Both,
                   rgb(kLuma1, kLuma2, kLuma2), rgb(kLuma1, 0, 0), rgb(0, kLuma2, kLuma2), kBlack},
        MethodCase{"grey_red_blue", ColourMethod::Grey, Glasses::RedBlue, Conversion::Both,
                   rgb(kLuma1, 0, kLuma2), rgb(kLuma1, 0, 0), rgb(0, 0, kLuma2), kBlack},
        MethodCase{"grey_red_green", ColourMethod::Grey, Glasses::RedGreen, Conversion::Both,
                   rgb(kLuma1, kLuma2, 0), rgb(kLuma1, 0, 0), rgb(0, kLuma2, 0), kBlack},
        // In linear light: the left photograph alone still gives a little red of its own, the
        // right one alone no red at all.
        MethodCase{"dubois_red_cyan", ColourMethod::Dubois, Glasses::RedCyan, Conversion::Both,
                   rgb(116, 163, 239), rgb(122, 0, 0), rgb(0, 169, 241), kBlack},
        // The previews: the other eye sees white, through cyan or red as in the pure anaglyph.
        MethodCase{"half_colour_photograph_1_only_whatever_the_colours", ColourMethod::HalfColour,
                   Glasses::RedBlue, Conversion::LeftOnly, rgb(kLuma1, 255, 255),
                   rgb(kLuma1, 255, 255), rgb(0, 255, 255), rgb(0, 255, 255)},
        MethodCase{"half_colour_photograph_2_only_red_green", ColourMethod::HalfColour,
                   Glasses::RedGreen, Conversion::RightOnly, rgb(255, 0xB8, 0), rgb(255, 0, 0),
                   rgb(255, 0xB8, 0), rgb(255, 0, 0)},
        MethodCase{"grey_photograph_1_only", ColourMethod::Grey, Glasses::RedCyan,
                   Conversion::LeftOnly, rgb(kLuma1, 255, 255), rgb(kLuma1, 255, 255),
                   rgb(0, 255, 255), rgb(0, 255, 255)},
        MethodCase{"grey_photograph_2_only_red_blue", ColourMethod::Grey, Glasses::RedBlue,
                   Conversion::RightOnly, rgb(255, 0, kLuma2), rgb(255, 0, 0), rgb(255, 0, kLuma2),
                   rgb(255, 0, 0)},
        MethodCase{"dubois_photograph_1_only", ColourMethod::Dubois, Glasses::RedCyan,
                   Conversion::LeftOnly, rgb(106, 255, 255), rgb(106, 255, 255), rgb(0, 255, 255),
                   rgb(0, 255, 255)},
        MethodCase{"dubois_photograph_2_only", ColourMethod::Dubois, Glasses::RedCyan,
                   Conversion::RightOnly, rgb(255, 136, 227), rgb(255, 0, 0), rgb(255, 136, 227),
                   rgb(255, 0, 0)}),
    ByCaseName());

// A red of 1 gives 0 and of 2 gives 1, and a blue of 4 gives 0 and of 5 gives 1, so the weighted
// sum is rounded and not cut. The last two cases pin the constants above.
TEST(TwinlensMethods, LumaRoundsToNearest) {
    const struct {
        QRgb pixel;
        int luma;
    } cases[] = {{rgb(1, 0, 0), 0},         {rgb(2, 0, 0), 1}, {rgb(0, 0, 4), 0}, {rgb(0, 0, 5), 1},
                 {rgb(255, 255, 255), 255}, {kPhoto1, kLuma1}, {kPhoto2, kLuma2}};
    for (const auto& c : cases)
        EXPECT_EQ(lumaOf(c.pixel), c.luma) << colourText(c.pixel).toStdString();
}

// Both photographs are the same solid colour, probed at the first and last pixel of the raster.
TEST(TwinlensMethods, DuboisKeepsWhiteWhiteAndBlackBlack) {
    for (const QRgb colour : {kWhite, kBlack}) {
        Anaglyph anaglyph;
        ASSERT_TRUE(anaglyph.setMethod(ColourMethod::Dubois));
        anaglyph.PastePicture1(solidPicture(4, 3, colour));
        anaglyph.PastePicture2(solidPicture(4, 3, colour));
        anaglyph.convert(Conversion::Both);
        EXPECT_EQ(colourText(anaglyph.composite().pixel(0, 0)), colourText(colour));
        EXPECT_EQ(colourText(anaglyph.composite().pixel(639, 479)), colourText(colour));
    }
}

// Under red-blue glasses Dubois is refused and the method stays Colour, the default.
TEST(TwinlensMethods, DuboisNeedsRedCyanGlasses) {
    Anaglyph anaglyph;
    anaglyph.setGlasses(Glasses::RedBlue);
    EXPECT_FALSE(anaglyph.setMethod(ColourMethod::Dubois));
    EXPECT_EQ(anaglyph.method(), ColourMethod::Colour);
    anaglyph.setGlasses(Glasses::RedCyan);
    ASSERT_TRUE(anaglyph.setMethod(ColourMethod::Dubois));
    // Other glasses put the method back to the pure anaglyph; the others stay.
    anaglyph.setGlasses(Glasses::RedGreen);
    EXPECT_EQ(anaglyph.method(), ColourMethod::Colour);
    ASSERT_TRUE(anaglyph.setMethod(ColourMethod::Grey));
    anaglyph.setGlasses(Glasses::RedBlue);
    EXPECT_EQ(anaglyph.method(), ColourMethod::Grey);
}

// "そのまま" is the plain channel anaglyph whatever method was chosen before.
TEST(TwinlensMethods, ColourAfterAnotherMethodIsTheChannelAnaglyph) {
    // Both anaglyphs get the same noise photographs and the same nudge; only one passes through
    // Grey before Colour. Equal pixels for each conversion show that no state from Grey lingers.
    for (const Conversion conversion :
         {Conversion::Both, Conversion::LeftOnly, Conversion::RightOnly}) {
        Anaglyph plain;
        Anaglyph switched;
        for (Anaglyph* anaglyph : {&plain, &switched}) {
            anaglyph->PastePicture1(noisePicture(64, 48, 7));
            anaglyph->PastePicture2(noisePicture(48, 64, 11));
            anaglyph->nudge(ArrowButton::RightRight);
        }
        ASSERT_TRUE(switched.setMethod(ColourMethod::Grey));
        switched.convert(conversion);
        ASSERT_TRUE(switched.setMethod(ColourMethod::Colour));
        switched.convert(conversion);
        plain.convert(conversion);
        EXPECT_TRUE(samePixels(switched.composite().picture(), plain.composite().picture()));
    }
}

// The arrow pad makes its composite in the chosen method, photograph 1 at the offsets and
// white where it has moved away (the channel's red of the pure anaglyph).
TEST(TwinlensMethods, AnArrowComposesInTheMethod) {
    Anaglyph anaglyph;
    ASSERT_TRUE(anaglyph.setMethod(ColourMethod::Grey));
    anaglyph.PastePicture1(solidPicture(4, 3, kPhoto1));
    anaglyph.PastePicture2(solidPicture(4, 3, kPhoto2));
    // Down moves photograph 1 one pixel down. Row 0 then has none of it, so red there is white
    // 255, while row 1 has its luma.
    anaglyph.nudge(ArrowButton::Down);
    EXPECT_EQ(colourText(anaglyph.composite().pixel(5, 0)), colourText(rgb(255, kLuma2, kLuma2)));
    EXPECT_EQ(colourText(anaglyph.composite().pixel(5, 1)),
              colourText(rgb(kLuma1, kLuma2, kLuma2)));
}
