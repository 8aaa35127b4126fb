// Twinlens's sheet profile: A4 and JIS B5 from A4, the composite fitted and centred under the busy
// pointer, a file replaced without asking, messages in kanji.

#include <gtest/gtest.h>

#include "sheetout/tests/profilecheck.h"
#include "twinlenssheetprofile.h"

namespace picturecraft::twinlens {
namespace {

using sheetout::PagePlacement;

TEST(TwinlensSheetProfile, TwoSizesFromA4CentredUnderTheBusyPointerReplacingWithoutAsking) {
    sheetout::testing::expectProfile(sheetProfile(),
                                     {.programName = QStringLiteral("Twinlens"),
                                      .offeredSizes = 2,
                                      .codes = {13, 9, 13, 13, 13, 13},
                                      .startingPaper = {0, 0},
                                      .placement = PagePlacement::FittedAndCentred,
                                      .busyWhilePrinting = true,
                                      .asksBeforeReplacing = false,
                                      .voice = {QStringLiteral("ファイルを開けませんでした："),
                                                QStringLiteral("絵のファイルではありません："),
                                                QStringLiteral("ファイルが壊れています："),
                                                QStringLiteral("絵が大きすぎて開けません："),
                                                QStringLiteral("保存できませんでした：")}});
}

}  // namespace
}  // namespace picturecraft::twinlens
