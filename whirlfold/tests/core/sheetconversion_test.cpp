// The whole conversion: the fast path against the literal one, and what ends up on the sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/casename.h"
#include "whirlfold/core/sheetconversion.h"
#include "whirlfold/core/sheetgeometry.h"
#include "whirlfold/tests/core/codedcanvases.h"

namespace picturecraft::whirlfold {
namespace {

using testing::CodedSlots;
using testing::decodeColour;
using testing::SheetPair;

// The first differing pixel, or "" when the two rasters are the same.
std::string firstDifference(const Canvas& expected, const Canvas& actual) {
    // Sizes are compared first so the pixel loop below never reads outside the smaller raster. The
    // scan goes row by row, so the pixel reported is the first in reading order.
    if (expected.rasterWidth() != actual.rasterWidth() ||
        expected.rasterHeight() != actual.rasterHeight())
        return "different sizes";
    for (int y = 0; y < expected.rasterHeight(); ++y)
        for (int x = 0; x < expected.rasterWidth(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    // The empty string is what the tests expect, so on failure EXPECT_EQ prints the coordinate
    // that differs.
    return "";
}

struct PathCase {
    const char* name;
    int sheetHeight;
    double workingWidth;
    double workingHeight;
};

class FastPathTest : public ::testing::TestWithParam<PathCase> {};

// Both paths start from fresh canvas pairs of the same height and read the same coded pictures, so
// any pixel where they part is a difference in the fast path's output.
TEST_P(FastPathTest, GivesTheLiteralSheetAndBackdrop) {
    const PathCase& c = GetParam();
    const CodedSlots pictures(c.workingWidth, c.workingHeight);
    SheetPair literal(c.sheetHeight);
    SheetPair fast(c.sheetHeight);

    convertSheetLiteral(pictures.view(), literal.sheet, literal.backdrop);
    convertSheet(pictures.view(), fast.sheet, fast.backdrop);

    EXPECT_EQ(firstDifference(literal.sheet, fast.sheet), "") << "sheet";
    EXPECT_EQ(firstDifference(literal.backdrop, fast.backdrop), "") << "backdrop";
}

// Heights 400, 497, 498 and 621 cover the start-up sheet and the 498 sheet where the order of sums
// loses pixels. The last two cases use working canvases whose samples fall outside their raster or
// exceed their size.
INSTANTIATE_TEST_SUITE_P(
    Whirlfold, FastPathTest,
    ::testing::Values(PathCase{"sheet_400_high_lattice_through_pixel_centres", 400, 423.4864, 489},
                      PathCase{"sheet_497_high_as_at_start_up", 497, 423.4864, 489},
                      PathCase{"sheet_498_high_where_the_order_of_sums_matters", 498, 423.4864,
                               489},
                      PathCase{"sheet_621_high", 621, 423.4864, 489},
                      PathCase{"canvases_too_wide_so_sources_leave_the_bounds", 497, 700, 300},
                      PathCase{"canvases_smaller_than_their_hexagon_samples", 400, 120.5, 90}),
    ByCaseName());

// At height 400, pixel (240, 120) is claimed by MapRegion03 and then by MapRegion09, so the later
// region, which draws from slot 2, sets its colour.
TEST(SheetConversion, TheLaterRegionKeepsASharedEdgePixel) {
    const CodedSlots pictures;
    SheetPair pair(400);
    convertSheet(pictures.view(), pair.sheet, pair.backdrop);
    const auto source = decodeColour(pair.sheet.pixel(240, 120));
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(source->slot, 2);  // MapRegion09 after MapRegion03
}

// At height 498 no region claims (1194, 399) as evaluated, so the literal path leaves SheetPair's
// pattern there, while its neighbour (1193, 399) is painted with a decodable picture colour.
TEST(SheetConversion, PixelsLostToTheOrderOfSumsKeepTheirColour) {
    const CodedSlots pictures;
    SheetPair pair(498);
    convertSheetLiteral(pictures.view(), pair.sheet, pair.backdrop);
    EXPECT_EQ(pair.sheet.pixel(1194, 399), SheetPair::pattern(1194, 399));
    EXPECT_TRUE(decodeColour(pair.sheet.pixel(1193, 399)).has_value());
}

// Slots without a picture still paint their rhombi, in their canvas's background colour.
TEST(SheetConversion, EmptySlotsGiveFacesInTheirBackground) {
    const std::array<QRgb, 4> backgrounds{rgb(255, 255, 255), rgb(250, 200, 200),
                                          rgb(200, 250, 200), rgb(200, 200, 250)};
    std::array<std::unique_ptr<Canvas>, 4> canvases;
    for (int k = 0; k < 4; ++k)
        canvases[size_t(k)] = testing::workingCanvas(
            testing::kWorkingWidth, testing::kWorkingHeight, backgrounds[size_t(k)]);
    // Only slot 0 gets coded pixels; slots 1 to 3 hold nothing but their background colour.
    testing::paintCoded(*canvases[0], 0);
    SheetPair pair(497);
    convertSheet({canvases[0].get(), canvases[1].get(), canvases[2].get(), canvases[3].get()},
                 pair.sheet, pair.backdrop);

    EXPECT_EQ(decodeColour(pair.sheet.pixel(397, 99))->slot, 0);  // MapRegion03's centre
    EXPECT_EQ(pair.sheet.pixel(397, 298), backgrounds[1]);        // MapRegion07's
    EXPECT_EQ(pair.sheet.pixel(596, 199), backgrounds[2]);        // MapRegion10's
    EXPECT_EQ(pair.sheet.pixel(596, 398), backgrounds[3]);        // MapRegion13's
}

struct LimitCase {
    const char* name;
    double sheetWidth;
    double sheetHeight;
    double workingHeight;
    bool overflows;
};

class SixteenBitLimitTest : public ::testing::TestWithParam<LimitCase> {};

// The backdrop keeps the usual 30 by 3 margin over the sheet, so only the size named by the case
// can overflow.
TEST_P(SixteenBitLimitTest, OverflowsExactlyBeyondTheLimit) {
    const LimitCase& c = GetParam();
    const CodedSlots pictures(40, c.workingHeight);
    Canvas sheet(c.sheetWidth, c.sheetHeight);
    Canvas backdrop(c.sheetWidth + 30, c.sheetHeight + 3);
    if (c.overflows)
        EXPECT_THROW(convertSheet(pictures.view(), sheet, backdrop), OverflowError);
    else
        EXPECT_NO_THROW(convertSheet(pictures.view(), sheet, backdrop));
}

// Each failing case trips one product past 32767: 3277 × 10 = 32770 and 4096 × 8 = 32768 for the
// sheet height, 6554 × 5 = 32770 for the width, and 10923 × 3 = 32769 for the working-canvas
// height. Meanwhile 3276 × 10 = 32760 and 6553 × 5 = 32765 still fit.
INSTANTIATE_TEST_SUITE_P(
    Whirlfold, SixteenBitLimitTest,
    ::testing::Values(LimitCase{"sheet_3276_high_fits", 60, 3276, 40, false},
                      LimitCase{"sheet_3277_high_overflows_ten_times_h", 60, 3277, 40, true},
                      LimitCase{"sheet_4096_high_overflows_eight_times_h", 60, 4096, 40, true},
                      LimitCase{"sheet_6553_wide_fits", 6553, 40, 40, false},
                      LimitCase{"sheet_6554_wide_overflows_five_times_w", 6554, 40, 40, true},
                      LimitCase{"canvas_10923_high_overflows_three_times_ch", 60, 40, 10923, true}),
    ByCaseName());

// A zero-width sheet must make convertSheet throw std::domain_error; the backdrop keeps its usual
// 30 by 3 margin.
TEST(SheetConversion, ASheetNoPixelWideIsADivisionByZero) {
    const CodedSlots pictures;
    Canvas sheet(0, 497);
    Canvas backdrop(30, 500);
    EXPECT_THROW(convertSheet(pictures.view(), sheet, backdrop), std::domain_error);
}

}  // namespace
}  // namespace picturecraft::whirlfold
