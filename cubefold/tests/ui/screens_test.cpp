// Every window of the program opens wholly on the screen's available area, its frame (a title
// bar the window manager tells only after the window is shown) included, at every display
// scale: each screen case runs the windows again in a child process on a faked screen. Every
// window's words are readable.

#include <gtest/gtest.h>

#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "foldview/previewwindow.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/fakedscreen.h"
#include "testsupport/readablewords.h"
#include "widgets/placementview.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::testing::expectWhollyOnScreen;

namespace {

// Run by the child only: the windows as a person opens them after converting.
TEST(OnTheChildsScreen, DISABLED_EveryWindowOpensWhollyOnIt) {
    picturecraft::testing::FakedFrame frame(picturecraft::testing::kTitleBarFrame);
    ScriptedPlatform platform;
    MainWindow mainWindow(platform, [] {});
    mainWindow.show();
    mainWindow.convertClicked();
    platform.timers.at(0)->fire();
    SheetWindow& sheet = *mainWindow.sheetWindow();
    sheet.previewClicked();
    sheet.sheetOutput().showPaperDialog();
    mainWindow.openPlacementView();
    frame.frameShownWindows();
    const std::initializer_list<const QWidget*> shown{&mainWindow, &sheet, sheet.previewWindow(),
                                                      sheet.sheetOutput().paperDialog(),
                                                      mainWindow.placementView()};
    for (const QWidget* each : shown) expectWhollyOnScreen(*each);
}

TEST(ProgramWords, EveryWindowsWordsAreReadable) {
    ScriptedPlatform platform;
    MainWindow mainWindow(platform, [] {});
    mainWindow.show();
    EXPECT_GT(picturecraft::testing::expectReadableWords(mainWindow), 0);
    mainWindow.convertClicked();
    platform.timers.at(0)->fire();
    SheetWindow& sheet = *mainWindow.sheetWindow();
    sheet.previewClicked();
    sheet.sheetOutput().showPaperDialog();
    mainWindow.openPlacementView();
    for (const QWidget* each :
         {static_cast<const QWidget*>(&sheet), static_cast<const QWidget*>(sheet.previewWindow()),
          static_cast<const QWidget*>(sheet.sheetOutput().paperDialog())})
        picturecraft::testing::expectReadableWords(*each);
    EXPECT_GT(picturecraft::testing::expectReadableWords(*mainWindow.placementView()), 0);
    picturecraft::testing::expectGesturesToldAndButtonsTipped(*mainWindow.placementView());
}

class EveryScreen : public ::testing::TestWithParam<picturecraft::testing::ScreenCase> {};

TEST_P(EveryScreen, HoldsEveryWindow) {
    picturecraft::testing::expectChildPassed(picturecraft::testing::runOnScreen(
        GetParam(), QStringLiteral("OnTheChildsScreen.DISABLED_EveryWindowOpensWhollyOnIt")));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen,
                         ::testing::ValuesIn(picturecraft::testing::kScreenCases), ByCaseName());

}  // namespace
