#include "anaglyph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "autoalign.h"
#include "picturefile.h"
#include "slotfit.h"

namespace picturecraft::twinlens {

namespace {

constexpr QRgb kWhite = rgb(255, 255, 255);

Canvas twipsCanvas(double width, double height, QRgb background = kButtonFace) {
    return Canvas(width, height, CanvasUnit::Twips, CanvasEdge::None, background);
}

// Fills every raster pixel. A box of the canvas's own size would miss the last row or column
// of a canvas whose size ends in exactly half a pixel (the raster rounds that half up, a box
// covers only the pixels whose centres it holds), leaving a stray line of the background.
void fillWhole(Canvas& canvas, QRgb colour) {
    const double upp = canvas.unitsPerPixel();
    canvas.fillBox(QRectF(0.0, 0.0, canvas.rasterWidth() * upp, canvas.rasterHeight() * upp),
                   colour);
}

struct Step {
    int dx;
    int dy;
};

Step stepOf(ArrowButton button) {
    switch (button) {
        case ArrowButton::Left:
            return {-kStep, 0};
        case ArrowButton::Right:
            return {kStep, 0};
        case ArrowButton::Up:
            return {0, -kStep};
        case ArrowButton::Down:
            return {0, kStep};
        case ArrowButton::LeftLeft:
            return {-kBigStep, 0};
        case ArrowButton::UpUp:
            return {0, -kBigStep};
        case ArrowButton::RightRight:
            return {kBigStep, 0};
        case ArrowButton::DownDown:
            return {0, kBigStep};
        case ArrowButton::Zero:
            break;
    }
    return {0, 0};
}

// At least one whole pixel of photograph 1 stays on a canvas `extent` twips across.
bool keepsOverlap(int offset, double extent) {
    return std::abs(offset) + kStep <= extent;
}

// The offset nearest `wanted` that the arrow pad can reach on a canvas `extent` twips across.
int withinPad(int wanted, double extent) {
    const int limit = extent < kStep ? 0 : static_cast<int>((extent - kStep) / kStep) * kStep;
    return std::clamp(wanted, -limit, limit);
}

}  // namespace

QRgb rightFilterColour(int colorMode) {
    switch (colorMode) {
        case 1:
            return rgb(0, 0, 255);
        case 2:
            return rgb(0, 255, 0);
        default:
            return rgb(0, 255, 255);
    }
}

Anaglyph::Anaglyph()
    : leftChannel_(twipsCanvas(kDesignWidth, kDesignHeight)),
      rightChannel_(twipsCanvas(kDesignWidth, kDesignHeight)),
      composite_(twipsCanvas(kDesignWidth, kDesignHeight)),
      output_(twipsCanvas(kDesignWidth, kDesignHeight)),
      spare_(twipsCanvas(kDesignWidth, kDesignHeight)),
      holder1_(twipsCanvas(375.0, 375.0)),
      holder2_(twipsCanvas(255.0, 255.0)),
      leftView_(twipsCanvas(kDesignWidth, kDesignHeight, kWhite)),
      rightView_(twipsCanvas(kDesignWidth, kDesignHeight, kWhite)),
      scaledPicture1_(twipsCanvas(0.0, 0.0, kWhite)),
      thumbnail1_{QImage(), QSizeF(kThumbnailWidth, kThumbnailHeight)},
      thumbnail2_{QImage(), QSizeF(kThumbnailWidth, kThumbnailHeight)} {
    setColorMode(0);
    designWidth_ = composite_.width();
    designHeight_ = composite_.height();
    FillLeftChannel();
    FillRightChannel();
    ClearComposite();
}

// --- The slots ---------------------------------------------------------------------------

bool Anaglyph::loadPicture1(const QString& path) {
    const std::optional<QImage> picture = decodePictureFile(path);
    return picture && loadDecodedPicture1(*picture);
}

bool Anaglyph::loadPicture2(const QString& path) {
    const std::optional<QImage> picture = decodePictureFile(path);
    if (!picture || !loadDecodedPicture2(*picture)) return false;
    path2_ = path;
    return true;
}

bool Anaglyph::loadDecodedPicture1(const QImage& picture) {
    if (picture.isNull()) return false;
    emptyForNewPicture(leftChannel_);
    pictureWidth_ = picture.width();
    pictureHeight_ = picture.height();
    takePicture1(picture, picture);
    return true;
}

bool Anaglyph::loadDecodedPicture2(const QImage& picture) {
    if (picture.isNull()) return false;
    emptyForNewPicture(rightChannel_);
    pictureWidth_ = picture.width();
    pictureHeight_ = picture.height();
    takePicture2(picture, picture);
    path2_.clear();
    sourceKind2_ = SourceKind::File;
    return true;
}

bool Anaglyph::PastePicture1(const QImage& picture) {
    if (picture.isNull()) return false;
    emptyForNewPicture(leftChannel_);
    holder1_.clear();
    holder1_.resize(picture.width() * kTwipsPerPixel, picture.height() * kTwipsPerPixel);
    holder1_.drawScaled(picture, QRectF(0.0, 0.0, holder1_.width(), holder1_.height()));
    pictureWidth_ = holder1_.width();
    pictureHeight_ = holder1_.height();
    takePicture1(holder1_.picture(), picture);
    return true;
}

bool Anaglyph::PastePicture2(const QImage& picture) {
    if (picture.isNull()) return false;
    emptyForNewPicture(rightChannel_);
    holder2_.clear();
    holder2_.resize(picture.width() * kTwipsPerPixel, picture.height() * kTwipsPerPixel);
    holder2_.drawScaled(picture, QRectF(0.0, 0.0, holder2_.width(), holder2_.height()));
    pictureWidth_ = holder2_.width();
    pictureHeight_ = holder2_.height();
    takePicture2(holder2_.picture(), picture);
    sourceKind2_ = SourceKind::Clipboard;
    return true;
}

void Anaglyph::emptyForNewPicture(Canvas& channel) {
    shown_ = Shown::Plain;
    channel.clear();
    composite_.clear();
    composite_.resize(designWidth_, designHeight_);
}

void Anaglyph::takePicture1(const QImage& picture, const QImage& original) {
    FitPicture1();
    FillLeftChannel();
    thumbnail1_.picture = picture;
    paint1Width_ = leftChannel_.width();
    paint1Height_ = leftChannel_.height();
    placed1_ = {original, paint1Rect()};
    scaledPicture1_ = twipsCanvas(paint1Width_, paint1Height_, kWhite);
    scaledPicture1_.drawScaled(picture, paint1Rect());
    offsetX_ = 0;
    offsetY_ = 0;
    drawPicture1();
}

void Anaglyph::takePicture2(const QImage& picture, const QImage& original) {
    FitPicture2();
    FillRightChannel();
    thumbnail2_.picture = picture;
    paint2Width_ = rightChannel_.width();
    paint2Height_ = rightChannel_.height();
    placed2_ = {original, paint2Rect()};
    drawPicture2(picture);
}

void Anaglyph::drawPicture2(const QImage& picture) {
    rightChannel_.drawScaled(picture, paint2Rect(), Combine::And);
    if (keepsViews_) rightView_.drawScaled(picture, paint2Rect(), Combine::And);
}

void Anaglyph::drawPicture2(const Canvas& picture) {
    rightChannel_.drawScaled(picture, paint2Rect(), Combine::And);
    if (keepsViews_) rightView_.drawScaled(picture, paint2Rect(), Combine::And);
}

void Anaglyph::FitPicture1() {
    const SlotFit fit = fitSlot(pictureWidth_, pictureHeight_);
    thumbnail1_.size = fit.thumbnail;
    leftChannel_.resize(fit.channel.width(), fit.channel.height());
}

void Anaglyph::FitPicture2() {
    const SlotFit fit = fitSlot(pictureWidth_, pictureHeight_);
    thumbnail2_.size = fit.thumbnail;
    rightChannel_.resize(fit.channel.width(), fit.channel.height());
}

void Anaglyph::clearSlot1() {
    FillLeftChannel();
    thumbnail1_.picture = QImage();
    placed1_ = PlacedPicture();
    scaledPicture1_ = twipsCanvas(0.0, 0.0, kWhite);
}

void Anaglyph::clearSlot2() {
    FillRightChannel();
    thumbnail2_.picture = QImage();
    placed2_ = PlacedPicture();
    holder2_.clear();
    sourceKind2_ = SourceKind::File;
    path2_.clear();
}

// --- Colour option -----------------------------------------------------------------------

void Anaglyph::setColorMode(int mode) {
    if (mode < 0 || mode > 2) return;
    colorMode_ = mode;
    if (!methodFitsGlasses(method_, mode)) method_ = ColourMethod::Colour;
}

bool Anaglyph::setMethod(ColourMethod method) {
    if (!methodFitsGlasses(method, colorMode())) return false;
    method_ = method;
    return true;
}

// --- Channel and composite operations ----------------------------------------------------

// Each view follows its channel's size and starts white wherever the channel starts as its
// filter colour.
void Anaglyph::FillLeftChannel() {
    fillWhole(leftChannel_, kLeftFilter);
    if (!keepsViews_) return;
    leftView_.resize(leftChannel_.width(), leftChannel_.height());
    fillWhole(leftView_, kWhite);
}
void Anaglyph::FillRightChannel() {
    fillWhole(rightChannel_, rightFilterColour(colorMode()));
    rightFilledMode_ = colorMode();
    if (!keepsViews_) return;
    rightView_.resize(rightChannel_.width(), rightChannel_.height());
    fillWhole(rightView_, kWhite);
}
void Anaglyph::ClearComposite() {
    shown_ = Shown::Plain;
    fillWhole(composite_, kCompositeBlack);
}
void Anaglyph::FillSpareCyan() {
    fillWhole(spare_, kSpareCyan);
}
void Anaglyph::FillSpareRed() {
    fillWhole(spare_, kLeftFilter);
}

void Anaglyph::ReconvertPicture2() {
    FillRightChannel();
    if (sourceKind2_ == SourceKind::Clipboard) {
        drawPicture2(holder2_);
        return;
    }
    if (!placed2_.isEmpty()) drawPicture2(placed2_.original);
}

void Anaglyph::SizeComposite() {
    const double width = leftChannel_.width() >= rightChannel_.width() ? leftChannel_.width()
                                                                       : rightChannel_.width();
    const double height = leftChannel_.height() >= rightChannel_.height() ? leftChannel_.height()
                                                                          : rightChannel_.height();
    composite_.resize(width, height);
    output_.resize(composite_.width(), composite_.height());
    spare_.resize(composite_.width(), composite_.height());
}

void Anaglyph::xorOntoComposite(const Canvas& source) {
    composite_.drawUnscaled(source, QPointF(0.0, 0.0), Combine::Xor);
}

bool Anaglyph::composeByMethod(MethodPart part) {
    if (method_ == ColourMethod::Colour) return false;
    SizeComposite();
    combineWithMethod(leftView_.raster(), rightView_.raster(), composite_.raster(), method_,
                      rightFilledMode_, part);
    shown_ = part == MethodPart::Both       ? Shown::Both
             : part == MethodPart::LeftOnly ? Shown::LeftOnly
                                            : Shown::RightOnly;
    return true;
}

void Anaglyph::CompositeBoth() {
    if (composeByMethod(MethodPart::Both)) return;
    SizeComposite();
    ClearComposite();
    xorOntoComposite(leftChannel_);
    xorOntoComposite(rightChannel_);
    shown_ = Shown::Both;
}

void Anaglyph::CompositeLeftOnly() {
    if (composeByMethod(MethodPart::LeftOnly)) return;
    SizeComposite();
    ClearComposite();
    FillSpareCyan();
    xorOntoComposite(leftChannel_);
    xorOntoComposite(spare_);
    shown_ = Shown::LeftOnly;
}

void Anaglyph::CompositeRightOnly() {
    if (composeByMethod(MethodPart::RightOnly)) return;
    SizeComposite();
    ClearComposite();
    FillSpareRed();
    xorOntoComposite(rightChannel_);
    xorOntoComposite(spare_);
    shown_ = Shown::RightOnly;
}

void Anaglyph::convertAndCombine() {
    ReconvertPicture2();
    CompositeBoth();
}

void Anaglyph::convertLeftOnly() {
    CompositeLeftOnly();
}

void Anaglyph::convertRightOnly() {
    ReconvertPicture2();
    CompositeRightOnly();
}

// --- The arrow pad -----------------------------------------------------------------------

bool Anaglyph::canNudge(ArrowButton button) const {
    if (button == ArrowButton::Zero) return true;
    if (!hasPicture1()) return false;
    const Step step = stepOf(button);
    if (step.dx != 0) return keepsOverlap(offsetX_ + step.dx, leftChannel_.width());
    return keepsOverlap(offsetY_ + step.dy, leftChannel_.height());
}

bool Anaglyph::nudge(ArrowButton button) {
    if (!canNudge(button)) return false;
    FillLeftChannel();
    if (button == ArrowButton::Zero) {
        offsetX_ = 0;
        offsetY_ = 0;
    } else {
        const Step step = stepOf(button);
        offsetX_ += step.dx;
        offsetY_ += step.dy;
    }
    drawPicture1();
    CompositeBoth();
    return true;
}

void Anaglyph::drawPicture1() {
    if (!hasPicture1()) return;
    leftChannel_.drawUnscaled(scaledPicture1_, QPointF(offsetX_, offsetY_), Combine::And);
    if (keepsViews_)
        leftView_.drawUnscaled(scaledPicture1_, QPointF(offsetX_, offsetY_), Combine::And);
}

// --- Automatic alignment, swap, the eyes' views --------------------------------------------

Anaglyph::AlignOutcome Anaglyph::alignAutomatically() {
    if (!hasPicture1() || placed2_.isEmpty()) return AlignOutcome::NoPair;
    // Photograph 2 as the channel holds it (white where it does not reach), unshifted.
    Canvas picture2 = twipsCanvas(paint2Width_, paint2Height_, kWhite);
    if (sourceKind2_ == SourceKind::Clipboard)
        picture2.drawScaled(holder2_, paint2Rect());
    else
        picture2.drawScaled(placed2_.original, paint2Rect());
    const std::optional<PixelShift> shift =
        estimateShift(scaledPicture1_.raster(), picture2.raster());
    if (!shift) return AlignOutcome::NoAgreement;
    offsetX_ = withinPad(shift->dx * kStep, leftChannel_.width());
    offsetY_ = withinPad(shift->dy * kStep, leftChannel_.height());
    FillLeftChannel();
    drawPicture1();
    CompositeBoth();
    return AlignOutcome::Aligned;
}

void Anaglyph::swapPictures() {
    const QImage picture1 = placed1_.original;
    const QImage picture2 = placed2_.original;
    if (picture2.isNull())
        clearSlot1();
    else
        loadDecodedPicture1(picture2);
    if (picture1.isNull())
        clearSlot2();
    else
        loadDecodedPicture2(picture1);
    offsetX_ = 0;
    offsetY_ = 0;
}

Canvas Anaglyph::eyeView(int eye) const {
    Canvas view = twipsCanvas(composite_.width(), composite_.height(), kCompositeBlack);
    view.clear();
    view.drawUnscaled(eye == 1 ? leftView_ : rightView_, QPointF(0.0, 0.0), Combine::Replace);
    return view;
}

// --- Output ------------------------------------------------------------------------------

bool Anaglyph::CropOutput() {
    const double compositeWidth = composite_.width();
    const double compositeHeight = composite_.height();
    const double outputWidth = compositeWidth - std::abs(offsetX_);
    const double outputHeight = compositeHeight - std::abs(offsetY_);
    if (!(outputWidth > 0.0) || !(outputHeight > 0.0)) return false;
    const double sourceX = offsetX_ > 0 ? offsetX_ : 0;
    const double sourceY = offsetY_ > 0 ? offsetY_ : 0;
    output_.resize(outputWidth, outputHeight);
    output_.clear();
    output_.copyRect(composite_, QRectF(sourceX, sourceY, outputWidth, outputHeight),
                     QPointF(0.0, 0.0));
    return output_.rasterWidth() > 0 && output_.rasterHeight() > 0;
}

// --- Full resolution ---------------------------------------------------------------------

int Anaglyph::fullResolutionFactor() const {
    int factor = -1;  // no photograph yet
    for (const PlacedPicture* placed : {&placed1_, &placed2_}) {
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
    copy.enlarge(std::max(factor, 1));
    return copy;
}

void Anaglyph::enlarge(int factor) {
    const QRgb plain = composite_.pixel(0, 0);
    keepsViews_ = method_ != ColourMethod::Colour;
    if (!keepsViews_) leftView_ = rightView_ = twipsCanvas(0.0, 0.0, kWhite);
    for (Canvas* canvas : {&leftChannel_, &rightChannel_, &composite_})
        *canvas =
            twipsCanvas(canvas->width() * factor, canvas->height() * factor, canvas->background());
    // Sized by the composite when a conversion needs them; no raster to fill before that.
    output_ = twipsCanvas(0.0, 0.0, output_.background());
    spare_ = twipsCanvas(0.0, 0.0, spare_.background());
    designWidth_ *= factor;
    designHeight_ *= factor;
    paint1Width_ *= factor;
    paint1Height_ *= factor;
    paint2Width_ *= factor;
    paint2Height_ *= factor;
    offsetX_ *= factor;
    offsetY_ *= factor;
    if (!placed1_.isEmpty()) placed1_.placement = paint1Rect();
    if (!placed2_.isEmpty()) placed2_.placement = paint2Rect();

    scaledPicture1_ = twipsCanvas(paint1Width_, paint1Height_, kWhite);
    if (hasPicture1()) scaledPicture1_.drawScaled(thumbnail1_.picture, paint1Rect());
    FillLeftChannel();
    drawPicture1();
    const Int16 chosen = colorMode_;
    colorMode_ = rightFilledMode_;
    ReconvertPicture2();
    colorMode_ = chosen;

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
