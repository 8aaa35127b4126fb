#include "sheetjob.h"

#include "conversion.h"

namespace picturecraft::cubefold {

QImage MakeSheet(const QImage& picture, FitMode fit, const Placement& placement) {
    Canvas mainCanvas = makeMainCanvas();
    drawPlacedMainPicture(picture, mainCanvas, fit, placement);
    SheetCanvases sheet;
    Conversion().run(mainCanvas, sheet);
    return sheet.sheet.picture();
}

}  // namespace picturecraft::cubefold
