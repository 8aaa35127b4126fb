#pragma once

// The sheet window's sharp print and documents take their pages from here: the slots' original
// pictures and the sheet canvases' sizes at the moment of asking.

#include "page/sharppage.h"
#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/sheetcanvases.h"

namespace picturecraft::whirlfold {

// Page 1 the sheet.
page::SharpPages sharpPagesNow(const PictureSlots& pictureSlots, const SheetCanvases& canvases);

}  // namespace picturecraft::whirlfold
