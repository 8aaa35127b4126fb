/*
 * Checks the page geometry and lookups that sheet printing rests on. The across-the-width
 * placement spans 90 % of the page width at a 0.05 twip offset, with its height set by the sheet's
 * ratio. The fitted placement fits inside that 90 % box and is centred on the page. The tests also
 * cover the Windows paper code each program sends for a size index, and the executable's folder
 * with a single trailing separator. Sizes are in twips, 16838 x 11906 being A4 landscape.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "sheetout/sheetout.h"
#include "sheetout/tests/sampleprofiles.h"
#include "testsupport/casename.h"

using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using namespace picturecraft::sheetout::samples;

// Values handed to the printer are single precision; 0.01 twip leaves room for that alone.
constexpr double kTwipTolerance = 0.01;

// The width is 16838 × 0.9 = 15154.2; a 200 x 100 sheet is 2:1, so it is 15154.2 × 100 / 200 =
// 7577.1 high.
TEST(SheetPlacement, TwoToOneSheetOnA4LandscapeSpansNinetyPercentAtTheCorner) {
    const QRectF target = sheetPlacement(16838, 200, 100);
    EXPECT_NEAR(target.left(), 0.05, 1e-6);
    EXPECT_NEAR(target.top(), 0.05, 1e-6);
    EXPECT_NEAR(target.width(), 15154.2, kTwipTolerance);
    EXPECT_NEAR(target.height(), 7577.1, kTwipTolerance);
}

TEST(SheetPlacement, HeightFollowsTheRatioAndMayRunOffThePage) {
    // A tall sheet on A4 landscape: 90 % of 16838 wide, three times that high, not clipped.
    const QRectF target = sheetPlacement(16838, 100, 300);
    EXPECT_NEAR(target.width(), 15154.2, kTwipTolerance);
    // 45462.6 is 3 × 15154.2, and the tolerance is doubled for this larger value.
    EXPECT_NEAR(target.height(), 45462.6, 0.02);
}

TEST(SheetPlacement, ValuesAreSinglePrecision) {
    const QRectF target = sheetPlacement(16838, 200, 100);
    EXPECT_EQ(target.left(), static_cast<double>(0.05f));
    // The expected width goes through float just as the result must, so a double result slightly
    // off the float value fails.
    EXPECT_EQ(target.width(), static_cast<double>(static_cast<float>(16838 * 0.9)));
}

TEST(FittedPlacement, A4LandscapeFitsAFourByThreeOutputToTheHeightAndCentresIt) {
    // The box is 15154.2 x 10715.4, a height/width of 0.707; the output's 0.75 is taller, so the
    // height is fitted: 10715.4 × 9600 / 7200 = 14287.2 wide, left (16838 − 14287.2) / 2 = 1275.4,
    // top (11906 − 10715.4) / 2 = 595.3.
    const FittedPlacement placement = fittedPlacement(16838, 11906, 9600, 7200);
    EXPECT_FALSE(placement.fittedToWidth);
    EXPECT_NEAR(placement.target.width(), 14287.2, kTwipTolerance);
    EXPECT_NEAR(placement.target.height(), 10715.4, kTwipTolerance);
    EXPECT_NEAR(placement.target.left(), 1275.4, kTwipTolerance);
    EXPECT_NEAR(placement.target.top(), 595.3, kTwipTolerance);
}

TEST(FittedPlacement, AWideOutputIsFittedToTheWidth) {
    // 3000 / 9600 = 0.3125 is below the box's 0.707, so the width fills the box; the margin (16838
    // − 15154.2) / 2 = 841.9 is the left, and the top centres the 4735.7 twip height.
    const FittedPlacement placement = fittedPlacement(16838, 11906, 9600, 3000);
    EXPECT_TRUE(placement.fittedToWidth);
    EXPECT_NEAR(placement.target.width(), 15154.2, kTwipTolerance);
    EXPECT_NEAR(placement.target.height(), 3000 * 15154.2 / 9600, kTwipTolerance);
    EXPECT_NEAR(placement.target.left(), 841.9, kTwipTolerance);
    EXPECT_NEAR(placement.target.top(), (11906 - 3000 * 15154.2 / 9600) / 2, kTwipTolerance);
}

TEST(FittedPlacement, EqualRatiosTakeTheWidthBranch) {
    // Box 14400 x 10800 and output 9600 x 7200: both exactly 0.75.
    const FittedPlacement placement = fittedPlacement(16000, 12000, 9600, 7200);
    // With the ratios equal the tie goes to the width, and the box is filled exactly: left (16000
    // − 14400) / 2 = 800, top (12000 − 10800) / 2 = 600.
    EXPECT_TRUE(placement.fittedToWidth);
    EXPECT_EQ(placement.target, QRectF(800, 600, 14400, 10800));
}

TEST(FittedPlacement, EqualRatiosOnTheA4LandscapePageTakeTheWidthBranch) {
    // An output measured exactly like the box has the box's ratio to the last bit.
    const double boxW = 16838 * 0.9;
    const double boxH = 11906 * 0.9;
    // The output is the box itself, so this pins the tie to the width branch on the real page size
    // too.
    const FittedPlacement placement = fittedPlacement(16838, 11906, boxW, boxH);
    EXPECT_TRUE(placement.fittedToWidth);
    EXPECT_NEAR(placement.target.width(), 15154.2, kTwipTolerance);
    EXPECT_NEAR(placement.target.height(), 10715.4, kTwipTolerance);
}

// One row holds a sample profile, the size index asked about and the Windows paper code expected,
// with nullopt where no paper is found.
struct PaperCodeCase {
    const char* name;
    Sample sample;
    std::int16_t paperSize;
    std::optional<int> code;
};

class PaperCodeTest : public testing::TestWithParam<PaperCodeCase> {};

TEST_P(PaperCodeTest, SizeIndexBecomesTheWindowsPaperCode) {
    const std::optional<Paper> paper =
        paperFor(sampleProfile(GetParam().sample), GetParam().paperSize);
    // Only the code is compared; a missing paper becomes nullopt so that both sides are
    // optional<int>.
    EXPECT_EQ(paper ? std::optional<int>(paper->code) : std::nullopt, GetParam().code);
}

// Whirlfold's five indices give A4, B5, B4, A3 and Letter (9, 13, 12, 8, 1), and any index outside
// them finds no paper. Cubefold and Twinlens offer three papers, and any index outside those, −1
// included, falls to B5 (13).
INSTANTIATE_TEST_SUITE_P(
    Sheetout, PaperCodeTest,
    testing::Values(
        PaperCodeCase{"whirlfold_a4_sends_9", Sample::Whirlfold, 0, 9},
        PaperCodeCase{"whirlfold_b5_sends_13", Sample::Whirlfold, 1, 13},
        PaperCodeCase{"whirlfold_b4_sends_12", Sample::Whirlfold, 2, 12},
        PaperCodeCase{"whirlfold_a3_sends_8", Sample::Whirlfold, 3, 8},
        PaperCodeCase{"whirlfold_letter_sends_1", Sample::Whirlfold, 4, 1},
        PaperCodeCase{"whirlfold_unknown_sends_nothing", Sample::Whirlfold, 5, std::nullopt},
        PaperCodeCase{"whirlfold_negative_sends_nothing", Sample::Whirlfold, -1, std::nullopt},
        PaperCodeCase{"cubefold_a4_sends_9", Sample::Cubefold, 0, 9},
        PaperCodeCase{"cubefold_b5_sends_13", Sample::Cubefold, 1, 13},
        PaperCodeCase{"cubefold_letter_sends_1", Sample::Cubefold, 2, 1},
        PaperCodeCase{"cubefold_a3_index_sends_13", Sample::Cubefold, 3, 13},
        PaperCodeCase{"cubefold_negative_sends_13", Sample::Cubefold, -1, 13},
        PaperCodeCase{"twinlens_a4_sends_9", Sample::Twinlens, 0, 9},
        PaperCodeCase{"twinlens_a3_index_sends_13", Sample::Twinlens, 3, 13}),
    picturecraft::ByCaseName());

TEST(ProgramFolder, IsTheExecutablesFolderWithASeparator) {
    const QString folder = ProgramFolder();
    // The result is compared with the platform's own application folder, so the test holds
    // wherever it runs.
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + "/");
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_FALSE(folder.endsWith("//"));
}

TEST(ProgramFolder, SeparatorIsAppendedOnlyWhenMissing) {
    // The separator is appended only where the last character is not one already, so the root "/"
    // stays "/" rather than becoming "//".
    EXPECT_EQ(folderWithSeparator("/opt/tools"), "/opt/tools/");
    EXPECT_EQ(folderWithSeparator("/opt/tools/"), "/opt/tools/");
    EXPECT_EQ(folderWithSeparator("/"), "/");
}
