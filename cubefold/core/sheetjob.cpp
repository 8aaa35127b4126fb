#include "sheetjob.h"

#include <QFile>

#include "conversion.h"

namespace picturecraft::cubefold {

SheetJob::SheetJob(const QString& picture, const QString& sheet, FitMode fitMode)
    : picturePath(QFile::encodeName(picture)), sheetPath(QFile::encodeName(sheet)), fit(fitMode) {}

QImage MakeSheet(const QImage& picture, FitMode fit) {
    Canvas mainCanvas = makeMainCanvas();
    drawMainPicture(picture, mainCanvas, fit);
    SheetCanvases sheet;
    Conversion().run(mainCanvas, sheet);
    return sheet.sheet.picture();
}

}  // namespace picturecraft::cubefold
