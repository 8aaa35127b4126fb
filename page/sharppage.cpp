#include "page/sharppage.h"

#include <cmath>
#include <functional>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace picturecraft::sheetout {

namespace {

// Twips rounded to whole numbers from millimetres, as a printer reports its page.
double wholeTwips(double millimetres) {
    return static_cast<double>(std::lround(millimetres * kTwipsPerMillimetre));
}

// What a page draws: the painter counts the page's dots from its corner; the paper's size is
// in twips.
using PageDrawing =
    std::function<void(QPainter& painter, const QSizeF& paperSize, double dotsPerTwip)>;

QByteArray pdfPage(const Paper& paper, PaperOrientation orientation, const PdfWriting& writing,
                   const PageDrawing& draw) {
    const QSizeF paperSize = paperTwips(paper, orientation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(writing.creator);
        writer.setResolution(writing.resolution);
        if (!writer.setPageLayout(QPageLayout(QPageSize(paper.pageSize),
                                              pageLayoutOrientation(orientation),
                                              QMarginsF(0, 0, 0, 0))))
            return {};
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // Pictures go into the file as they are, as a printer writing a file keeps them.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        draw(painter, paperSize, writer.resolution() / kTwipsPerInch);
        if (!painter.end()) return {};
    }
    return bytes;
}

}  // namespace

QSizeF paperTwips(const Paper& paper, PaperOrientation orientation) {
    const QSizeF portrait = QPageSize(paper.pageSize).size(QPageSize::Millimeter);
    const QSizeF twips(wholeTwips(portrait.width()), wholeTwips(portrait.height()));
    return orientation == PaperOrientation::Portrait ? twips : twips.transposed();
}

QByteArray sharpPagePdf(const SharpSheet& sheet, PagePlacement placement, const Paper& paper,
                        PaperOrientation orientation, const PdfWriting& writing) {
    return pdfPage(paper, orientation, writing,
                   [&](QPainter& painter, const QSizeF& paperSize, double dotsPerTwip) {
                       painter.scale(dotsPerTwip, dotsPerTwip);
                       sheet.draw(
                           painter,
                           placeOnPage(placement, int(paperSize.width()), int(paperSize.height()),
                                       sheet.outerSize.width(), sheet.outerSize.height()));
                   });
}

QByteArray picturePagePdf(const QImage& picture, PagePlacement placement, const Paper& paper,
                          PaperOrientation orientation, const PdfWriting& writing) {
    return pdfPage(paper, orientation, writing,
                   [&](QPainter& painter, const QSizeF& paperSize, double dotsPerTwip) {
                       const QRectF target =
                           placeOnPage(placement, int(paperSize.width()), int(paperSize.height()),
                                       picture.width(), picture.height());
                       const QRectF dots(target.left() * dotsPerTwip, target.top() * dotsPerTwip,
                                         target.width() * dotsPerTwip,
                                         target.height() * dotsPerTwip);
                       painter.drawImage(dots, picture, QRectF(picture.rect()));
                   });
}

QImage rasteriseSharpDrawing(const SharpDrawing& draw, const QRectF& target, QSize size) {
    QImage raster(size, QImage::Format_RGB32);
    raster.fill(Qt::white);
    QPainter painter(&raster);
    painter.scale(size.width() / target.width(), size.height() / target.height());
    painter.translate(-target.topLeft());
    draw(painter, target);
    painter.end();
    return raster;
}

QImage sharpSheetRaster(const SharpSheet& sheet, PagePlacement placement, const Paper& paper,
                        PaperOrientation orientation, int dpi) {
    const QSizeF paperSize = paperTwips(paper, orientation);
    const QRectF target = placeOnPage(placement, int(paperSize.width()), int(paperSize.height()),
                                      sheet.outerSize.width(), sheet.outerSize.height());
    const double pixelsPerTwip = dpi / kTwipsPerInch;
    const QSize size(int(std::lround(target.width() * pixelsPerTwip)),
                     int(std::lround(target.height() * pixelsPerTwip)));
    QImage raster = rasteriseSharpDrawing(sheet.draw, target, size);
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    raster.setDotsPerMeterX(dotsPerMetre);
    raster.setDotsPerMeterY(dotsPerMetre);
    return raster;
}

}  // namespace picturecraft::sheetout
