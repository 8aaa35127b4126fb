// The common area of an aligned pair and the largest rectangle of the frame's shape in it.

#include <gtest/gtest.h>

#include <string>

#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include "testsupport/casename.h"
#include "twinlens/core/commonarea.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;

namespace {

struct RectangleCase {
    std::string name;
    QPolygonF polygon;
    double ratio;
    QRectF largest;  // empty: none
    double grid = 0.0;
};

class LargestRectangle : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(LargestRectangle, IsTheLargestOfTheShapeInside) {
    const RectangleCase& c = GetParam();
    const QRectF found = largestRectangleWithin(c.polygon, c.ratio, c.grid);
    if (c.largest.isEmpty()) {
        EXPECT_TRUE(found.isEmpty());
        return;
    }
    EXPECT_NEAR(found.left(), c.largest.left(), 1e-6);
    EXPECT_NEAR(found.top(), c.largest.top(), 1e-6);
    EXPECT_NEAR(found.width(), c.largest.width(), 1e-6);
    EXPECT_NEAR(found.height(), c.largest.height(), 1e-6);
}

QPolygonF polygonOf(std::initializer_list<QPointF> corners) {
    return QPolygonF(QList<QPointF>(corners));
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, LargestRectangle,
    ::testing::Values(
        // Held by the height, in the middle of the room left across.
        RectangleCase{"AWiderRectangle", QPolygonF(QRectF(0, 0, 200, 90)), 4.0 / 3.0,
                      QRectF(40, 0, 120, 90)},
        RectangleCase{"ATallerRectangle", QPolygonF(QRectF(10, 20, 120, 300)), 4.0 / 3.0,
                      QRectF(10, 125, 120, 90)},
        RectangleCase{"ASquareTurnedAnEighth", polygonOf({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}), 1.0,
                      QRectF(-0.5, -0.5, 1, 1)},
        // Its corner on the long side: only one place fits.
        RectangleCase{"ARightTriangle", polygonOf({{0, 0}, {2, 0}, {0, 2}}), 1.0,
                      QRectF(0, 0, 1, 1)},
        // On whole steps: the shape to the nearest step, the place the nearest to the middle.
        RectangleCase{"AWiderRectangleOnTheGrid", QPolygonF(QRectF(0, 8, 628, 473.2)), 4.0 / 3.0,
                      QRectF(0, 9, 628, 471), 1.0},
        RectangleCase{"ASquareBetweenTheGrid", QPolygonF(QRectF(0.5, 0.5, 10, 10)), 1.0,
                      QRectF(1, 1, 9, 9), 1.0},
        RectangleCase{"ASquareTurnedAnEighthOnTheGrid",
                      polygonOf({{0, -10}, {10, 0}, {0, 10}, {-10, 0}}), 1.0,
                      QRectF(-5, -5, 10, 10), 1.0},
        RectangleCase{"ALine", polygonOf({{0, 0}, {2, 0}, {4, 0}}), 1.0, QRectF()},
        RectangleCase{"Nothing", QPolygonF(), 1.0, QRectF()}),
    ByCaseName());

TEST(CommonArea, OfTwoRectanglesIsTheirOverlapAndEmptyWhenApart) {
    EXPECT_EQ(
        commonPart(QPolygonF(QRectF(0, 0, 10, 10)), QPolygonF(QRectF(4, -2, 10, 8))).boundingRect(),
        QRectF(4, 0, 6, 6));
    EXPECT_TRUE(
        commonPart(QPolygonF(QRectF(0, 0, 10, 10)), QPolygonF(QRectF(20, 0, 5, 5))).isEmpty());
}

struct CoveredCase {
    std::string name;
    QTransform straightening;  // on a 100 x 50 photograph
    double inset;
    QRectF bounds;  // of the covered area, on a placement of 200 x 100 at (30, 40)
};

class CoveredArea : public ::testing::TestWithParam<CoveredCase> {};

TEST_P(CoveredArea, IsWhatTheStraightenedPhotographTakesFromItsOwnPixels) {
    const CoveredCase& c = GetParam();
    const QPolygonF covered =
        coveredArea(QRectF(30, 40, 200, 100), QSize(100, 50), c.straightening, c.inset);
    const QRectF bounds = covered.boundingRect();
    EXPECT_NEAR(bounds.left(), c.bounds.left(), 1e-9);
    EXPECT_NEAR(bounds.top(), c.bounds.top(), 1e-9);
    EXPECT_NEAR(bounds.right(), c.bounds.right(), 1e-9);
    EXPECT_NEAR(bounds.bottom(), c.bounds.bottom(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, CoveredArea,
    ::testing::Values(CoveredCase{"Unstraightened", QTransform(), 2.0, QRectF(30, 40, 200, 100)},
                      // Two pixels of the photograph are four of the placement.
                      CoveredCase{"HalvedFromTheCorner", QTransform::fromScale(0.5, 0.5), 2.0,
                                  QRectF(32, 42, 100 - 4, 50 - 4)},
                      CoveredCase{"LoweredTenPixels", QTransform::fromTranslate(0, 10), 0.0,
                                  QRectF(30, 60, 200, 80)},
                      CoveredCase{"RaisedBeyondItsHeight", QTransform::fromTranslate(0, -60), 0.0,
                                  QRectF()}),
    ByCaseName());

}  // namespace
