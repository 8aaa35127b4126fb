/*
 * Builds the sharp sheet from the main picture and canvases as they are now and returns it as
 * pages.
 */
#include "cubefold/ui/sharpsource.h"

#include "cubefold/core/sharpsheet.h"

namespace picturecraft::cubefold {

page::SharpPages sharpSheetNow(const MainPicture& mainPicture, const SheetCanvases& canvases) {
    const SharpSheet sheet = sharpSheetOf(mainPicture, canvases);
    return sharpPagesOf(sheet);
}

}  // namespace picturecraft::cubefold
