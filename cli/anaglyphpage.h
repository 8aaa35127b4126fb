#pragma once

// The page "きれいに印刷" prints, as a PDF file's bytes: the full-resolution anaglyph fitted
// into 90 % of the paper each way and centred (sheetout::fittedPlacement), on A4 or JIS B5.

#include <QByteArray>
#include <QImage>
#include <QPageSize>

namespace picturecraft::cli {

struct AnaglyphPaper {
    QPageSize::PageSizeId size = QPageSize::A4;  // Twinlens starts at A4 landscape
    bool portrait = false;
};

// One page with the picture drawn at its own pixels into its place; empty when the PDF could
// not be made.
QByteArray anaglyphPagePdf(const QImage& picture, const AnaglyphPaper& paper);

}  // namespace picturecraft::cli
