#include "sheetjob.h"

#include <optional>

#include "pictureslots.h"
#include "sheetcanvases.h"
#include "sheetconversion.h"

namespace picturecraft::whirlfold {

QImage RunSheetJob(const SheetJob& job) {
    SheetCanvases sheetCanvases;
    sheetCanvases.sizeForStartup();
    PictureSlots pictureSlots;
    for (int slot = 0; slot < kSlotCount; ++slot) pictureSlots.sizeForStartup(slot);

    for (int place = 0; place < kSlotCount; ++place) {
        const QImage& picture = job.picturesByNumber.at(place);
        if (picture.isNull()) continue;
        pictureSlots.FillSlot(
            slotAtPlace(place), PictureSource::File,
            [&picture] { return std::optional<QImage>(picture); }, job.fitMode);
    }
    convertSheet(pictureSlots.workingCanvases(), sheetCanvases.sheet, sheetCanvases.backdrop);
    return sheetCanvases.backdrop.picture();
}

QSize WorkingDrawingArea() {
    PictureSlots pictureSlots;
    pictureSlots.sizeForStartup(0);
    return {pictureSlots.working(0).rasterWidth(), pictureSlots.working(0).rasterHeight()};
}

}  // namespace picturecraft::whirlfold
