#include "twinlens/ui/twinlenssheetprofile.h"

namespace picturecraft::twinlens {

// Its papers (A4 and JIS B5) starting at A4, the composite fitted and centred under the busy
// pointer, a file replaced without asking, the messages in kanji.
sheetout::SheetProfile sheetProfile() {
    sheetout::SheetProfile profile;
    profile.programName = QStringLiteral("Twinlens");
    profile.papers = page::papersOfferedBy(page::Program::Twinlens);
    // JIS B5 for any size index beyond the options.
    profile.paperBeyondOffered = page::paperOfSize(QPageSize::JisB5);
    profile.startingPaper = {0, page::PaperOrientation::Landscape};
    profile.placement = page::PagePlacement::FittedAndCentred;
    profile.printedLayout = sheetout::PrintedLayout::PlacedPicture;
    profile.busyWhilePrinting = true;
    profile.saveDialog = sheetout::bitmapSaveDialog(sheetout::Replacing::Silently);
    // The screen's composite as the program has always saved it, then the anaglyph at full
    // resolution.
    profile.saveKinds = {{sheetout::SaveKind::Bitmap,
                          QStringLiteral("画面の大きさの絵 (*.bmp)"),
                          {QStringLiteral("bmp")}},
                         {sheetout::SaveKind::Png,
                          QStringLiteral("大きいままの絵 (*.png)"),
                          {QStringLiteral("png")}},
                         {sheetout::SaveKind::Jpeg,
                          QStringLiteral("大きいままの絵 (*.jpg)"),
                          {QStringLiteral("jpg"), QStringLiteral("jpeg")}}};
    profile.voice = sheetout::kanjiMessageVoice();
    return profile;
}

}  // namespace picturecraft::twinlens
