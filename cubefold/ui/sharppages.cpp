#include "cubefold/ui/sharppages.h"

#include "cubefold/core/sharpsheet.h"

namespace picturecraft::cubefold {

page::SharpPages sharpPagesNow(const MainPicture& mainPicture, const SheetCanvases& canvases) {
    const SheetOriginals sheet = sheetOriginalsOf(mainPicture, canvases);
    return sharpPagesOf(sheet);
}

}  // namespace picturecraft::cubefold
