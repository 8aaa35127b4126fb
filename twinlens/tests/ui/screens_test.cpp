// Every window of the program opens wholly on the screen's available area, at every display
// scale: each screen case runs the windows again in a child process on a faked screen.

#include <gtest/gtest.h>

#include "casename.h"
#include "fakedscreen.h"
#include "mainwindow.h"
#include "paperdialog.h"
#include "scriptedplatform.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using picturecraft::testing::expectWhollyOnScreen;

namespace {

// Run by the child only: the main window and its paper dialog.
TEST(OnTheChildsScreen, DISABLED_EveryWindowOpensWhollyOnIt) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    window.show();
    window.sheetOutput().ShowPaperDialog();
    expectWhollyOnScreen(window);
    expectWhollyOnScreen(*window.sheetOutput().paperDialog());
}

class EveryScreen : public ::testing::TestWithParam<picturecraft::testing::ScreenCase> {};

TEST_P(EveryScreen, HoldsEveryWindow) {
    picturecraft::testing::expectChildPassed(picturecraft::testing::runOnScreen(
        GetParam(), QStringLiteral("OnTheChildsScreen.DISABLED_EveryWindowOpensWhollyOnIt")));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen,
                         ::testing::ValuesIn(picturecraft::testing::kScreenCases), ByCaseName());

}  // namespace
