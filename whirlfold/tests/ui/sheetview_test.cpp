// The sheet window shows the whole backdrop, glue flap included, in its design size, or 100 %
// with a scroll bar on request; the window may be resized, its buttons keeping to the bottom
// edge. What is shown never touches the backdrop that is saved and printed.

#include <gtest/gtest.h>

#include <QScrollBar>

#include "testsupport/children.h"

#include "whirlfold/tests/ui/whirlfoldtesting.h"
#include "widgets/sheetview.h"

namespace picturecraft::whirlfold::testing {
namespace {

using picturecraft::testing::childNamed;
using SheetViewTest = WhirlfoldTest;

TEST_F(SheetViewTest, ShowsTheWholeBackdropOrItsActualSize) {
    window.show();
    convertButton()->click();
    timer().fire();
    SheetWindow& sheet = window.sheetWindow();
    auto* view = childNamed<SheetView>(sheet, "sheetView");
    auto* zoom = childNamed<QPushButton>(sheet, "zoomButton");
    ASSERT_TRUE(view && zoom);
    const QImage saved = backdrop().raster().copy();

    EXPECT_EQ(view->geometry(), QRect(0, 0, 782, 536)) << "all the client area above the buttons";
    EXPECT_EQ(zoom->geometry(), QRect(226, 536, 81, 33));
    EXPECT_EQ(zoom->text(), QStringLiteral("100%"));
    EXPECT_LT(view->displayScale(), 1);
    EXPECT_LE(view->widget()->width(), view->viewport()->width()) << "the right end in view";

    zoom->click();
    EXPECT_EQ(zoom->text(), QStringLiteral("ぜんたい"));
    EXPECT_EQ(view->displayScale(), 1);
    EXPECT_EQ(view->widget()->size(), QSize(1223, 500));
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);

    sheet.resize(sheet.width() + 500, sheet.height() + 100);
    QWidget* client = sheet.centralWidget();
    EXPECT_EQ(view->size(), QSize(client->width(), client->height() - 41));
    EXPECT_EQ(zoom->y(), client->height() - 41);
    EXPECT_EQ(backdrop().raster(), saved);
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
