// Every window of the program opens wholly on the screen's available area, its frame (a title
// bar the window manager tells only after the window is shown) included, at every display
// scale: each screen case runs the windows again in a child process on a faked screen. Every
// window's words are readable.

#include <gtest/gtest.h>

#include "foldview/previewwindow.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/fakedscreen.h"
#include "testsupport/readablewords.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

using picturecraft::testing::expectWhollyOnScreen;

class OnTheChildsScreen : public WhirlfoldTest {};
class ProgramWords : public WhirlfoldTest {};

// Run by the child only: the windows as a person opens them after converting.
TEST_F(OnTheChildsScreen, DISABLED_EveryWindowOpensWhollyOnIt) {
    picturecraft::testing::FakedFrame frame(picturecraft::testing::kTitleBarFrame);
    window.show();
    action(QStringLiteral("mnuookisa"))->trigger();
    convertButton()->click();
    timer().fire();
    SheetWindow& sheet = window.sheetWindow();
    sheet.previewClicked();
    sheet.sheetOutput().showPaperDialog();
    window.openPlacementView(2);
    frame.frameShownWindows();
    const std::initializer_list<const QWidget*> shown{&window,
                                                      &window.pictureSizeDialog(),
                                                      &sheet,
                                                      sheet.previewWindow(),
                                                      sheet.sheetOutput().paperDialog(),
                                                      window.placementView()};
    for (const QWidget* each : shown) expectWhollyOnScreen(*each);
}

TEST_F(ProgramWords, EveryWindowsWordsAreReadable) {
    window.show();
    EXPECT_GT(picturecraft::testing::expectReadableWords(window), 0);
    action(QStringLiteral("mnuookisa"))->trigger();
    picturecraft::testing::expectReadableWords(window.pictureSizeDialog());
    convertButton()->click();
    timer().fire();
    SheetWindow& sheet = window.sheetWindow();
    sheet.previewClicked();
    sheet.sheetOutput().showPaperDialog();
    window.openPlacementView(2);
    for (const QWidget* each :
         {static_cast<const QWidget*>(&sheet), static_cast<const QWidget*>(sheet.previewWindow()),
          static_cast<const QWidget*>(sheet.sheetOutput().paperDialog())})
        picturecraft::testing::expectReadableWords(*each);
    EXPECT_GT(picturecraft::testing::expectReadableWords(*window.placementView()), 0);
    picturecraft::testing::expectGesturesToldAndButtonsTipped(*window.placementView());
}

class EveryScreen : public ::testing::TestWithParam<picturecraft::testing::ScreenCase> {};

TEST_P(EveryScreen, HoldsEveryWindow) {
    picturecraft::testing::expectChildPassed(picturecraft::testing::runOnScreen(
        GetParam(), QStringLiteral("OnTheChildsScreen.DISABLED_EveryWindowOpensWhollyOnIt")));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen,
                         ::testing::ValuesIn(picturecraft::testing::kScreenCases), ByCaseName());

}  // namespace
}  // namespace picturecraft::whirlfold::testing
