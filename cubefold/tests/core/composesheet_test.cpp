/*
 * Checks ComposeSheet, which copies the three face canvases into the sheet canvas and draws the
 * net's outline over them. Each face is filled with faceCode colours, so any sheet pixel names the
 * face and face pixel it shows, while kOutlineColour and kSheetBackground mark lines and untouched
 * sheet. Single pixels are checked case by case, the margins by a scan of the whole raster, the
 * whole result against a redrawing that draws each distinct segment once, and untouched pixels
 * against a colour set before composing.
 */
#include <optional>

#include <gtest/gtest.h>

#include "cubefold/core/composesheet.h"
#include "cubefold/core/sheetlayout.h"
#include "testsupport/casename.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

// Face k's pixel (x, y) gets a colour naming k, x and y (never black, never white).
constexpr QRgb faceCode(int face, int x, int y) {
    // Bits 18 and up hold face + 1, bits 9 to 17 hold x and bits 0 to 8 hold y, so face
    // coordinates below 512 never collide. For face 0, pixel (1, 1): (1 << 18) | (1 << 9) | 1 =
    // 262657.
    return static_cast<QRgb>(((face + 1) << 18) | (x << 9) | y);
}

SheetCanvases codedFaces() {
    SheetCanvases sheet;
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 297; ++y)
            for (int x = 0; x < 297; ++x) sheet.faces[size_t(k)].setPixel(x, y, faceCode(k, x, y));
    return sheet;
}

SheetCanvases composedSheet() {
    SheetCanvases sheet = codedFaces();
    ComposeSheet(sheet.faces, sheet.sheet);
    return sheet;
}

}  // namespace

struct SheetPixelCase {
    const char* name;
    int x, y;  // sheet raster position
    int face;  // -1: black outline; -2: sheet background
    // Read only when face is 0, 1 or 2.
    int faceX, faceY;
};

class SheetPixelTest : public ::testing::TestWithParam<SheetPixelCase> {};

TEST_P(SheetPixelTest, ShowsItsFacePixelOrTheOutline) {
    // Static, so the sheet is composed once and shared by every case in the suite.
    static const SheetCanvases sheet = composedSheet();
    const SheetPixelCase& c = GetParam();
    const QRgb expected = c.face == -1   ? kOutlineColour
                          : c.face == -2 ? kSheetBackground
                                         : faceCode(c.face, c.faceX, c.faceY);
    EXPECT_EQ(sheet.sheet.pixel(c.x, c.y), expected);
}

// Where faces share a column or row, the later face covers the earlier one: column 328 shows the
// right face and row 298 the bottom face. Sheet pixels (328, 2) to (328, 10) are an outline tick
// over that shared column, and (328, 11) is right-face pixel (0, 9) again.
INSTANTIATE_TEST_SUITE_P(
    ComposeSheet, SheetPixelTest,
    ::testing::Values(SheetPixelCase{"left_face_origin_at_32_2", 33, 3, 0, 1, 1},
                      SheetPixelCase{"right_face_origin_at_328_2", 329, 3, 1, 1, 1},
                      SheetPixelCase{"bottom_face_origin_at_32_298", 33, 299, 2, 1, 1},
                      SheetPixelCase{"shared_column_shows_the_right_face", 328, 100, 1, 0, 98},
                      SheetPixelCase{"shared_row_shows_the_bottom_face", 100, 298, 2, 68, 0},
                      SheetPixelCase{"left_face_last_column_below_the_tick", 327, 150, 0, 295, 148},
                      SheetPixelCase{"top_left_corner_is_outline", 32, 2, -1, 0, 0},
                      SheetPixelCase{"fold_between_walls_not_drawn_through", 328, 150, 1, 0, 148},
                      SheetPixelCase{"tick_first_pixel", 328, 2, -1, 0, 0},
                      SheetPixelCase{"tick_last_pixel", 328, 10, -1, 0, 0},
                      SheetPixelCase{"below_the_tick", 328, 11, 1, 0, 9},
                      SheetPixelCase{"right_face_bottom_edge_tick_end", 336, 298, -1, 0, 0},
                      SheetPixelCase{"right_face_bottom_edge_after_tick", 337, 298, 1, 9, 296},
                      SheetPixelCase{"bottom_face_right_edge_not_drawn_through", 328, 450, 2, 296,
                                     152},
                      SheetPixelCase{"bottom_face_bottom_edge", 100, 594, -1, 0, 0},
                      SheetPixelCase{"blank_piece_lowest_row", 500, 634, -1, 0, 0},
                      SheetPixelCase{"blank_piece_rightmost_column", 968, 200, -1, 0, 0},
                      SheetPixelCase{"blank_piece_inside_stays_white", 500, 500, -2, 0, 0},
                      SheetPixelCase{"notch_cuts_the_corner", 672, 338, -2, 0, 0}),
    ByCaseName());

// Every pixel below row 634 or right of column 968 must still be background. Row 634 and column
// 968 must each hold at least one outline pixel, so the drawing reaches exactly that far.
TEST(ComposeSheet, DrawsNothingBelowRow634OrRightOfColumn968) {
    const SheetCanvases sheet = composedSheet();
    const Canvas& s = sheet.sheet;
    ASSERT_EQ(s.rasterWidth(), 973);
    ASSERT_EQ(s.rasterHeight(), 637);
    for (int y = 0; y < s.rasterHeight(); ++y) {
        for (int x = 0; x < s.rasterWidth(); ++x) {
            if (y > 634 || x > 968) {
                ASSERT_EQ(s.pixel(x, y), kSheetBackground) << x << "," << y;
            }
        }
    }
    bool row634 = false, column968 = false;
    for (int x = 0; x < s.rasterWidth(); ++x) row634 |= s.pixel(x, 634) == kOutlineColour;
    for (int y = 0; y < s.rasterHeight(); ++y) column968 |= s.pixel(968, y) == kOutlineColour;
    EXPECT_TRUE(row634);
    EXPECT_TRUE(column968);
}

TEST(ComposeSheet, RepeatedSegmentsLeaveThePixelsOfOneDrawing) {
    // 6, 8, 23, 28 and 36 repeat (or reverse) others; 9 and 41 lie on 18.
    const SheetCanvases all = composedSheet();
    SheetCanvases once = codedFaces();
    Canvas& sheet = once.sheet;
    // The redrawing shifts faces and segments 30 pixels up and draws every face with Replace
    // before any line. It also skips the listed segments, so an equal picture shows that the
    // repeated segments change no pixel.
    for (size_t i = 0; i < 3; ++i)
        sheet.drawUnscaled(once.faces[i], QPointF(kFacePlaces[i].x(), kFacePlaces[i].y() - 30),
                           Combine::Replace);
    for (size_t i = 0; i < kNetSegments.size(); ++i) {
        if (i == 6 || i == 8 || i == 23 || i == 28 || i == 36 || i == 9 || i == 41) continue;
        const NetSegment& s = kNetSegments[i];
        sheet.drawLine(QPointF(s.x1, s.y1 - 30), QPointF(s.x2, s.y2 - 30), kOutlineColour,
                       LineEnd::Included);
    }
    EXPECT_EQ(all.sheet.picture(), sheet.picture());
}

// ComposeSheet must not clear the sheet first: (900, 600), set before composing, is covered by no
// face or line and keeps rgb(1, 2, 3).
TEST(ComposeSheet, KeepsWhatItDoesNotDraw) {
    SheetCanvases sheet = codedFaces();
    sheet.sheet.setPixel(900, 600, rgb(1, 2, 3));
    ComposeSheet(sheet.faces, sheet.sheet);
    EXPECT_EQ(sheet.sheet.pixel(900, 600), rgb(1, 2, 3));
}
