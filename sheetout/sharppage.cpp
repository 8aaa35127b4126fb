/*
 * Turns a sharp sheet into a PDF page or a raster image, placed on a paper chosen by numeric paper
 * and orientation codes. paperTwips turns a code into the page's size in whole twips. Both
 * sharpPagePdf and sharpSheetRaster place the sheet on that size with placeOnPage, so the two
 * outputs put the sheet in the same spot. All drawing is in twips: the PDF painter is scaled from
 * twips to the writer's resolution, and rasteriseSharpDrawing scales from the target rectangle to
 * the image's pixels.
 */
#include "sharppage.h"

#include <cmath>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace picturecraft::sheetout {

namespace {

// Only these four codes have a page size. Any other code gives nullopt, so paperTwips returns
// nullopt, sharpPagePdf returns empty bytes and sharpSheetRaster returns a null image.
std::optional<QPageSize::PageSizeId> pageSizeOf(int paperCode) {
    switch (paperCode) {
        case 9:
            return QPageSize::A4;
        case 13:
            return QPageSize::JisB5;
        case 12:
            return QPageSize::JisB4;
        case 8:
            return QPageSize::A3;
        default:
            return std::nullopt;
    }
}

// Only code 1 is portrait; every other value, unknown ones included, is landscape.
QPageLayout::Orientation orientationOf(int orientationCode) {
    return orientationCode == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// Twips rounded to whole numbers from millimetres, as a printer reports its page.
double wholeTwips(double millimetres) {
    return static_cast<double>(std::lround(millimetres * kTwipsPerMillimetre));
}

}  // namespace

std::optional<QSizeF> paperTwips(int paperCode, int orientationCode) {
    const std::optional<QPageSize::PageSizeId> id = pageSizeOf(paperCode);
    if (!id) return std::nullopt;
    // QPageSize gives the portrait size, and landscape swaps the rounded width and height
    // afterwards, so both orientations round the same two lengths.
    const QSizeF portrait = QPageSize(*id).size(QPageSize::Millimeter);
    const QSizeF twips(wholeTwips(portrait.width()), wholeTwips(portrait.height()));
    return orientationCode == 1 ? twips : twips.transposed();
}

QByteArray sharpPagePdf(const SharpSheet& sheet, PagePlacement placement, int paperCode,
                        int orientationCode) {
    const std::optional<QPageSize::PageSizeId> id = pageSizeOf(paperCode);
    const std::optional<QSizeF> paper = paperTwips(paperCode, orientationCode);
    // Both checks rest on the same code lookup, so they fail together.
    if (!id || !paper) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live only inside this block, so both are gone before the buffer's
        // bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("picturecraft"));
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(*id), orientationOf(orientationCode), QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // Pictures go into the file as they are, as a printer writing a file keeps them.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // After this scale one painter unit is one twip, so the placement and the sheet's drawing
        // are given in twips.
        const double scale = writer.resolution() / kTwipsPerInch;
        painter.scale(scale, scale);
        const QRectF target = placeOnPage(placement, int(paper->width()), int(paper->height()),
                                          sheet.outerSize.width(), sheet.outerSize.height());
        sheet.draw(painter, target);
        if (!painter.end()) return {};
    }
    return bytes;
}

QImage rasteriseSharpDrawing(const SharpDrawing& draw, const QRectF& target, QSize size) {
    QImage raster(size, QImage::Format_RGB32);
    raster.fill(Qt::white);
    QPainter painter(&raster);
    painter.scale(size.width() / target.width(), size.height() / target.height());
    // The translation comes after the scale, so it is in target units and puts the target's
    // top-left corner at the image's origin.
    painter.translate(-target.topLeft());
    draw(painter, target);
    painter.end();
    return raster;
}

QImage sharpSheetRaster(const SharpSheet& sheet, PagePlacement placement, int paperCode,
                        int orientationCode, int dpi) {
    const std::optional<QSizeF> paper = paperTwips(paperCode, orientationCode);
    if (!paper) return {};
    const QRectF target = placeOnPage(placement, int(paper->width()), int(paper->height()),
                                      sheet.outerSize.width(), sheet.outerSize.height());
    const double pixelsPerTwip = dpi / kTwipsPerInch;
    const QSize size(int(std::lround(target.width() * pixelsPerTwip)),
                     int(std::lround(target.height() * pixelsPerTwip)));
    QImage raster = rasteriseSharpDrawing(sheet.draw, target, size);
    // For 300 dpi: 300 / 0.0254 = 11811.02, rounded to 11811 dots per metre.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    raster.setDotsPerMeterX(dotsPerMetre);
    raster.setDotsPerMeterY(dotsPerMetre);
    return raster;
}

}  // namespace picturecraft::sheetout
