// Every window of the program opens wholly on the screen's available area, at every display
// scale: each screen case runs the windows again in a child process on a faked screen.

#include <gtest/gtest.h>

#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "foldview/previewwindow.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/fakedscreen.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::testing::expectWhollyOnScreen;

namespace {

// Run by the child only: the windows as a person opens them after converting.
TEST(OnTheChildsScreen, DISABLED_EveryWindowOpensWhollyOnIt) {
    ScriptedPlatform platform;
    MainWindow mainWindow(platform, [] {});
    mainWindow.show();
    mainWindow.convertClicked();
    platform.timers.at(0)->fire();
    SheetWindow& sheet = *mainWindow.sheetWindow();
    sheet.previewClicked();
    sheet.sheetOutput().showPaperDialog();
    const std::initializer_list<const QWidget*> shown{&mainWindow, &sheet, sheet.previewWindow(),
                                                      sheet.sheetOutput().paperDialog()};
    for (const QWidget* each : shown) expectWhollyOnScreen(*each);
}

class EveryScreen : public ::testing::TestWithParam<picturecraft::testing::ScreenCase> {};

TEST_P(EveryScreen, HoldsEveryWindow) {
    picturecraft::testing::expectChildPassed(picturecraft::testing::runOnScreen(
        GetParam(), QStringLiteral("OnTheChildsScreen.DISABLED_EveryWindowOpensWhollyOnIt")));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen,
                         ::testing::ValuesIn(picturecraft::testing::kScreenCases), ByCaseName());

}  // namespace
