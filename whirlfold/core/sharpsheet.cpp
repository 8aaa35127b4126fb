#include "whirlfold/core/sharpsheet.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/sheetcanvases.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/core/sheettransforms.h"

namespace picturecraft::whirlfold {

namespace {

// Neighbouring triangles overlap, so that no hairline of paper shows between them where the
// device (or a PDF viewer, at any zoom) smooths the edges of each clip: a smoothed edge lets
// the paper through on both sides of it. The later triangle covers the overlap, as the later
// region wins a shared edge on the screen sheet. Each triangle reaches over its edges by at
// least a whole device pixel and 0.2 mm of paper (under the 0.25 mm fold lines, or into the
// same picture's next piece where no line is drawn), and never less than this (sheet pixels).
constexpr double kLeastTriangleOverlap = 0.1;
constexpr double kOverlapMillimetres = 0.2;
constexpr double kMillimetresPerInch = 25.4;
// A raster device gets the picture reduced to its own resolution first when the original is
// finer than this share of it: the device's smooth sampling looks at four pixels only.
constexpr double kReduceBelow = 0.8;
// Pixels of the original kept around the part the triangles show, for the smooth sampling.
constexpr int kCropMargin = 2;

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

// Original pixels (square model) -> working canvas raster pixels (square model): the fit and
// the user's placement over it.
QTransform fitOf(const PlacedPicture& picture) {
    return picture.originalToCanvas();
}

// Working canvas raster pixels (square model) -> sheet raster pixels (square model).
QTransform workingToSheet(const SheetTriangle& triangle) {
    return kSquareToCentre * triangle.canvasToSheet * kCentreToSquare;
}

// The part of a slot's original that its triangles show, and the map from it to the sheet.
struct SlotPicture {
    QImage image;
    QTransform imageToOriginal;
};

// The part of `picture` under `part`, its edge pixels repeated where `part` reaches beyond it.
QImage clampedCopy(const QImage& picture, const QRect& part) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const int sourceY = std::clamp(part.top() + y, 0, source.height() - 1);
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            to[x] = from[std::clamp(part.left() + x, 0, source.width() - 1)];
    }
    return result;
}

// Where the picture may be continued beyond its own pixels: on each side where it reaches the
// working canvas's edge, the triangles' overlap beyond that edge shows the picture's edge
// pixels (as the screen sheet shows the canvas's edge pixels there); on a side where the canvas
// goes on in white, the picture ends.
QRect continuedBounds(const PlacedPicture& picture, const QSize& raster, const QRect& shown) {
    const QRectF canvas = fitOf(picture).inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(raster)));
    constexpr double kEdge = 0.5;  // original pixels
    QRect bounds = picture.original.rect();
    if (canvas.left() > -kEdge) bounds.setLeft(std::min(bounds.left(), shown.left()));
    if (canvas.top() > -kEdge) bounds.setTop(std::min(bounds.top(), shown.top()));
    if (canvas.right() < picture.original.width() + kEdge)
        bounds.setRight(std::max(bounds.right(), shown.right()));
    if (canvas.bottom() < picture.original.height() + kEdge)
        bounds.setBottom(std::max(bounds.bottom(), shown.bottom()));
    return bounds;
}

// The smallest piece of the original (pixel-aligned, with a margin) that the slot's triangles
// show, continued past the picture's edge where it meets the canvas's; the original itself
// when that is most of it, so that nothing is copied.
std::optional<SlotPicture> shownPart(const SharpSheet& sheet, int slot,
                                     const std::vector<SheetTriangle>& triangles, double overlap) {
    const PlacedPicture& picture = sheet.pictures.at(size_t(slot));
    if (picture.isEmpty() || picture.placement.isEmpty()) return std::nullopt;
    QRectF shown;
    for (const SheetTriangle& triangle : triangles) {
        if (triangle.slot != slot) continue;
        const QTransform toOriginal = (fitOf(picture) * workingToSheet(triangle)).inverted();
        const QPolygonF outline =
            grown(kCentreToSquare.map(triangle.outline), overlap + kCropMargin);
        shown = shown.united(toOriginal.map(outline).boundingRect());
    }
    const QRect aligned = shown.toAlignedRect();
    const QRect part = aligned.intersected(
        continuedBounds(picture, sheet.workingRasters.at(size_t(slot)), aligned));
    if (part.isEmpty()) return std::nullopt;
    const QTransform partToOriginal = QTransform::fromTranslate(part.left(), part.top());
    if (!picture.original.rect().contains(part))
        return SlotPicture{clampedCopy(picture.original, part), partToOriginal};
    const double share = double(part.width()) * part.height() /
                         (double(picture.original.width()) * picture.original.height());
    if (share > 0.9) return SlotPicture{picture.original, QTransform()};
    return SlotPicture{picture.original.copy(part), partToOriginal};
}

// On a raster device, the picture reduced to about the device's resolution when the original
// is much finer; `toDevice` maps its pixels to the device's.
SlotPicture forDevice(const QPainter& painter, SlotPicture picture, const QTransform& toDevice) {
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster)
        return picture;
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    if (!(scale < kReduceBelow)) return picture;
    const QSize reduced(std::max(1, int(std::lround(picture.image.width() * scale))),
                        std::max(1, int(std::lround(picture.image.height() * scale))));
    const QTransform stretch =
        QTransform::fromScale(double(picture.image.width()) / reduced.width(),
                              double(picture.image.height()) / reduced.height());
    return {picture.image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            stretch * picture.imageToOriginal};
}

// How far each triangle reaches over its edges, in sheet pixels, on the painter's device.
double triangleOverlap(const QPainter& painter, const QTransform& sheetToPage) {
    const QTransform sheetToDevice =
        sheetToPage * painter.transform().inverted() * painter.deviceTransform();
    const double devicePerSheet = std::sqrt(std::abs(sheetToDevice.determinant()));
    if (!(devicePerSheet > 0.0)) return kLeastTriangleOverlap;
    const QPaintDevice* device = painter.device();
    const double dpi = device ? device->logicalDpiX() : 0.0;
    const double devicePixels = std::max(1.0, kOverlapMillimetres * dpi / kMillimetresPerInch);
    return std::max(kLeastTriangleOverlap, devicePixels / devicePerSheet);
}

void drawTriangles(QPainter& painter, const SharpSheet& sheet, const QTransform& sheetToPage) {
    const std::vector<SheetTriangle> triangles = sheetTriangles(sheet.frames);
    const double overlap = triangleOverlap(painter, sheetToPage);
    std::array<std::optional<SlotPicture>, 4> parts;
    for (int slot = 0; slot < 4; ++slot)
        parts.at(size_t(slot)) = shownPart(sheet, slot, triangles, overlap);
    // A slot's triangles all show its picture at one scale (turned or mirrored only), so the
    // picture is readied for the device once, at its first triangle.
    std::array<bool, 4> readied{};

    for (const SheetTriangle& triangle : triangles) {
        const auto k = size_t(triangle.slot);
        painter.setTransform(sheetToPage);
        // The paper under the triangle is its own outline: filled smooth, a grown outline would
        // whiten its neighbour's edge where the (unsmoothed) clip below leaves the picture out.
        painter.fillPath(pathOf(kCentreToSquare.map(triangle.outline)), Qt::white);
        const QPainterPath outline = pathOf(grown(kCentreToSquare.map(triangle.outline), overlap));
        if (!parts.at(k)) continue;

        const QTransform toSheet = fitOf(sheet.pictures.at(k)) * workingToSheet(triangle);
        const QSize raster = sheet.workingRasters.at(k);
        // The canvas's edge is smoothed like the triangle's: the overlap reaches past it too.
        const double canvasOverlap =
            overlap / std::sqrt(std::abs(workingToSheet(triangle).determinant()));
        const QPolygonF rasterOnSheet = workingToSheet(triangle).map(
            QPolygonF(QRectF(QPointF(0, 0), QSizeF(raster))
                          .adjusted(-canvasOverlap, -canvasOverlap, canvasOverlap, canvasOverlap)));
        painter.setClipPath(outline);
        painter.setClipPath(pathOf(rasterOnSheet), Qt::IntersectClip);
        const QTransform originalToPage = toSheet * sheetToPage;
        SlotPicture& picture = *parts.at(k);
        if (!readied.at(k)) {
            picture = forDevice(painter, picture,
                                picture.imageToOriginal * originalToPage *
                                    painter.transform().inverted() * painter.deviceTransform());
            readied.at(k) = true;
        }
        painter.setTransform(picture.imageToOriginal * originalToPage);
        painter.drawImage(QPointF(0, 0), picture.image);
        painter.setClipping(false);
    }
}

void drawNet(QPainter& painter, const SharpSheet& sheet, const QTransform& sheetToPage,
             const QTransform& base, double lineWidth) {
    painter.setTransform(sheetToPage);
    for (const QPolygonF& margin : unpaintedMargins(sheet.frames[0].sheet))
        painter.fillPath(pathOf(kCentreToSquare.map(margin)), Qt::white);

    // The pen's width counts in the painter's own units, not in stretched sheet pixels.
    painter.setTransform(base);
    QPen pen(Qt::black, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    const QTransform toPage = kCentreToSquare * sheetToPage * base.inverted();
    for (const NetMark& mark : netMarks(sheet.net)) painter.drawLine(toPage.map(mark.line));
}

}  // namespace

SharpSheet sharpSheetOf(const PictureSlots& pictureSlots, const SheetCanvases& canvases) {
    SharpSheet sheet;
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

SharpSheet runSharpSheetJob(const SheetJob& job) {
    const LoadedJob loaded = loadJob(job);
    return sharpSheetOf(loaded.pictureSlots, loaded.canvases);
}

void drawSharpSheet(QPainter& painter, const SharpSheet& sheet, const QRectF& target,
                    double lineWidth) {
    if (sheet.backdropRaster.isEmpty()) return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::LosslessImageRendering);
    painter.setPen(Qt::NoPen);
    const QTransform base = painter.transform();
    const QTransform sheetToPage =
        QTransform::fromScale(target.width() / sheet.backdropRaster.width(),
                              target.height() / sheet.backdropRaster.height()) *
        QTransform::fromTranslate(target.left(), target.top()) * base;
    painter.fillRect(target, Qt::white);
    drawTriangles(painter, sheet, sheetToPage);
    drawNet(painter, sheet, sheetToPage, base, lineWidth);
    painter.restore();
}

}  // namespace picturecraft::whirlfold
