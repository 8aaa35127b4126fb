#include "twinlens/ui/twinlenssheetprofile.h"

namespace picturecraft::twinlens {

// Its papers (A4 and JIS B5) starting at A4, the composite fitted and centred under the busy
// pointer, a file replaced without asking, the messages in kanji.
sheetout::SheetProfile sheetProfile() {
    sheetout::SheetProfile profile;
    profile.programName = QStringLiteral("Twinlens");
    profile.papers = sheetout::papersOfferedBy(sheetout::Program::Twinlens);
    // JIS B5 for any size index beyond the options.
    profile.paperBeyondOffered = sheetout::paperOfSize(QPageSize::JisB5);
    profile.startingPaper = {0, sheetout::PaperOrientation::Landscape};
    profile.placement = sheetout::PagePlacement::FittedAndCentred;
    profile.busyWhilePrinting = true;
    profile.saveDialog = sheetout::bitmapSaveDialog(sheetout::Replacing::Silently);
    profile.voice = {QStringLiteral("ファイルを開けませんでした："),
                     QStringLiteral("絵のファイルではありません："),
                     QStringLiteral("ファイルが壊れています："),
                     QStringLiteral("絵が大きすぎて開けません："),
                     QStringLiteral("保存できませんでした："),
                     QStringLiteral("この種類のTIFFファイルは読めません：")};
    return profile;
}

}  // namespace picturecraft::twinlens
