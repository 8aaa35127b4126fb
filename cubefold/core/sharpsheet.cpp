#include "cubefold/core/sharpsheet.h"

#include <algorithm>
#include <cmath>
#include <future>

#include <QPainter>

#include "cubefold/core/mainpicture.h"
#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

namespace {

// The finest warp: image pixels per face pixel (about 1200 dpi on A4 paper).
constexpr double kFinestScale = 13.0;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// A raster pixel's centre (the mappers' coordinates) and its square.
const QTransform kCentreToSquare = QTransform::fromTranslate(0.5, 0.5);
const QTransform kSquareToCentre = QTransform::fromTranslate(-0.5, -0.5);

int channel(QRgb a, QRgb b, QRgb c, QRgb d, int shift, double fx, double fy) {
    const double top = ((a >> shift) & 0xFF) * (1 - fx) + ((b >> shift) & 0xFF) * fx;
    const double bottom = ((c >> shift) & 0xFF) * (1 - fx) + ((d >> shift) & 0xFF) * fx;
    return int(top * (1 - fy) + bottom * fy + 0.5);
}

// Bilinear sample at (x, y), pixel centres at whole numbers, edges held.
QRgb sample(const QImage& image, double x, double y) {
    const int w = image.width();
    const int h = image.height();
    x = std::clamp(x, 0.0, double(w - 1));
    y = std::clamp(y, 0.0, double(h - 1));
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, w - 1);
    const int y1 = std::min(y0 + 1, h - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    const auto* row0 = reinterpret_cast<const QRgb*>(image.constScanLine(y0));
    const auto* row1 = reinterpret_cast<const QRgb*>(image.constScanLine(y1));
    const QRgb a = row0[x0], b = row0[x1], c = row1[x0], d = row1[x1];
    return qRgb(channel(a, b, c, d, 16, fx, fy), channel(a, b, c, d, 8, fx, fy),
                channel(a, b, c, d, 0, fx, fy));
}

}  // namespace

SharpSheet sharpSheetOf(const MainPicture& mainPicture, const SheetCanvases& canvases) {
    const Canvas& main = mainPicture.canvas();
    return {mainPicture.placedPicture(), QSize(main.rasterWidth(), main.rasterHeight()),
            faceTransforms(main, canvases.faces),
            QSize(canvases.sheet.rasterWidth(), canvases.sheet.rasterHeight()),
            QSizeF(canvases.sheet.width(), canvases.sheet.height())};
}

SharpSheet makeSharpSheet(const QImage& picture, FitMode fit, const Placement& placement) {
    MainPicture mainPicture;
    mainPicture.draw(picture, fit, placement);
    return sharpSheetOf(mainPicture, SheetCanvases());
}

QImage warpFace(const SharpSheet& sheet, const FaceTransform& face, double scale) {
    const int size = std::max(1, int(std::ceil(kFaceSize * scale)));
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kWhite);
    const PlacedPicture& placed = sheet.picture;
    if (placed.isEmpty() || placed.placement.isEmpty()) return image;
    const QImage original = placed.original.format() == QImage::Format_RGB32
                                ? placed.original
                                : placed.original.convertToFormat(QImage::Format_RGB32);
    // mainCanvas raster pixels (square model) -> original pixels (square model).
    const QTransform mainToOriginal = placed.canvasToOriginal();
    const QRectF raster(QPointF(0, 0), QSizeF(sheet.mainRaster));
    // Where the original shows on mainCanvas: inside both the raster and the picture. At the
    // fit both are upright in the original, so one rectangle tells.
    const QRectF shown = mainToOriginal.mapRect(raster).intersected(QRectF(original.rect()));
    const bool upright = placed.userPlacement.isFit();
    const double faceStep = kFaceSize / size;
    const QTransform toMain = QTransform::fromScale(faceStep, faceStep) * kSquareToCentre *
                              face.faceToMain * kCentreToSquare;
    const QTransform toOriginal = toMain * mainToOriginal;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const QPointF at = toOriginal.map(QPointF(x + 0.5, y + 0.5));
            if (!shown.contains(at)) continue;
            if (!upright && (!raster.contains(toMain.map(QPointF(x + 0.5, y + 0.5))) ||
                             !QRectF(original.rect()).contains(at)))
                continue;
            row[x] = sample(original, at.x() - 0.5, at.y() - 0.5);
        }
    }
    return image;
}

void drawSharpSheet(QPainter& painter, const SharpSheet& sheet, const QRectF& target,
                    double lineWidth) {
    if (sheet.sheetRaster.isEmpty()) return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::LosslessImageRendering);
    const QTransform base = painter.transform();
    const QTransform sheetToPage =
        QTransform::fromScale(target.width() / sheet.sheetRaster.width(),
                              target.height() / sheet.sheetRaster.height()) *
        QTransform::fromTranslate(target.left(), target.top()) * base;
    painter.fillRect(target, Qt::white);

    if (sheet.faces) {
        painter.setTransform(sheetToPage);
        painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(sheet.sheetRaster)));
        const double deviceScale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        const double scale = std::clamp(deviceScale, 1.0, kFinestScale);
        // The faces are independent: each is warped on a thread of its own.
        std::array<std::future<QImage>, 3> warped;
        for (size_t i = 0; i < warped.size(); ++i)
            warped.at(i) = std::async(std::launch::async, [&sheet, i, scale] {
                return warpFace(sheet, sheet.faces->at(i), scale);
            });
        for (size_t i = 0; i < sheet.faces->size(); ++i) {
            const QImage image = warped.at(i).get();
            const QPoint place = kFacePlaces.at(i) - QPoint(0, kLayoutShift);
            const double step = kFaceSize / image.width();
            painter.setTransform(QTransform::fromScale(step, step) *
                                 QTransform::fromTranslate(place.x(), place.y()) * sheetToPage);
            painter.drawImage(QPointF(0, 0), image);
        }
        painter.setClipping(false);
    }

    painter.setTransform(base);
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QTransform toPage = kCentreToSquare * sheetToPage * base.inverted();
    for (const OutlineSegment& segment : netOutline()) painter.drawLine(toPage.map(segment.line));
    painter.restore();
}

}  // namespace picturecraft::cubefold
