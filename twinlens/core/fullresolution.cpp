// The anaglyph at full resolution: Anaglyph::fullResolutionFactor and Anaglyph::enlarged
// (declared with the rest of the class in anaglyph.h).

#include <algorithm>
#include <cmath>

#include "twinlens/core/anaglyph.h"
#include "twinlens/core/twipscanvas.h"

namespace picturecraft::twinlens {

namespace {

// The rectangle `factor` times as large, from the same corner.
QRectF scaledBy(const QRectF& rect, int factor) {
    return {rect.x(), rect.y(), rect.width() * factor, rect.height() * factor};
}

}  // namespace

int Anaglyph::fullResolutionFactor() const {
    int factor = -1;  // no photograph yet
    for (const PlacedPicture* placed : {&slot1_.placedPicture(), &slot2_.placedPicture()}) {
        if (placed->isEmpty() || placed->placement.isEmpty()) continue;
        // Pixels of the original per pixel drawn on screen, each way; a hair of slack so that
        // an exact multiple computed in floating point is not missed.
        const double across = placed->original.width() * kTwipsPerPixel / placed->placement.width();
        const double down = placed->original.height() * kTwipsPerPixel / placed->placement.height();
        const int most = static_cast<int>(std::floor(std::min(across, down) + 1e-9));
        factor = factor < 0 ? most : std::min(factor, most);
    }
    // The enlarged composite is as large as the larger channel; beyond the ceiling the factor
    // steps down.
    const double channelPixels =
        double(std::max(leftChannel_.rasterWidth(), rightChannel_.rasterWidth())) *
        std::max(leftChannel_.rasterHeight(), rightChannel_.rasterHeight());
    while (factor > 1 && channelPixels * factor * factor > kMaxFullResolutionPixels) --factor;
    return std::max(factor, 1);
}

Anaglyph Anaglyph::enlarged(int factor) const {
    Anaglyph copy = *this;
    copy.beforeAlignment_.reset();
    copy.enlarge(std::max(factor, 1));
    return copy;
}

void Anaglyph::enlarge(int factor) {
    const QRgb plain = composite_.pixel(0, 0);
    keepsViews_ = method_ != ColourMethod::Colour;
    if (!keepsViews_) leftView_ = rightView_ = twipsCanvas(0.0, 0.0, kWhiteBackground);
    for (Canvas* canvas : {&leftChannel_, &rightChannel_, &composite_})
        *canvas =
            twipsCanvas(canvas->width() * factor, canvas->height() * factor, canvas->background());
    // Sized by the composite when a conversion needs them; no raster to fill before that.
    output_ = twipsCanvas(0.0, 0.0, output_.background());
    spare_ = twipsCanvas(0.0, 0.0, spare_.background());
    designWidth_ *= factor;
    designHeight_ *= factor;
    offsetX_ *= factor;
    offsetY_ *= factor;
    for (PhotographSlot* slot : {&slot1_, &slot2_})
        if (!slot->isEmpty()) slot->place(scaledBy(slot->placement(), factor));

    const QRectF placement1 = hasPicture1() ? slot1_.placement() : QRectF();
    scaledPicture1_ = twipsCanvas(placement1.width(), placement1.height(), kWhiteBackground);
    if (hasPicture1()) scaledPicture1_.drawScaled(slot1_.drawn(), placement1);
    FillLeftChannel();
    drawPicture1();
    // The right channel in the glasses it was filled for, which may not be those chosen since.
    const Glasses chosen = glasses_;
    glasses_ = rightFilledFor_;
    ReconvertPicture2();
    glasses_ = chosen;

    switch (shown_) {
        case Shown::Both:
            CompositeBoth();
            break;
        case Shown::LeftOnly:
            CompositeLeftOnly();
            break;
        case Shown::RightOnly:
            CompositeRightOnly();
            break;
        case Shown::Plain:
            fillWhole(composite_, plain);
            break;
    }
}

}  // namespace picturecraft::twinlens
