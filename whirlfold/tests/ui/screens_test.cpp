// Every window of the program opens wholly on the screen's available area, at every display
// scale: each screen case runs the windows again in a child process on a faked screen.

#include <gtest/gtest.h>

#include "foldview/previewwindow.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/fakedscreen.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

using picturecraft::testing::expectWhollyOnScreen;

class OnTheChildsScreen : public WhirlfoldTest {};

// Run by the child only: the windows as a person opens them after converting.
TEST_F(OnTheChildsScreen, DISABLED_EveryWindowOpensWhollyOnIt) {
    window.show();
    action(QStringLiteral("mnuookisa"))->trigger();
    convertButton()->click();
    timer().fire();
    SheetWindow& sheet = window.sheetWindow();
    sheet.previewClicked();
    sheet.sheetOutput().showPaperDialog();
    const std::initializer_list<const QWidget*> shown{&window, &window.pictureSizeDialog(), &sheet,
                                                      sheet.previewWindow(),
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
}  // namespace picturecraft::whirlfold::testing
