// Where a saved page puts the sheet: at the size printing gives it, centred, never nearer than
// 5 mm to an edge, with the 5 cm scale bar in the margin below it.

#include <gtest/gtest.h>

#include "page/sharppage.h"
#include "testsupport/casename.h"

using namespace picturecraft::page;

namespace {

struct PageCase {
    const char* name;
    QPageSize::PageSizeId paper;
    PaperOrientation orientation;
    QSizeF outer;    // the canvas's outer size
    QSizeF sheetMm;  // the sheet as it should come out
};

class DocumentPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(DocumentPageTest, CentresTheSheetAtItsPrintedSizeAtLeastFiveMillimetresIn) {
    const PageCase& c = GetParam();
    const DocumentPage page = documentPage(SharpPage{{}, c.outer}, PagePlacement::AcrossTheWidth,
                                           paperOfSize(c.paper).value(), c.orientation);
    EXPECT_NEAR(page.sheet.width(), c.sheetMm.width(), 0.05);
    EXPECT_NEAR(page.sheet.height(), c.sheetMm.height(), 0.05);
    EXPECT_NEAR(page.sheet.left(), page.paper.width() - page.sheet.right(), 1e-9);
    EXPECT_NEAR(page.sheet.top(), page.paper.height() - page.sheet.bottom(), 1e-9);
    EXPECT_GE(page.sheet.left(), kLeastPageMargin - 1e-9);
    EXPECT_GE(page.sheet.top(), kLeastPageMargin - 1e-9);
    EXPECT_DOUBLE_EQ(page.scaleBar.length(), 50.0);
    EXPECT_GT(page.scaleBar.y1(), page.sheet.bottom()) << "in the margin below the sheet";
    EXPECT_LT(page.scaleBar.y1(), page.paper.height());
}

INSTANTIATE_TEST_SUITE_P(
    Page, DocumentPageTest,
    testing::Values(
        // 90 % of the paper's width, its height by the canvas's ratio.
        PageCase{"WhirlfoldOnB4Landscape", QPageSize::JisB4, PaperOrientation::Landscape,
                 QSizeF(1227, 504), QSizeF(327.6, 327.6 * 504 / 1227)},
        PageCase{"CubefoldOnLetterPortrait", QPageSize::Letter, PaperOrientation::Portrait,
                 QSizeF(977, 641), QSizeF(0.9 * 215.9, 0.9 * 215.9 * 641 / 977)},
        // Printed across the width it would be taller than the paper: shrunk to keep 5 mm.
        PageCase{"TallSheetShrunkToTheMargins", QPageSize::A4, PaperOrientation::Landscape,
                 QSizeF(100, 400), QSizeF(50, 200)}),
    picturecraft::ByCaseName());

}  // namespace
