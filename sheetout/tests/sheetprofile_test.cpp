// The programs' profiles as tables, and a profile of no program driving the whole output:
// nothing in the library is keyed to a program.

#include <gtest/gtest.h>

#include <array>

#include <QRadioButton>

#include "canvas.h"
#include "casename.h"
#include "paperdialog.h"
#include "programprofiles.h"
#include "scriptedplatform.h"
#include "sheetout.h"

using namespace picturecraft;
using namespace picturecraft::sheetout;

namespace {

constexpr double kTwipTolerance = 0.01;

// paperSize indices whose codes each row lists, in this order.
constexpr std::array<std::int16_t, 6> kSizeIndices = {-1, 0, 1, 2, 3, 4};

struct ProfileRow {
    std::string name;
    SheetProfile (*profile)();
    Variant variant;
    QString programName;
    std::array<std::optional<int>, kSizeIndices.size()> codes;
    PaperSettings startingPaper;
    // A 4 : 3 picture on A4 landscape (16838 x 11906 twips).
    QRectF placeOnA4Landscape;
    bool busyWhilePrinting;
    bool asksBeforeReplacing;  // askOverwrite, and Cancel reported as such
    QString saveFailedLead;
};

// 90 % of 16838 wide at the corner, three quarters of that high.
const QRectF kAcrossA4 = QRectF(0.05, 0.05, 15154.2, 11365.65);
// Fitted to 90 % of the height and centred.
const QRectF kFittedInA4 = QRectF(1275.4, 595.3, 14287.2, 10715.4);

const ProfileRow kProfiles[] = {
    {"whirlfold",
     whirlfoldProfile,
     Variant::Whirlfold,
     "Whirlfold",
     {std::nullopt, 9, 13, 12, 8, std::nullopt},
     {2, 0},
     kAcrossA4,
     false,
     true,
     QStringLiteral("ほぞんできませんでした：")},
    {"cubefold",
     cubefoldProfile,
     Variant::Cubefold,
     "Cubefold",
     {13, 9, 13, 13, 13, 13},
     {0, 0},
     kAcrossA4,
     false,
     true,
     QStringLiteral("保存できませんでした：")},
    {"twinlens",
     twinlensProfile,
     Variant::Twinlens,
     "Twinlens",
     {13, 9, 13, 13, 13, 13},
     {0, 0},
     kFittedInA4,
     true,
     false,
     QStringLiteral("保存できませんでした：")},
};

class ProgramProfileTest : public testing::TestWithParam<ProfileRow> {
  protected:
    SheetProfile profile() const { return GetParam().profile(); }
};

void expectNear(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), kTwipTolerance);
    EXPECT_NEAR(actual.top(), expected.top(), kTwipTolerance);
    EXPECT_NEAR(actual.width(), expected.width(), kTwipTolerance);
    EXPECT_NEAR(actual.height(), expected.height(), kTwipTolerance);
}

}  // namespace

TEST_P(ProgramProfileTest, SendsTheTablesPaperCodeForEverySizeIndex) {
    for (std::size_t i = 0; i < kSizeIndices.size(); ++i) {
        SCOPED_TRACE(kSizeIndices[i]);
        EXPECT_EQ(paperCodeFor(profile(), kSizeIndices[i]), GetParam().codes[i]);
    }
}

TEST_P(ProgramProfileTest, StartsOnItsPaperAndPlacesThePictureByItsRule) {
    EXPECT_EQ(profile().programName, GetParam().programName);
    EXPECT_EQ(profile().startingPaper.paperSize, GetParam().startingPaper.paperSize);
    EXPECT_EQ(profile().startingPaper.paperOrientation, GetParam().startingPaper.paperOrientation);
    expectNear(placeOnPage(profile().placement, 16838, 11906, 9600, 7200),
               GetParam().placeOnA4Landscape);
    EXPECT_EQ(profile().busyWhilePrinting, GetParam().busyWhilePrinting);
}

TEST_P(ProgramProfileTest, SetsUpTheSaveDialogAndSpeaksInItsVoice) {
    const FileDialogSetup& save = profile().saveDialog;
    EXPECT_EQ(save.filter, "(*.bmp)|*.bmp");
    EXPECT_EQ(save.filterIndex, 0);
    EXPECT_EQ(save.fileName, "");
    EXPECT_EQ(save.askOverwrite, GetParam().asksBeforeReplacing);
    EXPECT_EQ(save.cancelIsFailure, GetParam().asksBeforeReplacing);
    EXPECT_EQ(saveFailedText(profile(), "/tmp/a.bmp"), GetParam().saveFailedLead + "/tmp/a.bmp");
}

TEST_P(ProgramProfileTest, TheVariantAdapterHandsOutTheSameProfile) {
    const SheetProfile adapted = profileFor(GetParam().variant);
    EXPECT_EQ(adapted.programName, profile().programName);
    EXPECT_EQ(adapted.offeredSizes, profile().offeredSizes);
    EXPECT_EQ(adapted.codeBeyondOffered, profile().codeBeyondOffered);
    EXPECT_EQ(adapted.placement, profile().placement);
    EXPECT_EQ(adapted.busyWhilePrinting, profile().busyWhilePrinting);
    EXPECT_EQ(adapted.saveDialog.askOverwrite, profile().saveDialog.askOverwrite);
    EXPECT_EQ(adapted.voice.damaged, profile().voice.damaged);
}

INSTANTIATE_TEST_SUITE_P(Sheetout, ProgramProfileTest, testing::ValuesIn(kProfiles), ByCaseName());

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
