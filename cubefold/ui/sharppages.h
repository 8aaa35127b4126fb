#pragma once

// The sheet window's sharp print and documents take their pages from here: the main picture's
// original and the canvases' sizes at the moment of asking.

#include "cubefold/core/mainpicture.h"
#include "cubefold/core/outsidecorner.h"
#include "cubefold/core/sheetlayout.h"
#include "page/sharppage.h"

namespace picturecraft::cubefold {

// Page 1 the sheet of `corner`.
page::SharpPages sharpPagesNow(const MainPicture& mainPicture, const SheetCanvases& canvases,
                               CornerKind corner = CornerKind::Inside);

// The outside corner's screen sheet (outsideScreenSheet) drawn over the sheet canvas.
void drawOutsideScreenSheet(const MainPicture& mainPicture, SheetCanvases& canvases);

}  // namespace picturecraft::cubefold
