/*
 * Tests for the canvas: its sizes for each unit and edge, resizing, clipping at the raster,
 * single-pixel and rectangle copies, lines, the combine modes, scaled and unscaled drawing,
 * whole-pixel placement on twip canvases, clearing, and a canvas painted one colour throughout.
 * Two helpers make reference pictures: a solid one, and one whose colour encodes each pixel's
 * position, so a sampled pixel shows which source pixel landed there. The parameterised suites
 * name their cases through ByCaseName, and each test builds its own canvases, so no test depends
 * on another's state.
 */
#include <functional>

#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "testsupport/casename.h"

using namespace picturecraft;

namespace {

QImage solidPicture(int w, int h, QRgb colour) {
    QImage picture(w, h, QImage::Format_RGB32);
    // Setting the top byte makes the fill opaque even if `colour` carries no alpha, so the picture
    // compares equal to opaque canvas pixels.
    picture.fill(colour | 0xFF000000u);
    return picture;
}

// A picture whose pixel (x, y) is rgb(x, y, 7): sampling shows which source pixel landed.
QImage coordinatePicture(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb(x, y, 7));
    return picture;
}

}  // namespace

// One size case: the outer size, unit and edge go in; the raster's whole-pixel size and the inner
// real size come out.
struct EdgeCase {
    const char* name;
    double outerW, outerH;
    CanvasUnit unit;
    CanvasEdge edge;
    int rasterW, rasterH;
    double innerW, innerH;
};

class CanvasSizeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(CanvasSizeTest, OuterSizeIncludesTheEdge) {
    const EdgeCase& c = GetParam();
    Canvas canvas(c.outerW, c.outerH, c.unit, c.edge);
    EXPECT_EQ(canvas.width(), c.outerW);
    EXPECT_EQ(canvas.height(), c.outerH);
    EXPECT_EQ(canvas.rasterWidth(), c.rasterW);
    EXPECT_EQ(canvas.rasterHeight(), c.rasterH);
    EXPECT_DOUBLE_EQ(canvas.innerWidth(), c.innerW);
    EXPECT_DOUBLE_EQ(canvas.innerHeight(), c.innerH);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasSizeTest,
    testing::Values(EdgeCase{"no_edge_pixels", 1223, 500, CanvasUnit::Pixels, CanvasEdge::None,
                             1223, 500, 1223, 500},
                    EdgeCase{"flat_border_real_width", 423.4864, 489, CanvasUnit::Pixels,
                             CanvasEdge::FlatBorder, 421, 487, 421.4864, 487},
                    EdgeCase{"sunken_frame", 1017, 721, CanvasUnit::Pixels, CanvasEdge::SunkenFrame,
                             1013, 717, 1013, 717},
                    EdgeCase{"twips", 9600, 7200, CanvasUnit::Twips, CanvasEdge::None, 640, 480,
                             9600, 7200},
                    EdgeCase{"twips_with_frame", 15255, 10815, CanvasUnit::Twips,
                             CanvasEdge::SunkenFrame, 1013, 717, 15195, 10755},
                    EdgeCase{"smaller_than_its_edge", 3, 1, CanvasUnit::Pixels,
                             CanvasEdge::SunkenFrame, 0, 0, -1, -3}),
    ByCaseName());

// Shrinking the height to 3 drops row 3, so the pixel set at (3, 3) is gone, while (1, 1) survives
// and the new column 5 takes the background.
TEST(Canvas, ResizeKeepsPixelsThatStillFitAndPaintsNewOnesInBackground) {
    Canvas canvas(4, 4, CanvasUnit::Pixels, CanvasEdge::None, rgb(1, 2, 3));
    canvas.setPixel(1, 1, rgb(9, 9, 9));
    canvas.setPixel(3, 3, rgb(8, 8, 8));
    canvas.setWidth(6);
    canvas.setHeight(3);
    EXPECT_EQ(canvas.rasterWidth(), 6);
    EXPECT_EQ(canvas.rasterHeight(), 3);
    EXPECT_EQ(canvas.pixel(1, 1), rgb(9, 9, 9));
    EXPECT_EQ(canvas.pixel(5, 2), rgb(1, 2, 3));
}

// A 5-pixel canvas with a flat border has a 3-pixel raster, so x = -1 and x = 3 both lie outside
// it and their writes are dropped.
TEST(Canvas, EverythingOutsideTheRasterIsClipped) {
    Canvas canvas(5, 5, CanvasUnit::Pixels, CanvasEdge::FlatBorder, rgb(255, 255, 255));
    ASSERT_EQ(canvas.rasterWidth(), 3);
    canvas.setPixel(-1, 0, rgb(0, 0, 0));
    canvas.setPixel(3, 0, rgb(0, 0, 0));
    canvas.fillBox(QRectF(-10, -10, 100, 1.0 + 10), rgb(1, 1, 1));  // covers row 0 only
    canvas.drawLine(QPointF(-5, 2), QPointF(10, 2), rgb(2, 2, 2), LineEnd::Included);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(1, 1, 1));
    EXPECT_EQ(canvas.pixel(2, 0), rgb(1, 1, 1));
    EXPECT_EQ(canvas.pixel(1, 1), rgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(2, 2), rgb(2, 2, 2));
    EXPECT_EQ(canvas.pixel(3, 0), 0u) << "reads outside the raster give black";
}

// The source point comes first and the target point second: (3, 0) lies outside the 3 x 3 source
// and (5, 5) outside the target, so only the first copy takes effect.
TEST(Canvas, CopyPixelFromOutsideTheSourceChangesNothing) {
    Canvas source(3, 3, CanvasUnit::Pixels, CanvasEdge::None, rgb(10, 20, 30));
    Canvas target(3, 3, CanvasUnit::Pixels, CanvasEdge::None, rgb(255, 255, 255));
    target.copyPixel(source, 1, 1, 0, 0);
    target.copyPixel(source, 3, 0, 1, 0);
    target.copyPixel(source, 0, 0, 5, 5);
    EXPECT_EQ(target.pixel(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(target.pixel(1, 0), rgb(255, 255, 255));
}

// By default a line leaves its end pixel untouched: (0, 0) to (4, 2) sets (0, 0) and the midpoint
// (2, 1) but not (4, 2); LineEnd::Included sets the end too.
TEST(Canvas, LinesSetTheirStartAndOptionallyTheirEnd) {
    Canvas canvas(10, 10);
    canvas.drawLine(QPointF(0, 0), QPointF(4, 2), rgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(2, 1), rgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(4, 2), rgb(255, 255, 255));
    canvas.drawLine(QPointF(6, 0), QPointF(6, 3), rgb(0, 0, 0), LineEnd::Included);
    EXPECT_EQ(canvas.pixel(6, 3), rgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(6, 4), rgb(255, 255, 255));
    canvas.drawLine(QPointF(8, 8), QPointF(8, 8), rgb(1, 1, 1));
    EXPECT_EQ(canvas.pixel(8, 8), rgb(1, 1, 1)) << "a zero-length line sets its point";
}

// And works channel by channel: red 255 & 200 gives 200, and the zero green and blue of the fill
// clear the picture's 150 and 100.
TEST(Canvas, AndKeepsOnlyTheChannelsOfTheFill) {
    Canvas channel(2, 2, CanvasUnit::Pixels, CanvasEdge::None, rgb(0, 0, 0));
    channel.fillBox(QRectF(0, 0, 2, 2), rgb(255, 0, 0));
    channel.drawScaled(solidPicture(1, 1, rgb(200, 150, 100)), QRectF(0, 0, 2, 2), Combine::And);
    EXPECT_EQ(channel.pixel(0, 0), rgb(200, 0, 0));
    EXPECT_EQ(channel.pixel(1, 1), rgb(200, 0, 0));
}

// Red XOR cyan is 255 in every channel, and XOR-ing red once more leaves cyan; the 3 x 3 composite
// is larger than the 2 x 2 sources, so (2, 2) stays black.
TEST(Canvas, RedXorCyanOverBlackIsWhite) {
    Canvas red(2, 2, CanvasUnit::Pixels, CanvasEdge::None, rgb(255, 0, 0));
    Canvas cyan(2, 2, CanvasUnit::Pixels, CanvasEdge::None, rgb(0, 255, 255));
    Canvas composite(3, 3, CanvasUnit::Pixels, CanvasEdge::None, rgb(0, 0, 0));
    composite.drawUnscaled(red, QPointF(0, 0), Combine::Xor);
    composite.drawUnscaled(cyan, QPointF(0, 0), Combine::Xor);
    EXPECT_EQ(composite.pixel(0, 0), rgb(255, 255, 255));
    EXPECT_EQ(composite.pixel(2, 2), rgb(0, 0, 0)) << "beyond the sources stays black";
    composite.drawUnscaled(red, QPointF(0, 0), Combine::Xor);
    EXPECT_EQ(composite.pixel(1, 1), rgb(0, 255, 255)) << "XOR twice undoes itself";
}

// Each raster pixel samples at its centre: x = 0 has its centre at 0.5, which maps to (0.5 + 2) /
// 2 = 1.25 in the picture, hence column 1; x = 3 maps to (3.5 + 2) / 2 = 2.75, hence column 2.
TEST(Canvas, ScaledDrawingSamplesNearestPixelAndClipsNegativeOffsets) {
    Canvas canvas(4, 4, CanvasUnit::Pixels, CanvasEdge::None, rgb(255, 255, 255));
    // A 4 x 4 picture drawn 8 x 8 at (-2, -2): every picture pixel covers 2 x 2 raster pixels
    // and the first picture column lies wholly left of the raster.
    canvas.drawScaled(coordinatePicture(4, 4), QRectF(-2, -2, 8, 8));
    EXPECT_EQ(canvas.pixel(0, 0), rgb(1, 1, 7));
    EXPECT_EQ(canvas.pixel(1, 1), rgb(1, 1, 7));
    EXPECT_EQ(canvas.pixel(2, 0), rgb(2, 1, 7));
    EXPECT_EQ(canvas.pixel(3, 3), rgb(2, 2, 7));
}

TEST(Canvas, ScaledDrawingCoversPixelsWhoseCentreLiesInTheRectangle) {
    Canvas canvas(6, 1, CanvasUnit::Pixels, CanvasEdge::None, rgb(255, 255, 255));
    canvas.drawScaled(solidPicture(1, 1, rgb(0, 0, 0)), QRectF(0.6, 0, 2.0, 1));
    EXPECT_EQ(canvas.pixel(0, 0), rgb(255, 255, 255));  // centre 0.5 < 0.6
    EXPECT_EQ(canvas.pixel(1, 0), rgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(2, 0), rgb(0, 0, 0));  // centre 2.5 < 2.6
    EXPECT_EQ(canvas.pixel(3, 0), rgb(255, 255, 255));
}

// A 150-twip canvas has 10 pixels, so the box from 30 to 75 twips covers pixels 2 to 4; the 2 x
// 2-pixel spot placed at (-15, 135) twips starts at pixel (-1, 9), and only its part at (0, 9)
// falls on the raster.
TEST(Canvas, TwipCanvasesPlaceInWholePixels) {
    Canvas canvas(150, 150, CanvasUnit::Twips, CanvasEdge::None, rgb(0, 0, 0));
    ASSERT_EQ(canvas.rasterWidth(), 10);
    canvas.fillBox(QRectF(30, 15, 45, 15), rgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 1), rgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(2, 1), rgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(4, 1), rgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(5, 1), rgb(0, 0, 0));
    Canvas spot(30, 30, CanvasUnit::Twips, CanvasEdge::None, rgb(0, 255, 0));
    canvas.drawUnscaled(spot, QPointF(-15, 135), Combine::Replace);
    EXPECT_EQ(canvas.pixel(0, 9), rgb(0, 255, 0));
    EXPECT_EQ(canvas.pixel(1, 9), rgb(0, 0, 0));
}

// The source rectangle is counted in the source's pixels, while the target point is in the
// target's twips: (15, 0) is pixel (1, 0), so source (2, 1) lands there and source (4, 2) lands at
// (3, 1).
TEST(Canvas, CopyRectTakesASourceRectangleInTheSourceUnits) {
    Canvas source(6, 6, CanvasUnit::Pixels, CanvasEdge::None, rgb(0, 0, 0));
    source.drawScaled(coordinatePicture(6, 6), QRectF(0, 0, 6, 6));
    Canvas target(60, 60, CanvasUnit::Twips, CanvasEdge::None, rgb(255, 255, 255));
    target.copyRect(source, QRectF(2, 1, 3, 2), QPointF(15, 0));
    EXPECT_EQ(target.pixel(0, 0), rgb(255, 255, 255));
    EXPECT_EQ(target.pixel(1, 0), rgb(2, 1, 7));
    EXPECT_EQ(target.pixel(3, 1), rgb(4, 2, 7));
    EXPECT_EQ(target.pixel(1, 2), rgb(255, 255, 255));
}

// Whatever part of the rectangle falls off either raster is left out, pixel by pixel; a copy
// within one canvas reads the rows and columns in ascending order.
TEST(Canvas, CopyRectClipsAsPixelByPixel) {
    const struct {
        const char* name;
        QRectF from;  // pixels
        QPointF at;   // pixels
        bool within;  // copies within the source itself
    } rows[] = {{"inside", {1, 1, 3, 2}, {4, 4}, false},
                {"source off the left and top", {-2, -1, 4, 4}, {1, 1}, false},
                {"source off the right and bottom", {5, 4, 4, 4}, {0, 0}, false},
                {"destination off every side", {0, 0, 7, 6}, {-2, 3}, false},
                {"nothing on either raster", {9, 9, 2, 2}, {0, 0}, false},
                {"within itself, to the right", {0, 0, 5, 4}, {2, 1}, true},
                {"within itself, to the left", {2, 1, 5, 4}, {0, 0}, true}};
    for (const auto& row : rows) {
        Canvas source(7, 6, CanvasUnit::Pixels, CanvasEdge::None, rgb(0, 0, 0));
        source.drawScaled(coordinatePicture(7, 6), QRectF(0, 0, 7, 6));
        Canvas fast(8, 7, CanvasUnit::Pixels, CanvasEdge::None, rgb(255, 255, 255));
        Canvas expected = fast;
        // For a copy within one canvas, both canvases start as the source itself, so a copy over
        // an overlapping area reads pixels it has already written in the same ascending order as
        // the pixel-by-pixel reference.
        if (row.within) {
            fast = source;
            expected = source;
        }
        const Canvas& from = row.within ? fast : source;
        fast.copyRect(from, row.from, row.at);
        // The reference rounds the rectangle's position and size to whole pixels with qRound and
        // copies each pixel singly; copyPixel drops whatever falls off either raster.
        for (int y = 0; y < qRound(row.from.height()); ++y)
            for (int x = 0; x < qRound(row.from.width()); ++x)
                expected.copyPixel(row.within ? expected : source, qRound(row.from.x()) + x,
                                   qRound(row.from.y()) + y, qRound(row.at.x()) + x,
                                   qRound(row.at.y()) + y);
        EXPECT_EQ(fast.picture(), expected.picture()) << row.name;
    }
}

// Clearing repaints the background and keeps the picture in RGB32.
TEST(Canvas, ClearPaintsTheBackground) {
    Canvas canvas(3, 3, CanvasUnit::Pixels, CanvasEdge::None, rgb(0, 0, 128));
    canvas.setPixel(1, 1, rgb(255, 0, 0));
    canvas.clear();
    EXPECT_EQ(canvas.pixel(1, 1), rgb(0, 0, 128));
    EXPECT_EQ(canvas.picture().format(), QImage::Format_RGB32);
}

// A canvas painted in one colour throughout, over whatever it held before (here: a noisy
// picture): every reader sees the colour, and a drawing after it lands on the colour.
struct UniformPaint {
    const char* name;
    void (*paint)(Canvas&);
};

class UniformCanvas : public testing::TestWithParam<UniformPaint> {};

// The raster is overwritten with the coordinate picture before painting, so any pixel the paint
// misses would show a colour other than kColour.
TEST_P(UniformCanvas, ReadsAsItsColourEverywhere) {
    constexpr QRgb kColour = rgb(10, 200, 30);
    // Each reader looks at a canvas of its own.
    const auto painted = [] {
        Canvas canvas(5, 4, CanvasUnit::Pixels, CanvasEdge::None, kColour);
        canvas.raster() = coordinatePicture(5, 4);
        GetParam().paint(canvas);
        return canvas;
    };
    const QImage expected = solidPicture(5, 4, kColour);
    // Draws onto a black 5 x 4 canvas and returns the result, so any pixel the drawing fails to
    // reach reads black instead of kColour.
    const auto onBlack = [](const std::function<void(Canvas&)>& draw) {
        Canvas onto(5, 4, CanvasUnit::Pixels, CanvasEdge::None, rgb(0, 0, 0));
        draw(onto);
        return onto.picture();
    };

    EXPECT_EQ(painted().pixel(4, 3), kColour) << "pixel";
    EXPECT_EQ(painted().picture(), expected) << "picture";
    {
        const Canvas reader = painted();
        EXPECT_EQ(reader.raster(), expected) << "const raster";
    }
    EXPECT_EQ(Canvas(painted()).picture(), expected) << "a copy";
    EXPECT_EQ(onBlack([&](Canvas& onto) {
                  onto.drawUnscaled(painted(), QPointF(0, 0), Combine::Replace);
              }),
              expected)
        << "drawn unscaled";
    EXPECT_EQ(
        onBlack([&](Canvas& onto) { onto.copyRect(painted(), QRectF(0, 0, 5, 4), QPointF(0, 0)); }),
        expected)
        << "copied";
    EXPECT_EQ(onBlack([&](Canvas& onto) { onto.drawScaled(painted(), QRectF(0, 0, 5, 4)); }),
              expected)
        << "drawn scaled";
    {
        // The background is changed before growing, so the new column shows rgb(1, 1, 1) while the
        // old pixels keep the painted colour.
        Canvas grown = painted();
        grown.setBackground(rgb(1, 1, 1));
        grown.resize(6, 4);
        EXPECT_EQ(grown.pixel(4, 3), kColour) << "kept on resizing";
        EXPECT_EQ(grown.pixel(5, 3), rgb(1, 1, 1)) << "new on resizing";
    }
    {
        // A pixel set after the uniform paint must show over it, and every other pixel must keep
        // the paint.
        Canvas drawnOn = painted();
        drawnOn.setPixel(2, 2, rgb(255, 0, 0));
        QImage expectedDrawnOn = expected;
        expectedDrawnOn.setPixel(2, 2, qRgb(255, 0, 0));
        EXPECT_EQ(drawnOn.picture(), expectedDrawnOn) << "a pixel set afterwards";
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, UniformCanvas,
                         testing::Values(UniformPaint{"clear",
                                                      [](Canvas& canvas) { canvas.clear(); }},
                                         UniformPaint{"box_over_all",
                                                      [](Canvas& canvas) {
                                                          // The box reaches past every side of the 5 x 4
                                                          // raster and uses the same colour as the background
                                                          // that clear paints, so both cases expect the same
                                                          // picture.
                                                          canvas.fillBox(QRectF(-1, -1, 9, 9),
                                                                         rgb(10, 200, 30));
                                                      }}),
                         ByCaseName());
