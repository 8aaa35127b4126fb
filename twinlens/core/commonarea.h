#pragma once

// The area both photographs of an aligned pair cover on the composite, and the largest
// rectangle of the frame's shape within it: what every output of a pair "自動" aligned shows,
// so that no pixel of it is one a straightening repeated beyond its photograph's edge.
//
//   +-----------------------+
//   | photograph 1 (moved)  |      the two covered areas are convex (a rectangle, or a
//   |   +-----------------/-+--+   rectangle seen through a straightening), so their common
//   |   | +-----------+  /  |  |   part is too; the rectangle is the largest of the frame's
//   |   | | rectangle | /   |  |   shape within it
//   |   | +-----------+/    |  |
//   +---+-------------/-----+  |
//       |  photograph 2, straightened
//       +----------------------+

#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QTransform>

namespace picturecraft::twinlens {

// The part of a channel canvas (its units) that a photograph drawn into `placement` covers
// with pixels of its own: the placement itself, or, for a photograph resampled through
// `straightening` (its pixels to the resampled picture's, a pixel from x to x + 1; `original`
// pixels each way), what the straightened photograph takes from inside its original, `inset`
// of its pixels in from every edge. A convex polygon.
QPolygonF coveredArea(const QRectF& placement, QSize original, const QTransform& straightening,
                      double inset);

// The common part of two convex polygons; empty when they do not overlap.
QPolygonF commonPart(const QPolygonF& one, const QPolygonF& two);

// The largest rectangle `ratio` times as wide as it is high within the convex polygon (to a
// ten-billionth of its size), in the middle of where it may lie; empty when the polygon has
// no area. With a `grid`, the largest whose corners lie on it (whole steps of `grid` from 0),
// its height the nearest step to the shape's, as near the middle as the grid lets it lie.
QRectF largestRectangleWithin(const QPolygonF& convex, double ratio, double grid = 0.0);

}  // namespace picturecraft::twinlens
