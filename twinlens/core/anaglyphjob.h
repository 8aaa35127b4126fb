#pragma once

// AnaglyphJob: Twinlens's workflow without a window, on photographs already decoded.
//
// It does what a person would do in a freshly started window: choose the glasses and the
// method, open the left photograph as photograph 1 and the right one as photograph 2, press
// "入れかえ" if asked, press "自動" or move photograph 1 by the shift as the arrow pad would
// (Anaglyph::setOffsets), press "変換・合成" ("絵１のみ変換" for LeftOnly, "絵２のみ変換" for
// RightOnly) and crop the output as "保存" does. The same Anaglyph runs both, so the picture is
// the window's, pixel for pixel.

#include <optional>
#include <variant>

#include <QImage>
#include <QSize>
#include <QSizeF>

#include "twinlens/core/anaglyph.h"
#include "twinlens/core/colourmethods.h"

namespace picturecraft::twinlens {

struct AnaglyphJob {
    QImage left;   // photograph 1
    QImage right;  // photograph 2; a null picture: none
    Glasses glasses = Glasses::RedCyan;
    int shiftX = 0;  // offsets of photograph 1, twips, multiples of 15; positive right, down
    int shiftY = 0;
    Conversion conversion = Conversion::Both;
    ColourMethod method = ColourMethod::Colour;  // Dubois needs red/cyan glasses
    bool swap = false;                           // "入れかえ" right after loading
    bool alignAuto = false;                      // "自動" instead of the shift
    // The output at full resolution (Anaglyph::enlarged by fullResolutionFactor) instead of
    // the window's size.
    bool fullResolution = false;
};

struct AnaglyphJobError {
    enum class Kind {
        ShiftOffCanvas,  // the arrow pad stops before the shift: photograph 1 would leave its
                         // canvas
        NoPixel,         // every photograph is fitted to less than half a pixel across or down
        NoAlignment,     // "自動" could not decide (alignOutcome says why)
    };
    Kind kind;
    QSizeF canvas;  // ShiftOffCanvas: photograph 1's canvas, twips
    Anaglyph::AlignOutcome alignOutcome = Anaglyph::AlignOutcome::Aligned;  // NoAlignment's
};

// The cropped output, as "保存" writes it, or why there is none.
std::variant<QImage, AnaglyphJobError> runAnaglyphJob(AnaglyphJob job);

// The offsets a job's output was made at, twips, and with alignAuto the depth range "自動"
// measured (a fraction of the width; PairMeasure::depth) and whether it brought photograph 2's
// colours to photograph 1's (PairMeasure::matchesColour).
struct AnaglyphJobShift {
    int x = 0;
    int y = 0;
    double depth = 0.0;
    bool colourMatched = false;
    QSize crop;  // the output's pixels (each eye's view's, for the views)
};

// The same, also telling the offsets it used (those "自動" chose, with alignAuto).
std::variant<QImage, AnaglyphJobError> runAnaglyphJob(AnaglyphJob job, AnaglyphJobShift& shift);

// The same steps, then the eyes' views at full resolution instead of the anaglyph
// (Anaglyph::fullResolutionViews; the conversion, glasses and method change nothing in them).
// NoPixel also when a photograph is missing.
std::variant<StereoViews, AnaglyphJobError> runStereoViewsJob(AnaglyphJob job,
                                                              AnaglyphJobShift& shift);

}  // namespace picturecraft::twinlens
