// Whirlfold's sheet profile: the paper codes it sends, the paper it starts on, where the
// picture goes, the save dialog and the voice of its messages.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "sheetout.h"
#include "whirlfoldsheetprofile.h"

namespace picturecraft::whirlfold {
namespace {

using sheetout::PagePlacement;

TEST(WhirlfoldSheetProfile, SendsItsPaperCodeForEverySizeIndex) {
    const std::array<std::pair<std::int16_t, std::optional<int>>, 6> codes = {
        {{-1, std::nullopt}, {0, 9}, {1, 13}, {2, 12}, {3, 8}, {4, std::nullopt}}};
    for (const auto& [sizeIndex, code] : codes) {
        SCOPED_TRACE(sizeIndex);
        EXPECT_EQ(sheetout::paperCodeFor(sheetProfile(), sizeIndex), code);
    }
}

TEST(WhirlfoldSheetProfile, OffersFourSizesStartingAtB4AndPrintsTheSheetAcrossThePage) {
    const sheetout::SheetProfile profile = sheetProfile();
    EXPECT_EQ(profile.programName, "Whirlfold");
    EXPECT_EQ(profile.offeredSizes, 4);
    EXPECT_EQ(profile.startingPaper.paperSize, 2);
    EXPECT_EQ(profile.startingPaper.paperOrientation, 0);
    EXPECT_EQ(profile.placement, PagePlacement::AcrossTheWidth);
    EXPECT_EQ(profile.busyWhilePrinting, false);
}

TEST(WhirlfoldSheetProfile, AsksBeforeReplacingAFile) {
    const FileDialogSetup save = sheetProfile().saveDialog;
    EXPECT_EQ(save.filter, "(*.bmp)|*.bmp");
    EXPECT_EQ(save.filterIndex, 0);
    EXPECT_EQ(save.fileName, "");
    EXPECT_EQ(save.askOverwrite, true);
    EXPECT_EQ(save.cancelIsFailure, true);
}

TEST(WhirlfoldSheetProfile, SpeaksInHiragana) {
    const sheetout::SheetProfile profile = sheetProfile();
    const std::pair<PictureProblem, QString> leads[] = {
        {PictureProblem::CannotOpen, QStringLiteral("ファイルをひらけませんでした：")},
        {PictureProblem::NotAPicture, QStringLiteral("絵のファイルではありません：")},
        {PictureProblem::Damaged, QStringLiteral("ファイルがこわれています：")},
        {PictureProblem::TooLarge, QStringLiteral("絵が大きすぎてひらけません：")},
    };
    for (const auto& [problem, lead] : leads)
        EXPECT_EQ(sheetout::openFailedText(profile, problem, "/tmp/絵/cat.jpg"), lead + "cat.jpg");
    EXPECT_EQ(sheetout::saveFailedText(profile, "/tmp/a.bmp"),
              QStringLiteral("ほぞんできませんでした：/tmp/a.bmp"));
}

}  // namespace
}  // namespace picturecraft::whirlfold
