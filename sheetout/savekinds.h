#pragma once

// The kinds of file a program's save dialog offers, and which one a person asked for.
//
// One save dialog lists every kind the program writes, one filter entry each. The kind saved
// follows the name when it ends in one of the listed extensions (a typed extension wins over
// the chosen entry); any other name takes the chosen entry's kind and its extension appended:
//
//   entry chosen   name typed        saved as
//   (*.pdf)        sheet             PDF   sheet.pdf
//   (*.pdf)        sheet.png         PNG   sheet.png
//   (*.bmp)        sheet.v2          bitmap sheet.v2.bmp

#include <vector>

#include <QString>
#include <QStringList>

namespace picturecraft::sheetout {

enum class SaveKind {
    Bitmap,  // the screen's raster, 24-bit, as the programs have always saved it
    Png,
    Jpeg,
    Pdf,
    Svg,
};

// One entry of the save dialog.
struct SaveKindEntry {
    SaveKind kind = SaveKind::Bitmap;
    QString description;     // as the dialog lists it, its patterns included: "(*.bmp)"
    QStringList extensions;  // lower case, without the dot; the first is given to a bare name
};

// The bitmap's entry as the dialog has always listed it: "(*.bmp)".
SaveKindEntry bitmapSaveKind();

// The entries of a sheet program (Whirlfold, Cubefold): the bitmap, then the sharp sheet as a
// PNG, the pages as a PDF, the sheet as an SVG.
std::vector<SaveKindEntry> sheetSaveKinds();

// The dialog's filter, "description|*.a;*.b" per entry, joined by '|' (FileDialogSetup).
QString saveFilterOf(const std::vector<SaveKindEntry>& kinds);

// What a save dialog's answer asks for: the kind and the name to write under.
struct SaveTarget {
    SaveKind kind = SaveKind::Bitmap;
    QString path;
};

// The target of `typedPath` chosen with the entry `filterIndex` of `kinds` (not empty; an index
// out of range counts as the first entry). The extension is looked for in the file's name
// alone, in any case; a name ending in "." takes the extension without another dot.
SaveTarget saveTargetOf(const std::vector<SaveKindEntry>& kinds, int filterIndex,
                        const QString& typedPath);

}  // namespace picturecraft::sheetout
