#pragma once

// SheetProfile: everything that sets one program's way of handing out its result apart from
// another's, as plain data. sheetout reads only the profile; the papers in it are rows of the
// paper table (paper.h), which alone says which program offers which paper.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "page/paper.h"
#include "page/placement.h"
#include "page/sheetstyle.h"
#include "platform/platform.h"
#include "sheetout/savekinds.h"

namespace picturecraft::sheetout {

// The paper chosen in the paper dialog. One per program, never stored.
struct PaperSettings {
    // The index of the chosen size option: a position in the profile's papers.
    std::int16_t paperSize = 0;
    page::PaperOrientation paperOrientation = page::PaperOrientation::Landscape;
};

// A program's file messages, each a lead put before a file's name ("...：cat.jpg").
struct MessageVoice {
    QString cannotOpen;  // also for any problem without a lead of its own
    QString notAPicture;
    QString damaged;
    QString tooLarge;
    QString saveFailed;
    // Asked (OK / Cancel) before replacing a file whose name the save gave its extension, where
    // the profile asks before replacing; the dialog itself asks about the name as typed.
    QString replaceQuestion;
    QString unsupportedTiff;  // a TIFF of a kind not read
};

// The file messages in kanji, as Cubefold and Twinlens speak.
inline MessageVoice kanjiMessageVoice() {
    return {QStringLiteral("ファイルを開けませんでした："),
            QStringLiteral("絵のファイルではありません："),
            QStringLiteral("ファイルが壊れています："),
            QStringLiteral("絵が大きすぎて開けません："),
            QStringLiteral("保存できませんでした："),
            QStringLiteral("同じ名前のファイルがあります。置き換えますか："),
            QStringLiteral("この種類のTIFFファイルは読めません：")};
}

enum class PrintedLayout { SavedSheet, PlacedPicture };

struct SheetProfile {
    // The paper dialog's caption and the title of every message.
    QString programName;

    // The papers the paper dialog offers, in its order (papersOfferedBy the program). One or
    // two fit the compact dialog (347 x 267 px); more take the tall one (370 x 303 px).
    std::vector<page::Paper> papers;
    // The paper sent for a size index without an option (negative ones included); nullopt
    // sends none, so the printer keeps its paper.
    std::optional<page::Paper> paperBeyondOffered;
    PaperSettings startingPaper;

    page::PagePlacement placement = page::PagePlacement::AcrossTheWidth;
    // How the print lays its pages out: as the saved PDF of a sheet (centred at the printed
    // size, with the 5 cm scale bar: documentPage), or the picture where `placement` puts it,
    // as Twinlens's page PDF does (picturePagePdf).
    PrintedLayout printedLayout = PrintedLayout::SavedSheet;
    // The busy pointer from the printer dialog's answer to the end of the page.
    bool busyWhilePrinting = false;

    // The save dialog's filter index, file name and overwrite rule (askOverwrite,
    // cancelIsFailure). Saving adds the filter of saveKinds, the folder the program's save
    // dialogs start in and the owning window every time.
    FileDialogSetup saveDialog;
    // The kinds the save dialog offers, in its order.
    std::vector<SaveKindEntry> saveKinds = {bitmapSaveKind()};

    MessageVoice voice;

    // The layers of the sheet's SVG, in the program's voice (layerLabelsOf).
    page::LayerLabels layerLabels;
};

// What the save dialog does when the chosen name is taken.
enum class Replacing {
    AskFirst,  // ask before replacing the file; Cancel is reported as such (cancelIsFailure)
    Silently,  // replace without asking; Cancel comes back as an empty name
};

// The save dialog for a bitmap: the filter "(*.bmp)|*.bmp" (as saveKinds lists the bitmap
// alone), its first entry, no name offered.
FileDialogSetup bitmapSaveDialog(Replacing replacing);

}  // namespace picturecraft::sheetout
