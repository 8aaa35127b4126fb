// The assembly page's grid: every step's picture whole inside the area, in reading order, with
// its number and caption below it.

#include <gtest/gtest.h>

#include "page/assemblypage.h"
#include "testsupport/casename.h"

using namespace picturecraft::page;

namespace {

// One parameter set: a case name, how many steps to lay out, and how many pictures each row of the
// grid is expected to hold.
struct PageCase {
    const char* name;
    int steps;
    int columns;
};

class AssemblyPageLayout : public ::testing::TestWithParam<PageCase> {};

// Lays out 400 by 300 pictures and checks each one lies whole in the area with its 4:3 shape, its
// number on it, its caption below it, and no overlap with the one before.
TEST_P(AssemblyPageLayout, NumberedPicturesInReadingOrder) {
    const QSizeF area(277, 190);  // A4 landscape's printable part, millimetres
    std::vector<AssemblyStep> steps;
    for (int i = 0; i < GetParam().steps; ++i) {
        QImage picture(400, 300, QImage::Format_RGB32);
        // Hues 0, 50, ..., 250 for six steps stay under 360, so no two pictures are equal and each
        // can be matched to its own step.
        picture.fill(QColor::fromHsv(i * 50, 200, 200));
        steps.push_back({picture, QStringLiteral("だい%1ステップ").arg(i + 1)});
    }
    const SheetDrawing page = assemblyPage(area, steps);
    EXPECT_EQ(page.size, area);
    ASSERT_EQ(page.pictures.size(), steps.size());
    // Two texts per step, in step order: the number first, then the caption.
    ASSERT_EQ(page.texts.size(), 2 * steps.size());
    const QRectF whole(QPointF(0, 0), area);
    for (size_t i = 0; i < steps.size(); ++i) {
        const SheetPicture& picture = page.pictures[i];
        ASSERT_TRUE(picture.source);
        EXPECT_EQ(picture.source->image, steps[i].picture);
        EXPECT_TRUE(picture.source->jpegBytes.isEmpty());
        const QRectF placed = picture.imageToSheet.mapRect(QRectF(picture.source->image.rect()));
        EXPECT_TRUE(whole.contains(placed)) << i;
        EXPECT_NEAR(placed.width() / placed.height(), 4.0 / 3.0, 1e-9) << "shape kept";
        // The clip is exactly the placed rectangle, so no part of the picture is cut away.
        EXPECT_EQ(picture.clip.boundingRect(), placed);
        const SheetText& number = page.texts[2 * i];
        const SheetText& caption = page.texts[2 * i + 1];
        EXPECT_EQ(number.text, QString::number(i + 1));
        EXPECT_TRUE(placed.contains(number.at)) << "the number on its picture's corner";
        EXPECT_EQ(caption.text, steps[i].caption);
        EXPECT_GT(caption.at.y(), placed.bottom()) << "the caption below its picture";
        EXPECT_LT(caption.at.y(), area.height());
        if (i == 0) continue;
        const QRectF before = page.pictures[i - 1].imageToSheet.mapRect(
            QRectF(page.pictures[i - 1].source->image.rect()));
        EXPECT_FALSE(before.intersects(placed)) << i;
        // A row starts where the index is a multiple of the columns: with three columns, picture 3
        // must lie wholly below picture 2, while pictures 1 and 2 must not lie below their
        // predecessors.
        const bool newRow = int(i) % GetParam().columns == 0;
        EXPECT_EQ(newRow, placed.top() > before.bottom()) << i;
    }
}

// Five steps in three columns leave the second row part-filled, so a short last row is covered.
INSTANTIATE_TEST_SUITE_P(AssemblyPage, AssemblyPageLayout,
                         ::testing::Values(PageCase{"four_steps_in_two_columns", 4, 2},
                                           PageCase{"five_steps_in_three_columns", 5, 3},
                                           PageCase{"six_steps_in_three_columns", 6, 3}),
                         picturecraft::ByCaseName());

}  // namespace
