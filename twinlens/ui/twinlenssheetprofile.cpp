#include "twinlenssheetprofile.h"

namespace picturecraft::twinlens {

namespace {

// JIS B5 for any size index beyond A4 and B5.
constexpr int kJisB5Code = 13;

}  // namespace

// A4 and JIS B5 starting at A4, the composite fitted and centred under the busy pointer,
// a file replaced without asking, the messages in kanji.
sheetout::SheetProfile sheetProfile() {
    sheetout::SheetProfile profile;
    profile.programName = QStringLiteral("Twinlens");
    profile.offeredSizes = 2;
    profile.codeBeyondOffered = kJisB5Code;
    profile.startingPaper = {0, 0};
    profile.placement = sheetout::PagePlacement::FittedAndCentred;
    profile.busyWhilePrinting = true;
    profile.saveDialog = sheetout::bitmapSaveDialog(sheetout::Replacing::Silently);
    profile.voice = {
        QStringLiteral("ファイルを開けませんでした："),
        QStringLiteral("絵のファイルではありません："), QStringLiteral("ファイルが壊れています："),
        QStringLiteral("絵が大きすぎて開けません："), QStringLiteral("保存できませんでした：")};
    return profile;
}

}  // namespace picturecraft::twinlens
