#pragma once

// The sharp sheet: the same drawing as the screen sheet, made by the program at whatever
// resolution the device has (pictures from the original files, lines as vectors), and the
// pages and rasters made of it. No widgets: the command line uses it as the programs do.
//
// A drawing paints in twips: the painter it is handed counts 1440 units to the inch, whatever
// the device's resolution, and `target` is the rectangle the screen print would give the
// sheet's canvas (placement.h). The drawing paints only inside `target` (its lines may reach
// half a line width beyond it).

#include <functional>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "page/paper.h"
#include "page/placement.h"

class QPainter;

namespace picturecraft::sheetout {

using SharpDrawing = std::function<void(QPainter& painter, const QRectF& target)>;

// A program's sheet as a sharp drawing, with the outer size of the canvas it stands for (only
// the ratio counts: it places the sheet on the page as the screen print places the canvas).
struct SharpSheet {
    SharpDrawing draw;
    QSizeF outerSize;
};

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;
// The width of every line of a sharp sheet.
inline constexpr double kSharpLineTwips = 0.25 * kTwipsPerMillimetre;

// The resolution of an exported page: the sharp pictures drawn at the device's resolution
// (the Cubefold faces) come out at 600 dpi; pictures placed whole keep their own pixels.
inline constexpr int kPdfResolution = 600;

// The whole sheet of paper in that orientation, in twips rounded as a printer reports its page.
QSizeF paperTwips(const Paper& paper, PaperOrientation orientation);

// How a PDF page is written: the creator it names and its dots per inch.
struct PdfWriting {
    QString creator = QStringLiteral("picturecraft");
    int resolution = kPdfResolution;
};

// One PDF page of that paper with the sheet drawn where printing puts it (from the page's
// corner: the page has no unprintable edge). Empty when the page could not be written.
QByteArray sharpPagePdf(const SharpSheet& sheet, PagePlacement placement, const Paper& paper,
                        PaperOrientation orientation, const PdfWriting& writing = {});

// One PDF page of that paper with `picture` drawn whole at its own pixels where `placement`
// puts a picture of its size. It is drawn as a printer draws a picture (Printer::drawPicture):
// the place turned into the page's dots, not through a painter counting twips (in a PDF, a
// painter's change of scale is a change of graphics state of its own).
QByteArray picturePagePdf(const QImage& picture, PagePlacement placement, const Paper& paper,
                          PaperOrientation orientation, const PdfWriting& writing = {});

// The sheet's printed rectangle on that paper alone, rasterised at `dpi` on white: its pixel
// size is the rectangle's size at that resolution, rounded.
QImage sharpSheetRaster(const SharpSheet& sheet, PagePlacement placement, const Paper& paper,
                        PaperOrientation orientation, int dpi);

// The drawing on a raster of `size` pixels whose painter maps `target` (twips) onto the whole
// raster; white where the drawing leaves the paper bare.
QImage rasteriseSharpDrawing(const SharpDrawing& draw, const QRectF& target, QSize size);

}  // namespace picturecraft::sheetout
