/*
 * Runs the window's stereo workflow on photographs that are already decoded, using one freshly
 * made Anaglyph per job. Both entry points first run the same shared steps: glasses and method,
 * loading, the optional swap, then either automatic alignment or the given offsets, and finally
 * the conversion. runAnaglyphJob then crops the output and returns it at the window's size or at
 * full resolution. runStereoViewsJob instead returns the full-resolution view for each eye. The
 * caller's shift record is filled step by step, so `crop` is set only when a job succeeds.
 */
#include "twinlens/core/anaglyphjob.h"

#include <utility>

namespace picturecraft::twinlens {

namespace {

// The window's steps up to the conversion on a fresh anaglyph; why not, when a step is refused.
// The anaglyph takes the job's photographs: the job holds them no longer, and after "自動" only
// the straightened ones stay, so that no photograph is held twice.
std::optional<AnaglyphJobError> runSteps(AnaglyphJob& job, Anaglyph& anaglyph,
                                         AnaglyphJobShift& shift) {
    anaglyph.setGlasses(job.glasses);
    anaglyph.setMethod(job.method);
    anaglyph.keepViewsForMethodOnly();
    anaglyph.loadPicture1(std::exchange(job.left, QImage()));
    // Without photograph 2 only photograph 1 is loaded; the views job then finds empty views and
    // answers NoPixel.
    if (!job.right.isNull()) anaglyph.loadPicture2(std::exchange(job.right, QImage()));
    if (job.swap) anaglyph.swapPictures();
    if (job.alignAuto) {
        const Anaglyph::AlignOutcome outcome = anaglyph.alignAutomatically();
        if (outcome != Anaglyph::AlignOutcome::Aligned)
            return AnaglyphJobError{AnaglyphJobError::Kind::NoAlignment, {}, outcome};
        shift.depth = anaglyph.alignment()->depth;
        shift.colourMatched = anaglyph.alignment()->matchesColour;
        anaglyph.forgetRestoring();
    }
    // The given offsets are applied only when "自動" is off; after a successful alignment the
    // anaglyph already holds the offsets it chose. A refusal reports photograph 1's channel size
    // as the canvas.
    if (!job.alignAuto && !anaglyph.setOffsets(job.shiftX, job.shiftY))
        return AnaglyphJobError{AnaglyphJobError::Kind::ShiftOffCanvas,
                                {anaglyph.leftChannel().width(), anaglyph.leftChannel().height()}};
    // This is read back on both paths, so the record always carries the offsets the output was
    // actually made at.
    shift.x = anaglyph.offsetX();
    shift.y = anaglyph.offsetY();
    anaglyph.convert(job.conversion);
    return std::nullopt;
}

}  // namespace

std::variant<QImage, AnaglyphJobError> runAnaglyphJob(AnaglyphJob job) {
    // This record is a throwaway for callers that only want the picture.
    AnaglyphJobShift shift;
    return runAnaglyphJob(std::move(job), shift);
}

std::variant<QImage, AnaglyphJobError> runAnaglyphJob(AnaglyphJob job, AnaglyphJobShift& shift) {
    Anaglyph anaglyph;
    // On failure the shift keeps whatever was set before the refused step, and its crop stays
    // empty.
    if (const std::optional<AnaglyphJobError> error = runSteps(job, anaglyph, shift)) return *error;
    if (!anaglyph.CropOutput()) return AnaglyphJobError{AnaglyphJobError::Kind::NoPixel, {}};
    if (!job.fullResolution) {
        // The crop is the size of the picture actually returned, whether window-sized here or full
        // resolution below.
        shift.crop = anaglyph.output().picture().size();
        return anaglyph.output().picture();
    }
    QImage output = anaglyph.fullResolutionOutput();
    shift.crop = output.size();
    return output;
}

std::variant<StereoViews, AnaglyphJobError> runStereoViewsJob(AnaglyphJob job,
                                                              AnaglyphJobShift& shift) {
    Anaglyph anaglyph;
    if (const std::optional<AnaglyphJobError> error = runSteps(job, anaglyph, shift)) return *error;
    StereoViews views = anaglyph.fullResolutionViews();
    if (views.isEmpty()) return AnaglyphJobError{AnaglyphJobError::Kind::NoPixel, {}};
    // Both eyes' views are taken to share a size, so the left one's size stands for both.
    shift.crop = views.left.size();
    return views;
}

}  // namespace picturecraft::twinlens
