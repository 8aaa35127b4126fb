#pragma once

// The sharp pages: a sharp sheet (the same drawing as the screen sheet, made by the program as a
// SheetDrawing from the original files, lines as vectors) or an assembly step laid on paper, and
// the rasters made of them.
// No widgets: the command line uses it as the programs do. The painter (sheetpainter.h) draws
// the rasters and the print; the documents (PDF, SVG) are written by sharpdocument.h.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "page/paper.h"
#include "page/placement.h"
#include "page/sheetdrawing.h"
#include "page/sheetstyle.h"

class QPainter;

namespace picturecraft::page {

// One page of a sharp document: a sheet's (or a page of steps') drawing, with the outer size of the
// canvas it stands for (only the ratio counts: it places the sheet on the page as the screen
// print places the canvas). A document is a list of them, the sheet first.
struct SharpPage {
    SheetDrawing drawing;
    QSizeF outerSize;
};
using SharpPages = std::vector<SharpPage>;

// The resolution of a picture page (picturePagePdf); the picture keeps its own pixels.
inline constexpr int kPdfResolution = 600;

// The whole sheet of paper in that orientation, in twips rounded as a printer reports its page.
QSizeF paperTwips(const Paper& paper, PaperOrientation orientation);

// The twips one pixel of a sheet `rasterWidth` pixels wide takes when the sheet is printed
// across A4 landscape (sheetPlacement): the scale a sheet's words are sized for. On a larger
// paper they print larger with the sheet.
double printedTwipsPerPixel(int rasterWidth);

// How a picture page is written: the creator it names, its dots per inch, and whether its
// picture is kept losslessly (false: stored as a JPEG of the PDF engine's high quality, for a
// picture computed from photographs).
struct PdfWriting {
    QString creator = QStringLiteral("picturecraft");
    int resolution = kPdfResolution;
    bool lossless = true;
};

// Where a saved page puts a sheet, in millimetres from the paper's top-left corner: at the size
// printing gives it (placeOnPage), centred, never nearer than kLeastPageMargin to an edge (a
// sheet that would be is shrunk to keep it), so that any printer's margins keep the tabs. A
// 5 cm scale bar lies in the margin below it, for the user to check that nothing shrank it.
inline constexpr double kLeastPageMargin = 5.0;  // millimetres
inline constexpr double kScaleBarLength = 50.0;  // millimetres
struct DocumentPage {
    QSizeF paper;
    QRectF sheet;
    QLineF scaleBar;
    QPointF scaleLabel;  // the baseline's start of "5cm"
};
DocumentPage documentPage(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                          PaperOrientation orientation);
// The scale bar's label, and its height.
QString scaleBarLabel();
inline constexpr double kScaleLabelMillimetres = 3.0;

// The saved page drawn with a painter counting twips from the paper's top-left corner: the
// sheet at its place on the page, the scale bar and its label, as the PDF holds them. The print
// draws its pages through it, so the printed page is the saved one.
void drawDocumentPage(QPainter& painter, const SharpPage& sheet, const DocumentPage& page);

// One PDF page of that paper with `picture` drawn whole at its own pixels where `placement`
// puts a picture of its size. It is drawn as a printer draws a picture (Printer::drawPicture):
// the place turned into the page's dots, not through a painter counting twips (in a PDF, a
// painter's change of scale is a change of graphics state of its own).
QByteArray picturePagePdf(const QImage& picture, PagePlacement placement, const Paper& paper,
                          PaperOrientation orientation, const PdfWriting& writing = {});

// A picture alone as a sharp page, its sheet the picture's own size in pixels: a picture's
// page is printed and previewed as the sharp pages are, at the place placeOnPage gives a
// picture of its size (where picturePagePdf draws it).
SharpPage picturePage(const QImage& picture);

// The sheet's printed rectangle on that paper alone, rasterised at `dpi` on white: its pixel
// size is the rectangle's size at that resolution, rounded.
QImage sharpSheetRaster(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                        PaperOrientation orientation, int dpi);

// The resolution of a saved sharp PNG unless another is asked for.
inline constexpr int kSharpPngDpi = 300;

// sharpSheetRaster's raster as a PNG file's bytes; empty when it could not be made.
QByteArray sharpSheetPng(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation, int dpi = kSharpPngDpi);

}  // namespace picturecraft::page
