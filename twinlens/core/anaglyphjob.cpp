#include "anaglyphjob.h"

#include <cstdlib>

#include "anaglyph.h"

namespace picturecraft::twinlens {

namespace {

// Presses the arrow pad, double arrows first, until the offsets are the shift asked for.
bool pressUntilShifted(Anaglyph& anaglyph, int shiftX, int shiftY) {
    auto press = [&](int remaining, ArrowButton small, ArrowButton big) {
        return anaglyph.nudge(std::abs(remaining) >= kBigStep ? big : small);
    };
    while (anaglyph.offsetX() != shiftX) {
        const int remaining = shiftX - anaglyph.offsetX();
        const bool taken = remaining > 0
                               ? press(remaining, ArrowButton::Right, ArrowButton::RightRight)
                               : press(remaining, ArrowButton::Left, ArrowButton::LeftLeft);
        if (!taken) return false;
    }
    while (anaglyph.offsetY() != shiftY) {
        const int remaining = shiftY - anaglyph.offsetY();
        const bool taken = remaining > 0
                               ? press(remaining, ArrowButton::Down, ArrowButton::DownDown)
                               : press(remaining, ArrowButton::Up, ArrowButton::UpUp);
        if (!taken) return false;
    }
    return true;
}

void convert(Anaglyph& anaglyph, Conversion conversion) {
    switch (conversion) {
        case Conversion::Both:
            anaglyph.convertAndCombine();
            return;
        case Conversion::LeftOnly:
            anaglyph.convertLeftOnly();
            return;
        case Conversion::RightOnly:
            anaglyph.convertRightOnly();
            return;
    }
}

}  // namespace

std::variant<QImage, AnaglyphJobError> RunAnaglyphJob(const AnaglyphJob& job) {
    AnaglyphJobShift shift;
    return RunAnaglyphJob(job, shift);
}

std::variant<QImage, AnaglyphJobError> RunAnaglyphJob(const AnaglyphJob& job,
                                                      AnaglyphJobShift& shift) {
    Anaglyph anaglyph;
    anaglyph.setColorMode(job.colorMode);
    anaglyph.setMethod(job.method);
    anaglyph.loadDecodedPicture1(job.left);
    if (!job.right.isNull()) anaglyph.loadDecodedPicture2(job.right);
    if (job.swap) anaglyph.swapPictures();
    if (job.alignAuto && anaglyph.alignAutomatically() != Anaglyph::AlignOutcome::Aligned)
        return AnaglyphJobError{AnaglyphJobError::Kind::NoAlignment, {}};
    if (!job.alignAuto && !pressUntilShifted(anaglyph, job.shiftX, job.shiftY))
        return AnaglyphJobError{AnaglyphJobError::Kind::ShiftOffCanvas,
                                {anaglyph.leftChannel().width(), anaglyph.leftChannel().height()}};
    shift = {anaglyph.offsetX(), anaglyph.offsetY()};
    convert(anaglyph, job.conversion);
    if (!anaglyph.CropOutput()) return AnaglyphJobError{AnaglyphJobError::Kind::NoPixel, {}};
    if (!job.fullResolution) return anaglyph.output().picture();
    Anaglyph enlarged = anaglyph.enlarged(anaglyph.fullResolutionFactor());
    enlarged.CropOutput();
    return enlarged.output().picture();
}

}  // namespace picturecraft::twinlens
