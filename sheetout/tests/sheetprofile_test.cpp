// A profile of no program driving the whole output: nothing in the library is keyed to a
// program. Each program's tests check the values of its own profile.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "canvas/canvas.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "sheetout/sheetout.h"
#include "testsupport/casename.h"

using namespace picturecraft;
using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using enum picturecraft::page::PaperOrientation;

namespace {

// Placement rectangles are in twips, so a hundredth of a twip allows only rounding error.
constexpr double kTwipTolerance = 0.01;

void expectNear(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), kTwipTolerance);
    EXPECT_NEAR(actual.top(), expected.top(), kTwipTolerance);
    EXPECT_NEAR(actual.width(), expected.width(), kTwipTolerance);
    EXPECT_NEAR(actual.height(), expected.height(), kTwipTolerance);
}

}  // namespace

// A profile no program has: three sizes, the fitted placement, A4 beyond them.
SheetProfile sketchProfile() {
    SheetProfile profile;
    profile.programName = QStringLiteral("Sketch");
    // Three papers, so size indexes 0 to 2 are offered and any higher index falls back to
    // paperBeyondOffered.
    profile.papers = {kPapers[0], kPapers[1], kPapers[2]};
    profile.paperBeyondOffered = kPapers[0];
    // The starting paper becomes the output's initial settings, as the first checks show.
    profile.startingPaper = {1, Portrait};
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
    EXPECT_EQ(output.paperSettings().paperOrientation, Portrait);

    output.showPaperDialog();
    PaperDialog* dialog = output.paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Sketch");
    EXPECT_EQ(dialog->size(), QSize(370, 303));  // more than two sizes take the tall dialog
    ASSERT_NE(dialog->sizeOption(2), nullptr);
    EXPECT_EQ(dialog->sizeOption(2)->text(), "Ｂ４");
    // Only three options exist, so there is no fourth.
    EXPECT_EQ(dialog->sizeOption(3), nullptr);
    EXPECT_TRUE(dialog->sizeOption(1)->isChecked());

    auto log = std::make_shared<RecordingPrinter::Log>();
    output.paperSettings() = {2, Landscape};
    platform.answerPrinterWith(log);
    // Each print uses the settings in force when it is called, so changing them between calls
    // gives one paper code per print.
    output.PrintSheet();
    output.paperSettings() = {3, Landscape};
    platform.answerPrinterWith(log);
    output.PrintSheet();

    // Index 3 lies past the three papers offered, so the second print uses the fallback paper.
    EXPECT_EQ(log->paperCodes, (std::vector<int>{12, 9}));
    // busyWhilePrinting sets the busy pointer on and then off around each print.
    EXPECT_EQ(platform.pointerChanges, (std::vector<bool>{true, false, true, false}));
    ASSERT_EQ(log->drawings.size(), 2u);
    // A4 landscape, 3 : 1: fitted to the width and centred.
    expectNear(log->drawings[1].target,
               QRectF(841.9, (11906 - 15154.2 / 3) / 2, 15154.2, 15154.2 / 3));
}

TEST(SheetProfile, EachSizeBeyondFourMakesTheTallDialogOneOptionTaller) {
    SheetProfile profile = sketchProfile();
    // Five papers is one beyond four, so every position below the options moves down one step.
    profile.papers = {kPapers[0], kPapers[1], kPapers[2], kPapers[3], kPapers[0]};
    PaperSettings settings;
    PaperDialog dialog(profile, settings, {});
    constexpr int kStep = 360;  // twips, one option
    // The dialog's layout is in twips, at 15 twips per pixel.
    const auto pixels = [](int twips) { return twips / 15; };
    EXPECT_EQ(dialog.size(), QSize(pixels(5550), pixels(4545 + kStep)));
    EXPECT_EQ(dialog.findChild<QWidget*>("Frame1")->height(), pixels(1935 + kStep));
    ASSERT_NE(dialog.sizeOption(4), nullptr);
    // The fifth option sits at 360 + 4 x 360 = 1800 twips, 120 pixels.
    EXPECT_EQ(dialog.sizeOption(4)->y(), pixels(360 + 4 * kStep));
    EXPECT_EQ(dialog.findChild<QWidget*>("Frame2")->y(), pixels(2760 + kStep));
    EXPECT_EQ(dialog.okButton()->y(), pixels(3120 + kStep));
    EXPECT_EQ(dialog.stopButton()->y(), pixels(3840 + kStep));
}
