// The backdrop's line work for the start-up sheet, 1193 x 497 on a 1223 x 500 backdrop.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "testsupport/casename.h"
#include "whirlfold/core/netlines.h"

namespace picturecraft::whirlfold {
namespace {

// Pixels are compared with this exactly, so a grey or blended pixel next to a line does not count
// as black.
constexpr QRgb kBlack = rgb(0, 0, 0);

// The expected lengths equal ⌊k·497/5⌋ for the five g values: one fifth is 99.4, so g2 = 198.8 →
// 198 and g4 = 397.6 → 397, and the separator length is ⌊99.4⌋ = 99. The edge length is 398 rather
// than 397. The three separator columns repeat g2, g6 and g10.
TEST(NetLines, DerivedLengthsForTheStartUpSheet) {
    const Canvas sheet(1193, 497);
    const Canvas backdrop(1223, 500);
    const NetMetrics net = NetMetrics::read(sheet, backdrop);
    EXPECT_EQ(net.g2.value(), 198);
    EXPECT_EQ(net.g4.value(), 397);
    EXPECT_EQ(net.g6.value(), 596);
    EXPECT_EQ(net.g8.value(), 795);
    EXPECT_EQ(net.g10.value(), 994);
    EXPECT_EQ(net.separatorLength.value(), 99);
    EXPECT_EQ(net.edgeLength.value(), 398);
    EXPECT_EQ(net.separatorColumns[0].value(), 198);
    EXPECT_EQ(net.separatorColumns[1].value(), 596);
    EXPECT_EQ(net.separatorColumns[2].value(), 994);
}

using Rows = std::set<int>;

// Adds rows first..last, both included, to `extra` and returns the union. Rows already in `extra`
// collapse, since it is a set.
Rows rowSpan(int first, int last, Rows extra = {}) {
    for (int y = first; y <= last; ++y) extra.insert(y);
    return extra;
}

// Where one column of the backdrop is black after the line work (all 500 rows).
struct ColumnCase {
    const char* name;
    int x;
    Rows black;
};

using DrawLines = void (*)(const Canvas&, Canvas&);

// Each parameter pairs one expected column with one of the two drawing functions, so both must
// blacken exactly the same rows.
class NetColumnTest : public ::testing::TestWithParam<std::pair<ColumnCase, DrawLines>> {};

// Every black row of the column is collected, so a missing row and a stray black row both fail the
// set comparison.
TEST_P(NetColumnTest, IsBlackExactlyOnItsLines) {
    const auto& [c, draw] = GetParam();
    const Canvas sheet(1193, 497);
    Canvas backdrop(1223, 500);
    draw(sheet, backdrop);
    Rows black;
    for (int y = 0; y < backdrop.rasterHeight(); ++y)
        if (backdrop.pixel(c.x, y) == kBlack) black.insert(y);
    EXPECT_EQ(black, c.black);
}

// The sloping lines of column x lie at a = ⌊x/2⌋ and b = ⌊−x/2⌋ plus 0, ±198, ±397 and
// 596, 795, 994, where they fall in rows 0..497.
const ColumnCase kColumns[] = {
    {"left_edge_down_to_398", 0, rowSpan(0, 398)},
    {"first_separator_down_to_99", 198, rowSpan(0, 99, {297, 298, 496, 497})},
    {"middle_separator", 596, rowSpan(0, 100, {298, 496, 497})},
    {"last_separator_with_lines_in_row_h", 994, rowSpan(0, 100, {298, 299, 497})},
    {"right_edge_down_to_398", 1193, rowSpan(0, 398)},
    {"flap_corner_starts", 1194, {1, 198, 200, 397, 399}},
    {"flap_corner_halfway", 1203, {10, 193, 204, 392, 403}},
    {"flap_outer_edge_down_to_398", 1213, rowSpan(0, 398, {408})},
    {"odd_column_with_a_line_in_row_h", 995, {0, 98, 100, 297, 299, 496, 497}},
};

// Each column case appears twice, once drawn with DrawNetLines and once with drawNetLinesFast.
std::vector<std::pair<ColumnCase, DrawLines>> bothWays() {
    std::vector<std::pair<ColumnCase, DrawLines>> rows;
    for (const ColumnCase& c : kColumns) {
        rows.push_back({c, &DrawNetLines});
        rows.push_back({c, &drawNetLinesFast});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Whirlfold, NetColumnTest, ::testing::ValuesIn(bothWays()),
                         [](const ::testing::TestParamInfo<std::pair<ColumnCase, DrawLines>>& row) {
                             // The suffix comes from comparing the function pointer; it keeps the
                             // names unique, since each case name appears twice.
                             return std::string(row.param.first.name) +
                                    (row.param.second == &DrawNetLines ? "_literal" : "_fast");
                         });

TEST(NetLines, TopEdgeRunsFromTheLeftEdgeToTheRightEdge) {
    const Canvas sheet(1193, 497);
    Canvas backdrop(1223, 500);
    DrawNetLines(sheet, backdrop);
    std::set<int> black;
    for (int x = 0; x < backdrop.rasterWidth(); ++x)
        if (backdrop.pixel(x, 0) == kBlack) black.insert(x);
    // Row 0 is black from column 0 through 1193, the right edge. Column 1213 is also black, where
    // the flap's outer edge starts, while columns 1194..1212 stay unblackened.
    EXPECT_EQ(black, rowSpan(0, 1193, {1213}));
}

// The two canvases get different fills, so each pixel shows which canvas it came from. The copied
// block ends at (1192, 496). Column 1193 and row 497 keep the backdrop colour.
TEST(NetLines, CopySheetToBackdropKeepsTheSpareColumnsAndRows) {
    Canvas sheet(1193, 497, CanvasUnit::Pixels, CanvasEdge::None, rgb(10, 20, 30));
    Canvas backdrop(1223, 500, CanvasUnit::Pixels, CanvasEdge::None, rgb(200, 100, 50));
    CopySheetToBackdrop(sheet, backdrop);
    EXPECT_EQ(backdrop.pixel(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(backdrop.pixel(1192, 496), rgb(10, 20, 30));
    EXPECT_EQ(backdrop.pixel(1193, 0), rgb(200, 100, 50));
    EXPECT_EQ(backdrop.pixel(0, 497), rgb(200, 100, 50));
}

}  // namespace
}  // namespace picturecraft::whirlfold
