// SheetCanvases: the start-up sizing of the sheet and its backdrop.

#include <gtest/gtest.h>

#include "testsupport/casename.h"
#include "whirlfold/core/sheetcanvases.h"

namespace picturecraft::whirlfold {
namespace {

// Start-up sizing sets the sheet to 497 high and 1193 wide (497 × 12 / 5 = 1192.8, rounded), and
// the backdrop to 30 wider and 3 taller. The raster checks show that sizeForStartup also resizes
// both canvases as well as returning the sizes.
TEST(SheetCanvasesTest, StartupGivesTheSheetAndBackdropSizes) {
    SheetCanvases canvases;
    const SheetSizes sizes = canvases.sizeForStartup();
    EXPECT_EQ(sizes.sheetHeight, Int16(497));
    EXPECT_EQ(sizes.sheetWidth, Int16(1193));
    EXPECT_EQ(sizes.sheetFrameWidth, Int16(1223));
    EXPECT_EQ(sizes.sheetFrameHeight, Int16(500));
    EXPECT_EQ(canvases.sheet.rasterWidth(), 1193);
    EXPECT_EQ(canvases.sheet.rasterHeight(), 497);
    EXPECT_EQ(canvases.backdrop.rasterWidth(), 1223);
    EXPECT_EQ(canvases.backdrop.rasterHeight(), 500);
}

struct HeightRow {
    std::string name;
    double sheetHeight;
    int sheetWidth;
};

class SheetWidthTest : public testing::TestWithParam<HeightRow> {};

// Only the sheet's height is set, and the width that sizeForStartup returns follows from it: 498 ×
// 12 / 5 = 1195.2 gives 1195.
TEST_P(SheetWidthTest, IsTwelveFifthsOfTheHeightRounded) {
    SheetCanvases canvases;
    canvases.sheet.setHeight(GetParam().sheetHeight);
    EXPECT_EQ(canvases.sizeForStartup().sheetWidth, Int16(GetParam().sheetWidth));
}

const HeightRow kHeightRows[] = {
    {"height_400_divides_evenly", 400, 960},
    {"height_497_rounds_up_from_1192_8", 497, 1193},
    {"height_498_rounds_down_from_1195_2", 498, 1195},
    {"a_half_pixel_height_rounds_to_even_first", 496.5, 1190},
    {"height_2730_is_the_largest", 2730, 6552},
};

INSTANTIATE_TEST_SUITE_P(Heights, SheetWidthTest, testing::ValuesIn(kHeightRows), ByCaseName());

// 2730 × 12 = 32760 still fits a signed 16-bit value, but 2731 × 12 = 32772 does not, and
// sizeForStartup must throw OverflowError for it.
TEST(SheetCanvasesTest, HeightAbove2730OverflowsSixteenBits) {
    SheetCanvases canvases;
    canvases.sheet.setHeight(2731);
    EXPECT_THROW(canvases.sizeForStartup(), OverflowError);
}

}  // namespace
}  // namespace picturecraft::whirlfold
