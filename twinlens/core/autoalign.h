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
// part lies at the frame. Photograph 2's exposure and colour are compared with photograph 1's
// where the two overlap, and a gain for each channel is offered where it brings them closer.
// The measurement is the module libpicturecraft-align.so
// (twinlens/alignmodule/), opened on the first call (autoalignentry.h).

#include <array>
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

// A factor for each channel's levels: red, green, blue.
using ColourGains = std::array<double, 3>;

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
    // Photograph 2's levels multiplied by these bring its colours to photograph 1's where the
    // two overlap; offered (`matchesColour`) only where that lowers the largest difference of
    // the channels' means there (levels: `colourBefore`, then `colourAfter`). All 1 when not.
    ColourGains gains{1.0, 1.0, 1.0};
    bool matchesColour = false;
    double colourBefore = 0.0;
    double colourAfter = 0.0;
};

// Both photographs as loaded (any size and format) and the frames they are shown in (pixels,
// each photograph filling its frame from (0, 0)). Large photographs are measured reduced.
PairMeasure measurePair(const QImage& photograph1, QSizeF frame1, const QImage& photograph2,
                        QSizeF frame2);

// The picture resampled through the transform (its pixels to the result's), at its own size,
// the edges beyond it repeating its border, and each channel's levels multiplied by its gain
// (rounded, at most 255). Without a transform the pixels stay where they are, without gains
// their levels. A null picture when the module cannot do it.
QImage resampledPicture(const QImage& picture, const std::optional<QTransform>& transform,
                        const std::optional<ColourGains>& gains = std::nullopt);

// Why the alignment module cannot be used (not found, not loadable, another version's), for
// the user's message when measurePair answers NoModule; nullopt when it is in use.
std::optional<QString> alignmentModuleProblem();

}  // namespace picturecraft::twinlens
