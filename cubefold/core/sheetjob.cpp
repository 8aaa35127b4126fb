#include "cubefold/core/sheetjob.h"

#include "cubefold/core/conversion.h"

namespace picturecraft::cubefold {

QImage makeSheet(const QImage& picture, FitMode fit) {
    Canvas mainCanvas = makeMainCanvas();
    drawMainPicture(picture, mainCanvas, fit);
    SheetCanvases sheet;
    Conversion().run(mainCanvas, sheet);
    return sheet.sheet.picture();
}

}  // namespace picturecraft::cubefold
