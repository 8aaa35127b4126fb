/*
 * Holds four picture slots, each made of a working canvas and a thumbnail, and fills and redraws
 * them. sizeForStartup narrows both canvases of a slot to the width of an upright hexagon of their
 * height. FillSlot resets a slot, reads a picture and draws it fitted on both canvases, recording
 * it as the slot's placed picture together with the thumbnail's fit. setPlacement later redraws
 * both canvases from that record with a user placement, and the hexagon guide is drawn again after
 * each fill or placement that draws a picture.
 */
#include "whirlfold/core/pictureslots.h"

#include <algorithm>
#include <cmath>

#include "canvas/numbers.h"
#include "whirlfold/core/hexagonguide.h"

namespace picturecraft::whirlfold {

namespace {

constexpr double kWorkingDesignWidth = 401;
constexpr double kWorkingDesignHeight = 489;
constexpr double kThumbnailDesignSize = 145;
constexpr QRgb kWindowColour = rgb(255, 255, 255);

Canvas slotCanvas(double width, double height) {
    return Canvas(width, height, CanvasUnit::Pixels, CanvasEdge::FlatBorder, kWindowColour);
}

// E.g. height 489 gives 423.49, and the thumbnail height 145 gives 125.57.
double hexagonWidth(double height) {
    return height * std::sqrt(3.0) / 2;
}

// The rectangle the whole picture is drawn into on `target` (the working canvas `work` or the
// slot's thumbnail): fitted to the target's size, or, unscaled, pixel for pixel on the working
// canvas and at the thumbnail's scale of that canvas on the thumbnail.
QRectF placementOn(const Canvas& target, const Canvas& work, const QImage& picture, FitMode mode,
                   double cos30) {
    // Unscaled keeps the picture's pixel size, scaled on each axis by target/work: a factor of 1
    // on the working canvas, and the thumbnail-to-working ratio on the thumbnail.
    if (mode == FitMode::Unscaled)
        return {0, 0, picture.width() * (target.width() / work.width()),
                picture.height() * (target.height() / work.height())};
    return FitPicture(measurePicture(picture), target.width(), target.height(), cos30, mode);
}

QSizeF outerSizeOf(const Canvas& canvas) {
    return {canvas.width(), canvas.height()};
}

}  // namespace

// Place p maps to slot 0, 2, 1 or 3, and numberOfSlot gives that slot the number p + 1, so the two
// tables undo each other; std::array::at throws std::out_of_range for indices outside 0..3.
int slotAtPlace(int place) {
    static constexpr std::array<int, kSlotCount> kSlots{0, 2, 1, 3};
    return kSlots.at(place);
}

int numberOfSlot(int slot) {
    static constexpr std::array<int, kSlotCount> kNumbers{1, 3, 2, 4};
    return kNumbers.at(slot);
}

PictureSlots::PictureSlots()
    : working_{slotCanvas(kWorkingDesignWidth, kWorkingDesignHeight),
               slotCanvas(kWorkingDesignWidth, kWorkingDesignHeight),
               slotCanvas(kWorkingDesignWidth, kWorkingDesignHeight),
               slotCanvas(kWorkingDesignWidth, kWorkingDesignHeight)},
      thumbnails_{slotCanvas(kThumbnailDesignSize, kThumbnailDesignSize),
                  slotCanvas(kThumbnailDesignSize, kThumbnailDesignSize),
                  slotCanvas(kThumbnailDesignSize, kThumbnailDesignSize),
                  slotCanvas(kThumbnailDesignSize, kThumbnailDesignSize)} {}

// Each height is read before its width is changed. The exact widths are kept in double, the
// canvases receive them rounded to single precision, and the guide is drawn with the kept values.
void PictureSlots::sizeForStartup(int slot) {
    Canvas& thumb = thumbnail(slot);
    thumbHeight_.at(slot) = thumb.height();
    thumbWidth_.at(slot) = hexagonWidth(thumbHeight_.at(slot));
    thumb.setWidth(toSingle(thumbWidth_.at(slot)));
    DrawThumbnailGuide(slot);
    Canvas& work = working(slot);
    workHeight_.at(slot) = work.height();
    workWidth_.at(slot) = hexagonWidth(workHeight_.at(slot));
    work.setWidth(toSingle(workWidth_.at(slot)));
}

WorkingCanvases PictureSlots::workingCanvases() const {
    return {&working_[0], &working_[1], &working_[2], &working_[3]};
}

void PictureSlots::DrawThumbnailGuide(int slot) {
    drawHexagonGuide(thumbnail(slot), thumbWidth(slot), thumbHeight(slot));
}

bool PictureSlots::FillSlot(int slot, PictureSource source,
                            const std::function<std::optional<QImage>()>& readPicture,
                            FitMode mode) {
    Canvas& work = working(slot);
    Canvas& thumb = thumbnail(slot);
    // The slot is emptied before the picture is read, so a failed or empty read leaves it with no
    // picture, no placement record and no cached copies.
    work.clear();
    placed_.at(slot) = PlacedPicture();
    draftCopy_.at(slot) = QImage();
    reducedCopies_.at(slot).forget();
    const double cos30 = cosine30();
    thumb.clear();
    const std::optional<QImage> picture = readPicture();
    if (!picture || picture->isNull()) {
        // Only a failed clipboard read redraws the guide; for other sources the cleared thumbnail
        // stays blank.
        if (source == PictureSource::Clipboard) DrawThumbnailGuide(slot);
        return false;
    }
    const QRectF placement = placementOn(work, work, *picture, mode, cos30);
    work.drawScaled(*picture, placement);
    // The thumbnail's fit is stored so that setPlacement can later apply a user placement on the
    // thumbnail relative to it.
    thumbnailFit_.at(slot) = placementOn(thumb, work, *picture, mode, cos30);
    thumb.drawScaled(*picture, thumbnailFit_.at(slot));
    // A fresh fill always starts with a default Placement, and its outer size is the working
    // canvas as it stands now.
    placed_.at(slot) = PlacedPicture{*picture, placement, Placement(), outerSizeOf(work)};
    DrawThumbnailGuide(slot);
    return true;
}

void PictureSlots::keepOrigin(int slot, const PictureOrigin& origin) {
    PlacedPicture& placed = placed_.at(slot);
    // An empty slot ignores the origin, so an origin only sticks to a picture that is already
    // placed.
    if (!placed.isEmpty()) placed.origin = origin;
}

void PictureSlots::setPlacement(int slot, const Placement& placement, PlacedDrawing drawing) {
    PlacedPicture& placed = placed_.at(slot);
    if (placed.isEmpty()) return;
    placed.userPlacement = placement;
    QImage source;
    if (drawing == PlacedDrawing::Draft) {
        // The draft copy is made once per picture and reused until FillSlot clears it; for any
        // other drawing, source stays a null image.
        if (draftCopy_.at(slot).isNull()) draftCopy_.at(slot) = draftCopyOf(placed.original);
        source = draftCopy_.at(slot);
    }
    Canvas& work = working(slot);
    work.clear();
    ReducedCopies* copies = &reducedCopies_.at(slot);
    drawPlacedPicture(work, placed, source, copies);
    Canvas& thumb = thumbnail(slot);
    thumb.clear();
    // The thumbnail gets the same user placement, applied over its own stored fit and outer size,
    // and is drawn without reduced copies.
    drawPlacedPicture(
        thumb,
        PlacedPicture{placed.original, thumbnailFit_.at(slot), placement, outerSizeOf(thumb)},
        source);
    DrawThumbnailGuide(slot);
}

}  // namespace picturecraft::whirlfold
