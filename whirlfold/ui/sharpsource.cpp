/*
 * Builds a SharpSheet from the slots and sheet canvases at the time of the call and converts it
 * into pages, recomputed on each call.
 */
#include "whirlfold/ui/sharpsource.h"

#include "whirlfold/core/sharpsheet.h"

namespace picturecraft::whirlfold {

page::SharpPages sharpSheetNow(const PictureSlots& pictureSlots, const SheetCanvases& canvases) {
    const SharpSheet sheet = sharpSheetOf(pictureSlots, canvases);
    return sharpPagesOf(sheet);
}

}  // namespace picturecraft::whirlfold
