/*
 * Lays a sharp page out on paper and renders it for the saved page, the print, a picture's PDF and
 * the PNG. paperTwips measures the paper, and placeOnPage on that measure fixes the sheet's
 * printed rectangle for the layout and the raster, and a picture's place in its PDF. documentPage
 * turns that rectangle into millimetres and adds the scale bar. drawDocumentPage and
 * sharpSheetRaster then draw the same SheetDrawing through drawSheetDrawing, the first on a
 * painter counting twips and the second on a white raster.
 */
#include "page/sharppage.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "page/sheetpainter.h"

namespace picturecraft::page {

namespace {

// Twips rounded to whole numbers from millimetres, as a printer reports its page.
double wholeTwips(double millimetres) {
    // Rounding to whole twips makes the paper size the same whole numbers a printer reports, so a
    // sheet placed here lands where printing puts it.
    return static_cast<double>(std::lround(millimetres * kTwipsPerMillimetre));
}

// The rectangle printing gives the sheet on that paper, in twips from the page's corner.
QRectF printedTarget(const SharpPage& sheet, PagePlacement placement, const QSizeF& paperSize) {
    // The paper size already holds whole twips (wholeTwips), so the int conversions drop nothing.
    return placeOnPage(placement, int(paperSize.width()), int(paperSize.height()),
                       sheet.outerSize.width(), sheet.outerSize.height());
}

// Qt's PNG quality: 100 - 91 * zlib level / 9. A light level: a sheet of photographs hardly
// shrinks further, and the heaviest levels take seconds on a 600 dpi sheet.
constexpr int kPngQuality = 80;

// Where the scale bar's label starts after the bar's right end, and how far below it lies.
constexpr double kLabelGap = 2.0;         // millimetres
constexpr double kLabelHalfHeight = 1.2;  // millimetres: the label's middle on the bar

}  // namespace

QSizeF paperTwips(const Paper& paper, PaperOrientation orientation) {
    const QSizeF portrait = QPageSize(paper.pageSize).size(QPageSize::Millimeter);
    const QSizeF twips(wholeTwips(portrait.width()), wholeTwips(portrait.height()));
    // Landscape swaps width and height; twips are rounded before the swap, so both orientations
    // round alike.
    return orientation == PaperOrientation::Portrait ? twips : twips.transposed();
}

QString scaleBarLabel() {
    return QStringLiteral("5cm");
}

DocumentPage documentPage(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                          PaperOrientation orientation) {
    const QSizeF portrait = QPageSize(paper.pageSize).size(QPageSize::Millimeter);
    const QSizeF paperSize =
        orientation == PaperOrientation::Portrait ? portrait : portrait.transposed();
    // Back to millimetres: the printed rectangle in twips divided by twips per millimetre.
    const QSizeF printed = printedTarget(sheet, placement, paperTwips(paper, orientation)).size() /
                           kTwipsPerMillimetre;
    const QSizeF room = paperSize - QSizeF(2 * kLeastPageMargin, 2 * kLeastPageMargin);
    // Never above 1, so a sheet is only shrunk, never enlarged: with 200 mm of room across and a
    // printed width of 250 mm, shrink is 0.8 and the sheet becomes 200 mm wide.
    const double shrink =
        std::min({1.0, room.width() / printed.width(), room.height() / printed.height()});
    const QSizeF size = printed * shrink;
    const QRectF placed(
        QPointF((paperSize.width() - size.width()) / 2, (paperSize.height() - size.height()) / 2),
        size);
    // The bar sits halfway between the sheet's bottom and the paper's bottom edge: a sheet ending
    // at 270 mm on 297 mm paper puts it at 283.5 mm.
    const double barY = (placed.bottom() + paperSize.height()) / 2;
    const QLineF bar(placed.left(), barY, placed.left() + kScaleBarLength, barY);
    // The label's baseline starts 2 mm past the bar's right end and 1.2 mm lower (y grows
    // downwards), so the words' middle lines up with the bar.
    return {paperSize, placed, bar, QPointF(bar.x2() + kLabelGap, barY + kLabelHalfHeight)};
}

void drawDocumentPage(QPainter& painter, const SharpPage& sheet, const DocumentPage& page) {
    const double k = kTwipsPerMillimetre;
    // The page is laid out in millimetres, but the painter counts twips, so every point is scaled
    // by k.
    const QRectF target(page.sheet.topLeft() * k, page.sheet.size() * k);
    drawSheetDrawing(painter, sheet.drawing, target, kSharpLineTwips);
    // save/restore keeps the pen and antialiasing from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kSharpLineTwips, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(page.scaleBar.p1() * k, page.scaleBar.p2() * k));
    drawWords(painter, scaleBarLabel(), page.scaleLabel * k, kScaleLabelMillimetres * k);
    painter.restore();
}

double printedTwipsPerPixel(int rasterWidth) {
    const QSizeF a4 = paperTwips(kPapers[0], PaperOrientation::Landscape);
    // The width sheetPlacement gives at scale 1 on the first paper in landscape, shared among the
    // raster's pixels.
    return sheetPlacement(int(a4.width()), rasterWidth, 1.0).width() / rasterWidth;
}

QByteArray picturePagePdf(const QImage& picture, PagePlacement placement, const Paper& paper,
                          PaperOrientation orientation, const PdfWriting& writing) {
    const QSizeF paperSize = paperTwips(paper, orientation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this block so that it has finished the file before the bytes are
        // returned; every failure returns empty rather than a partial PDF.
        QPdfWriter writer(&buffer);
        writer.setCreator(writing.creator);
        writer.setResolution(writing.resolution);
        if (!writer.setPageLayout(QPageLayout(QPageSize(paper.pageSize),
                                              pageLayoutOrientation(orientation),
                                              QMarginsF(0, 0, 0, 0))))
            return {};
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // Pictures go into the file as they are, as a printer writing a file keeps them, unless
        // the writing asks for a photograph's compact JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering, writing.lossless);
        // At 600 dpi a twip is 600 / 1440 of a dot, so a target 1440 twips wide becomes 600 dots.
        const double dotsPerTwip = writer.resolution() / kTwipsPerInch;
        const QRectF target =
            placeOnPage(placement, int(paperSize.width()), int(paperSize.height()), picture.width(),
                        picture.height());
        const QRectF dots(target.left() * dotsPerTwip, target.top() * dotsPerTwip,
                          target.width() * dotsPerTwip, target.height() * dotsPerTwip);
        painter.drawImage(dots, picture, QRectF(picture.rect()));
        if (!painter.end()) return {};
    }
    return bytes;
}

SharpPage picturePage(const QImage& picture) {
    const QSizeF size(picture.size());
    SheetPicture piece;
    piece.source = std::make_shared<const PictureSource>(PictureSource{picture, {}, false});
    // Clip and paper-under cover the whole picture, and imageToSheet stays the identity, so each
    // pixel is one sheet unit.
    piece.clip.addRect(QRectF(QPointF(0, 0), size));
    piece.paperUnder = piece.clip;
    SharpPage sheet;
    sheet.drawing.size = size;
    sheet.drawing.pictures.push_back(std::move(piece));
    sheet.outerSize = size;
    return sheet;
}

QImage sharpSheetRaster(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                        PaperOrientation orientation, int dpi) {
    const QRectF target = printedTarget(sheet, placement, paperTwips(paper, orientation));
    const double pixelsPerTwip = dpi / kTwipsPerInch;
    const QSize size(int(std::lround(target.width() * pixelsPerTwip)),
                     int(std::lround(target.height() * pixelsPerTwip)));
    QImage raster(size, QImage::Format_RGB32);
    raster.fill(Qt::white);
    QPainter painter(&raster);
    // The scale uses the rounded pixel size, so the target exactly fills the raster; the
    // translation puts the target's corner at the origin.
    painter.scale(size.width() / target.width(), size.height() / target.height());
    painter.translate(-target.topLeft());
    drawSheetDrawing(painter, sheet.drawing, target, kSharpLineTwips);
    painter.end();
    // Inches to metres: 300 dpi is 300 / 0.0254, about 11811 dots per metre.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    raster.setDotsPerMeterX(dotsPerMetre);
    raster.setDotsPerMeterY(dotsPerMetre);
    return raster;
}

QByteArray sharpSheetPng(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation, int dpi) {
    const QImage raster = sharpSheetRaster(sheet, placement, paper, orientation, dpi);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null raster or a failed encode gives empty bytes, as the header promises.
    if (raster.isNull() || !raster.save(&buffer, "PNG", kPngQuality)) return {};
    return bytes;
}

}  // namespace picturecraft::page
