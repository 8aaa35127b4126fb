#pragma once

// The anaglyph of a job composed in one pass over its output, for the plain colour method
// (そのまま) at the window's size: the pixels the window's procedure gives (photographs loaded
// and fitted, photograph 1 shifted, "変換・合成" or a one-photograph conversion, the overlap cut
// out as "保存" does), without its channel, composite and output canvases.
//
// Every step of that procedure maps the two axes independently: a scaled drawing picks a
// photograph column for each canvas column and a photograph row for each canvas row, a shift
// or a copy moves whole columns and rows. So each axis is traced on its own, by running the
// canvas operations themselves on one row (and one column) whose pixels are the photograph's
// column (row) numbers; the output pixel is then read from the two numbers under it.

#include <optional>
#include <variant>

#include <QImage>

#include "twinlens/core/anaglyphjob.h"

namespace picturecraft::twinlens {

// The job's output and the offsets it was made at; nullopt for a job this path does not take
// (automatic alignment, another method, full resolution, "入れかえ" with one photograph,
// pictures too large to number).
std::optional<std::variant<QImage, AnaglyphJobError>> composeAnaglyphDirectly(
    const AnaglyphJob& job, AnaglyphJobShift& shift);

}  // namespace picturecraft::twinlens
