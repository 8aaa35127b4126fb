// Every window of the program opens wholly on the screen's available area, its frame (a title
// bar the window manager tells only after the window is shown) included, at every display
// scale: each screen case runs the windows again in a child process on a faked screen. Every
// window's words are readable.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/fakedscreen.h"
#include "testsupport/readablewords.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/mainwindow.h"
#include "twinlens/ui/thumbnailview.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::expectWhollyOnScreen;

namespace {

// A photograph finer than any thumbnail: its colour changes with every column.
QImage finePhotograph() {
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb colour = qRgb(x & 0xFF, (x >> 8) * 40, 128);
        for (int y = 0; y < picture.height(); ++y) picture.setPixel(x, y, colour);
    }
    return picture;
}

// Run by the child only: the main window with a photograph, and its paper dialog.
TEST(OnTheChildsScreen, DISABLED_EveryWindowOpensWhollyOnIt) {
    QTemporaryDir folder;
    const QString photograph = folder.filePath(QStringLiteral("fine.bmp"));
    ASSERT_TRUE(writePicture(finePhotograph(), photograph));
    ScriptedPlatform platform;
    MainWindow window(platform);
    picturecraft::testing::FakedFrame frame(picturecraft::testing::kTitleBarFrame);
    window.show();
    window.openFilesAtStart({photograph});
    window.sheetOutput().showPaperDialog();
    frame.frameShownWindows();
    expectWhollyOnScreen(window);
    expectWhollyOnScreen(*window.sheetOutput().paperDialog());

    // The thumbnail is drawn in the screen's own pixels: on a scaled screen no two neighbouring
    // device pixels repeat one drawn pixel.
    const QImage shown =
        window.findChild<ThumbnailView*>(QStringLiteral("Image1"))->grab().toImage();
    const int row = shown.height() / 2;
    int repeats = 0;
    for (int x = 3; x + 4 < shown.width(); ++x)  // inside the border
        repeats += shown.pixel(x, row) == shown.pixel(x + 1, row);
    EXPECT_EQ(repeats, 0) << "device pixel ratio " << shown.devicePixelRatio();
}

TEST(ProgramWords, EveryWindowsWordsAreReadable) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    window.show();
    EXPECT_GT(picturecraft::testing::expectReadableWords(window), 0);
    window.sheetOutput().showPaperDialog();
    picturecraft::testing::expectReadableWords(*window.sheetOutput().paperDialog());
}

class EveryScreen : public ::testing::TestWithParam<picturecraft::testing::ScreenCase> {};

TEST_P(EveryScreen, HoldsEveryWindow) {
    picturecraft::testing::expectChildPassed(picturecraft::testing::runOnScreen(
        GetParam(), QStringLiteral("OnTheChildsScreen.DISABLED_EveryWindowOpensWhollyOnIt")));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen,
                         ::testing::ValuesIn(picturecraft::testing::kScreenCases), ByCaseName());

}  // namespace
