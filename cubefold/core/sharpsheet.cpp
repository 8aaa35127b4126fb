#include "cubefold/core/sharpsheet.h"

#include <algorithm>
#include <cmath>
#include <future>

#include <QPainterPath>

#include "cubefold/core/assemblysteps.h"
#include "cubefold/core/cornermodel.h"
#include "cubefold/core/foldkinds.h"
#include "page/sheetpainter.h"

#include "cubefold/core/mainpicture.h"
#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

namespace {

// The finest warp: 600 pixels to the inch where the sheet is printed largest, across 90 % of
// an A4 page's length (the widest paper the program offers).
constexpr double kFinestPixelsPerInch = 600.0;
constexpr double kWidestSheetInches = 0.9 * 297.0 / 25.4;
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

SheetOriginals sheetOriginalsOf(const MainPicture& mainPicture, const SheetCanvases& canvases) {
    const Canvas& main = mainPicture.canvas();
    return {mainPicture.placedPicture(), QSize(main.rasterWidth(), main.rasterHeight()),
            faceTransforms(main, canvases.faces),
            QSize(canvases.sheet.rasterWidth(), canvases.sheet.rasterHeight()),
            QSizeF(canvases.sheet.width(), canvases.sheet.height())};
}

SheetOriginals makeSheetOriginals(const QImage& picture, FitMode fit, const Placement& placement,
                                  const PictureOrigin& origin) {
    MainPicture mainPicture;
    mainPicture.draw(picture, fit, placement);
    mainPicture.keepOrigin(origin);
    return sheetOriginalsOf(mainPicture, SheetCanvases());
}

QImage warpFace(const SheetOriginals& sheet, const FaceTransform& face, double scale) {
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

namespace {

// The pixels a face is warped at, per face pixel: the original's own density at the face's
// centre (original pixels per face pixel), at least the sheet's and at most the finest.
double warpScale(const SheetOriginals& sheet, const FaceTransform& face) {
    const PlacedPicture& placed = sheet.picture;
    if (placed.isEmpty() || placed.placement.isEmpty()) return 1.0;
    const QTransform toOriginal =
        kSquareToCentre * face.faceToMain * kCentreToSquare * placed.canvasToOriginal();
    // A face pixel's square at the centre, on the original: its area is the density squared.
    const QPointF centre(kFaceSize / 2, kFaceSize / 2);
    const QPolygonF square = toOriginal.map(QPolygonF(QRectF(centre, QSizeF(1, 1))));
    double twiceArea = 0;
    for (int i = 0; i < square.size(); ++i) {
        const QPointF& a = square[i];
        const QPointF& b = square[(i + 1) % square.size()];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    const double density = std::sqrt(std::abs(twiceArea) / 2);
    const double finest = kFinestPixelsPerInch * kWidestSheetInches / sheet.sheetRaster.width();
    return std::clamp(density, 1.0, finest);
}

// What the paper asks of the user, over the faces: glue tabs, lines by kind, the legend. Its
// words are sized for the sheet printed across A4.
void addFoldMarks(page::SheetDrawing& drawing, const SheetOriginals& sheet) {
    const double twipsPerUnit = page::printedTwipsPerPixel(sheet.sheetRaster.width());
    // The marks count netOutline's pixel centres; the drawing, pixel squares.
    using page::appendMapped;
    appendMapped(drawing.fills, kCentreToSquare, glueAreas());
    appendMapped(drawing.texts, kCentreToSquare, glueLabels(twipsPerUnit));
    appendMapped(drawing.lines, kCentreToSquare, sheetLines());
    const page::Legend legend = sheetLegend(twipsPerUnit);
    appendMapped(drawing.lines, kCentreToSquare, legend.lines);
    appendMapped(drawing.texts, kCentreToSquare, legend.texts);
}

}  // namespace

page::SheetDrawing sheetDrawingOf(const SheetOriginals& sheet) {
    page::SheetDrawing drawing;
    drawing.size = QSizeF(sheet.sheetRaster);
    if (sheet.sheetRaster.isEmpty()) return drawing;
    if (sheet.faces) {
        const QRectF sheetArea(QPointF(0, 0), QSizeF(sheet.sheetRaster));
        const bool photograph = sheet.picture.origin.photograph;
        // The faces are independent: each is warped on a thread of its own.
        std::array<std::future<QImage>, 3> warped;
        for (size_t i = 0; i < warped.size(); ++i)
            warped.at(i) = std::async(std::launch::async, [&sheet, i] {
                const FaceTransform& face = sheet.faces->at(i);
                return warpFace(sheet, face, warpScale(sheet, face));
            });
        for (size_t i = 0; i < warped.size(); ++i) {
            page::PictureSource source{warped.at(i).get(), {}, photograph};
            const QPoint place = kFacePlaces.at(i) - QPoint(0, kLayoutShift);
            const double step = kFaceSize / source.image.width();
            page::SheetPicture piece;
            piece.imageToSheet =
                QTransform::fromScale(step, step) * QTransform::fromTranslate(place.x(), place.y());
            piece.clip.addRect(QRectF(place, QSizeF(kFaceSize, kFaceSize)).intersected(sheetArea));
            piece.source = std::make_shared<const page::PictureSource>(std::move(source));
            drawing.pictures.push_back(std::move(piece));
        }
    }
    addFoldMarks(drawing, sheet);
    return drawing;
}

page::SharpPages sharpPagesOf(const SheetOriginals& sheet) {
    page::SharpPages pages{{sheetDrawingOf(sheet), sheet.sheetOuter}};
    if (sheet.sheetRaster.isEmpty()) return pages;
    const CornerModel model(sheet.picture);
    pages.push_back({assemblyPage(model, page::kAssemblyArea), page::kAssemblyArea});
    return pages;
}

void drawSharpSheet(QPainter& painter, const SheetOriginals& sheet, const QRectF& target,
                    double lineWidth) {
    page::drawSheetDrawing(painter, sheetDrawingOf(sheet), target, lineWidth);
}

}  // namespace picturecraft::cubefold
