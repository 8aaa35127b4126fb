// PictureSlots: the start-up sizes, the slot order, and filling a slot from a file or the
// clipboard with its failures.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "canvas/numbers.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"
#include "whirlfold/core/hexagonguide.h"
#include "whirlfold/core/pictureslots.h"

namespace picturecraft::whirlfold {
namespace {

// Pure white is the colour of a cleared canvas; isBlank and the placement checks below treat any
// other colour as drawn.
constexpr QRgb kWhite = rgb(255, 255, 255);
constexpr QRgb kRed = rgb(255, 0, 0);

using picturecraft::testing::countPixels;
using picturecraft::testing::solidPicture;

// Counts against the raster's integer size, not width() times height(): the working canvas is
// 423.486 wide but only 421 raster pixels, so using the logical size could never match.
bool isBlank(const Canvas& canvas) {
    return countPixels(canvas, kWhite) == canvas.rasterWidth() * canvas.rasterHeight();
}

// Places 1 and 2 swap slots while places 0 and 3 keep theirs; the loop then checks that the slot
// shown at place k is numbered k + 1, so slot 2 at place 1 carries number 2.
TEST(SlotOrderTest, PlacesAndNumbersMapToSlots) {
    EXPECT_EQ(slotAtPlace(0), 0);
    EXPECT_EQ(slotAtPlace(1), 2);
    EXPECT_EQ(slotAtPlace(2), 1);
    EXPECT_EQ(slotAtPlace(3), 3);
    for (int place = 0; place < kSlotCount; ++place)
        EXPECT_EQ(numberOfSlot(slotAtPlace(place)), place + 1);
}

class StartedSlotsTest : public ::testing::Test {
  protected:
    // Every test built on this fixture relies on all four slots having been given their start-up
    // sizes before anything reads a canvas.
    StartedSlotsTest() {
        for (int slot = 0; slot < kSlotCount; ++slot) pictureSlots.sizeForStartup(slot);
    }
    // The loader lambda hands back whatever optional it was given, so std::nullopt stands for a
    // file that would not decode or a clipboard with no picture in it.
    bool fill(int slot, std::optional<QImage> picture, PictureSource source = PictureSource::File,
              FitMode mode = FitMode::Wide) {
        return pictureSlots.FillSlot(
            slot, source, [&] { return picture; }, mode);
    }
    PictureSlots pictureSlots;
};

// Both widths are the height times the square root of 3 over 2: 145 gives 125.5737 and 489 gives
// 423.4864, the proportions of a regular hexagon.
TEST_F(StartedSlotsTest, CanvasesTakeTheirStartupSizes) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(pictureSlots.thumbHeight(slot), 145);
        EXPECT_NEAR(pictureSlots.thumbWidth(slot), 125.5736835, 1e-7);
        EXPECT_EQ(pictureSlots.thumbnail(slot).height(), 145);
        // The thumbnail keeps its width in single precision, so it equals toSingle of the double
        // and differs from it in the fifth decimal.
        EXPECT_EQ(pictureSlots.thumbnail(slot).width(), toSingle(pictureSlots.thumbWidth(slot)));
        EXPECT_NEAR(pictureSlots.thumbnail(slot).width(), 125.5737, 5e-5);
        EXPECT_EQ(pictureSlots.workHeight(slot), 489);
        EXPECT_NEAR(pictureSlots.workWidth(slot), 423.4864224, 1e-7);
        EXPECT_EQ(pictureSlots.working(slot).height(), 489);
        EXPECT_NEAR(pictureSlots.working(slot).width(), 423.4864, 5e-5);
        // The raster is two pixels narrower and shorter than the logical size, and pixel loops in
        // these tests run over the raster.
        EXPECT_EQ(pictureSlots.working(slot).rasterWidth(), 421);
        EXPECT_EQ(pictureSlots.working(slot).rasterHeight(), 487);
    }
}

TEST_F(StartedSlotsTest, FreshSlotsAreBlankWithTheirGuides) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(isBlank(pictureSlots.working(slot)));
        // Only the thumbnail carries the guide; its working canvas stays pure white.
        EXPECT_GT(countPixels(pictureSlots.thumbnail(slot), kGuideColour), 300);
    }
}

// A 640 x 480 picture in wide mode lands at (0, 85.528) 423.486 x 317.945 on the working
// canvas: rows whose pixel centres lie inside that band are covered, the others are not.
TEST_F(StartedSlotsTest, WideFitCoversTheRowsOfItsRectangle) {
    ASSERT_TRUE(fill(0, solidPicture(640, 480, kRed)));
    const Canvas& work = pictureSlots.working(0);
    EXPECT_EQ(work.pixel(200, 85), kWhite);
    EXPECT_EQ(work.pixel(200, 86), kRed);
    EXPECT_EQ(work.pixel(200, 402), kRed);
    EXPECT_EQ(work.pixel(200, 403), kWhite);
    EXPECT_EQ(work.pixel(0, 200), kRed);
    EXPECT_EQ(work.pixel(420, 200), kRed);
}

// Zoom fills the whole thumbnail, so no white remains, but the guide is drawn last and still shows
// at the left edge halfway down, over the red.
TEST_F(StartedSlotsTest, GuideIsDrawnOverTheFittedPicture) {
    ASSERT_TRUE(fill(2, solidPicture(500, 500, kRed), PictureSource::File, FitMode::Zoom));
    const Canvas& thumb = pictureSlots.thumbnail(2);
    EXPECT_EQ(thumb.pixel(0, 72), kGuideColour);
    EXPECT_EQ(thumb.pixel(62, 72), kRed);
    EXPECT_EQ(countPixels(thumb, kWhite), 0);
}

TEST_F(StartedSlotsTest, FillingOneSlotLeavesTheOthers) {
    ASSERT_TRUE(fill(1, solidPicture(50, 50, kRed)));
    for (const int other : {0, 2, 3}) EXPECT_TRUE(isBlank(pictureSlots.working(other))) << other;
}

// Unlike the clipboard case below, a failed file read clears the thumbnail without redrawing its
// guide.
TEST_F(StartedSlotsTest, UndecodableFileLeavesTheSlotBlankWithoutGuide) {
    ASSERT_TRUE(fill(3, solidPicture(64, 64, kRed)));
    EXPECT_FALSE(fill(3, std::nullopt, PictureSource::File));
    EXPECT_TRUE(isBlank(pictureSlots.working(3)));
    EXPECT_TRUE(isBlank(pictureSlots.thumbnail(3)));
}

TEST_F(StartedSlotsTest, ClipboardWithoutPictureLeavesTheSlotBlankWithItsGuide) {
    ASSERT_TRUE(fill(3, solidPicture(64, 64, kRed)));
    EXPECT_FALSE(fill(3, std::nullopt, PictureSource::Clipboard));
    EXPECT_TRUE(isBlank(pictureSlots.working(3)));
    EXPECT_EQ(countPixels(pictureSlots.thumbnail(3), kRed), 0);
    EXPECT_GT(countPixels(pictureSlots.thumbnail(3), kGuideColour), 300);
}

// The check runs inside the loader, which proves FillSlot clears both canvases before it asks for
// the picture, not after.
TEST_F(StartedSlotsTest, PictureIsReadAfterBothCanvasesAreCleared) {
    ASSERT_TRUE(fill(0, solidPicture(64, 64, kRed)));
    bool blankWhenRead = false;
    pictureSlots.FillSlot(
        0, PictureSource::File,
        [&]() -> std::optional<QImage> {
            blankWhenRead = isBlank(pictureSlots.working(0)) && isBlank(pictureSlots.thumbnail(0));
            return std::nullopt;
        },
        FitMode::Wide);
    EXPECT_TRUE(blankWhenRead);
}

// Unscaled pictures keep every pixel where it was, from the drawing origin; the rest of the
// working canvas stays background.
TEST_F(StartedSlotsTest, UnscaledPictureIsCopiedPixelForPixel) {
    // The raster size makes the picture exactly as large as the working canvas, and each pixel
    // encodes its own coordinates, modulo 256, so any shifted pixel shows up.
    QImage picture(421, 487, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    QImage small = picture.copy(0, 0, 100, 50);
    ASSERT_TRUE(fill(0, picture, PictureSource::File, FitMode::Unscaled));
    ASSERT_TRUE(fill(1, small, PictureSource::File, FitMode::Unscaled));
    for (int y = 0; y < 487; ++y)
        for (int x = 0; x < 421; ++x)
            ASSERT_EQ(pictureSlots.working(0).pixel(x, y), picture.pixel(x, y) & 0xFFFFFFu)
                << x << ", " << y;
    // The 100 x 50 copy covers only x < 100 and y < 50; the pixel just past each edge must still
    // be background.
    EXPECT_EQ(pictureSlots.working(1).pixel(99, 49), small.pixel(99, 49) & 0xFFFFFFu);
    EXPECT_EQ(pictureSlots.working(1).pixel(100, 49), kWhite);
    EXPECT_EQ(pictureSlots.working(1).pixel(99, 50), kWhite);
}

// The slot's original: the picture as given, and the rectangle its whole was drawn into on the
// working canvas, which covers exactly the raster pixels whose centres lie inside it.
struct PlacementRow {
    std::string name;
    QSize pictureSize;
    FitMode mode;
    QRectF placement;  // expected, working-canvas pixels from the raster's top-left corner
};

class PlacedPictureTest : public StartedSlotsTest,
                          public ::testing::WithParamInterface<PlacementRow> {};

// The half-open test, which includes left and top and excludes right and bottom, is the same rule
// the wide-fit test traces row by row.
bool centreInside(const QRectF& placement, int x, int y) {
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    return cx >= placement.left() && cx < placement.right() && cy >= placement.top() &&
           cy < placement.bottom();
}

// The slot must keep the picture unchanged as its original, and every raster pixel must be red
// exactly when its centre falls inside the stored rectangle.
TEST_P(PlacedPictureTest, KeepsThePictureAndTheRectangleItCovers) {
    const QImage picture =
        solidPicture(GetParam().pictureSize.width(), GetParam().pictureSize.height(), kRed);
    ASSERT_TRUE(fill(2, picture, PictureSource::File, GetParam().mode));
    const PlacedPicture& placed = pictureSlots.placedPicture(2);
    EXPECT_EQ(placed.original, picture);
    EXPECT_NEAR(placed.placement.left(), GetParam().placement.left(), 5e-4);
    EXPECT_NEAR(placed.placement.top(), GetParam().placement.top(), 5e-4);
    EXPECT_NEAR(placed.placement.width(), GetParam().placement.width(), 5e-4);
    EXPECT_NEAR(placed.placement.height(), GetParam().placement.height(), 5e-4);
    const Canvas& work = pictureSlots.working(2);
    for (int y = 0; y < work.rasterHeight(); ++y)
        for (int x = 0; x < work.rasterWidth(); ++x)
            ASSERT_EQ(work.pixel(x, y) == kRed, centreInside(placed.placement, x, y))
                << x << ", " << y;
}

// Wide bands the picture above and below or left and right, Zoom lets it overflow the raster,
// Unscaled lays it pixel for pixel at the origin; a large picture stays at its own resolution.
const PlacementRow kPlacementRows[] = {
    {"wide_landscape_between_bands_above_and_below",
     {640, 480},
     FitMode::Wide,
     {0, 85.5277, 423.4864, 317.9446}},
    {"wide_portrait_between_bands_left_and_right",
     {300, 600},
     FitMode::Wide,
     {89.0871, 0, 245.3123, 489}},
    {"zoom_landscape_overflowing_left_and_right",
     {640, 480},
     FitMode::Zoom,
     {-113.9186, 0, 651.3237, 489}},
    {"unscaled_at_the_origin", {100, 50}, FitMode::Unscaled, {0, 0, 100, 50}},
    {"large_photograph_kept_whole", {4000, 3000}, FitMode::Wide, {0, 85.6661, 423.4864, 317.6677}},
};

// Each row carries a name so that ByCaseName can label its instance.
INSTANTIATE_TEST_SUITE_P(Fits, PlacedPictureTest, ::testing::ValuesIn(kPlacementRows),
                         ByCaseName());

TEST_F(StartedSlotsTest, FreshSlotsHoldNoPicture) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_TRUE(pictureSlots.placedPicture(slot).isEmpty());
}

// The slot is refilled at the start of each pass, so both sources are tested as failing on a slot
// that holds a picture; a failure also leaves a null placement rectangle.
TEST_F(StartedSlotsTest, AFillWithoutPictureForgetsTheOriginal) {
    for (const PictureSource source : {PictureSource::File, PictureSource::Clipboard}) {
        ASSERT_TRUE(fill(1, solidPicture(64, 64, kRed)));
        ASSERT_FALSE(pictureSlots.placedPicture(1).isEmpty());
        EXPECT_FALSE(fill(1, std::nullopt, source));
        EXPECT_TRUE(pictureSlots.placedPicture(1).isEmpty());
        EXPECT_TRUE(pictureSlots.placedPicture(1).placement.isNull());
    }
}

// Neither the source nor the fit mode of the refill affects whether slot 3 keeps its own original.
TEST_F(StartedSlotsTest, ANewFillReplacesTheOriginalOfItsSlotOnly) {
    const QImage first = solidPicture(64, 64, kRed);
    const QImage second = solidPicture(80, 40, kWhite);
    ASSERT_TRUE(fill(0, first));
    ASSERT_TRUE(fill(3, first));
    ASSERT_TRUE(fill(0, second, PictureSource::Clipboard, FitMode::Zoom));
    EXPECT_EQ(pictureSlots.placedPicture(0).original, second);
    EXPECT_EQ(pictureSlots.placedPicture(3).original, first);
}

// Runs once for each of the three fit modes.
class SlotPlacementTest : public StartedSlotsTest, public ::testing::WithParamInterface<FitMode> {};

// Placing a slot at the identity draws the fit again, pixel for pixel, on both canvases.
TEST_P(SlotPlacementTest, TheIdentityIsTheFit) {
    ASSERT_TRUE(
        fill(2, picturecraft::testing::noisePicture(320, 250), PictureSource::File, GetParam()));
    const QImage working = pictureSlots.working(2).picture();
    const QImage thumbnail = pictureSlots.thumbnail(2).picture();
    // Setting a moved, zoomed and turned placement first makes the reset to a default Placement
    // redraw, so the comparison shows that the identity reproduces the fit exactly.
    pictureSlots.setPlacement(2, Placement{0.3, 0, 2, 45});
    pictureSlots.setPlacement(2, Placement());
    EXPECT_TRUE(picturecraft::testing::samePixels(pictureSlots.working(2).picture(), working));
    EXPECT_TRUE(picturecraft::testing::samePixels(pictureSlots.thumbnail(2).picture(), thumbnail));
}

INSTANTIATE_TEST_SUITE_P(Fits, SlotPlacementTest,
                         ::testing::Values(FitMode::Wide, FitMode::Zoom, FitMode::Unscaled));

// The thumbnail shows the placement scaled alike, its guide on top; a new fill starts at the
// fit again.
TEST_F(StartedSlotsTest, ThePlacementMovesTheThumbnailAlikeAndANewFillForgetsIt) {
    // A 60 x 60 red square centred on white; redCentre averages the coordinates of the red pixels,
    // so a shift of the picture shows as a shift of that average.
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 120; y < 180; ++y)
        for (int x = 120; x < 180; ++x) picture.setPixel(x, y, kRed);
    ASSERT_TRUE(fill(1, picture));
    const auto redCentre = [](const Canvas& canvas) {
        QPointF sum;
        int count = 0;
        for (int y = 0; y < canvas.rasterHeight(); ++y)
            for (int x = 0; x < canvas.rasterWidth(); ++x)
                if (canvas.pixel(x, y) == kRed) {
                    sum += QPointF(x, y);
                    ++count;
                }
        return sum / count;
    };
    const QPointF before = redCentre(pictureSlots.thumbnail(1));
    const Placement placement{-0.25, 0.2, 1, 0};
    pictureSlots.setPlacement(1, placement);
    EXPECT_EQ(pictureSlots.placement(1), placement);
    const Canvas& thumb = pictureSlots.thumbnail(1);
    const QPointF moved = redCentre(thumb) - before;
    // The first two placement values move the picture by fractions of the canvas: -0.25 of the
    // thumbnail's width left and 0.2 of its height down, each within a pixel.
    EXPECT_NEAR(moved.x(), -0.25 * thumb.width(), 1);
    EXPECT_NEAR(moved.y(), 0.2 * thumb.height(), 1);
    EXPECT_GT(countPixels(thumb, kGuideColour), 300);
    // Refilling the slot discards the placement, which is back at the fit.
    ASSERT_TRUE(fill(1, picture));
    EXPECT_TRUE(pictureSlots.placement(1).isFit());
}

// A drag draws from a reduced copy; the drawing at its end is the full original's.
TEST_F(StartedSlotsTest, ADraftDrawingGivesWayToTheFullOriginal) {
    // The reference drawing is taken at Final quality first; the Draft redraw must differ from it,
    // and a Final redraw at the same placement must reproduce it pixel for pixel.
    const QImage large = picturecraft::testing::noisePicture(1500, 1200);
    const Placement placement{0.05, 0, 3, 20};
    ASSERT_TRUE(fill(3, large));
    pictureSlots.setPlacement(3, placement);
    const QImage final = pictureSlots.working(3).picture();
    pictureSlots.setPlacement(3, placement, PlacedDrawing::Draft);
    EXPECT_FALSE(picturecraft::testing::samePixels(pictureSlots.working(3).picture(), final));
    pictureSlots.setPlacement(3, placement, PlacedDrawing::Final);
    EXPECT_TRUE(picturecraft::testing::samePixels(pictureSlots.working(3).picture(), final));
}

}  // namespace
}  // namespace picturecraft::whirlfold
