// The sheet window shows the whole sheet: at 100 % in its design size, which holds the sheet,
// scaled down in a smaller window, or 100 % with scroll bars on request ("100%" / "全体").
// What is shown never touches the sheet that is saved and printed.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>

#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "platform/scriptedplatform.h"
#include "widgets/sheetview.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

TEST(CubefoldSheetView, ShowsTheWholeSheetOrItsActualSize) {
    ScriptedPlatform platform;
    MainWindow mainWindow(platform, [] {});
    mainWindow.show();
    mainWindow.convertClicked();
    platform.timers.at(0)->fire();
    SheetWindow& sheet = *mainWindow.sheetWindow();
    auto* view = sheet.findChild<SheetView*>(QStringLiteral("sheetView"));
    auto* zoom = sheet.findChild<QPushButton*>(QStringLiteral("zoomButton"));
    ASSERT_TRUE(view && zoom);
    const QImage saved = sheet.sheetCanvas().raster().copy();

    EXPECT_EQ(view->geometry(), QRect(0, 0, 983, 645));
    EXPECT_EQ(zoom->geometry(), QRect(680, 4, 81, 33)) << "above the blank piece";
    EXPECT_EQ(view->displayScale(), 1) << "the design size holds the sheet";
    EXPECT_EQ(zoom->text(), QStringLiteral("100%"));

    sheet.resize(500, 400);
    EXPECT_LT(view->displayScale(), 1);
    EXPECT_LE(view->widget()->width(), view->viewport()->width());
    EXPECT_LE(view->widget()->height(), view->viewport()->height());

    zoom->click();
    EXPECT_EQ(zoom->text(), QStringLiteral("全体"));
    EXPECT_EQ(view->displayScale(), 1);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(sheet.sheetCanvas().raster(), saved);
}

}  // namespace
