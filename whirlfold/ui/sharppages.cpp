/*
 * Gathers the slots' original pictures and the canvases' current sizes into a SheetOriginals and
 * turns it into pages, afresh on every call.
 */
#include "whirlfold/ui/sharppages.h"

#include "whirlfold/core/sharpsheet.h"

namespace picturecraft::whirlfold {

page::SharpPages sharpPagesNow(const PictureSlots& pictureSlots, const SheetCanvases& canvases) {
    const SheetOriginals sheet = sheetOriginalsOf(pictureSlots, canvases);
    return sharpPagesOf(sheet);
}

}  // namespace picturecraft::whirlfold
