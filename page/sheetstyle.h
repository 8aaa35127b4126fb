#pragma once

// How a sheet's marks look on every device: the dash pattern of each kind of line, and the
// names of a cutting machine's layers in each program's voice. The painter, the PDF writer and
// the SVG writer all read these, so a fold looks the same on paper, on screen and in a file.

#include <vector>

#include <QString>

#include "page/paper.h"
#include "page/sheetdrawing.h"

namespace picturecraft::page {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kTwipsPerMillimetre = kTwipsPerInch / kMillimetresPerInch;
// The width of every line of a sharp sheet.
inline constexpr double kSharpLineTwips = 0.25 * kTwipsPerMillimetre;

// The text face of the words on the sheet: the Japanese font the programs install. Every device
// sets them through cairo (its fonts are fontconfig's, with no GUI application needed).
inline constexpr const char* kTextFamily = "IPAGothic";

// The dash pattern of a kind of line in line widths, dash and gap alternating from a dash;
// empty for a solid line. Dashes end flat, so a dash of one width is a square dot.
//   Cut       solid
//   Mountain  dash-dot: 12 on, 4 off, 1 on, 4 off
//   Valley    dashed:   12 on, 6 off
//   BothWays  dotted:   1 on, 4 off
std::vector<double> dashPattern(LineKind kind);

// The layers of a cutting machine's SVG, top to bottom of the file.
struct LayerLabels {
    QString picture;   // the printed picture: photographs, paper, glue areas, words
    QString cut;       // LineKind::Cut
    QString mountain;  // LineKind::Mountain
    QString valley;    // LineKind::Valley
    QString bothWays;  // LineKind::BothWays

    const QString& of(LineKind kind) const;
};

// In Whirlfold's hiragana ("え", "きりとりせん", ...) or with kanji for the others.
LayerLabels layerLabelsOf(Program program);

}  // namespace picturecraft::page
