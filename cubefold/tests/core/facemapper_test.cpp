/*
 * Tests FaceMapper, which fills the left, right and bottom face canvases by taking, for each face
 * pixel, a mainCanvas pixel found through a projection. The main canvas is filled with codeOf(x,
 * y), so a face pixel's colour names the main pixel it took. faceSourcePixel gives that rounded
 * position or nullopt, and projectFacePixel gives the real position. Both the Literal and the
 * Table path are run, and the table tests hold the table path to the literal one, including on
 * face canvases that already hold colour and after the main canvas changes size.
 */
#include <optional>

#include <gtest/gtest.h>

#include "cubefold/core/facemapper.h"
#include "cubefold/core/sheetlayout.h"
#include "cubefold/tests/core/codedpicture.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::cubefold::testing::codeOf;
using picturecraft::cubefold::testing::fillCoded;
using picturecraft::testing::samePixels;

namespace {

// Faces in the order left, right, bottom; tests index them by static_cast<size_t>(side), which
// needs FaceSide's values to be 0, 1 and 2 in that order.
struct MappedFaces {
    std::array<Canvas, 3> faces{makeFaceCanvas(), makeFaceCanvas(), makeFaceCanvas()};
};

// One mapper serves all three faces, and each face starts as a fresh makeFaceCanvas, so pixels the
// mapper skips keep that canvas's background.
MappedFaces mapAll(const Canvas& mainCanvas, MappingPath path) {
    MappedFaces mapped;
    FaceMapper mapper(path);
    mapper.MapLeftFace(mainCanvas, mapped.faces[0]);
    mapper.MapRightFace(mainCanvas, mapped.faces[1]);
    mapper.MapBottomFace(mainCanvas, mapped.faces[2]);
    return mapped;
}

Canvas codedMainCanvas() {
    Canvas mainCanvas = makeMainCanvas();
    fillCoded(mainCanvas);
    return mainCanvas;
}

// Sizes read from default canvases, the same shapes that mapAll and codedMainCanvas use, so the
// expected positions match what the mapper computes.
FaceSizes programSizes(FaceSide side) {
    return readFaceSizes(side, makeMainCanvas(), makeFaceCanvas());
}

}  // namespace

// The listed face pixels: which mainCanvas pixel each takes, or that it is left alone.
struct FacePixelCase {
    const char* name;
    FaceSide side;
    int faceX, faceY;
    std::optional<QPoint> source;  // the rounded source position; nullopt: skipped
    bool copied;                   // false where the source lies beyond the raster
};

class FacePixelTest : public ::testing::TestWithParam<FacePixelCase> {
  protected:
    // Maps once per suite on both paths from the same coded canvas; the raw pointers stay valid
    // until TearDownTestSuite deletes them.
    static void SetUpTestSuite() {
        const Canvas mainCanvas = codedMainCanvas();
        literal_ = new MappedFaces(mapAll(mainCanvas, MappingPath::Literal));
        table_ = new MappedFaces(mapAll(mainCanvas, MappingPath::Table));
    }
    static void TearDownTestSuite() {
        delete literal_;
        delete table_;
    }
    static MappedFaces* literal_;
    static MappedFaces* table_;
};

MappedFaces* FacePixelTest::literal_ = nullptr;
MappedFaces* FacePixelTest::table_ = nullptr;

TEST_P(FacePixelTest, TakesItsSourcePixelOrKeepsItsColour) {
    const FacePixelCase& c = GetParam();
    const std::optional<QPoint> source =
        faceSourcePixel(c.side, programSizes(c.side), c.faceX, c.faceY);
    EXPECT_EQ(source, c.source);
    // c.source is dereferenced only when copied is true, so every such case must carry a source.
    // Skipped pixels, and pixels whose source lies beyond the raster, must still show
    // kFaceBackground on both paths.
    const QRgb expected = c.copied ? codeOf(c.source->x(), c.source->y()) : kFaceBackground;
    const size_t face = static_cast<size_t>(c.side);
    EXPECT_EQ(literal_->faces[face].pixel(c.faceX, c.faceY), expected) << "literal";
    EXPECT_EQ(table_->faces[face].pixel(c.faceX, c.faceY), expected) << "table";
}

// left_far_corner_pixel and right_first_column_ties_to_even both read (508, 360). Column 1013 and
// row 717 round to a position but lie beyond the raster, so nothing is copied there.
INSTANTIATE_TEST_SUITE_P(
    FaceMapper, FacePixelTest,
    ::testing::Values(
        FacePixelCase{"left_far_corner_pixel", FaceSide::Left, 296, 296, QPoint(508, 360), true},
        FacePixelCase{"left_middle", FaceSide::Left, 148, 148, QPoint(319, 251), true},
        FacePixelCase{"left_outer_bottom", FaceSide::Left, 0, 296, QPoint(131, 577), true},
        FacePixelCase{"left_outer_top_above_the_picture", FaceSide::Left, 0, 0, std::nullopt,
                      false},
        FacePixelCase{"right_first_column_ties_to_even", FaceSide::Right, 0, 296, QPoint(508, 360),
                      true},
        FacePixelCase{"right_middle", FaceSide::Right, 148, 148, QPoint(697, 250), true},
        FacePixelCase{"right_last_column_inside", FaceSide::Right, 296, 150, QPoint(1007, 362),
                      true},
        FacePixelCase{"right_source_column_beyond_the_raster", FaceSide::Right, 296, 145,
                      QPoint(1013, 353), false},
        FacePixelCase{"bottom_far_corner_pixel", FaceSide::Bottom, 296, 0, QPoint(508, 361), true},
        FacePixelCase{"bottom_outer_left", FaceSide::Bottom, 0, 0, QPoint(131, 578), true},
        FacePixelCase{"bottom_middle", FaceSide::Bottom, 148, 148, QPoint(507, 578), true},
        FacePixelCase{"bottom_near_corner_below_the_picture", FaceSide::Bottom, 0, 296,
                      std::nullopt, false},
        FacePixelCase{"bottom_source_row_beyond_the_raster", FaceSide::Bottom, 0, 104,
                      QPoint(211, 717), false}),
    ByCaseName());

// The real source positions of the corners, before rounding.
struct ProjectionCase {
    const char* name;
    FaceSide side;
    int faceX, faceY;
    double column, row;
};

class ProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

// Face coordinate 297 is the far edge of the last pixel, so the far corner lands on (508.5,
// 360.5). Bottom pixel (0, 296) lands at (505.968, 1227.44), short of the near corner at (508.5,
// 1231.82). Positions off the picture, such as row -75.16, still come back as values.
TEST_P(ProjectionTest, LooksWhereTheCornerIsSeen) {
    const ProjectionCase& c = GetParam();
    const std::optional<QPointF> at =
        projectFacePixel(c.side, programSizes(c.side), c.faceX, c.faceY);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x(), c.column, 0.005);
    EXPECT_NEAR(at->y(), c.row, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    FaceMapper, ProjectionTest,
    ::testing::Values(
        ProjectionCase{"far_corner_at_the_centre", FaceSide::Left, 297, 297, 508.5, 360.5},
        ProjectionCase{"top_of_the_wall_edge_above_the_picture", FaceSide::Left, 297, 0, 508.5,
                       -75.16},
        ProjectionCase{"bottom_face_left_edge_end", FaceSide::Bottom, 0, 0, 131.21, 578.33},
        ProjectionCase{"bottom_face_right_edge_end", FaceSide::Bottom, 297, 297, 885.79, 578.33},
        ProjectionCase{"left_face_outer_top_corner", FaceSide::Left, 0, 0, -246.09, -75.16},
        ProjectionCase{"right_face_outer_top_corner", FaceSide::Right, 297, 0, 1263.09, -75.16},
        ProjectionCase{"bottom_face_near_corner", FaceSide::Bottom, 0, 297, 508.5, 1231.82},
        ProjectionCase{"bottom_face_near_corner_pixel", FaceSide::Bottom, 0, 296, 505.968,
                       1227.44}),
    ByCaseName());

TEST(FaceMapper, PixelsWhoseViewIsStraightAheadReadColumn508) {
    // viewX is exactly 0 there, so the real column is exactly 508.5 and rounds to even.
    int checked = 0;
    // Walks the right face's first column and the bottom face's anti-diagonal, x + y = 297, where
    // the view is straight ahead. Positions with no source are skipped, and checked > 0 keeps the
    // test from passing on an empty walk.
    for (int faceY = 0; faceY <= 297; ++faceY) {
        if (const auto source =
                faceSourcePixel(FaceSide::Right, programSizes(FaceSide::Right), 0, faceY)) {
            EXPECT_EQ(source->x(), 508) << "right face row " << faceY;
            ++checked;
        }
        const int faceX = 297 - faceY;
        if (const auto source =
                faceSourcePixel(FaceSide::Bottom, programSizes(FaceSide::Bottom), faceX, faceY)) {
            EXPECT_EQ(source->x(), 508) << "bottom face (" << faceX << ", " << faceY << ")";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// A 297 by 297 canvas with a flat border: the walls read its inner 295 by 295, and the bottom face
// reads the full 297. The default main canvas reads as 1017 by 721.
TEST(FaceMapper, WallFacesReadTheInnerSizeAndTheBottomFaceTheOuter) {
    const Canvas mainCanvas = makeMainCanvas();
    const Canvas bordered(297, 297, CanvasUnit::Pixels, CanvasEdge::FlatBorder);
    const FaceSizes left = readFaceSizes(FaceSide::Left, mainCanvas, bordered);
    const FaceSizes bottom = readFaceSizes(FaceSide::Bottom, mainCanvas, bordered);
    EXPECT_EQ(left.mainWidth, Int16(1017));
    EXPECT_EQ(left.mainHeight, Int16(721));
    EXPECT_EQ(left.faceWidth, Int16(295));
    EXPECT_EQ(left.faceHeight, Int16(295));
    EXPECT_EQ(bottom.faceWidth, Int16(297));
    EXPECT_EQ(bottom.faceHeight, Int16(297));
}

// The table path against the literal procedure, on pictures where every source pixel is
// distinguishable and on face canvases that already hold something.
TEST(FaceMapperTable, WritesTheSamePixelsAsTheLiteralProcedure) {
    // Each source pixel has its own code, so if the two paths take different main pixels for any
    // face pixel, the pictures differ.
    const Canvas mainCanvas = codedMainCanvas();
    const MappedFaces literal = mapAll(mainCanvas, MappingPath::Literal);
    const MappedFaces table = mapAll(mainCanvas, MappingPath::Table);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(samePixels(literal.faces[i].picture(), table.faces[i].picture())) << i;
}

TEST(FaceMapperTable, LeavesUnwrittenPixelsAsTheyWere) {
    const Canvas mainCanvas = codedMainCanvas();
    std::array<Canvas, 3> literal{makeFaceCanvas(), makeFaceCanvas(), makeFaceCanvas()};
    // The near-white 0xFE fill tells pixels the mapper leaves alone from pixels it writes, and the
    // table copy starts identical.
    for (Canvas& face : literal) face.fillBox(QRectF(0, 0, 297, 297), rgb(0xFE, 0xFE, 0xFE));
    std::array<Canvas, 3> table = literal;
    // One skipped pixel per face, taken from the cases above: left (0, 0) above the picture, right
    // (296, 145) beyond the raster, and bottom (0, 296) below the picture.
    const std::array<QPoint, 3> unwritten{QPoint(0, 0), QPoint(296, 145), QPoint(0, 296)};
    FaceMapper literalMapper(MappingPath::Literal);
    FaceMapper tableMapper(MappingPath::Table);
    for (size_t i = 0; i < 3; ++i) {
        const auto side = static_cast<FaceSide>(i);
        literalMapper.mapFace(side, mainCanvas, literal[i]);
        tableMapper.mapFace(side, mainCanvas, table[i]);
        EXPECT_TRUE(samePixels(literal[i].picture(), table[i].picture())) << i;
        EXPECT_EQ(table[i].pixel(unwritten[i].x(), unwritten[i].y()), rgb(0xFE, 0xFE, 0xFE));
    }
}

TEST(FaceMapperTable, FollowsAChangeOfCanvasSize) {
    FaceMapper tableMapper(MappingPath::Table);
    Canvas face = makeFaceCanvas();
    tableMapper.MapLeftFace(codedMainCanvas(), face);

    // The mapper first builds its table for the default main canvas, then maps a 600 by 400
    // sunken-frame canvas. The result must match mapFaceLiteral, so entries built for the first
    // size must not be reused.
    Canvas smallMain(600, 400, CanvasUnit::Pixels, CanvasEdge::SunkenFrame);
    fillCoded(smallMain);
    Canvas fromTable = makeFaceCanvas();
    Canvas fromLiteral = makeFaceCanvas();
    tableMapper.MapLeftFace(smallMain, fromTable);
    mapFaceLiteral(FaceSide::Left, smallMain, fromLiteral);
    EXPECT_TRUE(samePixels(fromLiteral.picture(), fromTable.picture()));
}
