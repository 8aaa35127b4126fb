// The anaglyph at full resolution: Anaglyph::fullResolutionFactor, Anaglyph::enlarged and
// Anaglyph::fullResolutionViews (declared with the rest of the class in anaglyph.h).

#include <algorithm>
#include <cmath>

#include "twinlens/core/anaglyph.h"
#include "twinlens/core/twipscanvas.h"

namespace picturecraft::twinlens {

namespace {

// The rectangle `factor` times as large, from the same corner.
QRectF scaledBy(const QRectF& rect, double factor) {
    return {rect.x(), rect.y(), rect.width() * factor, rect.height() * factor};
}

// An offset of the arrow pad (twips, whole pixels) `factor` times as far, to the nearest whole
// pixel of the enlarged canvases, so that the shifted photograph and the crop stay on the
// pixel grid together.
int scaledOffset(int offset, double factor) {
    return static_cast<int>(std::lround(offset * factor / kStep)) * kStep;
}

}  // namespace

double Anaglyph::fullResolutionFactor() const {
    double factor = 0.0;  // 0: no photograph yet
    for (const PlacedPicture* placed : {&slot1_.placedPicture(), &slot2_.placedPicture()}) {
        if (placed->isEmpty() || placed->placement.isEmpty()) continue;
        // Pixels of the original per pixel drawn on screen, each way.
        const double across = placed->original.width() * kTwipsPerPixel / placed->placement.width();
        const double down = placed->original.height() * kTwipsPerPixel / placed->placement.height();
        const double most = std::min(across, down);
        factor = factor == 0.0 ? most : std::min(factor, most);
    }
    // A whole factor computed in floating point stays whole, so that every canvas is an exact
    // multiple of the window's.
    if (std::abs(factor - std::round(factor)) < 1e-9) factor = std::round(factor);
    // The enlarged composite is as large as the larger channel; beyond the ceiling the factor
    // is held at it.
    const double channelPixels =
        double(std::max(leftChannel_.rasterWidth(), rightChannel_.rasterWidth())) *
        std::max(leftChannel_.rasterHeight(), rightChannel_.rasterHeight());
    if (channelPixels * factor * factor > kMaxFullResolutionPixels)
        factor = std::sqrt(kMaxFullResolutionPixels / channelPixels);
    return std::max(factor, 1.0);
}

Anaglyph Anaglyph::enlarged(double factor) const {
    Anaglyph copy = *this;
    copy.beforeAlignment_.reset();
    copy.enlarge(std::max(factor, 1.0));
    return copy;
}

StereoViews Anaglyph::fullResolutionViews() const {
    if (!hasPicture1() || slot2_.isEmpty()) return {};
    const double factor = fullResolutionFactor();
    const QSizeF channel1(leftChannel_.width() * factor, leftChannel_.height() * factor);
    const QSizeF channel2(rightChannel_.width() * factor, rightChannel_.height() * factor);
    // The composite a conversion makes: the larger width and the larger height.
    const QSizeF composite(std::max(channel1.width(), channel2.width()),
                           std::max(channel1.height(), channel2.height()));
    const QPointF shift(scaledOffset(offsetX_, factor), scaledOffset(offsetY_, factor));
    const QRectF overlap = outputArea(composite, shift, scaledBy(slot1_.placement(), factor),
                                      scaledBy(slot2_.placement(), factor));
    if (overlap.isEmpty()) return {};
    StereoViews views{croppedView(slot1_.alignedOriginal(), channel1,
                                  scaledBy(slot1_.placement(), factor), shift, overlap),
                      croppedView(slot2_.alignedOriginal(), channel2,
                                  scaledBy(slot2_.placement(), factor), QPointF(), overlap)};
    if (views.left.isNull() || views.left.size().isEmpty()) return {};
    return views;
}

QImage Anaglyph::croppedView(const QImage& photograph, QSizeF channel, const QRectF& placement,
                             QPointF shift, const QRectF& overlap) {
    // The eye's channel: its photograph at the offsets, on white where it does not reach...
    Canvas view = twipsCanvas(channel.width(), channel.height(), kWhiteBackground);
    view.drawScaled(photograph, placement.translated(shift));
    // ...on black beyond the channel, cut as CropOutput cuts the composite.
    Canvas cropped = twipsCanvas(overlap.width(), overlap.height(), kCompositeBlack);
    cropped.clear();
    cropped.drawUnscaled(view, -overlap.topLeft(), Combine::Replace);
    return cropped.picture();
}

QImage Anaglyph::fullResolutionOutput() const {
    Anaglyph copy = *this;
    copy.beforeAlignment_.reset();
    copy.enlarge(std::max(fullResolutionFactor(), 1.0), true);
    copy.leftChannel_ = copy.rightChannel_ = twipsCanvas(0.0, 0.0);
    if (!copy.CropOutput()) return QImage();
    copy.composite_ = twipsCanvas(0.0, 0.0);
    return copy.output_.picture();
}

void Anaglyph::enlarge(double factor, bool forOneOutput) {
    forOneOutput_ = forOneOutput;
    const QRgb plain = composite_.pixel(0, 0);
    keepViewsForMethodOnly();
    const bool composeFromLeft =
        forOneOutput && shown_ == Shown::Both && method_ == ColourMethod::Colour;
    // Made for one output, a composite of both is made from the left channel's pixels and
    // needs no raster of its own.
    for (Canvas* canvas : {&leftChannel_, &rightChannel_, &composite_})
        *canvas = composeFromLeft && canvas == &composite_
                      ? twipsCanvas(0.0, 0.0, canvas->background())
                      : twipsCanvas(canvas->width() * factor, canvas->height() * factor,
                                    canvas->background());
    // Sized by the composite when a conversion needs them; no raster to fill before that.
    output_ = twipsCanvas(0.0, 0.0, output_.background());
    spare_ = twipsCanvas(0.0, 0.0, spare_.background());
    designWidth_ *= factor;
    designHeight_ *= factor;
    offsetX_ = scaledOffset(offsetX_, factor);
    offsetY_ = scaledOffset(offsetY_, factor);
    for (PhotographSlot* slot : {&slot1_, &slot2_})
        if (!slot->isEmpty()) slot->place(scaledBy(slot->placement(), factor));

    const QRectF placement1 = hasPicture1() ? slot1_.placement() : QRectF();
    if (forOneOutput) {
        scaledPicture1_ = twipsCanvas(0.0, 0.0, kWhiteBackground);
        FillLeftChannel();
        if (hasPicture1()) {
            const QRectF shifted = placement1.translated(offsetX_, offsetY_);
            leftChannel_.drawScaled(slot1_.drawn(), shifted, Combine::And);
            if (keepsViews_) leftView_.drawScaled(slot1_.drawn(), shifted, Combine::And);
        }
    } else {
        scaledPicture1_ = twipsCanvas(placement1.width(), placement1.height(), kWhiteBackground);
        if (hasPicture1()) scaledPicture1_.drawScaled(slot1_.drawn(), placement1);
        FillLeftChannel();
        drawPicture1();
    }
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
