/*
 * Holds the main canvas and the picture drawn into it, with a draft copy made on demand and the
 * reduced copies kept for redrawing. draw() drops every cache and draws the new picture.
 * setPlacement() redraws the kept picture, using the draft copy for Draft drawings, and
 * placedPicture() hands that copy out in place of the original.
 */
#include "cubefold/core/mainpicture.h"

#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

MainPicture::MainPicture() : canvas_(makeMainCanvas()) {}

void MainPicture::draw(const QImage& picture, FitMode fit, const Placement& placement) {
    // Cleared before drawing, so no copy made from the previous picture is reused for this one.
    draftCopy_ = QImage();
    reducedCopies_.forget();
    placed_ = drawPlacedMainPicture(picture, canvas_, fit, placement);
}

void MainPicture::keepOrigin(const PictureOrigin& origin) {
    if (!placed_.isEmpty()) placed_.origin = origin;
}

PlacedPicture MainPicture::placedPicture(PlacedDrawing drawing) const {
    if (drawing == PlacedDrawing::Final || draftCopy_.isNull()) return placed_;
    PlacedPicture draft = placed_;
    draft.original = draftCopy_;
    draft.origin.jpegBytes.clear();  // the reduced copy is no decoding of the file
    return draft;
}

void MainPicture::setPlacement(const Placement& placement, PlacedDrawing drawing) {
    if (placed_.isEmpty()) return;
    placed_.userPlacement = placement;
    // The draft copy is made once, at the first Draft placement, and later drafts reuse it.
    if (drawing == PlacedDrawing::Draft && draftCopy_.isNull())
        draftCopy_ = draftCopyOf(placed_.original);
    canvas_.clear();
    // For Final a null image is passed, so the full original is drawn.
    drawPlacedPicture(canvas_, placed_, drawing == PlacedDrawing::Draft ? draftCopy_ : QImage(),
                      &reducedCopies_);
}

void MainPicture::clear() {
    canvas_.clear();
    placed_ = {};
    draftCopy_ = QImage();
    reducedCopies_.forget();
}

}  // namespace picturecraft::cubefold
