// The emblem: six coloured triangles around a see-through hole, painted at every icon size.

#include <cmath>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include <QImage>

#include "whirlfold/ui/emblem.h"

namespace picturecraft::whirlfold {
namespace {

// The point at `radius` (a fraction of half the size) from the centre, `degrees` clockwise from
// straight up.
QPoint pointAt(int size, double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const double half = size / 2.0;
    return {int(std::floor(half + radius * half * std::sin(angle))),
            int(std::floor(half - radius * half * std::cos(angle)))};
}

TEST(EmblemTest, SixDifferentlyColouredTrianglesSurroundAClearHole) {
    const QImage emblem = whirlfoldEmblemPixmap(64).toImage();
    ASSERT_EQ(emblem.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(emblem.pixel(32, 32)), 0) << "the hole";
    EXPECT_EQ(qAlpha(emblem.pixel(0, 0)), 0) << "outside the hexagon";
    std::set<QRgb> faces;
    for (int k = 0; k < 6; ++k) {
        const QPoint inside = pointAt(64, 0.65, 30 + 60 * k);
        const QRgb colour = emblem.pixel(inside);
        EXPECT_EQ(qAlpha(colour), 255) << "triangle " << k;
        faces.insert(colour);
    }
    EXPECT_EQ(faces.size(), 6u);
}

TEST(EmblemTest, EachIconSizeIsPaintedAtItsOwnSize) {
    const QIcon icon = whirlfoldEmblem();
    for (const int size : {16, 32, 64, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage painted = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(painted, whirlfoldEmblemPixmap(size).toImage());
    }
}

}  // namespace
}  // namespace picturecraft::whirlfold
