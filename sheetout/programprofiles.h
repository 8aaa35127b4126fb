#pragma once

// The three programs' sheet profiles, and the adapters that still take a Variant.
//
// The programs switch over to building their SheetOutput from their own profile; each profile
// then moves into its program, and Variant with every adapter below goes with this file.

#include <cstdint>
#include <optional>

#include <QString>

#include "picturefile.h"
#include "sheetprofile.h"

namespace picturecraft::sheetout {

// Whirlfold: four sizes starting at B4, the sheet across the page, its messages in hiragana.
SheetProfile whirlfoldProfile();
// Cubefold: two sizes starting at A4, the sheet across the page, its messages in kanji.
SheetProfile cubefoldProfile();
// Twinlens: two sizes starting at A4, the picture fitted and centred under the busy pointer,
// replacing a file without asking.
SheetProfile twinlensProfile();

// --- Adapters, until the programs pass their profile --------------------------------------

enum class Variant { Whirlfold, Cubefold, Twinlens };

SheetProfile profileFor(Variant variant);

QString programName(Variant variant);
QString openFailedText(Variant variant, PictureProblem problem, const QString& path);
PaperSettings startingPaperSettings(Variant variant);
std::optional<int> paperCodeFor(Variant variant, std::int16_t paperSize);

}  // namespace picturecraft::sheetout
