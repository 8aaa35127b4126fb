#include "twinlens/core/commonarea.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace picturecraft::twinlens {

namespace {

// Twice the polygon's signed area: positive when its corners run counter-clockwise in a frame
// whose y grows upwards (clockwise on screen).
double doubleArea(const QPolygonF& polygon) {
    double sum = 0.0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

// A side of a convex polygon as the half-plane inside it: normal · p <= limit.
struct HalfPlane {
    QPointF normal;
    double limit;
};

double dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

std::vector<HalfPlane> sidesOf(const QPolygonF& convex) {
    const double orientation = doubleArea(convex) >= 0.0 ? 1.0 : -1.0;
    std::vector<HalfPlane> sides;
    for (qsizetype i = 0; i < convex.size(); ++i) {
        const QPointF& a = convex[i];
        const QPointF& b = convex[(i + 1) % convex.size()];
        const QPointF normal = QPointF(b.y() - a.y(), a.x() - b.x()) * orientation;
        if (normal.isNull()) continue;
        sides.push_back({normal, dot(normal, a)});
    }
    return sides;
}

// The part of the convex polygon inside the half-plane.
QPolygonF clipped(const QPolygonF& polygon, const HalfPlane& side) {
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        const double da = dot(side.normal, a) - side.limit;
        const double db = dot(side.normal, b) - side.limit;
        if (da <= 0.0) kept << a;
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0))
            kept << a + (b - a) * (da / (da - db));
    }
    return kept;
}

// Where the top-left corner of a `width` x `height` rectangle may lie with the whole
// rectangle inside the polygon's sides; empty when nowhere.
QPolygonF cornersWithin(const QPolygonF& convex, const std::vector<HalfPlane>& sides, double width,
                        double height) {
    QPolygonF region = convex;
    for (const HalfPlane& side : sides)
        for (const QPointF corner :
             {QPointF(width, 0.0), QPointF(0.0, height), QPointF(width, height)}) {
            region = clipped(region, {side.normal, side.limit - dot(side.normal, corner)});
            if (region.size() < 3) return {};
        }
    return region;
}

QPointF middleOf(const QPolygonF& corners) {
    QPointF middle;
    for (const QPointF& corner : corners) middle += corner;
    return middle / double(corners.size());
}

// The point of the grid (whole steps of `grid` from 0) nearest the middle of the convex
// region, within `tolerance` of its sides; nullopt when none lies in it.
std::optional<QPointF> gridPointWithin(const QPolygonF& region, double grid, double tolerance) {
    const std::vector<HalfPlane> sides = sidesOf(region);
    const QRectF bounds = region.boundingRect();
    const QPointF middle = middleOf(region);
    std::optional<QPointF> nearest;
    for (double y = std::ceil(bounds.top() / grid - 1e-6) * grid; y <= bounds.bottom() + tolerance;
         y += grid)
        for (double x = std::ceil(bounds.left() / grid - 1e-6) * grid;
             x <= bounds.right() + tolerance; x += grid) {
            const QPointF point(x, y);
            const bool inside = std::all_of(sides.begin(), sides.end(), [&](const HalfPlane& side) {
                return dot(side.normal, point) <=
                       side.limit + tolerance * std::hypot(side.normal.x(), side.normal.y());
            });
            const QPointF off = point - middle;
            const QPointF nearestOff = nearest ? *nearest - middle : QPointF();
            if (inside && (!nearest || dot(off, off) < dot(nearestOff, nearestOff)))
                nearest = point;
        }
    return nearest;
}

// The largest rectangle on the grid, no wider than `widest`, of the shape to the nearest step
// of its height, within the polygon: a step narrower at a time until one has a place.
QRectF onGrid(const QPolygonF& polygon, const std::vector<HalfPlane>& sides, double widest,
              double ratio, double grid) {
    const double tolerance = grid * 1e-6;
    for (double width = std::floor(widest / grid + 1e-6) * grid; width > 0.0; width -= grid) {
        const double height = std::round(width / ratio / grid) * grid;
        for (const double tried : {height, height - grid}) {
            if (!(tried > 0.0)) continue;
            const QPolygonF corners =
                cornersWithin(polygon, sides, width - tolerance, tried - tolerance);
            if (corners.isEmpty()) continue;
            if (const std::optional<QPointF> corner = gridPointWithin(corners, grid, tolerance))
                return {*corner, QSizeF(width, tried)};
        }
    }
    return {};
}

}  // namespace

QPolygonF coveredArea(const QRectF& placement, QSize original, const QTransform& straightening,
                      double inset) {
    if (straightening.isIdentity() || original.isEmpty()) return QPolygonF(placement);
    const QRectF inside(inset, inset, original.width() - 2.0 * inset,
                        original.height() - 2.0 * inset);
    if (inside.isEmpty()) return {};
    const QPolygonF straightened = straightening.map(QPolygonF(inside));
    const QTransform toPlacement = QTransform::fromScale(placement.width() / original.width(),
                                                         placement.height() / original.height()) *
                                   QTransform::fromTranslate(placement.x(), placement.y());
    return commonPart(toPlacement.map(straightened), QPolygonF(placement));
}

QPolygonF commonPart(const QPolygonF& one, const QPolygonF& two) {
    QPolygonF common = one;
    if (common.size() > 1 && common.first() == common.last()) common.removeLast();
    QPolygonF other = two;
    if (other.size() > 1 && other.first() == other.last()) other.removeLast();
    if (common.size() < 3 || other.size() < 3) return {};
    for (const HalfPlane& side : sidesOf(other)) {
        common = clipped(common, side);
        if (common.size() < 3) return {};
    }
    return common;
}

QRectF largestRectangleWithin(const QPolygonF& convex, double ratio, double grid) {
    QPolygonF polygon = convex;
    if (polygon.size() > 1 && polygon.first() == polygon.last()) polygon.removeLast();
    if (polygon.size() < 3 || !(ratio > 0.0) || std::abs(doubleArea(polygon)) == 0.0) return {};
    const std::vector<HalfPlane> sides = sidesOf(polygon);
    const QRectF bounds = polygon.boundingRect();
    // The widest that fits, by halving: a rectangle of the shape fits where its top-left
    // corner has somewhere to lie.
    double fits = 0.0;
    double fitsNot = std::min(bounds.width(), bounds.height() * ratio) * 1.000001;
    while (fitsNot - fits > fitsNot * 1e-10) {
        const double width = (fits + fitsNot) / 2.0;
        if (cornersWithin(polygon, sides, width, width / ratio).isEmpty())
            fitsNot = width;
        else
            fits = width;
    }
    if (!(fits > 0.0)) return {};
    if (grid > 0.0) return onGrid(polygon, sides, fits, ratio, grid);
    // The corner in the middle of where it may lie.
    const QPolygonF corners = cornersWithin(polygon, sides, fits, fits / ratio);
    if (corners.isEmpty()) return {};
    return {middleOf(corners), QSizeF(fits, fits / ratio)};
}

}  // namespace picturecraft::twinlens
