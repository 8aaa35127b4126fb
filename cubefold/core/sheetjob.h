#pragma once

// The command line's job: one decoded picture in, the sheet out, made as the program makes it
// from a fresh start (white canvases, one conversion). The command line's `cubefold`
// subcommand reads the picture, runs the job and writes the sheet as the program's save does.

#include <QImage>

#include "cubefold/core/picturefit.h"

namespace picturecraft::cubefold {

// The sheet canvas's raster (973 x 637) after one conversion of `picture`, drawn at its fit
// with `placement` over it.
QImage makeSheet(const QImage& picture, FitMode fit, const Placement& placement = Placement());

}  // namespace picturecraft::cubefold
