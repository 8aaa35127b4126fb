// The sheet geometry as transforms, held against the pixels the mappers and the line drawing
// decide: every region pixel, every triangle, every mark, on the program's sheet sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/casename.h"
#include "whirlfold/core/netlines.h"
#include "whirlfold/core/sheetconversion.h"
#include "whirlfold/core/sheetgeometry.h"
#include "whirlfold/core/sheettransforms.h"
#include "whirlfold/tests/core/codedcanvases.h"

namespace picturecraft::whirlfold {
namespace {

constexpr double kHalfPixel = 0.5 + 1e-9;  // what rounding to the nearest pixel may move
constexpr QRgb kBlack = rgb(0, 0, 0);

double distanceToSegment(QPointF point, const QLineF& segment) {
    const QPointF along = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(along, along);
    double t = length2 > 0.0 ? QPointF::dotProduct(point - segment.p1(), along) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = segment.p1() + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

double distanceToBoundary(QPointF point, const QPolygonF& polygon) {
    double nearest = INFINITY;
    for (int i = 0; i < polygon.size(); ++i)
        nearest = std::min(
            nearest,
            distanceToSegment(point, QLineF(polygon[i], polygon[(i + 1) % polygon.size()])));
    return nearest;
}

// 0 inside the polygon, else how far outside.
double distanceOutside(QPointF point, const QPolygonF& polygon) {
    return polygon.containsPoint(point, Qt::OddEvenFill) ? 0.0 : distanceToBoundary(point, polygon);
}

// Inside the polygon and farther than `margin` from its edges.
bool deepInside(QPointF point, const QPolygonF& polygon, double margin) {
    return polygon.containsPoint(point, Qt::OddEvenFill) &&
           distanceToBoundary(point, polygon) > margin;
}

// The sheet pixels whose centres the polygon's bounding box holds.
template <typename Visit>
void forPixelsAround(const QPolygonF& polygon, const SheetMetrics& sheet, Visit visit) {
    const QRectF box = polygon.boundingRect();
    const int left = std::max(0, int(std::floor(box.left())));
    const int right = std::min(sheet.sheetWidth.value() - 1, int(std::ceil(box.right())));
    const int top = std::max(0, int(std::floor(box.top())));
    const int bottom = std::min(sheet.sheetHeight.value() - 1, int(std::ceil(box.bottom())));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) visit(x, y);
}

// The conversion's canvases at one sheet height, with the start-up working canvases.
struct SizedSheet {
    testing::CodedSlots pictures;
    testing::SheetPair canvases;
    std::array<MapperFrame, 4> frames{};
    SheetMetrics metrics;

    explicit SizedSheet(int sheetHeight)
        : canvases(sheetHeight),
          metrics(SheetMetrics::fromSizes(sheetHeight, testing::SheetPair::widthFor(sheetHeight))) {
        for (size_t k = 0; k < frames.size(); ++k)
            frames[k] = MapperFrame::read(*pictures.canvases[k], canvases.sheet);
    }
    bool onSheet(int x, int y) const {
        return x >= 0 && y >= 0 && x < metrics.sheetWidth.value() &&
               y < metrics.sheetHeight.value();
    }
};

struct SizeCase {
    const char* name;
    int sheetHeight;
};

const auto kSizes =
    ::testing::Values(SizeCase{"sheet_400_high", 400}, SizeCase{"start_up_sheet_497_high", 497},
                      SizeCase{"sheet_498_high", 498}, SizeCase{"sheet_621_high", 621});

class SheetTransformsTest : public ::testing::TestWithParam<SizeCase> {};

// At every pixel a region paints (on the sheet), its transform lands within half a pixel of
// the working-canvas pixel the mapper computes; the largest miss per region is recorded.
TEST_P(SheetTransformsTest, EachRegionTransformAgreesWithItsMapper) {
    const SizedSheet sized(GetParam().sheetHeight);
    for (const Region& region : regionTable()) {
        const MapperFrame& frame = sized.frames[size_t(region.slot)];
        const QTransform transform = sheetToCanvasMap(region, frame);
        const ScanBox box = scanBoxOf(region, frame.sheet);
        double worst = 0.0;
        int pixels = 0;
        for (int y = box.firstRow.value(); y <= box.lastRow.value(); ++y) {
            for (int x = box.firstColumn.value(); x <= box.lastColumn.value(); ++x) {
                if (!sized.onSheet(x, y) || !inRegion(region, frame.sheet, x, y)) continue;
                const SourcePoint literal = sourceOfPixel(region, frame, x, y);
                const QPointF mapped = transform.map(QPointF(x, y));
                worst = std::max({worst, std::abs(mapped.x() - literal.x.value()),
                                  std::abs(mapped.y() - literal.y.value())});
                ++pixels;
            }
        }
        ASSERT_GT(pixels, 0) << region.name;
        EXPECT_LE(worst, kHalfPixel) << region.name;
        std::ostringstream value;
        value.precision(9);
        value << worst;
        RecordProperty(std::string(region.name) + "_max_deviation", value.str());
    }
}

// A region paints the pixels of its triangles: every pixel it claims lies within half a pixel
// of one of them, and every pixel deeper than half a pixel inside one is claimed.
TEST_P(SheetTransformsTest, TrianglesOutlineThePixelsTheirRegionsPaint) {
    const SizedSheet sized(GetParam().sheetHeight);
    const std::vector<SheetTriangle> triangles = sheetTriangles(sized.frames);
    ASSERT_EQ(triangles.size(), size_t(kSheetTriangleCount));
    for (int r = 0; r < kRegionCount; ++r) {
        const Region& region = regionTable()[size_t(r)];
        const ScanBox box = scanBoxOf(region, sized.metrics);
        for (int y = box.firstRow.value(); y <= box.lastRow.value(); ++y) {
            for (int x = box.firstColumn.value(); x <= box.lastColumn.value(); ++x) {
                if (!sized.onSheet(x, y) || !inRegion(region, sized.metrics, x, y)) continue;
                double nearest = INFINITY;
                for (const SheetTriangle& t : triangles)
                    if (t.region == r)
                        nearest = std::min(nearest, distanceOutside(QPointF(x, y), t.outline));
                ASSERT_LE(nearest, 0.5) << region.name << " paints (" << x << ", " << y << ")";
            }
        }
    }
    for (const SheetTriangle& t : triangles) {
        const Region& region = regionTable()[size_t(t.region)];
        EXPECT_EQ(t.slot, region.slot) << region.name;
        forPixelsAround(t.outline, sized.metrics, [&](int x, int y) {
            if (!deepInside(QPointF(x, y), t.outline, 0.5)) return;
            const std::vector<int> painters = regionsAt(sized.metrics, x, y);
            ASSERT_TRUE(std::find(painters.begin(), painters.end(), t.region) != painters.end())
                << region.name << " leaves (" << x << ", " << y << ")";
        });
    }
}

// The margins are what no region paints, and the triangles and margins together tile the
// sheet: each pixel centre lies deep inside one of them at most. An unpainted pixel lies in or
// next to a margin, or on an edge between triangles: MapRegion02 and 06 take ⌊a⌋, which opens
// a gap of single pixels along their lower edge in odd columns for some heights.
TEST_P(SheetTransformsTest, MarginsAreWhatNoRegionPaints) {
    const SizedSheet sized(GetParam().sheetHeight);
    const std::vector<QPolygonF> margins = unpaintedMargins(sized.metrics);
    const std::vector<SheetTriangle> triangles = sheetTriangles(sized.frames);
    for (int y = 0; y < sized.metrics.sheetHeight.value(); ++y) {
        for (int x = 0; x < sized.metrics.sheetWidth.value(); ++x) {
            const QPointF centre(x, y);
            int deepIn = 0;
            bool inMargin = false;
            double nearMargin = INFINITY;
            double nearEdge = INFINITY;
            for (const QPolygonF& margin : margins) {
                inMargin = inMargin || deepInside(centre, margin, 0.5);
                deepIn += deepInside(centre, margin, 0.5) ? 1 : 0;
                nearMargin = std::min(nearMargin, distanceOutside(centre, margin));
            }
            for (const SheetTriangle& t : triangles) {
                deepIn += deepInside(centre, t.outline, 0.5) ? 1 : 0;
                nearEdge = std::min(nearEdge, distanceToBoundary(centre, t.outline));
            }
            ASSERT_LE(deepIn, 1) << "(" << x << ", " << y << ")";
            const bool painted = !regionsAt(sized.metrics, x, y).empty();
            ASSERT_FALSE(inMargin && painted) << "margin pixel (" << x << ", " << y << ")";
            ASSERT_TRUE(painted || nearMargin <= 0.5 || nearEdge <= 0.5)
                << "(" << x << ", " << y << ")";
        }
    }
}

// Every piece of line work lies on the pixels DrawNetLines sets: each black pixel within a
// pixel of a mark, and each point of a mark within a pixel of a black pixel.
TEST_P(SheetTransformsTest, MarksCoincideWithTheDrawnLines) {
    const int height = GetParam().sheetHeight;
    const int width = testing::SheetPair::widthFor(height);
    const Canvas sheet(width, height);
    Canvas backdrop(width + 30, height + 3);
    DrawNetLines(sheet, backdrop);
    const std::vector<NetMark> marks = netMarks(NetMetrics::read(sheet, backdrop));

    for (int y = 0; y < backdrop.rasterHeight(); ++y) {
        for (int x = 0; x < backdrop.rasterWidth(); ++x) {
            if (backdrop.pixel(x, y) != kBlack) continue;
            double nearest = INFINITY;
            for (const NetMark& mark : marks)
                nearest = std::min(nearest, distanceToSegment(QPointF(x, y), mark.line));
            ASSERT_LE(nearest, 1.0) << "black pixel (" << x << ", " << y << ")";
        }
    }
    for (const NetMark& mark : marks) {
        const int steps = int(std::ceil(mark.line.length() * 4.0));
        for (int i = 0; i <= steps; ++i) {
            const QPointF point = mark.line.pointAt(double(i) / steps);
            bool covered = false;
            for (int dy = -1; dy <= 1 && !covered; ++dy) {
                for (int dx = -1; dx <= 1 && !covered; ++dx) {
                    const int x = int(std::lround(point.x())) + dx;
                    const int y = int(std::lround(point.y())) + dy;
                    covered = backdrop.contains(x, y) && backdrop.pixel(x, y) == kBlack &&
                              std::hypot(point.x() - x, point.y() - y) <= 1.0;
                }
            }
            ASSERT_TRUE(covered) << "mark " << mark.line.p1().x() << "," << mark.line.p1().y()
                                 << " - " << mark.line.p2().x() << "," << mark.line.p2().y()
                                 << " uncovered at " << point.x() << "," << point.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Whirlfold, SheetTransformsTest, kSizes, ByCaseName());

// The whole conversion through coded pictures: a sheet pixel that took working-canvas pixel
// (X, Y) of slot k lies on a triangle of slot k whose transform lands within half a pixel of
// (X, Y); a pixel deep inside a triangle that kept its old colour maps off the raster.
TEST(SheetTransforms, CodedConversionIsExplainedByTheTriangles) {
    const testing::CodedSlots pictures;
    testing::SheetPair canvases(497);
    convertSheetLiteral(pictures.view(), canvases.sheet, canvases.backdrop);
    const std::vector<SheetTriangle> triangles = sheetTriangles(pictures.view(), canvases.sheet);
    const Canvas& working = *pictures.canvases[0];
    const double lastX = working.rasterWidth() - 1;
    const double lastY = working.rasterHeight() - 1;

    for (int y = 0; y < canvases.sheet.rasterHeight(); ++y) {
        for (int x = 0; x < canvases.sheet.rasterWidth(); ++x) {
            const QPointF centre(x, y);
            const auto source = testing::decodeColour(canvases.sheet.pixel(x, y));
            if (source) {
                const bool explained =
                    std::any_of(triangles.begin(), triangles.end(), [&](const SheetTriangle& t) {
                        if (t.slot != source->slot || distanceOutside(centre, t.outline) > 0.5)
                            return false;
                        const QPointF mapped = t.sheetToCanvas.map(centre);
                        return std::abs(mapped.x() - source->x) <= kHalfPixel &&
                               std::abs(mapped.y() - source->y) <= kHalfPixel;
                    });
                ASSERT_TRUE(explained) << "(" << x << ", " << y << ")";
                continue;
            }
            for (const SheetTriangle& t : triangles) {
                if (!deepInside(centre, t.outline, 0.5)) continue;
                const QPointF mapped = t.sheetToCanvas.map(centre);
                const bool offRaster = mapped.x() > lastX - 0.5 || mapped.y() > lastY - 0.5 ||
                                       mapped.x() < 0.5 || mapped.y() < 0.5;
                ASSERT_TRUE(offRaster) << "(" << x << ", " << y << ") kept its colour";
            }
        }
    }
}

// Each triangle's picture lies within its working canvas (0..cw x 0..ch), the hexagon's
// rhombus seen through the 2 : 1 window, and canvasToSheet takes it back to the outline.
TEST(SheetTransforms, TrianglesShowPointsOfTheirWorkingCanvas) {
    const SizedSheet sized(497);
    for (const SheetTriangle& t : sheetTriangles(sized.frames)) {
        const MapperFrame& frame = sized.frames[size_t(t.slot)];
        for (const QPointF& corner : t.outline) {
            const QPointF picture = t.sheetToCanvas.map(corner);
            EXPECT_GE(picture.x(), -kHalfPixel) << t.region << " " << t.leftHalf;
            EXPECT_LE(picture.x(), frame.canvasWidth.value() + kHalfPixel);
            EXPECT_GE(picture.y(), -kHalfPixel);
            EXPECT_LE(picture.y(), frame.canvasHeight.value() + kHalfPixel);
            const QPointF back = t.canvasToSheet.map(picture);
            EXPECT_NEAR(back.x(), corner.x(), 1e-9);
            EXPECT_NEAR(back.y(), corner.y(), 1e-9);
        }
    }
}

}  // namespace
}  // namespace picturecraft::whirlfold
