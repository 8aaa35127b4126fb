#include "whirlfold/ui/emblem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <QColor>
#include <QPainter>
#include <QPolygonF>

namespace picturecraft::whirlfold {

namespace {

// One colour per tetrahedron of the ring, clockwise from the top right.
const std::array<QColor, 6> kFaceColours{QColor(0xFF, 0x60, 0x60), QColor(0xFF, 0xB0, 0x40),
                                         QColor(0xF0, 0xE0, 0x40), QColor(0x60, 0xC8, 0x60),
                                         QColor(0x50, 0x98, 0xFF), QColor(0xB0, 0x78, 0xF0)};
const QColor kEdgeColour(0x00, 0x00, 0x80);

constexpr double kOuterRadius = 0.47;  // of the size
constexpr double kHoleRadius = 0.3;    // of the outer radius

// Corner k of a hexagon with corners up and down, k = 0 at the top, clockwise.
QPointF hexagonCorner(QPointF centre, double radius, int k) {
    const double angle = std::numbers::pi / 3 * k;
    return centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

QPolygonF hexagon(QPointF centre, double radius) {
    QPolygonF corners;
    for (int k = 0; k < 6; ++k) corners << hexagonCorner(centre, radius, k);
    return corners;
}

// The edge lines, one pixel wide up to 48 pixels and thicker in proportion above.
QPen edgePen(int size) {
    return QPen(kEdgeColour, std::max(1.0, size / 48.0), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

}  // namespace

QPixmap whirlfoldEmblemPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    const double outer = size * kOuterRadius;
    const double hole = outer * kHoleRadius;
    painter.setPen(edgePen(size));
    for (int k = 0; k < 6; ++k) {
        painter.setBrush(kFaceColours.at(k));
        painter.drawPolygon(QPolygonF(
            {centre, hexagonCorner(centre, outer, k), hexagonCorner(centre, outer, k + 1)}));
    }
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(hexagon(centre, hole));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(edgePen(size));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(hexagon(centre, hole));
    return pixmap;
}

QIcon whirlfoldEmblem() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(whirlfoldEmblemPixmap(size));
    return icon;
}

}  // namespace picturecraft::whirlfold
