/*
 * Holds one slot's photograph as a value. take() records the picture, its source and its natural
 * size, and paints a pasted picture into the holder. fit() then derives the thumbnail and channel
 * sizes from that size, and place() records where the channel draws it. straighten() adds an
 * aligned image, which drawn() and alignedOriginal() prefer until take(), unstraighten() or
 * clear() drops it.
 */
#include "twinlens/core/photographslot.h"

namespace picturecraft::twinlens {

PhotographSlot::PhotographSlot(double holderSide)
    : thumbnail_{QImage(), QSizeF(kThumbnailWidth, kThumbnailHeight)},
      holder_(twipsCanvas(holderSide, holderSide)) {}

bool PhotographSlot::take(const QImage& picture, SourceKind source) {
    if (picture.isNull()) return false;
    // A new photograph drops any earlier straightening, so drawn() gives the new pixels rather
    // than the old aligned image.
    unstraighten();
    source_ = source;
    placed_.original = picture;
    if (source == SourceKind::Clipboard) {
        holder_.clear();
        holder_.resize(picture.width() * kTwipsPerPixel, picture.height() * kTwipsPerPixel);
        holder_.drawScaled(picture, QRectF(0.0, 0.0, holder_.width(), holder_.height()));
        // natural_ is in twips here but in pixels from a file; fitSlot uses only the ratio, so 40
        // x 30 pixels (600 x 450 twips) fits the same either way.
        natural_ = QSizeF(holder_.width(), holder_.height());
        thumbnail_.picture = holder_.picture();
    } else {
        natural_ = QSizeF(picture.width(), picture.height());
        thumbnail_.picture = picture;
    }
    return true;
}

QSizeF PhotographSlot::fit() {
    const SlotFit fit = fitSlot(natural_.width(), natural_.height());
    thumbnail_.size = fit.thumbnail;
    return fit.channel;
}

void PhotographSlot::place(const QRectF& placement) {
    placed_.placement = placement;
}

void PhotographSlot::straighten(const QTransform& straightening, const QImage& aligned) {
    straightening_ = straightening;
    aligned_ = aligned;
}

void PhotographSlot::unstraighten() {
    straightening_ = QTransform();
    aligned_ = QImage();
}

void PhotographSlot::keepOnlyStraightened() {
    if (!isStraightened()) return;
    // The thumbnail is swapped only while it shares the original's image data, as a file source
    // does; a pasted slot's thumbnail keeps showing the holder's pixels.
    if (thumbnail_.picture.cacheKey() == placed_.original.cacheKey()) thumbnail_.picture = aligned_;
    placed_.original = aligned_;
}

void PhotographSlot::clear() {
    unstraighten();
    placed_ = PlacedPicture();
    thumbnail_.picture = QImage();
    holder_.clear();
    source_ = SourceKind::File;
}

}  // namespace picturecraft::twinlens
