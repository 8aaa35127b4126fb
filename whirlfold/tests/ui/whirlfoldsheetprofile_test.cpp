// Whirlfold's sheet profile: four sizes from JIS B4, the sheet across the page, asking before
// replacing a file, messages in hiragana.

#include <gtest/gtest.h>

#include "sheetout/tests/profilecheck.h"
#include "whirlfoldsheetprofile.h"

namespace picturecraft::whirlfold {
namespace {

using sheetout::PagePlacement;

// The voice strings are the message prefixes put before a file name, e.g. the first one in front
// of the missing file's name in the failed-open messages. The remaining fields are compared as
// given.
TEST(WhirlfoldSheetProfile, FourSizesFromB4AcrossThePageInHiragana) {
    sheetout::testing::expectProfile(sheetProfile(),
                                     {.programName = QStringLiteral("Whirlfold"),
                                      .offeredSizes = 4,
                                      .codes = {std::nullopt, 9, 13, 12, 8, std::nullopt},
                                      .startingPaper = {2, 0},
                                      .placement = PagePlacement::AcrossTheWidth,
                                      .busyWhilePrinting = false,
                                      .asksBeforeReplacing = true,
                                      .voice = {QStringLiteral("ファイルをひらけませんでした："),
                                                QStringLiteral("絵のファイルではありません："),
                                                QStringLiteral("ファイルがこわれています："),
                                                QStringLiteral("絵が大きすぎてひらけません："),
                                                QStringLiteral("ほぞんできませんでした：")}});
}

}  // namespace
}  // namespace picturecraft::whirlfold
