#pragma once

// `picturecraft cubefold --view`: the folded corner drawn as a picture instead of the sheet.

#include <optional>
#include <variant>

#include <QByteArray>
#include <QSize>
#include <QString>

#include "cli/viewoptions.h"
#include "cubefold/core/outsidecorner.h"
#include "cubefold/core/picturefit.h"

namespace picturecraft::cli {

// What to draw: the corner seen from the face mappers' eye point, or the whole corner seen from
// turnDegrees around its vertical from the eye point's side, at folding stage fold (1 folded),
// into a picture of `size` pixels.
struct CubefoldView {
    bool fromEyePoint = true;
    double turnDegrees = 0;
    double fold = 1;
    QSize size;
    cubefold::CornerKind corner = cubefold::CornerKind::Inside;
};

// The view the words ask for, or the usage mistake: --size and --fold need --view, DEG is a
// number from -360 to 360, W and H whole numbers from 1 to kMaxViewSide (viewoptions.h), F from 0
// to 1.
std::variant<CubefoldView, QByteArray> readCubefoldView(const ViewWords& words);

// Reads the picture, fits it into the main canvas as the program does (`fit`) with `placement`
// over the fit, draws the view and writes it as a PNG file under exactly the name `output`.
// nullopt when written; otherwise the line telling which file failed and why, with nothing
// written.
std::optional<QByteArray> makeCubefoldViewFile(const QByteArray& picture, cubefold::FitMode fit,
                                               const Placement& placement, const CubefoldView& view,
                                               const QByteArray& output);

// The lines the usage adds for the view.
QString cubefoldViewUsage();

}  // namespace picturecraft::cli
