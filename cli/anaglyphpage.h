#pragma once

// The page "印刷" prints, as a PDF file's bytes: the full-resolution anaglyph fitted
// into 90 % of the paper each way and centred (page::fittedPlacement), written by the sharp
// page's writer (page::picturePagePdf) at 1200 dpi.

#include <QByteArray>
#include <QImage>

#include "page/paper.h"

namespace picturecraft::cli {

// One page with the picture drawn at its own pixels into its place; empty when the PDF could
// not be made. An anaglyph computed from photographs (JPEG files, already stored with losses)
// is stored as a JPEG of high quality, any other losslessly.
QByteArray anaglyphPagePdf(const QImage& picture, const page::Paper& paper,
                           page::PaperOrientation orientation, bool fromPhotographs);

}  // namespace picturecraft::cli
