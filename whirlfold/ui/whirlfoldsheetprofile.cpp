#include "whirlfold/ui/whirlfoldsheetprofile.h"

namespace picturecraft::whirlfold {

// Its four papers starting at JIS B4, the sheet across the page, its messages in plain hiragana
// for children.
sheetout::SheetProfile sheetProfile() {
    sheetout::SheetProfile profile;
    profile.programName = QStringLiteral("Whirlfold");
    profile.papers = page::papersOfferedBy(page::Program::Whirlfold);
    profile.paperBeyondOffered = std::nullopt;
    profile.startingPaper = {2, page::PaperOrientation::Landscape};  // JIS B4
    profile.placement = page::PagePlacement::AcrossTheWidth;
    profile.busyWhilePrinting = false;
    profile.saveDialog = sheetout::bitmapSaveDialog(sheetout::Replacing::AskFirst);
    profile.saveKinds = sheetout::sheetSaveKinds();
    profile.layerLabels = page::layerLabelsOf(page::Program::Whirlfold);
    profile.voice = {QStringLiteral("ファイルをひらけませんでした："),
                     QStringLiteral("絵のファイルではありません："),
                     QStringLiteral("ファイルがこわれています："),
                     QStringLiteral("絵が大きすぎてひらけません："),
                     QStringLiteral("ほぞんできませんでした："),
                     QStringLiteral("おなじ名前のファイルがあります。おきかえますか："),
                     QStringLiteral("このしゅるいのTIFFファイルはよめません：")};
    return profile;
}

}  // namespace picturecraft::whirlfold
