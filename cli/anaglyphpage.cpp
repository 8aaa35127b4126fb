#include "anaglyphpage.h"

#include <cmath>

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "sheetout.h"

namespace picturecraft::cli {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kPdfResolution = 1200;  // dots per inch of the page's coordinates

// Twips from millimetres, rounded as the printer rounds its paper.
int twipsOf(double millimetres) {
    return static_cast<int>(std::lround(millimetres / kMillimetresPerInch * kTwipsPerInch));
}

}  // namespace

QByteArray anaglyphPagePdf(const QImage& picture, const AnaglyphPaper& paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("picturecraft twinlens"));
        const QPageLayout layout(QPageSize(paper.size),
                                 paper.portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                 QMarginsF());
        if (!writer.setPageLayout(layout)) return {};
        const QSizeF millimetres = layout.fullRect(QPageLayout::Millimeter).size();
        const QRectF target =
            sheetout::fittedPlacement(twipsOf(millimetres.width()), twipsOf(millimetres.height()),
                                      picture.width(), picture.height())
                .target;
        const double scale = kPdfResolution / kTwipsPerInch;
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // The photographs' pixels as they are: no JPEG on top of the anaglyph.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QRectF(target.left() * scale, target.top() * scale,
                                 target.width() * scale, target.height() * scale),
                          picture, QRectF(picture.rect()));
        if (!painter.end()) return {};
    }
    return bytes;
}

}  // namespace picturecraft::cli
