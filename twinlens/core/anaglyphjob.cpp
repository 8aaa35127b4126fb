#include "twinlens/core/anaglyphjob.h"

namespace picturecraft::twinlens {

namespace {

// The window's steps up to the conversion on a fresh anaglyph; why not, when a step is refused.
std::optional<AnaglyphJobError> runSteps(const AnaglyphJob& job, Anaglyph& anaglyph,
                                         AnaglyphJobShift& shift) {
    anaglyph.setGlasses(job.glasses);
    anaglyph.setMethod(job.method);
    anaglyph.keepViewsForMethodOnly();
    anaglyph.loadPicture1(job.left);
    if (!job.right.isNull()) anaglyph.loadPicture2(job.right);
    if (job.swap) anaglyph.swapPictures();
    if (job.alignAuto) {
        const Anaglyph::AlignOutcome outcome = anaglyph.alignAutomatically();
        if (outcome != Anaglyph::AlignOutcome::Aligned)
            return AnaglyphJobError{AnaglyphJobError::Kind::NoAlignment, {}, outcome};
        shift.depth = anaglyph.alignment()->depth;
        shift.colourMatched = anaglyph.alignment()->matchesColour;
    }
    if (!job.alignAuto && !anaglyph.setOffsets(job.shiftX, job.shiftY))
        return AnaglyphJobError{AnaglyphJobError::Kind::ShiftOffCanvas,
                                {anaglyph.leftChannel().width(), anaglyph.leftChannel().height()}};
    shift.x = anaglyph.offsetX();
    shift.y = anaglyph.offsetY();
    anaglyph.convert(job.conversion);
    return std::nullopt;
}

}  // namespace

std::variant<QImage, AnaglyphJobError> runAnaglyphJob(const AnaglyphJob& job) {
    AnaglyphJobShift shift;
    return runAnaglyphJob(job, shift);
}

std::variant<QImage, AnaglyphJobError> runAnaglyphJob(const AnaglyphJob& job,
                                                      AnaglyphJobShift& shift) {
    Anaglyph anaglyph;
    if (const std::optional<AnaglyphJobError> error = runSteps(job, anaglyph, shift)) return *error;
    if (!anaglyph.CropOutput()) return AnaglyphJobError{AnaglyphJobError::Kind::NoPixel, {}};
    if (!job.fullResolution) {
        shift.crop = anaglyph.output().picture().size();
        return anaglyph.output().picture();
    }
    QImage output = anaglyph.fullResolutionOutput();
    shift.crop = output.size();
    return output;
}

std::variant<StereoViews, AnaglyphJobError> runStereoViewsJob(const AnaglyphJob& job,
                                                              AnaglyphJobShift& shift) {
    Anaglyph anaglyph;
    if (const std::optional<AnaglyphJobError> error = runSteps(job, anaglyph, shift)) return *error;
    StereoViews views = anaglyph.fullResolutionViews();
    if (views.isEmpty()) return AnaglyphJobError{AnaglyphJobError::Kind::NoPixel, {}};
    shift.crop = views.left.size();
    return views;
}

}  // namespace picturecraft::twinlens
