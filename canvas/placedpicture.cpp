#include "canvas/placedpicture.h"

#include <algorithm>
#include <cmath>

#include "canvas/canvas.h"

namespace picturecraft {

namespace {

// Beyond this many source pixels to a canvas pixel the source is first reduced smoothly, so
// that the four pixels a smooth sample reads stand for the whole area it covers.
constexpr double kMostSourcePerPixel = 2;
// The longest side of a draft copy: a drag stays sharp enough at moderate zooms while each
// step reads little.
constexpr int kDraftSide = 1024;

QImage asRgb32(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
}

// Two pixels mixed with weights (256 - w) : w, w from 0 to 256, each channel to the nearest
// level (red and blue together, then green).
QRgb mixed(QRgb a, QRgb b, unsigned w) {
    const unsigned redBlue =
        (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
    const unsigned green =
        (((a & 0xFF00u) * (256 - w) + (b & 0xFF00u) * w + 0x8000u) >> 8) & 0xFF00u;
    return redBlue | green;
}

// Bilinear sample at (x, y), pixel centres at whole numbers, the picture's edges held; the
// weights in 256ths of a pixel.
QRgb sampleSmoothly(const QImage& image, double x, double y) {
    x = std::clamp(x, 0.0, double(image.width() - 1));
    y = std::clamp(y, 0.0, double(image.height() - 1));
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, image.width() - 1);
    const int y1 = std::min(y0 + 1, image.height() - 1);
    const auto across = unsigned((x - x0) * 256 + 0.5);
    const auto down = unsigned((y - y0) * 256 + 0.5);
    const auto* row0 = reinterpret_cast<const QRgb*>(image.constScanLine(y0));
    const auto* row1 = reinterpret_cast<const QRgb*>(image.constScanLine(y1));
    return mixed(mixed(row0[x0], row0[x1], across), mixed(row1[x0], row1[x1], across), down);
}

// The rectangle the fitted rectangle becomes under a placement that moves pixels exactly (a
// quarter turn keeps it upright).
QRectF exactlyPlacedRectangle(const PlacedPicture& picture) {
    return picture.userPlacement.onCanvas(picture.canvasSize).mapRect(picture.placement);
}

QImage halvedCopy(const QImage& original, int halvings) {
    const double factor = std::ldexp(1.0, -halvings);
    const QSize size(std::max(1, int(std::lround(original.width() * factor))),
                     std::max(1, int(std::lround(original.height() * factor))));
    return asRgb32(original).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The number of halvings that brings `sourcePerPixel` to at most kMostSourcePerPixel.
int halvingsFor(double sourcePerPixel) {
    if (!(sourcePerPixel > kMostSourcePerPixel)) return 0;
    return int(std::ceil(std::log2(sourcePerPixel / kMostSourcePerPixel)));
}

void drawSmoothly(Canvas& canvas, const PlacedPicture& picture, const QImage& given,
                  ReducedCopies* copies) {
    const double upp = canvas.unitsPerPixel();
    // Canvas raster pixel centres -> original pixels (square model).
    const QTransform toOriginal = QTransform::fromScale(upp, upp) * picture.canvasToOriginal();
    const double originalPerPixel = std::sqrt(std::abs(toOriginal.determinant()));
    const double givenScale = double(given.width()) / picture.original.width();
    const int halvings = halvingsFor(originalPerPixel * givenScale);
    QImage source;
    if (halvings == 0)
        source = asRgb32(given);
    else if (copies && given.cacheKey() == picture.original.cacheKey())
        source = copies->halved(given, halvings);
    else
        source = halvedCopy(given, halvings);
    const QTransform toSource =
        toOriginal * QTransform::fromScale(double(source.width()) / picture.original.width(),
                                           double(source.height()) / picture.original.height());
    const QRectF inside(QPointF(0, 0), QSizeF(source.size()));
    // Only the raster's pixels under the placed picture are visited.
    const QRect covered = toSource.inverted()
                              .mapRect(inside)
                              .toAlignedRect()
                              .adjusted(-1, -1, 1, 1)
                              .intersected(canvas.raster().rect());
    QImage& raster = canvas.raster();
    // The map is affine: along a row the source point moves by the same step each pixel.
    const QPointF step(toSource.m11(), toSource.m12());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(raster.scanLine(y));
        const QPointF first = toSource.map(QPointF(covered.left() + 0.5, y + 0.5));
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const QPointF at = first + double(x - covered.left()) * step;
            if (!inside.contains(at)) continue;
            row[x] = sampleSmoothly(source, at.x() - 0.5, at.y() - 0.5) | 0xFF000000u;
        }
    }
}

// The placement with the picture's centre at `centreOffset` canvas units from the canvas's
// centre, offsets held within their range.
Placement withCentreOffset(Placement placement, QPointF centreOffset, QSizeF canvasSize) {
    const double farthest = Placement::kFarthestOffset;
    placement.dx = std::clamp(centreOffset.x() / canvasSize.width(), -farthest, farthest);
    placement.dy = std::clamp(centreOffset.y() / canvasSize.height(), -farthest, farthest);
    return placement;
}

QPointF centreOffsetOf(const Placement& placement, QSizeF canvasSize) {
    return {placement.dx * canvasSize.width(), placement.dy * canvasSize.height()};
}

QPointF centreOf(QSizeF canvasSize) {
    return {canvasSize.width() / 2, canvasSize.height() / 2};
}

}  // namespace

Placement Placement::movedBy(QPointF delta, QSizeF canvasSize) const {
    return withCentreOffset(*this, centreOffsetOf(*this, canvasSize) + delta, canvasSize);
}

Placement Placement::zoomedAbout(QPointF at, double factor, QSizeF canvasSize) const {
    Placement zoomed = *this;
    zoomed.zoom = std::clamp(zoom * factor, kLeastZoom, kGreatestZoom);
    const double ratio = zoomed.zoom / zoom;
    // at = C + d + Z R (p - C) stays at for the same p: d' = (at - C)(1 - Z'/Z) + (Z'/Z) d.
    const QPointF fromCentre = at - centreOf(canvasSize);
    return withCentreOffset(
        zoomed, fromCentre * (1 - ratio) + centreOffsetOf(*this, canvasSize) * ratio, canvasSize);
}

Placement Placement::turnedAbout(QPointF at, double degrees, QSizeF canvasSize) const {
    Placement turned = *this;
    turned.turn = turn + degrees;
    QTransform step;
    step.rotate(degrees);
    // The same point stays under `at`: d' = (at - C) - Rot(degrees) (at - C - d).
    const QPointF fromCentre = at - centreOf(canvasSize);
    return withCentreOffset(
        turned, fromCentre - step.map(fromCentre - centreOffsetOf(*this, canvasSize)), canvasSize);
}

int Placement::quarterTurns() const {
    const double quarters = turn / 90;
    if (quarters != std::floor(quarters)) return -1;
    const double turns = std::fmod(quarters, 4.0);
    return int(turns < 0 ? turns + 4 : turns);
}

bool Placement::movesPixelsExactly() const {
    return zoom == 1 && quarterTurns() >= 0;
}

QTransform Placement::onCanvas(QSizeF canvasSize) const {
    const QPointF centre(canvasSize.width() / 2, canvasSize.height() / 2);
    QTransform turned;
    turned.rotate(turn);
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(zoom, zoom) *
           turned *
           QTransform::fromTranslate(centre.x() + dx * canvasSize.width(),
                                     centre.y() + dy * canvasSize.height());
}

QTransform PlacedPicture::originalToCanvas() const {
    const QTransform fit = QTransform::fromScale(placement.width() / original.width(),
                                                 placement.height() / original.height()) *
                           QTransform::fromTranslate(placement.left(), placement.top());
    return userPlacement.isFit() ? fit : fit * userPlacement.onCanvas(canvasSize);
}

QTransform PlacedPicture::canvasToOriginal() const {
    const QTransform unfit = QTransform::fromTranslate(-placement.left(), -placement.top()) *
                             QTransform::fromScale(original.width() / placement.width(),
                                                   original.height() / placement.height());
    return userPlacement.isFit() ? unfit : userPlacement.onCanvas(canvasSize).inverted() * unfit;
}

QImage draftCopyOf(const QImage& original) {
    if (std::max(original.width(), original.height()) <= kDraftSide) return original;
    return original.scaled(kDraftSide, kDraftSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

const QImage& ReducedCopies::halved(const QImage& original, int halvings) {
    const auto k = size_t(std::max(1, halvings) - 1);
    if (copies_.size() <= k) copies_.resize(k + 1);
    if (copies_[k].isNull()) copies_[k] = halvedCopy(original, int(k) + 1);
    return copies_[k];
}

void drawPlacedPicture(Canvas& canvas, const PlacedPicture& picture, const QImage& source,
                       ReducedCopies* copies) {
    if (picture.isEmpty() || picture.placement.isEmpty()) return;
    const Placement& placement = picture.userPlacement;
    if (placement.isFit()) {
        canvas.drawScaled(source.isNull() ? picture.original : source, picture.placement);
    } else if (placement.movesPixelsExactly()) {
        QTransform quarter;
        quarter.rotate(90.0 * placement.quarterTurns());
        const QImage& unturned = source.isNull() ? picture.original : source;
        canvas.drawScaled(unturned.transformed(quarter), exactlyPlacedRectangle(picture));
    } else {
        drawSmoothly(canvas, picture, source.isNull() ? picture.original : source, copies);
    }
}

}  // namespace picturecraft
