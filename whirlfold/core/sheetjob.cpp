/*
 * Rebuilds, without a window, the state a fresh start reaches after loading the job's pictures,
 * then runs one sheet conversion on it. loadJob sizes every canvas and slot before filling any
 * slot, and runSheetJob returns the backdrop the conversion draws.
 */
#include "whirlfold/core/sheetjob.h"

#include <optional>

#include "whirlfold/core/sheetconversion.h"

namespace picturecraft::whirlfold {

LoadedJob loadJob(const SheetJob& job) {
    LoadedJob loaded;
    loaded.canvases.sizeForStartup();
    // All four slots are sized first, so blank slots keep their start-up size.
    for (int slot = 0; slot < kSlotCount; ++slot) loaded.pictureSlots.sizeForStartup(slot);
    for (int place = 0; place < kSlotCount; ++place) {
        const QImage& picture = job.picturesByNumber.at(size_t(place));
        // A null picture skips its slot, leaving it blank.
        if (picture.isNull()) continue;
        const int slot = slotAtPlace(place);
        loaded.pictureSlots.FillSlot(
            slot, PictureSource::File, [&picture] { return std::optional<QImage>(picture); },
            job.fitMode);
        loaded.pictureSlots.keepOrigin(slot, job.originsByNumber.at(size_t(place)));
        const Placement& placement = job.placementsByNumber.at(size_t(place));
        // A fit placement is skipped, because FillSlot has already fitted the picture.
        if (!placement.isFit()) loaded.pictureSlots.setPlacement(slot, placement);
    }
    return loaded;
}

QImage runSheetJob(const SheetJob& job) {
    LoadedJob loaded = loadJob(job);
    SheetCanvases& canvases = loaded.canvases;
    // Converts into both the sheet and the backdrop canvas; only the backdrop is returned.
    convertSheet(loaded.pictureSlots.workingCanvases(), canvases.sheet, canvases.backdrop);
    return canvases.backdrop.picture();
}

QSize workingDrawingArea() {
    PictureSlots pictureSlots;
    pictureSlots.sizeForStartup(0);
    return {pictureSlots.working(0).rasterWidth(), pictureSlots.working(0).rasterHeight()};
}

}  // namespace picturecraft::whirlfold
