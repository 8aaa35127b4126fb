#include "sheetjob.h"

#include <optional>

#include "pictureslots.h"
#include "sheetcanvases.h"
#include "sheetconversion.h"

namespace picturecraft::whirlfold {

QImage RunSheetJob(const SheetJob& job) {
    SheetCanvases sheetCanvases;
    sheetCanvases.SizeForStartup();
    PictureSlots pictureSlots;
    for (int slot = 0; slot < kSlotCount; ++slot) pictureSlots.SizeForStartup(slot);

    for (int place = 0; place < kSlotCount; ++place) {
        const QImage& picture = job.picturesByNumber.at(place);
        if (picture.isNull()) continue;
        pictureSlots.FillSlot(
            SlotAtPlace(place), PictureSource::File,
            [&picture] { return std::optional<QImage>(picture); }, job.fitMode);
    }
    ConvertSheet(pictureSlots.workingCanvases(), sheetCanvases.sheet, sheetCanvases.backdrop);
    return sheetCanvases.backdrop.picture();
}

QSize WorkingDrawingArea() {
    PictureSlots pictureSlots;
    pictureSlots.SizeForStartup(0);
    return {pictureSlots.working(0).rasterWidth(), pictureSlots.working(0).rasterHeight()};
}

}  // namespace picturecraft::whirlfold
