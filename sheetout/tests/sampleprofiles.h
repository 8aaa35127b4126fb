#pragma once

// Sample profiles for sheetout's tests. Each copies the data of the program it is named after,
// so that a row here reads as the behaviour that program gets from the library; the programs'
// own tests check that their profiles hold these values. The library reads only the profile.

#include <string>

#include "sheetout/sheetout.h"

namespace picturecraft::sheetout::samples {

enum class Sample { Whirlfold, Cubefold, Twinlens };

// Its five papers starting at JIS B4, none beyond them, the sheet across the page, hiragana.
inline SheetProfile whirlfoldSample() {
    SheetProfile profile;
    profile.programName = QStringLiteral("Whirlfold");
    profile.papers = page::papersOfferedBy(page::Program::Whirlfold);
    profile.startingPaper = {2, page::PaperOrientation::Landscape};
    profile.placement = page::PagePlacement::AcrossTheWidth;
    profile.saveDialog = bitmapSaveDialog(Replacing::AskFirst);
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

// Its three papers starting at A4, JIS B5 beyond them, the sheet across the page, kanji.
inline SheetProfile cubefoldSample() {
    SheetProfile profile;
    profile.programName = QStringLiteral("Cubefold");
    profile.papers = page::papersOfferedBy(page::Program::Cubefold);
    profile.paperBeyondOffered = page::paperOfSize(QPageSize::JisB5);
    profile.placement = page::PagePlacement::AcrossTheWidth;
    profile.saveDialog = bitmapSaveDialog(Replacing::AskFirst);
    profile.layerLabels = page::layerLabelsOf(page::Program::Cubefold);
    profile.voice = kanjiMessageVoice();
    return profile;
}

// As cubefoldSample, but fitted and centred under the busy pointer, replacing without asking.
inline SheetProfile twinlensSample() {
    SheetProfile profile = cubefoldSample();
    profile.programName = QStringLiteral("Twinlens");
    profile.papers = page::papersOfferedBy(page::Program::Twinlens);
    profile.placement = page::PagePlacement::FittedAndCentred;
    profile.printedLayout = PrintedLayout::PlacedPicture;
    profile.busyWhilePrinting = true;
    profile.saveDialog = bitmapSaveDialog(Replacing::Silently);
    return profile;
}

inline SheetProfile sampleProfile(Sample sample) {
    switch (sample) {
        case Sample::Whirlfold:
            return whirlfoldSample();
        case Sample::Cubefold:
            return cubefoldSample();
        case Sample::Twinlens:
            return twinlensSample();
    }
    return {};
}

// Names a row of samples by the program the sample copies.
struct BySampleName {
    std::string operator()(const ::testing::TestParamInfo<Sample>& row) const {
        return sampleProfile(row.param).programName.toStdString();
    }
};

}  // namespace picturecraft::sheetout::samples
