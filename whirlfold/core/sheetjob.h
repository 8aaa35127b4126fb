#pragma once

// SheetJob: one sheet made without a window, from picture files, exactly as the program makes
// it from a fresh start: the same start-up sizes, the same loading of each slot, one conversion.
// The command line's `whirlfold` subcommand reads the pictures, runs the job and writes the
// backdrop.

#include <array>

#include <QImage>

#include "whirlfold/core/picturefit.h"
#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/sheetcanvases.h"

namespace picturecraft::whirlfold {

struct SheetJob {
    // Pictures by the number shown to the user: picturesByNumber[0] is picture 1 (slot 0),
    // [1] picture 2 (slot 2), [2] picture 3 (slot 1), [3] picture 4 (slot 3). A null picture
    // leaves that slot blank.
    std::array<QImage, 4> picturesByNumber;
    // Where the pictures were decoded from (PictureRead::origin), by the same numbering.
    std::array<PictureOrigin, 4> originsByNumber;
    // Each picture's placement over its fit, by the same numbering.
    std::array<Placement, 4> placementsByNumber;
    FitMode fitMode = FitMode::Wide;
};

// The program's state right after the job's pictures are loaded from a fresh start: every
// canvas at its start-up size and each slot filled from its picture as a load from a file
// fills it, then placed. The sheet, the sharp sheet and the folded ring are all made from it.
struct LoadedJob {
    PictureSlots pictureSlots;
    SheetCanvases canvases;
};
LoadedJob loadJob(const SheetJob& job);

// The finished backdrop canvas's contents (1223 x 500 at the start-up sizes).
QImage runSheetJob(const SheetJob& job);

// The drawing area of a working canvas at its start-up size, in pixels (the size a picture for
// FitMode::Unscaled is prepared at).
QSize workingDrawingArea();

}  // namespace picturecraft::whirlfold
