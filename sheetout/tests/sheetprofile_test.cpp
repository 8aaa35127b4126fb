// A profile of no program driving the whole output: nothing in the library is keyed to a
// program. Each program's tests check the values of its own profile.

#include <gtest/gtest.h>

#include <QRadioButton>

#include "canvas.h"
#include "casename.h"
#include "paperdialog.h"
#include "scriptedplatform.h"
#include "sheetout.h"

using namespace picturecraft;
using namespace picturecraft::sheetout;

namespace {

constexpr double kTwipTolerance = 0.01;

void expectNear(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), kTwipTolerance);
    EXPECT_NEAR(actual.top(), expected.top(), kTwipTolerance);
    EXPECT_NEAR(actual.width(), expected.width(), kTwipTolerance);
    EXPECT_NEAR(actual.height(), expected.height(), kTwipTolerance);
}

}  // namespace

// A profile no program has: three sizes, the fitted placement, a code of its own beyond them.
SheetProfile sketchProfile() {
    SheetProfile profile;
    profile.programName = QStringLiteral("Sketch");
    profile.offeredSizes = 3;
    profile.codeBeyondOffered = 9;
    profile.startingPaper = {1, 1};
    profile.placement = PagePlacement::FittedAndCentred;
    profile.busyWhilePrinting = true;
    profile.saveDialog.filter = QStringLiteral("(*.bmp)|*.bmp");
    profile.voice.saveFailed = QStringLiteral("だめ：");
    return profile;
}

TEST(SheetProfile, AProfileOfNoProgramDrivesTheDialogAndThePrint) {
    ScriptedPlatform platform;
    Canvas canvas(300, 100);
    SheetOutput output(sketchProfile(), platform,
                       SheetSource{[&]() -> const Canvas& { return canvas; }, {}, {}});
    EXPECT_EQ(output.paperSettings().paperSize, 1);
    EXPECT_EQ(output.paperSettings().paperOrientation, 1);

    output.ShowPaperDialog();
    PaperDialog* dialog = output.paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Sketch");
    EXPECT_EQ(dialog->size(), QSize(370, 303));  // more than two sizes take the tall dialog
    ASSERT_NE(dialog->sizeOption(2), nullptr);
    EXPECT_EQ(dialog->sizeOption(2)->text(), "Ｂ４");
    EXPECT_EQ(dialog->sizeOption(3), nullptr);
    EXPECT_TRUE(dialog->sizeOption(1)->isChecked());

    auto log = std::make_shared<RecordingPrinter::Log>();
    output.paperSettings() = {2, 0};
    platform.answerPrinterWith(log);
    output.PrintSheet();
    output.paperSettings() = {3, 0};
    platform.answerPrinterWith(log);
    output.PrintSheet();

    EXPECT_EQ(log->paperCodes, (std::vector<int>{12, 9}));
    EXPECT_EQ(platform.pointerChanges, (std::vector<bool>{true, false, true, false}));
    ASSERT_EQ(log->drawings.size(), 2u);
    // A4 landscape, 3 : 1: fitted to the width and centred.
    expectNear(log->drawings[1].target,
               QRectF(841.9, (11906 - 15154.2 / 3) / 2, 15154.2, 15154.2 / 3));
}
