// Cubefold's sheet profile: the paper codes it sends, the paper it starts on, where the
// picture goes, the save dialog and the voice of its messages.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "cubefoldsheetprofile.h"
#include "sheetout.h"

namespace picturecraft::cubefold {
namespace {

using sheetout::PagePlacement;

TEST(CubefoldSheetProfile, SendsItsPaperCodeForEverySizeIndex) {
    const std::array<std::pair<std::int16_t, std::optional<int>>, 6> codes = {
        {{-1, 13}, {0, 9}, {1, 13}, {2, 13}, {3, 13}, {4, 13}}};
    for (const auto& [sizeIndex, code] : codes) {
        SCOPED_TRACE(sizeIndex);
        EXPECT_EQ(sheetout::paperCodeFor(sheetProfile(), sizeIndex), code);
    }
}

TEST(CubefoldSheetProfile, OffersTwoSizesStartingAtA4AndPrintsTheSheetAcrossThePage) {
    const sheetout::SheetProfile profile = sheetProfile();
    EXPECT_EQ(profile.programName, "Cubefold");
    EXPECT_EQ(profile.offeredSizes, 2);
    EXPECT_EQ(profile.startingPaper.paperSize, 0);
    EXPECT_EQ(profile.startingPaper.paperOrientation, 0);
    EXPECT_EQ(profile.placement, PagePlacement::AcrossTheWidth);
    EXPECT_EQ(profile.busyWhilePrinting, false);
}

TEST(CubefoldSheetProfile, AsksBeforeReplacingAFile) {
    const FileDialogSetup save = sheetProfile().saveDialog;
    EXPECT_EQ(save.filter, "(*.bmp)|*.bmp");
    EXPECT_EQ(save.filterIndex, 0);
    EXPECT_EQ(save.fileName, "");
    EXPECT_EQ(save.askOverwrite, true);
    EXPECT_EQ(save.cancelIsFailure, true);
}

TEST(CubefoldSheetProfile, SpeaksInKanji) {
    const sheetout::SheetProfile profile = sheetProfile();
    const std::pair<PictureProblem, QString> leads[] = {
        {PictureProblem::CannotOpen, QStringLiteral("ファイルを開けませんでした：")},
        {PictureProblem::NotAPicture, QStringLiteral("絵のファイルではありません：")},
        {PictureProblem::Damaged, QStringLiteral("ファイルが壊れています：")},
        {PictureProblem::TooLarge, QStringLiteral("絵が大きすぎて開けません：")},
    };
    for (const auto& [problem, lead] : leads)
        EXPECT_EQ(sheetout::openFailedText(profile, problem, "/tmp/絵/cat.jpg"), lead + "cat.jpg");
    EXPECT_EQ(sheetout::saveFailedText(profile, "/tmp/a.bmp"),
              QStringLiteral("保存できませんでした：/tmp/a.bmp"));
}

}  // namespace
}  // namespace picturecraft::cubefold
