#pragma once

// Automatic alignment of a stereo pair: what straightens photograph 2 onto photograph 1's rows
// and how far photograph 1 must then move to lie on it.
//
// The measurement matches features between the two photographs and explains every match's
// vertical disparity by one straightening of photograph 2 (vertical shift, turn, scale and
// keystone), leaving the horizontal disparity, the depth, as it is. Matches too few, or that no
// one straightening explains (a repeating pattern, unrelated photographs, a plain wall), decide
// nothing. The straightening is offered only where it lowers the vertical disparity. The
// horizontal shift is the nearest part's (the largest crossed disparity), so that the nearest
// part lies at the frame. The measurement is the module libpicturecraft-align.so
// (twinlens/alignmodule/), opened on the first call (autoalignentry.h).

#include <optional>

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

namespace picturecraft::twinlens {

enum class PairVerdict {
    Decided,
    TooFewMatches,  // too little texture in either, or too little shared between them
    Disagreeing,    // matches that no one straightening explains
    NoModule,       // the alignment module cannot be used (alignmentModuleProblem says why)
};

// How far apart the rows of matching features lie: |y2 - y1| in frame pixels.
struct VerticalSpread {
    double median = 0.0;
    double percentile95 = 0.0;
};

struct PairMeasure {
    PairVerdict verdict = PairVerdict::NoModule;
    // From photograph 2's frame onto photograph 1's rows; identity unless `straightens`.
    QTransform straightening;
    bool straightens = false;
    // Photograph 1 moved by it (frame pixels, positive right and down) lies on photograph 2,
    // straightened when `straightens`.
    QPointF shift;
    // The spread of the matches' horizontal disparities, a fraction of frame 1's width.
    double depth = 0.0;
    VerticalSpread asGiven;       // the pair as given
    VerticalSpread shifted;       // after the vertical shift alone
    VerticalSpread straightened;  // after the straightening and its shift
    int agreeing = 0;             // matches that agree
};

// Both photographs as loaded (any size and format) and the frames they are shown in (pixels,
// each photograph filling its frame from (0, 0)). Large photographs are measured reduced.
PairMeasure measurePair(const QImage& photograph1, QSizeF frame1, const QImage& photograph2,
                        QSizeF frame2);

// The picture resampled through the transform (its pixels to the result's), at its own size,
// the edges beyond it repeating its border; a null picture when the module cannot do it.
QImage resampledPicture(const QImage& picture, const QTransform& transform);

// Why the alignment module cannot be used (not found, not loadable, another version's), for
// the user's message when measurePair answers NoModule; nullopt when it is in use.
std::optional<QString> alignmentModuleProblem();

}  // namespace picturecraft::twinlens
