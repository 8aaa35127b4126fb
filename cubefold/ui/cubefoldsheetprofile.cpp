#include "cubefold/ui/cubefoldsheetprofile.h"

namespace picturecraft::cubefold {

// Its papers (A4 and JIS B5) starting at A4, the sheet across the page, its messages in kanji.
sheetout::SheetProfile sheetProfile() {
    sheetout::SheetProfile profile;
    profile.programName = QStringLiteral("Cubefold");
    profile.papers = page::papersOfferedBy(page::Program::Cubefold);
    // JIS B5 for any size index beyond the options.
    profile.paperBeyondOffered = page::paperOfSize(QPageSize::JisB5);
    profile.startingPaper = {0, page::PaperOrientation::Landscape};
    profile.placement = page::PagePlacement::AcrossTheWidth;
    profile.busyWhilePrinting = false;
    profile.saveDialog = sheetout::bitmapSaveDialog(sheetout::Replacing::AskFirst);
    profile.saveKinds = sheetout::sheetSaveKinds();
    profile.layerLabels = page::layerLabelsOf(page::Program::Cubefold);
    profile.voice = sheetout::kanjiMessageVoice();
    return profile;
}

}  // namespace picturecraft::cubefold
