#include "whirlfold/core/sharpsheet.h"

#include <cmath>
#include <memory>

#include <QPainterPath>

#include "page/sheetpainter.h"
#include "whirlfold/core/assemblysteps.h"
#include "whirlfold/core/foldkinds.h"

#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/sheetcanvases.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/core/sheettransforms.h"

namespace picturecraft::whirlfold {

namespace {

// Neighbouring triangles overlap, so that no hairline of paper shows between them where the
// device (or a PDF viewer, at any zoom) smooths the edges of each clip: a smoothed edge lets
// the paper through on both sides of it. The later triangle covers the overlap, as the later
// region wins a shared edge on the screen sheet. Each triangle reaches this far over its edges
// (sheet pixels): about 0.2 mm of paper where the sheet spans 90 % of an A4 page's length,
// under the 0.25 mm fold lines or into the same picture's next piece where no line is drawn.
constexpr double kTriangleOverlap = 1.0;

// A raster pixel's centre (the mappers' and the line drawing's coordinates) and its square.
const QTransform kCentreToSquare = QTransform::fromTranslate(0.5, 0.5);
const QTransform kSquareToCentre = QTransform::fromTranslate(-0.5, -0.5);

// The triangle moved outwards by `distance` on every side (from its incentre).
QPolygonF grown(const QPolygonF& triangle, double distance) {
    const QPointF a = triangle.at(0);
    const QPointF b = triangle.at(1);
    const QPointF c = triangle.at(2);
    const double la = QLineF(b, c).length();
    const double lb = QLineF(c, a).length();
    const double lc = QLineF(a, b).length();
    const double perimeter = la + lb + lc;
    const QPointF incentre = (la * a + lb * b + lc * c) / perimeter;
    const double area =
        std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2.0;
    const double inradius = 2.0 * area / perimeter;
    const double factor = (inradius + distance) / inradius;
    QPolygonF result;
    for (const QPointF& corner : triangle) result << incentre + (corner - incentre) * factor;
    return result;
}

QPainterPath pathOf(const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// Working canvas raster pixels (square model) -> sheet raster pixels (square model).
QTransform workingToSheet(const SheetTriangle& triangle) {
    return kSquareToCentre * triangle.canvasToSheet * kCentreToSquare;
}

// Each slot's original as one source, shared by the slot's triangles, with its JPEG file.
std::array<std::shared_ptr<const page::PictureSource>, 4> slotSources(const SheetOriginals& sheet) {
    std::array<std::shared_ptr<const page::PictureSource>, 4> sources;
    for (size_t k = 0; k < sources.size(); ++k) {
        const PlacedPicture& picture = sheet.pictures.at(k);
        if (picture.isEmpty() || picture.placement.isEmpty()) continue;
        sources.at(k) = std::make_shared<const page::PictureSource>(page::PictureSource{
            picture.original, picture.origin.jpegBytes, picture.origin.photograph});
    }
    return sources;
}

// One triangle: its slot's original through the fit, the user's placement and the region's
// transform, clipped to the triangle (grown by the overlap) and to the working canvas's raster
// (grown alike, so that the canvas's edge is smoothed like the triangle's), on its own outline
// of paper (filled smooth, a grown outline would whiten its neighbour's edge).
page::SheetPicture trianglePicture(const SheetOriginals& sheet, const SheetTriangle& triangle,
                                   std::shared_ptr<const page::PictureSource> source) {
    const auto k = size_t(triangle.slot);
    const QTransform toSheet = workingToSheet(triangle);
    const double canvasOverlap = kTriangleOverlap / std::sqrt(std::abs(toSheet.determinant()));
    const QPolygonF rasterOnSheet = toSheet.map(
        QPolygonF(QRectF(QPointF(0, 0), QSizeF(sheet.workingRasters.at(k)))
                      .adjusted(-canvasOverlap, -canvasOverlap, canvasOverlap, canvasOverlap)));
    const QPolygonF outline = kCentreToSquare.map(triangle.outline);
    page::SheetPicture piece;
    piece.paperUnder = pathOf(outline);
    if (!source) return piece;
    piece.source = std::move(source);
    piece.imageToSheet = sheet.pictures.at(k).originalToCanvas() * toSheet;
    piece.clip = pathOf(grown(outline, kTriangleOverlap)).intersected(pathOf(rasterOnSheet));
    return piece;
}

// What the paper asks of the user, over the pictures: glue areas, lines by kind, the legend.
// Its words are sized for the sheet printed across A4.
void addFoldMarks(page::SheetDrawing& drawing, const SheetOriginals& sheet) {
    const double twipsPerUnit = page::printedTwipsPerPixel(sheet.backdropRaster.width());
    // The marks count netMarks's pixel centres; the drawing, pixel squares.
    using page::appendMapped;
    appendMapped(drawing.fills, kCentreToSquare, glueAreas(sheet.net));
    appendMapped(drawing.texts, kCentreToSquare, glueLabels(sheet.net, twipsPerUnit));
    appendMapped(drawing.lines, kCentreToSquare, sheetLines(sheet.net));
    const page::Legend legend = sheetLegend(sheet.net, twipsPerUnit);
    appendMapped(drawing.lines, kCentreToSquare, legend.lines);
    appendMapped(drawing.texts, kCentreToSquare, legend.texts);
}

}  // namespace

SheetOriginals sheetOriginalsOf(const PictureSlots& pictureSlots, const SheetCanvases& canvases) {
    SheetOriginals sheet;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto k = size_t(slot);
        const Canvas& working = pictureSlots.working(slot);
        sheet.pictures.at(k) = pictureSlots.placedPicture(slot);
        sheet.workingRasters.at(k) = QSize(working.rasterWidth(), working.rasterHeight());
        sheet.frames.at(k) = MapperFrame::read(working, canvases.sheet);
    }
    sheet.net = NetMetrics::read(canvases.sheet, canvases.backdrop);
    sheet.backdropRaster = QSize(canvases.backdrop.rasterWidth(), canvases.backdrop.rasterHeight());
    sheet.backdropOuter = QSizeF(canvases.backdrop.width(), canvases.backdrop.height());
    return sheet;
}

SheetOriginals runSheetOriginalsJob(const SheetJob& job) {
    const LoadedJob loaded = loadJob(job);
    return sheetOriginalsOf(loaded.pictureSlots, loaded.canvases);
}

page::SheetDrawing sheetDrawingOf(const SheetOriginals& sheet) {
    page::SheetDrawing drawing;
    drawing.size = QSizeF(sheet.backdropRaster);
    if (sheet.backdropRaster.isEmpty()) return drawing;
    const auto sources = slotSources(sheet);
    for (const SheetTriangle& triangle : sheetTriangles(sheet.frames))
        drawing.pictures.push_back(
            trianglePicture(sheet, triangle, sources.at(size_t(triangle.slot))));
    for (const QPolygonF& margin : unpaintedMargins(sheet.frames[0].sheet))
        drawing.fills.push_back({pathOf(kCentreToSquare.map(margin)), Qt::white});
    addFoldMarks(drawing, sheet);
    return drawing;
}

page::SharpPages sharpPagesOf(const SheetOriginals& sheet) {
    page::SharpPages pages{{sheetDrawingOf(sheet), sheet.backdropOuter}};
    if (sheet.backdropRaster.isEmpty()) return pages;
    const RingModel model(sheet.pictures, sheetTriangles(sheet.frames));
    pages.push_back({assemblyPage(model, page::kAssemblyArea), page::kAssemblyArea});
    return pages;
}

void drawSharpSheet(QPainter& painter, const SheetOriginals& sheet, const QRectF& target,
                    double lineWidth) {
    page::drawSheetDrawing(painter, sheetDrawingOf(sheet), target, lineWidth);
}

}  // namespace picturecraft::whirlfold
