#pragma once

// The sheet window's sharp print and documents take their pages from here: the main picture's
// original and the canvases' sizes at the moment of asking.

#include "cubefold/core/mainpicture.h"
#include "cubefold/core/sheetlayout.h"
#include "page/sharppage.h"

namespace picturecraft::cubefold {

// Page 1 the sheet.
page::SharpPages sharpPagesNow(const MainPicture& mainPicture, const SheetCanvases& canvases);

}  // namespace picturecraft::cubefold
