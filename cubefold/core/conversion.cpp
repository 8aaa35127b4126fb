/*
 * Maps mainCanvas into the left, right and bottom face canvases, then composes the sheet, which
 * reads all three faces.
 */
#include "cubefold/core/conversion.h"

#include "cubefold/core/composesheet.h"

namespace picturecraft::cubefold {

void Conversion::run(const Canvas& mainCanvas, SheetCanvases& sheet) {
    mapper_.MapLeftFace(mainCanvas, sheet.faces[0]);
    mapper_.MapRightFace(mainCanvas, sheet.faces[1]);
    mapper_.MapBottomFace(mainCanvas, sheet.faces[2]);
    ComposeSheet(sheet.faces, sheet.sheet);
}

}  // namespace picturecraft::cubefold
