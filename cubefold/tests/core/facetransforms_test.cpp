// The face geometry as transforms, held against the pixels the mappers and ComposeSheet decide.

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "cubefold/core/conversion.h"
#include "cubefold/core/facemapper.h"
#include "cubefold/core/facetransforms.h"
#include "cubefold/core/sheetlayout.h"
#include "cubefold/tests/core/codedpicture.h"
#include "testsupport/casename.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

constexpr double kHalfPixel = 0.5 + 1e-9;  // what rounding to the nearest pixel may move
constexpr QRgb kBlack = rgb(0, 0, 0);
constexpr QRgb kWhite = rgb(255, 255, 255);

FaceTransform programFace(FaceSide side) {
    const std::optional<FaceTransform> face =
        faceTransformOf(side, readFaceSizes(side, makeMainCanvas(), makeFaceCanvas()));
    EXPECT_TRUE(face.has_value());
    return face.value_or(FaceTransform{});
}

double distanceToSegment(QPointF point, const QLineF& segment) {
    const QPointF along = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(along, along);
    const double t =
        length2 > 0.0
            ? std::clamp(QPointF::dotProduct(point - segment.p1(), along) / length2, 0.0, 1.0)
            : 0.0;
    const QPointF nearest = segment.p1() + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

// Where the corners and the far corner of the cube are seen, to the hundredth of a pixel.
struct LandmarkCase {
    const char* name;
    FaceSide side;
    double faceX, faceY;
    double mainX, mainY;
};

class FaceLandmarkTest : public ::testing::TestWithParam<LandmarkCase> {};

TEST_P(FaceLandmarkTest, MapsBothWays) {
    const LandmarkCase& c = GetParam();
    const FaceTransform face = programFace(c.side);
    const QPointF seen = face.faceToMain.map(QPointF(c.faceX, c.faceY));
    EXPECT_NEAR(seen.x(), c.mainX, 0.005);
    EXPECT_NEAR(seen.y(), c.mainY, 0.005);
    const QPointF back = face.mainToFace.map(QPointF(c.mainX, c.mainY));
    EXPECT_NEAR(back.x(), c.faceX, 0.02);
    EXPECT_NEAR(back.y(), c.faceY, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Cubefold, FaceLandmarkTest,
    ::testing::Values(
        LandmarkCase{"far_corner_on_the_left_face", FaceSide::Left, 297, 297, 508.5, 360.5},
        LandmarkCase{"far_corner_on_the_right_face", FaceSide::Right, 0, 297, 508.5, 360.5},
        LandmarkCase{"far_corner_on_the_bottom_face", FaceSide::Bottom, 297, 0, 508.5, 360.5},
        LandmarkCase{"top_of_the_upright_edge", FaceSide::Left, 297, 0, 508.5, -75.16},
        LandmarkCase{"outer_top_corner_of_the_left_face", FaceSide::Left, 0, 0, -246.09, -75.16},
        LandmarkCase{"outer_top_corner_of_the_right_face", FaceSide::Right, 297, 0, 1263.09,
                     -75.16},
        LandmarkCase{"outer_end_of_the_left_floor_edge", FaceSide::Bottom, 0, 0, 131.21, 578.33},
        LandmarkCase{"outer_end_of_the_right_floor_edge", FaceSide::Bottom, 297, 297, 885.79,
                     578.33},
        LandmarkCase{"near_corner_of_the_bottom_face", FaceSide::Bottom, 0, 297, 508.5, 1231.82}),
    ByCaseName());

struct FaceCase {
    const char* name;
    FaceSide side;
};

class FaceTransformTest : public ::testing::TestWithParam<FaceCase> {};

// At every pixel of the face canvas the homography is the mapper's projection, and lands
// within half a pixel of every mainCanvas pixel the mapper copies; the largest miss is
// recorded.
TEST_P(FaceTransformTest, AgreesWithTheMapperAtEveryFacePixel) {
    const FaceSide side = GetParam().side;
    const FaceSizes sizes = readFaceSizes(side, makeMainCanvas(), makeFaceCanvas());
    const FaceTransform face = programFace(side);
    double worstProjected = 0.0;
    double worstCopied = 0.0;
    int copied = 0;
    for (int y = 0; y < sizes.faceHeight.value(); ++y) {
        for (int x = 0; x < sizes.faceWidth.value(); ++x) {
            const QPointF mapped = face.faceToMain.map(QPointF(x, y));
            const std::optional<QPointF> projected = projectFacePixel(side, sizes, x, y);
            ASSERT_TRUE(projected.has_value());
            worstProjected = std::max({worstProjected, std::abs(mapped.x() - projected->x()),
                                       std::abs(mapped.y() - projected->y())});
            const std::optional<QPoint> source = faceSourcePixel(side, sizes, x, y);
            if (!source) continue;
            worstCopied = std::max({worstCopied, std::abs(mapped.x() - source->x()),
                                    std::abs(mapped.y() - source->y())});
            ++copied;
        }
    }
    EXPECT_GT(copied, 0);
    EXPECT_LE(worstProjected, 1e-9);
    EXPECT_LE(worstCopied, kHalfPixel);
    std::ostringstream value;
    value.precision(9);
    value << worstCopied << " (projection " << worstProjected << ")";
    RecordProperty(std::string(face.mapper) + "_max_deviation", value.str());
}

// The whole conversion through a coded picture: a sheet pixel that shows mainCanvas pixel
// (X, Y) lies on a face whose maps, sheet -> face -> mainCanvas, land within half a pixel of
// (X, Y); a face pixel the mappers left white maps off mainCanvas's raster or outside its
// rows 0..mainHeight.
TEST_P(FaceTransformTest, CodedConversionIsExplainedByTheFace) {
    const FaceSide side = GetParam().side;
    Canvas mainCanvas = makeMainCanvas();
    cubefold::testing::fillCoded(mainCanvas);
    SheetCanvases sheet;
    Conversion(MappingPath::Literal).run(mainCanvas, sheet);
    const std::optional<std::array<FaceTransform, 3>> faces =
        faceTransforms(mainCanvas, sheet.faces);
    ASSERT_TRUE(faces.has_value());

    const FaceTransform& face = (*faces)[static_cast<size_t>(side)];
    const QTransform sheetToMain = face.faceToSheet.inverted() * face.faceToMain;
    const Canvas& faceCanvas = sheet.faces[static_cast<size_t>(side)];
    const double lastX = mainCanvas.rasterWidth() - 1;
    const double lastY = mainCanvas.rasterHeight() - 1;
    int shown = 0;
    for (int y = 0; y < faceCanvas.rasterHeight(); ++y) {
        for (int x = 0; x < faceCanvas.rasterWidth(); ++x) {
            // The sheet pixel of this face pixel, unless a later face or a line covers it.
            const QPoint at = face.faceToSheet.map(QPoint(x, y));
            bool covered = false;
            for (size_t later = static_cast<size_t>(side) + 1; later < 3; ++later)
                covered =
                    covered || QRect(kFacePlaces[later] - QPoint(0, kLayoutShift), QSize(297, 297))
                                   .contains(at);
            const QRgb colour = sheet.sheet.pixel(at.x(), at.y());
            if (covered || colour == kBlack) continue;
            const QPointF mapped = sheetToMain.map(QPointF(at));
            if (colour == kWhite) {
                ASSERT_TRUE(mapped.x() < -0.5 + 1e-6 || mapped.x() > lastX + 0.5 - 1e-6 ||
                            mapped.y() < 1e-6 || mapped.y() > lastY + 0.5 - 1e-6)
                    << "face pixel (" << x << ", " << y << ") left white";
                continue;
            }
            ASSERT_NEAR(mapped.x(), int(colour / 1024), kHalfPixel) << x << ", " << y;
            ASSERT_NEAR(mapped.y(), int(colour % 1024), kHalfPixel) << x << ", " << y;
            ++shown;
        }
    }
    EXPECT_GT(shown, 297 * 297 / 4);
}

INSTANTIATE_TEST_SUITE_P(Cubefold, FaceTransformTest,
                         ::testing::Values(FaceCase{"MapLeftFace", FaceSide::Left},
                                           FaceCase{"MapRightFace", FaceSide::Right},
                                           FaceCase{"MapBottomFace", FaceSide::Bottom}),
                         ByCaseName());

// The outline lies on the pixels ComposeSheet draws: on a blank sheet with blank faces each
// black pixel lies within a pixel of a segment, and each point of a segment within a pixel of
// a black pixel.
TEST(NetOutline, CoincidesWithTheDrawnLines) {
    SheetCanvases sheet;
    Conversion().run(makeMainCanvas(), sheet);
    const std::vector<OutlineSegment> outline = netOutline();
    ASSERT_EQ(outline.size(), kNetSegments.size());

    const Canvas& drawn = sheet.sheet;
    for (int y = 0; y < drawn.rasterHeight(); ++y) {
        for (int x = 0; x < drawn.rasterWidth(); ++x) {
            if (drawn.pixel(x, y) != kBlack) continue;
            double nearest = INFINITY;
            for (const OutlineSegment& s : outline)
                nearest = std::min(nearest, distanceToSegment(QPointF(x, y), s.line));
            ASSERT_LE(nearest, 1.0) << "black pixel (" << x << ", " << y << ")";
        }
    }
    for (const OutlineSegment& s : outline) {
        const int steps = int(std::ceil(s.line.length() * 4.0));
        for (int i = 0; i <= steps; ++i) {
            const QPointF point = s.line.pointAt(double(i) / steps);
            const QPoint pixel(int(std::lround(point.x())), int(std::lround(point.y())));
            ASSERT_TRUE(drawn.contains(pixel.x(), pixel.y()) &&
                        drawn.pixel(pixel.x(), pixel.y()) == kBlack)
                << "segment " << s.index << " uncovered at " << point.x() << ", " << point.y();
        }
    }
}

// The roles read off the shapes: ticks are 8 pixels long, the cut corners run at 45 degrees
// within 48 pixels of the blank piece's inner corner, the face tabs stand at most 32 pixels
// off a face, and no segment runs through a face picture.
TEST(NetOutline, RolesMatchTheShapes) {
    const QPointF innerCorner(672, 368 - kLayoutShift);
    for (const OutlineSegment& s : netOutline()) {
        const QPointF middle = s.line.center();
        double nearestFace = INFINITY;
        for (const QPoint& place : kFacePlaces) {
            const QRectF face(place - QPoint(0, kLayoutShift), QSizeF(296, 296));
            EXPECT_FALSE(face.adjusted(0.5, 0.5, -0.5, -0.5).contains(middle)) << s.index;
            const double dx = std::max({face.left() - middle.x(), 0.0, middle.x() - face.right()});
            const double dy = std::max({face.top() - middle.y(), 0.0, middle.y() - face.bottom()});
            nearestFace = std::min(nearestFace, std::hypot(dx, dy));
        }
        if (s.kind == OutlineSegment::Kind::Tick) {
            EXPECT_EQ(s.line.length(), 8.0) << s.index;
        } else if (s.kind == OutlineSegment::Kind::CutCorner) {
            EXPECT_EQ(std::abs(s.line.dx()), std::abs(s.line.dy())) << s.index;
            EXPECT_LE(distanceToSegment(innerCorner, s.line), 48.0) << s.index;
        } else if (s.kind == OutlineSegment::Kind::Tab && s.piece == OutlineSegment::Piece::Faces) {
            EXPECT_GT(nearestFace, 0.0) << s.index;
            EXPECT_LE(nearestFace, 32.0) << s.index;
        }
    }
}

}  // namespace
