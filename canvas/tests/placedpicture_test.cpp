// Drawing a placed picture: the fit itself pixel for pixel, quarter turns moving pixels
// exactly, the zoom about the canvas's centre, the offset by fractions of the canvas.

#include <cmath>

#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "canvas/placedpicture.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"

namespace picturecraft {
namespace {

constexpr QRgb kWhite = rgb(255, 255, 255);
constexpr QRgb kRed = rgb(255, 0, 0);

using testing::noisePicture;

// A working canvas of Whirlfold's start-up size, and a square picture fitted across its width
// (the fit centres it on the outer size).
struct Fixture {
    Canvas canvas{423.4864, 489, CanvasUnit::Pixels, CanvasEdge::FlatBorder};
    QRectF fit{0, 32.7568, 423.4864, 423.4864};

    PlacedPicture placed(const QImage& picture, const Placement& placement) const {
        return {picture, fit, placement, QSizeF(canvas.width(), canvas.height())};
    }
    QImage drawn(const QImage& picture, const Placement& placement) {
        canvas.clear();
        drawPlacedPicture(canvas, placed(picture, placement));
        return canvas.picture();
    }
};

// The picture's red pixels' bounding box on the canvas.
QRect redBounds(const QImage& raster) {
    QRect bounds;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if ((raster.pixel(x, y) & 0xFFFFFF) == kRed) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(PlacedPicture, TheIdentityIsTheFitPixelForPixel) {
    Fixture f;
    const QImage picture = noisePicture(300, 300);
    Canvas fitted = f.canvas;
    fitted.drawScaled(picture, f.fit);
    EXPECT_TRUE(testing::samePixels(f.drawn(picture, Placement()), fitted.picture()));
}

struct TurnCase {
    const char* name;
    double turn;
    int quarters;  // clockwise, as the picture is turned beforehand
};

class QuarterTurnTest : public ::testing::TestWithParam<TurnCase> {};

// A square picture turned by quarters lands in the fit's own square: it is the picture turned
// beforehand and fitted, pixel for pixel.
TEST_P(QuarterTurnTest, IsThePictureTurnedBeforehand) {
    Fixture f;
    const QImage picture = noisePicture(300, 300);
    QTransform turn;
    turn.rotate(90.0 * GetParam().quarters);
    const QImage turned = f.drawn(picture.transformed(turn), Placement());
    EXPECT_TRUE(testing::samePixels(f.drawn(picture, Placement{0, 0, 1, GetParam().turn}), turned));
}

INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurnTest,
                         ::testing::Values(TurnCase{"quarter", 90, 1}, TurnCase{"half", 180, 2},
                                           TurnCase{"three_quarters", 270, 3},
                                           TurnCase{"quarter_back", -90, 3},
                                           TurnCase{"once_round_and_a_quarter", 450, 1}),
                         ByCaseName());

// Zoomed twice about the centre, the picture's central half fills what the whole picture
// filled: only pixels on the edge of that square may differ.
TEST(PlacedPicture, ZoomTwoShowsTheCentralHalf) {
    Fixture f;
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x) picture.setPixel(x, y, kRed);
    const QImage fitted = f.drawn(picture, Placement());
    const QImage zoomed = f.drawn(picture, Placement{0, 0, 2, 0});
    int differing = 0;
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < zoomed.width(); ++x) {
            const bool wasPicture = (fitted.pixel(x, y) & 0xFFFFFF) != kWhite;
            const bool isCentre = (zoomed.pixel(x, y) & 0xFFFFFF) == kRed;
            differing += wasPicture != isCentre;
        }
    EXPECT_LT(differing, 2 * (zoomed.width() + zoomed.height())) << "differing pixels";
    EXPECT_GT(redBounds(zoomed).height(), 420);
}

// An offset moves the content by its fraction of the canvas's outer size.
TEST(PlacedPicture, AnOffsetMovesTheContentByItsFraction) {
    Fixture f;
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 120; y < 180; ++y)
        for (int x = 120; x < 180; ++x) picture.setPixel(x, y, kRed);
    const QRect fitted = redBounds(f.drawn(picture, Placement()));
    for (const Placement& offset : {Placement{0.1, -0.05, 1, 0}, Placement{-0.2, 0.15, 1, 0},
                                    Placement{0.1, 0.1, 1.0001, 0.0001}}) {
        const QRect moved = redBounds(f.drawn(picture, offset));
        EXPECT_NEAR(moved.center().x() - fitted.center().x(), offset.dx * f.canvas.width(), 1)
            << offset.dx;
        EXPECT_NEAR(moved.center().y() - fitted.center().y(), offset.dy * f.canvas.height(), 1)
            << offset.dy;
    }
}

// Beyond the picture the canvas keeps what it held (white after a clear), as with any fit.
TEST(PlacedPicture, WhereThePictureDoesNotReachTheCanvasStaysWhite) {
    Fixture f;
    const QImage drawn = f.drawn(testing::solidPicture(300, 300, kRed), Placement{0, 0, 0.5, 30});
    EXPECT_EQ(drawn.pixel(2, 2) & 0xFFFFFF, kWhite);
    EXPECT_EQ(drawn.pixel(210, 243) & 0xFFFFFF, kRed);
}

TEST(PlacedPicture, MapsBetweenTheOriginalAndTheCanvasBothWays) {
    const Fixture f;
    const PlacedPicture placed = f.placed(noisePicture(300, 300), Placement{0.1, 0.2, 3, 33});
    const QPointF p(17, 250);
    const QPointF back = placed.canvasToOriginal().map(placed.originalToCanvas().map(p));
    EXPECT_NEAR(back.x(), p.x(), 1e-9);
    EXPECT_NEAR(back.y(), p.y(), 1e-9);
    // The canvas's centre shows the picture's centre whatever the zoom and turn.
    const PlacedPicture centred = f.placed(noisePicture(300, 300), Placement{0, 0, 3, 33});
    const QPointF centre = centred.originalToCanvas().map(QPointF(150, 150));
    EXPECT_NEAR(centre.x(), f.canvas.width() / 2, 1e-9);
    EXPECT_NEAR(centre.y(), f.fit.center().y(), 1e-9);
}

// The gestures' steps keep the picture's point under the pointer where it is.
TEST(PlacedPicture, ZoomAndTurnKeepThePointUnderThePointer) {
    const Fixture f;
    const QSizeF size(f.canvas.width(), f.canvas.height());
    const Placement start{0.1, -0.05, 1.5, 20};
    const QPointF at(80, 300);
    for (const Placement& next :
         {start.zoomedAbout(at, 1.8, size), start.zoomedAbout(at, 0.5, size),
          start.turnedAbout(at, 35, size)}) {
        const QPointF fitted = start.onCanvas(size).inverted().map(at);
        const QPointF still = next.onCanvas(size).map(fitted);
        EXPECT_NEAR(still.x(), at.x(), 1e-9);
        EXPECT_NEAR(still.y(), at.y(), 1e-9);
    }
    EXPECT_EQ(start.zoomedAbout(at, 100, size).zoom, Placement::kGreatestZoom);
    EXPECT_EQ(start.movedBy(QPointF(10 * size.width(), 0), size).dx, Placement::kFarthestOffset);
}

}  // namespace
}  // namespace picturecraft
