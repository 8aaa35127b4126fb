/*
 * Hands the picture to the sharp page's PDF writer, fitted and centred at 1200 dpi, asking for
 * lossless storage only when it did not come from photographs.
 */
#include "cli/anaglyphpage.h"

#include "page/sharppage.h"

namespace picturecraft::cli {

namespace {

constexpr int kAnaglyphPdfResolution = 1200;  // dots per inch of the page's coordinates

}  // namespace

QByteArray anaglyphPagePdf(const QImage& picture, const page::Paper& paper,
                           page::PaperOrientation orientation, bool fromPhotographs) {
    return page::picturePagePdf(
        picture, page::PagePlacement::FittedAndCentred, paper, orientation,
        {QStringLiteral("picturecraft twinlens"), kAnaglyphPdfResolution, !fromPhotographs});
}

}  // namespace picturecraft::cli
