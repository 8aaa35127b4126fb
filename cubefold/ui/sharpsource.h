#pragma once

// The sheet window's sharp print and PDF take their drawing from here: the main picture's
// original and the canvases' sizes at the moment of asking.

#include "cubefold/core/mainpicture.h"
#include "cubefold/core/sheetlayout.h"
#include "page/sharppage.h"

namespace picturecraft::cubefold {

sheetout::SharpSheet sharpSheetNow(const MainPicture& mainPicture, const SheetCanvases& canvases);

}  // namespace picturecraft::cubefold
