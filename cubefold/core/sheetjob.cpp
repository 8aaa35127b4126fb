/*
 * Runs the command line's job on fresh canvases: the picture is drawn once, converted once, and
 * the sheet canvas's raster is returned.
 */
#include "cubefold/core/sheetjob.h"

#include "cubefold/core/conversion.h"

namespace picturecraft::cubefold {

QImage makeSheet(const QImage& picture, FitMode fit, const Placement& placement) {
    Canvas mainCanvas = makeMainCanvas();
    drawPlacedMainPicture(picture, mainCanvas, fit, placement);
    SheetCanvases sheet;
    Conversion().run(mainCanvas, sheet);
    return sheet.sheet.picture();
}

}  // namespace picturecraft::cubefold
