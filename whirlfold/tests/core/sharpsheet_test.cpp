// The sharp sheet against the screen sheet: the same geometry (reduced to the screen's size it
// matches the backdrop the conversion paints, lines on its lines), more detail where the
// pictures have it, lines 0.25 mm wide.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <QPainter>

#include "page/sheetpainter.h"
#include "testsupport/pixels.h"
#include "testsupport/screenlikedrawing.h"
#include "whirlfold/core/sharpsheet.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/core/sheettransforms.h"

using namespace picturecraft;
using namespace picturecraft::whirlfold;
using picturecraft::testing::meanAbsoluteDifference;

namespace {

// A photograph stand-in larger than the working canvas: smooth colour fields, plus (when
// `fine`) a checker of 2 x 2 pixel blocks that only a resolution above the screen's keeps.
QImage photoStandIn(int width, int height, int seed, bool fine) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = int(128 + 90 * std::sin(x / 37.0 + y / 53.0 + seed));
            int g = int(128 + 90 * std::cos(y / 41.0 - seed));
            const int b = (x * 200) / width + 30;
            if (fine && ((x / 2 + y / 2) % 2 == 0)) {
                r /= 2;
                g /= 2;
            }
            row[x] = qRgb(r, g, b);
        }
    }
    return picture;
}

SheetJob jobOf(bool fine) {
    SheetJob job;
    job.picturesByNumber = {photoStandIn(1600, 1200, 0, fine), photoStandIn(1300, 1700, 1, fine),
                            photoStandIn(1900, 1400, 2, fine), photoStandIn(1500, 1500, 3, fine)};
    return job;
}

// The sharp sheet as the screen shows it (without the marks only the paper carries).
page::SheetDrawing screenLike(const SheetOriginals& sheet) {
    std::vector<QLineF> lines;
    for (const NetMark& mark : netMarks(sheet.net)) lines.push_back(mark.line);
    return picturecraft::testing::screenLikeDrawing(sheetDrawingOf(sheet), lines);
}

// The sharp sheet, as the screen shows it, drawn over a raster `scale` times the backdrop's
// size, lines `line` raster pixels wide.
QImage drawnAt(const SheetOriginals& sheet, double scale, double line) {
    const QSize size(int(std::lround(sheet.backdropRaster.width() * scale)),
                     int(std::lround(sheet.backdropRaster.height() * scale)));
    QImage raster(size, QImage::Format_RGB32);
    raster.fill(Qt::black);  // whatever the drawing leaves shows
    QPainter painter(&raster);
    page::drawSheetDrawing(painter, screenLike(sheet), QRectF(QPointF(0, 0), QSizeF(size)), line);
    painter.end();
    return raster;
}

int grey(QRgb pixel) {
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
}

// The fine detail of a region: the mean absolute difference of each pixel's grey from the
// mean of its 5 x 5 neighbourhood.
double detailIn(const QImage& image, const QRect& region) {
    double sum = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            double around = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) around += grey(image.pixel(x + dx, y + dy));
            sum += std::abs(grey(image.pixel(x, y)) - around / 25.0);
        }
    return sum / (double(region.width()) * region.height());
}

TEST(SharpSheet, ReducedToTheScreensSizeItIsTheScreenSheetWithItsLinesOnTheScreensLines) {
    const SheetJob job = jobOf(false);
    const QImage screen = runSheetJob(job);
    const SheetOriginals sheet = runSheetOriginalsJob(job);
    ASSERT_EQ(sheet.backdropRaster, screen.size());

    // Three raster pixels to a screen pixel; lines one screen pixel wide, as on the screen.
    const QImage reduced =
        drawnAt(sheet, 3, 3).scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanAbsoluteDifference(reduced, screen), 3.0);

    // Every pixel of the net's line work on the screen has dark ink at most a pixel away.
    int lineworkPixels = 0;
    for (int y = 1; y < screen.height() - 1; ++y)
        for (int x = 1; x < screen.width() - 1; ++x) {
            if ((screen.pixel(x, y) & 0xFFFFFF) != 0) continue;
            ++lineworkPixels;
            int darkest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    darkest = std::min(darkest, grey(reduced.pixel(x + dx, y + dy)));
            ASSERT_LT(darkest, 110) << "no line near screen pixel " << x << ", " << y;
        }
    EXPECT_GT(lineworkPixels, 3000) << "the screen sheet has its net lines";
}

// The user's placements reach the sharp sheet: it still matches the screen sheet, which they
// changed.
TEST(SharpSheet, FollowsThePlacementsOfThePictures) {
    SheetJob job = jobOf(false);
    const QImage unplaced = runSheetJob(job);
    job.placementsByNumber = {Placement{0.1, -0.05, 1.5, 30}, Placement{0, 0, 1, 90},
                              Placement{-0.2, 0.1, 0.6, -45}, Placement{}};
    const QImage screen = runSheetJob(job);
    EXPECT_GT(meanAbsoluteDifference(screen, unplaced), 10.0);
    const QImage reduced =
        drawnAt(runSheetOriginalsJob(job), 3, 3)
            .scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanAbsoluteDifference(reduced, screen), 3.0);
}

TEST(SharpSheet, HoldsTheDetailOfPicturesLargerThanTheWorkingCanvas) {
    const SheetJob job = jobOf(true);
    const QImage screen = runSheetJob(job);
    const SheetOriginals sheet = runSheetOriginalsJob(job);
    // About 300 dpi for a sheet printed across B4.
    constexpr double kScale = 3.16;
    const QImage sharp = drawnAt(sheet, kScale, 3);
    const QImage enlarged =
        screen.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Inside the rhombus of picture 1 in column 2, away from every line.
    const double H = sheet.net.sheetHeight.toDouble();
    const QPointF centre(2 * 2 * H / 5, H / 5);
    const QRect region =
        QRectF((centre - QPointF(15, 15)) * kScale, QSizeF(30, 30) * kScale).toAlignedRect();
    const double ratio = detailIn(sharp, region) / detailIn(enlarged, region);
    EXPECT_GT(ratio, 2.0) << "sharp " << detailIn(sharp, region) << ", screen enlarged "
                          << detailIn(enlarged, region);
}

TEST(SharpSheet, LinesAreAQuarterMillimetreWideAt600Dpi) {
    const SheetOriginals sheet = runSheetOriginalsJob(SheetJob{});
    // The sheet across 90 % of B4 landscape (327.6 mm) at 600 dpi; a window of it around the
    // separator that halves the first margin triangle along the top edge.
    const double width = 327.6 / 25.4 * 600;
    const double scale = width / sheet.backdropRaster.width();
    const double lineWidth = 0.25 / 25.4 * 600;
    const double column = sheet.net.separatorColumns[0].toDouble() + 0.5;
    const QPoint corner(int(column * scale) - 40, int(30 * scale));
    QImage window(80, 20, QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    painter.translate(-corner);
    page::drawSheetDrawing(painter, screenLike(sheet),
                           QRectF(0, 0, width, sheet.backdropRaster.height() * scale), lineWidth);
    painter.end();

    for (int y = 0; y < window.height(); ++y) {
        double ink = 0;
        for (int x = 0; x < window.width(); ++x) ink += (255 - grey(window.pixel(x, y))) / 255.0;
        EXPECT_NEAR(ink, lineWidth, 0.3) << "row " << y;
    }
}

// Where a picture's pieces meet without a line between them, the pieces join without a
// hairline of paper, at any resolution (a 100-dpi raster showed one through every piece).
TEST(SharpSheet, NoPaperShowsBetweenThePiecesOfAPicture) {
    const QRgb kBlue = qRgb(32, 48, 128);
    SheetJob job;
    const QImage solid = [&] {
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(kBlue);
        return picture;
    }();
    job.picturesByNumber = {solid, solid, solid, solid};
    const SheetOriginals sheet = runSheetOriginalsJob(job);
    const QImage screen = runSheetJob(job);
    for (const double scale : {1.0, 1.0548, 2.5}) {
        SCOPED_TRACE(scale);
        const QImage drawn = drawnAt(sheet, scale, scale);
        int paper = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                // Judged only well inside the screen sheet's blue: lines and margins aside.
                const int sx = int((x + 0.5) / scale);
                const int sy = int((y + 0.5) / scale);
                bool inside = true;
                for (int dy = -2; dy <= 2 && inside; ++dy)
                    for (int dx = -2; dx <= 2 && inside; ++dx)
                        inside = screen.valid(sx + dx, sy + dy) &&
                                 screen.pixel(sx + dx, sy + dy) == kBlue;
                if (inside && grey(drawn.pixel(x, y)) > grey(kBlue) + 6) ++paper;
            }
        EXPECT_EQ(paper, 0);
    }
}

TEST(SharpSheet, EmptySlotsAndMarginsAreWhitePaper) {
    const SheetOriginals sheet = runSheetOriginalsJob(SheetJob{});
    const QImage drawn = drawnAt(sheet, 1, 1);
    const QImage screen = runSheetJob(SheetJob{});
    for (int y = 0; y < drawn.height(); y += 7)
        for (int x = 0; x < drawn.width(); x += 7)
            if (screen.pixel(x, y) == 0xFFFFFFFFu && grey(drawn.pixel(x, y)) < 200) {
                // Only the lines themselves may darken a pixel the screen leaves white.
                bool lineNear = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        lineNear |= screen.valid(x + dx, y + dy) &&
                                    (screen.pixel(x + dx, y + dy) & 0xFFFFFF) == 0;
                ASSERT_TRUE(lineNear) << x << ", " << y;
            }
}

}  // namespace

namespace {

TEST(WhirlfoldSheetDrawing, ShowsEachSlotsOriginalOnceThroughItsTrianglesWithItsJpegFile) {
    SheetJob job = jobOf(false);
    job.originsByNumber[0] = {QByteArray("the JPEG file of picture 1"), true};
    job.originsByNumber[1] = {QByteArray(), true};  // a turned JPEG: stored as JPEG again
    job.picturesByNumber[3] = QImage();             // slot 3 left blank
    const SheetOriginals sheet = runSheetOriginalsJob(job);
    const page::SheetDrawing drawing = sheetDrawingOf(sheet);

    EXPECT_EQ(drawing.size, QSizeF(sheet.backdropRaster));
    ASSERT_EQ(drawing.pictures.size(), 24u) << "the 24 triangles";
    std::set<const page::PictureSource*> sources;
    int blank = 0;
    for (const page::SheetPicture& piece : drawing.pictures) {
        EXPECT_FALSE(piece.paperUnder.isEmpty()) << "every triangle lies on paper";
        if (!piece.source) {
            ++blank;
            continue;
        }
        sources.insert(piece.source.get());
        EXPECT_FALSE(piece.clip.isEmpty());
    }
    EXPECT_EQ(blank, 6) << "the blank slot's triangles are paper only";
    EXPECT_EQ(sources.size(), 3u) << "one source a slot, shared by its six triangles";
    int withFile = 0;
    int asJpeg = 0;
    for (const page::PictureSource* source : sources) {
        withFile += source->jpegBytes == job.originsByNumber[0].jpegBytes ? 1 : 0;
        asJpeg += source->storeAsJpeg ? 1 : 0;
    }
    EXPECT_EQ(withFile, 1);
    EXPECT_EQ(asJpeg, 2) << "the photographs; the third picture losslessly";

    // What the paper asks of the user lies over the pictures: every kind of line (the legend
    // shows the valley the ring itself does not have), the glue areas tinted and labelled.
    std::set<page::LineKind> kinds;
    for (const page::SheetLine& line : drawing.lines) kinds.insert(line.kind);
    EXPECT_EQ(kinds.size(), 4u);
    std::set<QString> words;
    for (const page::SheetText& text : drawing.texts) words.insert(text.text);
    for (const char* word : {"のりしろ", "きる", "やまおり", "たにおり", "どちらにもおる"})
        EXPECT_TRUE(words.count(QString::fromUtf8(word))) << word;
    EXPECT_TRUE(
        std::any_of(drawing.fills.begin(), drawing.fills.end(),
                    [](const page::SheetFill& fill) { return fill.colour != QColor(Qt::white); }))
        << "a glue area's tint";
}

}  // namespace
