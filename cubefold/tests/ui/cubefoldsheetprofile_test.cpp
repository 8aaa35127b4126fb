// Cubefold's sheet profile: A4 and JIS B5 from A4, the sheet across the page, asking before
// replacing a file, messages in kanji.

#include <gtest/gtest.h>

#include "cubefoldsheetprofile.h"
#include "sheetout/tests/profilecheck.h"

namespace picturecraft::cubefold {
namespace {

using sheetout::PagePlacement;

TEST(CubefoldSheetProfile, TwoSizesFromA4AcrossThePageInKanji) {
    sheetout::testing::expectProfile(sheetProfile(),
                                     {.programName = QStringLiteral("Cubefold"),
                                      .offeredSizes = 2,
                                      .codes = {13, 9, 13, 13, 13, 13},
                                      .startingPaper = {0, 0},
                                      .placement = PagePlacement::AcrossTheWidth,
                                      .busyWhilePrinting = false,
                                      .asksBeforeReplacing = true,
                                      .voice = {QStringLiteral("ファイルを開けませんでした："),
                                                QStringLiteral("絵のファイルではありません："),
                                                QStringLiteral("ファイルが壊れています："),
                                                QStringLiteral("絵が大きすぎて開けません："),
                                                QStringLiteral("保存できませんでした：")}});
}

}  // namespace
}  // namespace picturecraft::cubefold
