/*
 * Builds a red-and-colour anaglyph from two photographs. Each photograph goes into a channel
 * canvas that is first filled with its eye's filter colour and then drawn over with Combine::And.
 * The composite is black XORed with both channels; for a colour method other than Colour,
 * combineWithMethod builds it instead from the white-backed views. Photograph 1 is scaled once
 * into scaledPicture1_ and redrawn at the arrow pad's offsets (twips) whenever they change, and
 * every redraw refills the left channel and recomposes. Automatic alignment measures the pair, may
 * resample photograph 2, keeps a whole copy of the object for restoring, and turns the measured
 * shift into pad offsets.
 */
#include "twinlens/core/anaglyph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "twinlens/core/autoalign.h"
#include "twinlens/core/commonarea.h"
#include "twinlens/core/twipscanvas.h"

namespace picturecraft::twinlens {

namespace {

struct Step {
    int dx;
    int dy;
};

// Zero, and any value outside the listed buttons, moves nothing; canNudge and nudge deal with Zero
// before asking for its step.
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
bool keepsOverlap(long long offset, double extent) {
    // The offset's size plus one step must fit in the extent; with an extent of 10 steps, offsets
    // up to 9 steps either way pass. The offset is 64-bit so that adding a step cannot overflow.
    return double(std::llabs(offset) + kStep) <= extent;
}

// Where the arrow pad stops on its way from `from` to `to` (twips) along one axis of a canvas
// `extent` twips across: double arrows while a double step remains, then single ones, each
// press taken only while it keeps a pixel of photograph 1 on the canvas. `to` is taken in
// whole steps, towards 0. 64-bit, since `from` and `to` may lie at the two ends of int's range.
int padStop(int from, int to, double extent) {
    // C++'s % keeps the sign of `to`, so the cut is towards 0: with a step of 10, 27 becomes 20
    // and -27 becomes -20, never larger in size than `to`.
    const long long wanted = to - to % kStep;
    long long at = from;
    // The walk ends once less than a step remains, so `at` never passes `wanted`, and the cast
    // back to int below stays within the range of `from` and `to`.
    while (std::llabs(wanted - at) >= kStep) {
        const long long remaining = wanted - at;
        // With steps of 10 and 50 and 120 to go, the presses are 50, 50, 10, 10.
        const long long stride = std::llabs(remaining) >= kBigStep ? kBigStep : kStep;
        const long long next = at + (remaining > 0 ? stride : -stride);
        // The first press refused for losing the overlap ends the walk on this axis.
        if (!keepsOverlap(next, extent)) break;
        at = next;
    }
    return static_cast<int>(at);
}

// The offset nearest `wanted` that the arrow pad can reach on a canvas `extent` twips across.
int withinPad(int wanted, double extent) {
    // The limit is the largest whole number of steps that keepsOverlap accepts: an extent of 10.5
    // steps gives 9 steps; an extent below one step gives 0.
    const int limit = extent < kStep ? 0 : static_cast<int>((extent - kStep) / kStep) * kStep;
    return std::clamp(wanted, -limit, limit);
}

}  // namespace

// Red-cyan glasses, and any value outside the listed ones, get cyan.
QRgb rightFilterColour(Glasses glasses) {
    switch (glasses) {
        case Glasses::RedBlue:
            return rgb(0, 0, 255);
        case Glasses::RedGreen:
            return rgb(0, 255, 0);
        case Glasses::RedCyan:
            break;
    }
    return rgb(0, 255, 255);
}

Anaglyph::Anaglyph(double layoutScale)
    : leftChannel_(twipsCanvas(kDesignWidth * layoutScale, kDesignHeight * layoutScale)),
      rightChannel_(twipsCanvas(kDesignWidth * layoutScale, kDesignHeight * layoutScale)),
      composite_(twipsCanvas(kDesignWidth * layoutScale, kDesignHeight * layoutScale)),
      output_(twipsCanvas(kDesignWidth * layoutScale, kDesignHeight * layoutScale)),
      spare_(twipsCanvas(kDesignWidth * layoutScale, kDesignHeight * layoutScale)),
      leftView_(
          twipsCanvas(kDesignWidth * layoutScale, kDesignHeight * layoutScale, kWhiteBackground)),
      rightView_(
          twipsCanvas(kDesignWidth * layoutScale, kDesignHeight * layoutScale, kWhiteBackground)),
      scaledPicture1_(twipsCanvas(0.0, 0.0, kWhiteBackground)),
      layoutScale_(layoutScale) {
    // The design size is read back from the composite canvas, so emptyForNewPicture can restore
    // the composite to exactly this size.
    designWidth_ = composite_.width();
    designHeight_ = composite_.height();
    // The channels start as their filter colours and the composite as black, before any photograph
    // is loaded.
    FillLeftChannel();
    FillRightChannel();
    ClearComposite();
}

// --- The slots ---------------------------------------------------------------------------

bool Anaglyph::loadPicture1(const QImage& picture) {
    return takePicture(1, picture, SourceKind::File);
}

bool Anaglyph::loadPicture2(const QImage& picture) {
    return takePicture(2, picture, SourceKind::File);
}

bool Anaglyph::PastePicture1(const QImage& picture) {
    return takePicture(1, picture, SourceKind::Clipboard);
}

bool Anaglyph::PastePicture2(const QImage& picture) {
    return takePicture(2, picture, SourceKind::Clipboard);
}

// A picture the slot refuses leaves everything as it was. Otherwise the alignment is forgotten,
// and the channel is emptied, resized to the new fit and refilled before the picture is placed
// over the whole channel.
bool Anaglyph::takePicture(int number, const QImage& picture, SourceKind source) {
    PhotographSlot& slot = slotNumbered(number);
    if (!slot.take(picture, source)) return false;
    forgetAlignment();
    Canvas& channel = channelOf(number);
    emptyForNewPicture(channel);
    fitPicture(number);
    // The fill must follow fitPicture, so that the filter colour covers the channel at its new
    // size.
    number == 1 ? FillLeftChannel() : FillRightChannel();
    slot.place(QRectF(0.0, 0.0, channel.width(), channel.height()));
    if (number == 2) {
        drawPicture2();
        return true;
    }
    // Photograph 1 is drawn from its scaled copy at the offsets, so it is scaled once here and
    // starts at no offset.
    scalePicture1();
    offsetX_ = 0;
    offsetY_ = 0;
    drawPicture1();
    return true;
}

// Every arrow press redraws photograph 1 from this canvas of the placement's size rather than
// scaling the slot's drawn picture again.
void Anaglyph::scalePicture1() {
    const QRectF& placement = slot1_.placement();
    scaledPicture1_ = twipsCanvas(placement.width(), placement.height(), kWhiteBackground);
    scaledPicture1_.drawScaled(slot1_.drawn(), placement);
}

// The restore snapshot goes too, so restoreAlignment returns false after a new picture or a
// cleared slot.
void Anaglyph::forgetAlignment() {
    alignment_.reset();
    beforeAlignment_.reset();
}

// The composite goes back to the design size and is shown plain until it is composed again.
void Anaglyph::emptyForNewPicture(Canvas& channel) {
    shown_ = Shown::Plain;
    channel.clear();
    composite_.clear();
    composite_.resize(designWidth_, designHeight_);
}

// The picture is combined by And over the channel's filter colour, and over white in the view
// while views are kept.
void Anaglyph::drawPicture2() {
    const QRectF& placement = slot2_.placement();
    rightChannel_.drawScaled(slot2_.drawn(), placement, Combine::And);
    if (keepsViews_) rightView_.drawScaled(slot2_.drawn(), placement, Combine::And);
}

void Anaglyph::FitPicture1() {
    fitPicture(1);
}

void Anaglyph::FitPicture2() {
    fitPicture(2);
}

// The channel takes the slot's fitted size scaled by the layout scale.
void Anaglyph::fitPicture(int number) {
    const QSizeF channel = slotNumbered(number).fit() * layoutScale_;
    channelOf(number).resize(channel.width(), channel.height());
}

void Anaglyph::clearSlot1() {
    clearSlot(1);
}

void Anaglyph::clearSlot2() {
    clearSlot(2);
}

// Refilling the channel removes the photograph from it; photograph 1's scaled copy is emptied as
// well.
void Anaglyph::clearSlot(int number) {
    forgetAlignment();
    number == 1 ? FillLeftChannel() : FillRightChannel();
    slotNumbered(number).clear();
    if (number == 1) scaledPicture1_ = twipsCanvas(0.0, 0.0, kWhiteBackground);
}

// --- Glasses -----------------------------------------------------------------------------

void Anaglyph::setGlasses(Glasses glasses) {
    // The right channel is not refilled here; rightFilledFor_ keeps the glasses it was filled for
    // until ReconvertPicture2 runs.
    glasses_ = glasses;
    if (!methodFitsGlasses(method_, glasses)) method_ = ColourMethod::Colour;
}

// A method the current glasses cannot take is refused and method_ stays as it was.
bool Anaglyph::setMethod(ColourMethod method) {
    if (!methodFitsGlasses(method, glasses_)) return false;
    method_ = method;
    return true;
}

void Anaglyph::keepViewsForMethodOnly() {
    // Views are needed only by methods other than Colour; when dropped, both shrink to empty
    // canvases.
    keepsViews_ = method_ != ColourMethod::Colour;
    if (!keepsViews_) leftView_ = rightView_ = twipsCanvas(0.0, 0.0, kWhiteBackground);
}

// --- Channel and composite operations ----------------------------------------------------

// Each view follows its channel's size and starts white wherever the channel starts as its
// filter colour.
void Anaglyph::FillLeftChannel() {
    fillWhole(leftChannel_, kLeftFilter);
    if (!keepsViews_) return;
    leftView_.resize(leftChannel_.width(), leftChannel_.height());
    fillWhole(leftView_, kWhiteBackground);
}
void Anaglyph::FillRightChannel() {
    fillWhole(rightChannel_, rightFilterColour(glasses_));
    // combineWithMethod is told which glasses the right channel was filled for, which may differ
    // from glasses_ until the next refill.
    rightFilledFor_ = glasses_;
    if (!keepsViews_) return;
    rightView_.resize(rightChannel_.width(), rightChannel_.height());
    fillWhole(rightView_, kWhiteBackground);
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

// Refilling with the current glasses' colour and drawing photograph 2 again is how a change of
// glasses reaches the right channel.
void Anaglyph::ReconvertPicture2() {
    FillRightChannel();
    if (!slot2_.isEmpty()) drawPicture2();
}

void Anaglyph::SizeComposite() {
    // Width and height are each the larger of the two channels': channels of 6000×4000 and
    // 5000×4500 twips give a 6000×4500 composite.
    const double width = leftChannel_.width() >= rightChannel_.width() ? leftChannel_.width()
                                                                       : rightChannel_.width();
    const double height = leftChannel_.height() >= rightChannel_.height() ? leftChannel_.height()
                                                                          : rightChannel_.height();
    composite_.resize(width, height);
    // Made for one output at full resolution, the output is sized as it is cut and the spare
    // only by the previews that fill it.
    if (forOneOutput_) return;
    output_.resize(composite_.width(), composite_.height());
    spare_.resize(composite_.width(), composite_.height());
}

void Anaglyph::xorOntoComposite(const Canvas& source) {
    composite_.drawUnscaled(source, QPointF(0.0, 0.0), Combine::Xor);
}

// False for Colour, so the callers fall back to composing by XOR.
bool Anaglyph::composeByMethod(MethodPart part) {
    if (method_ == ColourMethod::Colour) return false;
    SizeComposite();
    combineWithMethod(leftView_.raster(), rightView_.raster(), composite_.raster(), method_,
                      rightFilledFor_, part);
    shown_ = part == MethodPart::Both       ? Shown::Both
             : part == MethodPart::LeftOnly ? Shown::LeftOnly
                                            : Shown::RightOnly;
    blackOutsideOutput(composite_);
    return true;
}

// Only while aligned. The four strips above, below, left and right of the output area are
// blackened, measured against the raster's own extent so that they reach its last row and column;
// an empty area blackens the whole canvas.
void Anaglyph::blackOutsideOutput(Canvas& canvas) const {
    if (!alignment_) return;
    const QRectF area = outputArea();
    const double upp = canvas.unitsPerPixel();
    const QRectF whole(0.0, 0.0, canvas.rasterWidth() * upp, canvas.rasterHeight() * upp);
    if (area.isEmpty()) return fillWhole(canvas, kCompositeBlack);
    canvas.fillBox(QRectF(whole.topLeft(), QPointF(whole.right(), area.top())), kCompositeBlack);
    canvas.fillBox(QRectF(QPointF(whole.left(), area.bottom()), whole.bottomRight()),
                   kCompositeBlack);
    canvas.fillBox(QRectF(QPointF(whole.left(), area.top()), QPointF(area.left(), area.bottom())),
                   kCompositeBlack);
    canvas.fillBox(QRectF(QPointF(area.right(), area.top()), QPointF(whole.right(), area.bottom())),
                   kCompositeBlack);
}

void Anaglyph::CompositeBoth() {
    if (composeByMethod(MethodPart::Both)) return;
    if (forOneOutput_ && leftChannel_.width() >= rightChannel_.width() &&
        leftChannel_.height() >= rightChannel_.height()) {
        // Black XOR the left channel is the left channel, which is of the composite's size:
        // the composite takes its pixels rather than a copy.
        composite_ = std::move(leftChannel_);
        // The left channel is left as an empty canvas after its pixels pass to the composite.
        leftChannel_ = twipsCanvas(0.0, 0.0);
        xorOntoComposite(rightChannel_);
        shown_ = Shown::Both;
        blackOutsideOutput(composite_);
        return;
    }
    SizeComposite();
    ClearComposite();
    xorOntoComposite(leftChannel_);
    xorOntoComposite(rightChannel_);
    shown_ = Shown::Both;
    blackOutsideOutput(composite_);
}

void Anaglyph::CompositeLeftOnly() {
    if (composeByMethod(MethodPart::LeftOnly)) return;
    SizeComposite();
    // SizeComposite leaves the spare unsized for one output, so it is sized here before being
    // filled.
    if (forOneOutput_) spare_.resize(composite_.width(), composite_.height());
    ClearComposite();
    // The left channel XOR cyan is composed, leaving the right eye's colours out;
    // CompositeRightOnly does the same with red.
    FillSpareCyan();
    xorOntoComposite(leftChannel_);
    xorOntoComposite(spare_);
    shown_ = Shown::LeftOnly;
    blackOutsideOutput(composite_);
}

void Anaglyph::CompositeRightOnly() {
    if (composeByMethod(MethodPart::RightOnly)) return;
    SizeComposite();
    if (forOneOutput_) spare_.resize(composite_.width(), composite_.height());
    ClearComposite();
    FillSpareRed();
    xorOntoComposite(rightChannel_);
    xorOntoComposite(spare_);
    shown_ = Shown::RightOnly;
    blackOutsideOutput(composite_);
}

void Anaglyph::convert(Conversion kind) {
    switch (kind) {
        case Conversion::Both:
            ReconvertPicture2();
            CompositeBoth();
            return;
        case Conversion::LeftOnly:
            // Only the left channel is used, so the right one is not refilled.
            CompositeLeftOnly();
            return;
        case Conversion::RightOnly:
            ReconvertPicture2();
            CompositeRightOnly();
            return;
    }
}

// --- The arrow pad -----------------------------------------------------------------------

bool Anaglyph::canNudge(ArrowButton button) const {
    // Zero is always allowed. Otherwise only the axis the button moves is checked, against the
    // left channel, since photograph 1 is what moves.
    if (button == ArrowButton::Zero) return true;
    if (!hasPicture1()) return false;
    const Step step = stepOf(button);
    if (step.dx != 0) return keepsOverlap(offsetX_ + step.dx, leftChannel_.width());
    return keepsOverlap(offsetY_ + step.dy, leftChannel_.height());
}

bool Anaglyph::nudge(ArrowButton button) {
    if (!canNudge(button)) return false;
    if (button == ArrowButton::Zero) {
        offsetX_ = 0;
        offsetY_ = 0;
    } else {
        const Step step = stepOf(button);
        offsetX_ += step.dx;
        offsetY_ += step.dy;
    }
    redrawAtOffsets();
    return true;
}

// Every press redraws the whole left channel and composite, so the presses leave what one
// redraw at the offsets they end at leaves.
bool Anaglyph::setOffsets(int dx, int dy) {
    // Without photograph 1 nothing moves, and the answer is whether the offsets asked for already
    // hold.
    if (!hasPicture1()) return dx == offsetX_ && dy == offsetY_;
    const int x = padStop(offsetX_, dx, leftChannel_.width());
    // The vertical walk is taken only once the horizontal offset is reached exactly, so a refused
    // horizontal press leaves the vertical offset unchanged.
    const int y = x == dx ? padStop(offsetY_, dy, leftChannel_.height()) : offsetY_;
    if (x != offsetX_ || y != offsetY_) {
        offsetX_ = x;
        offsetY_ = y;
        redrawAtOffsets();
    }
    // True only if both offsets are reached exactly: with a step of 10, asking for 27 stops at 20
    // and returns false.
    return x == dx && y == dy;
}

void Anaglyph::redrawAtOffsets() {
    // The channel is refilled first because it still holds photograph 1 drawn at its old offsets.
    FillLeftChannel();
    drawPicture1();
    CompositeBoth();
}

void Anaglyph::drawPicture1() {
    if (!hasPicture1()) return;
    leftChannel_.drawUnscaled(scaledPicture1_, QPointF(offsetX_, offsetY_), Combine::And);
    if (keepsViews_)
        leftView_.drawUnscaled(scaledPicture1_, QPointF(offsetX_, offsetY_), Combine::And);
}

// --- Automatic alignment, swap, the eyes' views --------------------------------------------

namespace {

// The frame a slot shows its photograph in: its placement, in pixels.
QSizeF frameOf(const PhotographSlot& slot) {
    // The placement is in twips; dividing by kTwipsPerPixel gives the frame in pixels, the unit
    // measurePair and PairMeasure use.
    return slot.placement().size() / kTwipsPerPixel;
}

// NoModule, and any value outside the listed verdicts, map to NoModule.
Anaglyph::AlignOutcome outcomeOf(PairVerdict verdict) {
    switch (verdict) {
        case PairVerdict::Decided:
            return Anaglyph::AlignOutcome::Aligned;
        case PairVerdict::TooFewMatches:
            return Anaglyph::AlignOutcome::TooFewMatches;
        case PairVerdict::Disagreeing:
            return Anaglyph::AlignOutcome::Disagreeing;
        case PairVerdict::NoModule:
            break;
    }
    return Anaglyph::AlignOutcome::NoModule;
}

// A straightening of the slot's frame as one of its photograph's pixels.
QTransform inPixels(const PhotographSlot& slot, const QTransform& inFrames) {
    const QImage& original = slot.placedPicture().original;
    const QSizeF frame = frameOf(slot);
    const QTransform toFrame =
        QTransform::fromScale(frame.width() / original.width(), frame.height() / original.height());
    // Qt applies these left to right: a pixel of the photograph is scaled into the frame,
    // straightened there, and scaled back to the photograph's pixels.
    return toFrame * inFrames * toFrame.inverted();
}

}  // namespace

Anaglyph::AlignOutcome Anaglyph::alignAutomatically() {
    if (!hasPicture1() || slot2_.isEmpty()) return AlignOutcome::NoPair;
    const PairMeasure measured = measurePair(slot1_.placedPicture().original, frameOf(slot1_),
                                             slot2_.placedPicture().original, frameOf(slot2_));
    if (measured.verdict != PairVerdict::Decided) return outcomeOf(measured.verdict);
    const QTransform straightening = inPixels(slot2_, measured.straightening);
    const bool changes2 = measured.straightens || measured.matchesColour;
    QImage aligned;
    if (changes2) {
        aligned = resampledPicture(
            slot2_.placedPicture().original,
            measured.straightens ? std::optional<QTransform>(straightening) : std::nullopt,
            measured.matchesColour ? std::optional<ColourGains>(measured.gains) : std::nullopt);
        // Returning here, before the snapshot, leaves the object unchanged when no resampled
        // picture comes back.
        if (aligned.isNull()) return AlignOutcome::NoModule;
    }

    // The snapshot is a copy of the whole object before any change; its own snapshot is dropped,
    // so restoring goes back one alignment only.
    Anaglyph before = *this;
    before.beforeAlignment_.reset();
    beforeAlignment_ = std::make_shared<const Anaglyph>(std::move(before));
    alignment_ = measured;
    // A pair already level and even that was never changed keeps its channels as they are.
    if (slot1_.isStraightened()) {
        slot1_.unstraighten();
        scalePicture1();
    }
    if (changes2 || slot2_.isStraightened()) {
        if (changes2)
            slot2_.straighten(measured.straightens ? straightening : QTransform(), aligned);
        else
            slot2_.unstraighten();
        ReconvertPicture2();
    }
    // The shift, rounded to whole pixels, becomes that many pad steps (3.6 pixels gives 4 steps),
    // clamped to what the pad can reach.
    offsetX_ =
        withinPad(static_cast<int>(std::lround(measured.shift.x())) * kStep, leftChannel_.width());
    offsetY_ =
        withinPad(static_cast<int>(std::lround(measured.shift.y())) * kStep, leftChannel_.height());
    redrawAtOffsets();
    return AlignOutcome::Aligned;
}

// After this restoreAlignment returns false, and each slot keeps only its straightened picture.
void Anaglyph::forgetRestoring() {
    beforeAlignment_.reset();
    slot1_.keepOnlyStraightened();
    slot2_.keepOnlyStraightened();
}

bool Anaglyph::restoreAlignment() {
    if (!beforeAlignment_) return false;
    // The glasses and the colour method survive a restore; everything else comes from the
    // snapshot.
    const Glasses glasses = glasses_;
    const ColourMethod method = method_;
    Anaglyph before = *beforeAlignment_;
    *this = std::move(before);
    glasses_ = glasses;
    method_ = method;
    return true;
}

void Anaglyph::swapPictures() {
    const PhotographSlot was1 = slot1_;
    const PhotographSlot was2 = slot2_;
    const std::optional<PairMeasure> alignment = alignment_;
    // Photograph 1 was offset against photograph 2; once they change places, the same relation
    // needs the opposite offsets.
    const int mirroredX = -offsetX_;
    const int mirroredY = -offsetY_;
    const QImage picture1 = was1.placedPicture().original;
    const QImage picture2 = was2.placedPicture().original;
    if (picture2.isNull())
        clearSlot1();
    else
        loadPicture1(picture2);
    if (picture1.isNull())
        clearSlot2();
    else
        loadPicture2(picture1);
    offsetX_ = 0;
    offsetY_ = 0;
    forgetAlignment();
    // The loads above reset the alignment. It is taken over, with the slots' roles swapped, only
    // when both slots hold a photograph again.
    if (alignment && hasPicture1() && !slot2_.isEmpty())
        keepAlignment(was2, was1, mirroredX, mirroredY, *alignment);
}

// Each slot takes the straightening and resampled picture its photograph had in the other slot.
// The offsets are clamped to the new left channel, and photograph 1 is redrawn there without
// recomposing.
void Anaglyph::keepAlignment(const PhotographSlot& now1, const PhotographSlot& now2, int offsetX,
                             int offsetY, const PairMeasure& alignment) {
    alignment_ = alignment;
    if (now1.isStraightened()) {
        slot1_.straighten(now1.straightening(), now1.alignedOriginal());
        scalePicture1();
    }
    if (now2.isStraightened()) {
        slot2_.straighten(now2.straightening(), now2.alignedOriginal());
        ReconvertPicture2();
    }
    offsetX_ = withinPad(offsetX, leftChannel_.width());
    offsetY_ = withinPad(offsetY, leftChannel_.height());
    FillLeftChannel();
    drawPicture1();
}

Canvas Anaglyph::eyeView(int eye) const {
    // A black canvas the size of the composite, with the eye's view put in at its origin and
    // everything outside the output blackened, as in the composite.
    Canvas view = twipsCanvas(composite_.width(), composite_.height(), kCompositeBlack);
    view.clear();
    view.drawUnscaled(eye == 1 ? leftView_ : rightView_, QPointF(0.0, 0.0), Combine::Replace);
    blackOutsideOutput(view);
    return view;
}

// --- Output ------------------------------------------------------------------------------

namespace {

// A straightened photograph's edge is taken this many of its pixels in, so that no pixel of
// the output is one its resampling took from beyond the photograph.
constexpr double kStraightenedEdge = 2.0;

}  // namespace

// The output is the composite less the offset along each axis: 6000×4000 twips with offsets 300
// and -150 gives 5700×3850 at (300, 0). An offset as large as the composite gives an empty
// rectangle.
QRectF Anaglyph::overlapOf(QSizeF composite, int offsetX, int offsetY) {
    const double outputWidth = composite.width() - std::abs(offsetX);
    const double outputHeight = composite.height() - std::abs(offsetY);
    if (!(outputWidth > 0.0) || !(outputHeight > 0.0)) return {};
    const double sourceX = offsetX > 0 ? offsetX : 0;
    const double sourceY = offsetY > 0 ? offsetY : 0;
    return {sourceX, sourceY, outputWidth, outputHeight};
}

// Without an alignment the plain overlap is the area. Aligned, it is narrowed to where both
// straightened photographs cover, each less kStraightenedEdge pixels in and photograph 1 moved by
// the shift, then to the largest rectangle of the composite's proportions within that part, in
// whole steps.
QRectF Anaglyph::outputArea(QSizeF composite, QPointF shift, const QRectF& placement1,
                            const QRectF& placement2) const {
    const QRectF overlap = overlapOf(composite, int(shift.x()), int(shift.y()));
    if (!alignment_ || overlap.isEmpty()) return overlap;
    const auto covered = [](const PhotographSlot& slot, const QRectF& placement) {
        return coveredArea(placement, slot.placedPicture().original.size(), slot.straightening(),
                           kStraightenedEdge);
    };
    const QPolygonF common = commonPart(
        commonPart(covered(slot1_, placement1.translated(shift)), covered(slot2_, placement2)),
        QPolygonF(overlap));
    return largestRectangleWithin(common, composite.width() / composite.height(), kStep);
}

QRectF Anaglyph::outputArea() const {
    return outputArea(QSizeF(composite_.width(), composite_.height()), QPointF(offsetX_, offsetY_),
                      slot1_.placement(), slot2_.placement());
}

// False when the output area is empty or the cut output has no raster pixels.
bool Anaglyph::CropOutput() {
    const QRectF overlap = outputArea();
    if (overlap.isEmpty()) return false;
    output_.resize(overlap.width(), overlap.height());
    output_.clear();
    output_.copyRect(composite_, overlap, QPointF(0.0, 0.0));
    return output_.rasterWidth() > 0 && output_.rasterHeight() > 0;
}

}  // namespace picturecraft::twinlens
