// The sharp sheet against the screen sheet: each face warped from the original at any
// resolution, reduced to the screen's size, is the face the mappers paint; the outline lies on
// the screen's outline.

#include <gtest/gtest.h>

#include <cmath>

#include <QPainter>

#include "cubefold/core/sharpsheet.h"
#include "cubefold/core/sheetjob.h"
#include "cubefold/core/sheetlayout.h"
#include "page/sheetpainter.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"
#include "testsupport/screenlikedrawing.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::testing::meanAbsoluteDifference;

namespace {

// A photograph stand-in larger than mainCanvas, smooth at the screen's scale.
QImage photoStandIn(int width, int height) {
    // Format_RGB32 makes the image opaque. The sine and cosine terms change slowly over tens of
    // pixels, and the blue term rises from 30 to below 230 across the width, so reducing the
    // picture changes little.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb(int(128 + 90 * std::sin(x / 45.0 + y / 70.0)),
                                  int(128 + 90 * std::cos(y / 50.0)), (x * 200) / width + 30));
    return picture;
}

// A plain average of the three channels, 0 for black and 255 for white.
int grey(QRgb pixel) {
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

// One sheet case: the picture's size, how it is fitted, and a placement that is left
// default-constructed when not given.
struct FitCase {
    const char* name;
    QSize picture;
    FitMode fit;
    Placement placement = {};
};

class CubefoldSharpSheetTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CubefoldSharpSheetTest, ReducedToTheScreensSizeItIsTheScreenSheetWithItsOutline) {
    const FitCase& c = GetParam();
    const QImage picture = photoStandIn(c.picture.width(), c.picture.height());
    // makeSheet gives the screen sheet. makeSheetOriginals builds the sharp sheet's data from the
    // same inputs; its raster must match the screen sheet's size, and it must carry faces.
    const QImage screen = makeSheet(picture, c.fit, c.placement);
    const SheetOriginals sheet = makeSheetOriginals(picture, c.fit, c.placement);
    ASSERT_EQ(sheet.sheetRaster, screen.size());
    ASSERT_TRUE(sheet.faces);

    // The sheet drawing is painted on black at three times the screen size, then reduced with
    // smooth scaling, so it is compared at the screen's own resolution.
    QImage drawn(screen.size() * 3, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    std::vector<QLineF> outline;
    // Only the line of each net outline segment is passed to the drawing.
    for (const OutlineSegment& segment : netOutline()) outline.push_back(segment.line);
    page::drawSheetDrawing(painter,
                           picturecraft::testing::screenLikeDrawing(sheetDrawingOf(sheet), outline),
                           QRectF(QPointF(0, 0), QSizeF(drawn.size())), 3);
    painter.end();
    const QImage reduced =
        drawn.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanAbsoluteDifference(reduced, screen), 3.0);

    // Border pixels are skipped so that the 3 x 3 neighbourhood read below stays inside both
    // images.
    for (int y = 1; y < screen.height() - 1; ++y)
        for (int x = 1; x < screen.width() - 1; ++x) {
            // Only screen pixels that are pure black with alpha masked off are checked. For each
            // one, some reduced pixel within one step must have a grey below 110.
            if ((screen.pixel(x, y) & 0xFFFFFF) != 0) continue;
            int darkest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    darkest = std::min(darkest, grey(reduced.pixel(x + dx, y + dy)));
            ASSERT_LT(darkest, 110) << "no line near screen pixel " << x << ", " << y;
        }
}

// The cases span wide and tall contained pictures, an unfitted one, and two with explicit
// placements.
INSTANTIATE_TEST_SUITE_P(
    Cubefold, CubefoldSharpSheetTest,
    ::testing::Values(FitCase{"WidePictureContained", QSize(2400, 1500), FitMode::Contain},
                      FitCase{"TallPictureContained", QSize(1200, 1900), FitMode::Contain},
                      FitCase{"UnscaledFromTheCorner", QSize(900, 600), FitMode::None},
                      FitCase{"PlacedMovedZoomedAndTurned", QSize(2400, 1500), FitMode::Contain,
                              Placement{0.1, -0.05, 1.6, 25}},
                      FitCase{"PlacedAQuarterTurn", QSize(1200, 1900), FitMode::Contain,
                              Placement{0, 0.1, 1, -90}}),
    ByCaseName());

// The unfitted picture has the raster's own size, 1013 x 717. Each of the three faces, warped at
// scale 1.0, is 297 x 297 and is compared with the same square of the screen sheet.
TEST(CubefoldSharpSheet, AFaceWarpedAtTheScreensScaleIsTheFaceTheMapperPaints) {
    const QImage picture = photoStandIn(1013, 717);
    const SheetOriginals sheet = makeSheetOriginals(picture, FitMode::None);
    const QImage screen = makeSheet(picture, FitMode::None);
    ASSERT_TRUE(sheet.faces);
    for (size_t i = 0; i < 3; ++i) {
        const QImage face = warpFace(sheet, sheet.faces->at(i), 1.0);
        ASSERT_EQ(face.size(), QSize(297, 297));
        // The entry from kFacePlaces is moved up by kLayoutShift to give the face's position on
        // the sheet raster.
        const QPoint place = kFacePlaces.at(i) - QPoint(0, kLayoutShift);
        // Away from the outline and the neighbouring faces.
        const QRect inner(8, 8, 280, 280);
        const QImage mapped = screen.copy(inner.translated(place));
        EXPECT_LT(meanAbsoluteDifference(face.copy(inner), mapped), 3.0) << "face " << i;
    }
}

}  // namespace

namespace {

// One drawing case: the picture's size, whether it came from a JPEG, and the range that the stored
// face's pixels per face pixel must fall in.
struct DrawingCase {
    const char* name;
    QSize picture;
    bool fromJpeg;
    double leastPixelsPerFacePixel, mostPixelsPerFacePixel;
};

class CubefoldSheetDrawingTest : public ::testing::TestWithParam<DrawingCase> {};

// The faces are warped at the picture's own density, never finer than 600 pixels to the inch on
// the widest printed sheet (about 6.5 a sheet pixel), and may be stored as JPEG only when the
// picture came from one.
TEST_P(CubefoldSheetDrawingTest, WarpsTheFacesAtThePicturesOwnDensityUpTo600Ppi) {
    const DrawingCase& c = GetParam();
    const SheetOriginals sheet = makeSheetOriginals(
        photoStandIn(c.picture.width(), c.picture.height()), FitMode::Contain, Placement(),
        PictureOrigin{c.fromJpeg ? QByteArray("JPEG") : QByteArray(), c.fromJpeg});
    const page::SheetDrawing drawing = sheetDrawingOf(sheet);
    ASSERT_EQ(drawing.pictures.size(), 3u) << "the three faces";
    for (const page::SheetPicture& face : drawing.pictures) {
        // Pixels of the stored face image per face pixel, found as the image's width divided by
        // kFaceSize.
        const double pixelsPerFacePixel = face.source->image.width() / kFaceSize;
        EXPECT_GE(pixelsPerFacePixel, c.leastPixelsPerFacePixel);
        EXPECT_LE(pixelsPerFacePixel, c.mostPixelsPerFacePixel);
        EXPECT_EQ(face.source->storeAsJpeg, c.fromJpeg);
        // The faces are computed, so they carry no encoded bytes even when marked to be stored as
        // JPEG.
        EXPECT_TRUE(face.source->jpegBytes.isEmpty()) << "computed pixels, no file of their own";
    }
    EXPECT_FALSE(drawing.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cubefold, CubefoldSheetDrawingTest,
    ::testing::Values(
        DrawingCase{"SmallPictureAtTheSheetsOwnResolution", {320, 240}, true, 1, 1.01},
        DrawingCase{"LargePictureAtItsDensity", {1600, 1200}, false, 1.5, 4},
        DrawingCase{"HugePictureCappedAt600Ppi", {6000, 4500}, true, 6.3, 6.6}),
    picturecraft::ByCaseName());

}  // namespace
