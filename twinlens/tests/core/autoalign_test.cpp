#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QPainter>

#include "picturefiles/picturefile.h"
#include "testsupport/casename.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/autoalign.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::samePixels;

namespace {

QImage testPicture(const char* name) {
    const QString path = QStringLiteral(PICTURECRAFT_TEST_DATA) + QStringLiteral("/pictures/") +
                         QString::fromUtf8(name);
    const std::optional<QImage> picture = decodePictureFile(path);
    return picture ? *picture : QImage();
}

// A real photograph, 320 x 240: on a 640 x 480 channel one of its pixels is two steps.
QImage astronaut() {
    return testPicture("astronaut-320x240.jpg");
}

// The photograph as a camera moved by (dx, dy) pixels would see it: its content moved right
// and down, the uncovered edge grey.
QImage shiftedCopy(const QImage& photograph, int dx, int dy) {
    QImage copy(photograph.size(), QImage::Format_RGB32);
    copy.fill(qRgb(128, 128, 128));
    QPainter painter(&copy);
    painter.drawImage(QPoint(dx, dy), photograph);
    return copy;
}

// What a hand-held second shot adds: a turn, a scale, shifts and a keystone (the right edge
// taller than the left by that fraction), all about the photograph's centre.
struct HandHeld {
    double turnDegrees;
    double scale;
    double shiftX;    // pixels
    double shiftY;    // pixels
    double keystone;  // fraction of the height
};

QTransform handHeldTransform(QSize size, const HandHeld& error) {
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0;
    QTransform keystone;
    keystone.setMatrix(1.0, 0.0, -error.keystone / size.width(), 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);
    return QTransform::fromTranslate(-cx, -cy) * QTransform().rotate(error.turnDegrees) *
           QTransform::fromScale(error.scale, error.scale) * keystone *
           QTransform::fromTranslate(cx + error.shiftX, cy + error.shiftY);
}

// The photograph as the second shot sees it, the uncovered edges grey.
QImage turnedCopy(const QImage& photograph, const HandHeld& error) {
    QImage copy(photograph.size(), QImage::Format_RGB32);
    copy.fill(qRgb(128, 128, 128));
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(handHeldTransform(photograph.size(), error));
    painter.drawImage(QPoint(0, 0), photograph);
    return copy;
}

// A wallpaper: one 24-pixel tile of noise repeated, moved by (dx, dy).
QImage wallpaper(int dx, int dy) {
    const QImage tile = noisePicture(24, 24, 11);
    QImage picture(320, 240, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int y = -24; y < 264; y += 24)
        for (int x = -24; x < 344; x += 24)
            painter.drawImage(QPoint(x + dx % 24, y + dy % 24), tile);
    return picture;
}

// The photograph with a grain of its own in every pixel (up to 6 levels each way), so that
// no two of its lines repeat each other, even where the scene is plain.
QImage grained(const QImage& photograph) {
    QImage picture = photograph.convertToFormat(QImage::Format_RGB32);
    std::uint32_t state = 12345u;
    const auto grain = [&state](int level) {
        state = state * 1664525u + 1013904223u;
        return std::clamp(level + int(state >> 28) - 6, 0, 255);
    };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            picture.setPixel(x, y, qRgb(grain(qRed(p)), grain(qGreen(p)), grain(qBlue(p))));
        }
    return picture;
}

// Each channel's mean over the picture: red, green, blue.
std::array<double, 3> meansOf(const QImage& picture) {
    std::array<double, 3> sums{};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            sums[0] += qRed(p);
            sums[1] += qGreen(p);
            sums[2] += qBlue(p);
        }
    for (double& sum : sums) sum /= double(picture.width()) * picture.height();
    return sums;
}

// The share of an edge's outermost line of pixels that repeat the line two pixels in from
// it, in the channels given: a resampling's border repeated beyond the photograph shows as a
// band of equal lines.
double repeatedShare(const QImage& picture, Qt::Edge edge, QRgb channels = 0xFFFFFFu) {
    const bool across = edge == Qt::TopEdge || edge == Qt::BottomEdge;
    const int length = across ? picture.width() : picture.height();
    int repeated = 0;
    for (int i = 0; i < length; ++i) {
        const QPoint at = edge == Qt::TopEdge      ? QPoint(i, 0)
                          : edge == Qt::BottomEdge ? QPoint(i, picture.height() - 1)
                          : edge == Qt::LeftEdge   ? QPoint(0, i)
                                                   : QPoint(picture.width() - 1, i);
        const QPoint in = edge == Qt::TopEdge      ? at + QPoint(0, 2)
                          : edge == Qt::BottomEdge ? at - QPoint(0, 2)
                          : edge == Qt::LeftEdge   ? at + QPoint(2, 0)
                                                   : at - QPoint(2, 0);
        repeated += ((picture.pixel(at) ^ picture.pixel(in)) & channels) == 0;
    }
    return double(repeated) / length;
}

}  // namespace

struct ShiftCase {
    const char* name;
    int dx, dy;  // pixels of the photograph
};

class TwinlensAutoAlignTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(TwinlensAutoAlignTest, APhotographAndItsShiftedCopyAlignToTheExactStep) {
    const ShiftCase& c = GetParam();
    const QImage photograph = astronaut();
    ASSERT_FALSE(photograph.isNull());
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(shiftedCopy(photograph, c.dx, c.dy));
    anaglyph.nudge(ArrowButton::UpUp);
    ASSERT_EQ(anaglyph.alignAutomatically(), Anaglyph::AlignOutcome::Aligned);
    EXPECT_EQ(anaglyph.offsetX(), 2 * c.dx * kStep);
    EXPECT_EQ(anaglyph.offsetY(), 2 * c.dy * kStep);
    // Already level: the photographs stay as they are; only the offsets move.
    EXPECT_FALSE(anaglyph.slot(1).isStraightened());
    EXPECT_FALSE(anaglyph.slot(2).isStraightened());
    // And even: its colours stay too.
    EXPECT_FALSE(anaglyph.alignment()->matchesColour);
    // The composite is made again at the new offsets, as an arrow would make it.
    Anaglyph pressed;
    pressed.loadPicture1(photograph);
    pressed.loadPicture2(shiftedCopy(photograph, c.dx, c.dy));
    for (int i = 0; i < 2 * std::abs(c.dx); ++i)
        pressed.nudge(c.dx > 0 ? ArrowButton::Right : ArrowButton::Left);
    for (int i = 0; i < 2 * std::abs(c.dy); ++i)
        pressed.nudge(c.dy > 0 ? ArrowButton::Down : ArrowButton::Up);
    pressed.CompositeBoth();
    // ...shown only within the output's area, the largest rectangle of the frame's shape in
    // the overlap the offsets leave, and black beyond it.
    const QRectF area = anaglyph.outputArea();
    const QRectF overlap = pressed.outputArea();
    EXPECT_TRUE(overlap.contains(area)) << c.name;
    EXPECT_TRUE(qFuzzyCompare(area.width(), overlap.width()) ||
                qFuzzyCompare(area.height(), overlap.height()));
    // Each edge taken in to a whole pixel.
    EXPECT_NEAR(area.width() * 3.0 / 4.0, area.height(), 2 * kStep);
    const QRect pixels = (QTransform::fromScale(1.0 / kStep, 1.0 / kStep).mapRect(area)).toRect();
    QImage expected(anaglyph.composite().picture().size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter(&expected).drawImage(pixels.topLeft(), pressed.composite().picture().copy(pixels));
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), expected));
}

INSTANTIATE_TEST_SUITE_P(Twinlens, TwinlensAutoAlignTest,
                         ::testing::Values(ShiftCase{"unshifted", 0, 0}, ShiftCase{"right", 9, 0},
                                           ShiftCase{"left_and_down", -7, 3},
                                           ShiftCase{"right_and_up", 4, -6},
                                           ShiftCase{"down_only", 0, 12},
                                           ShiftCase{"far_left_and_up", -30, -20}),
                         ByCaseName());

TEST(TwinlensAutoAlign, TheOffsetsStayWithinThePad) {
    // A wide shift: whole steps, and at least one pixel of photograph 1 on its canvas.
    const QImage photograph = astronaut();
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(shiftedCopy(photograph, 150, 0));
    ASSERT_EQ(anaglyph.alignAutomatically(), Anaglyph::AlignOutcome::Aligned);
    EXPECT_EQ(anaglyph.offsetX() % kStep, 0);
    EXPECT_LE(std::abs(anaglyph.offsetX()) + kStep, anaglyph.leftChannel().width());
}

struct RefusedCase {
    const char* name;
    QImage photograph1;
    QImage photograph2;
    Anaglyph::AlignOutcome outcome;
};

class TwinlensAlignRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TwinlensAlignRefusedTest, LeavesTheOffsetsAndTheCompositeAlone) {
    const RefusedCase& c = GetParam();
    Anaglyph anaglyph;
    if (!c.photograph1.isNull()) anaglyph.loadPicture1(c.photograph1);
    if (!c.photograph2.isNull()) anaglyph.loadPicture2(c.photograph2);
    anaglyph.nudge(ArrowButton::Right);
    anaglyph.nudge(ArrowButton::Down);
    const int offsetX = anaglyph.offsetX();
    const int offsetY = anaglyph.offsetY();
    const QImage before = anaglyph.composite().picture();
    EXPECT_EQ(anaglyph.alignAutomatically(), c.outcome);
    EXPECT_EQ(anaglyph.offsetX(), offsetX);
    EXPECT_EQ(anaglyph.offsetY(), offsetY);
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), before));
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensAlignRefusedTest,
    ::testing::Values(
        RefusedCase{"two_plain_photographs", solidPicture(320, 240, kPhoto1),
                    solidPicture(320, 240, kPhoto2), Anaglyph::AlignOutcome::TooFewMatches},
        RefusedCase{"a_plain_photograph_2", astronaut(), solidPicture(320, 240, kPhoto2),
                    Anaglyph::AlignOutcome::TooFewMatches},
        RefusedCase{"nothing_in_common", noisePicture(320, 240, 3), noisePicture(320, 240, 5),
                    Anaglyph::AlignOutcome::TooFewMatches},
        RefusedCase{"unrelated_photographs", astronaut(), testPicture("cat-photo.jpg"),
                    Anaglyph::AlignOutcome::Disagreeing},
        RefusedCase{"a_repeating_pattern", wallpaper(0, 0),
                    turnedCopy(wallpaper(0, 0), {2.0, 1.0, 15.0, 0.0, 0.0}),
                    Anaglyph::AlignOutcome::Disagreeing},
        RefusedCase{"a_tiny_pair", astronaut().copy(0, 0, 40, 30), astronaut().copy(0, 0, 40, 30),
                    Anaglyph::AlignOutcome::TooFewMatches},
        RefusedCase{"no_photograph_2", astronaut(), QImage(), Anaglyph::AlignOutcome::NoPair},
        RefusedCase{"no_photograph_1", QImage(), astronaut(), Anaglyph::AlignOutcome::NoPair}),
    ByCaseName());

// Large pictures are measured reduced; the shift comes back in the frames given.
TEST(TwinlensAutoAlign, ALargePairIsMeasuredAtItsOwnScale) {
    const QImage photograph = astronaut().scaled(2400, 1800);
    const PairMeasure measured = measurePair(photograph, QSizeF(2400, 1800),
                                             shiftedCopy(photograph, -40, 20), QSizeF(2400, 1800));
    ASSERT_EQ(measured.verdict, PairVerdict::Decided);
    EXPECT_FALSE(measured.straightens);
    EXPECT_NEAR(measured.shift.x(), -40, 2);
    EXPECT_NEAR(measured.shift.y(), 20, 2);
}

// --- Straightening ---------------------------------------------------------------------

// The vertical disparity the finished composite shows, known from the transform the pair was
// made with: every point of photograph 1 that photograph 2 also shows, where each eye's
// channel has it, in composite pixels. Photograph 2 straightened as given, photograph 1 moved
// down by `offsetY` composite pixels.
std::vector<double> verticalDisparities(const Anaglyph& anaglyph, const QTransform& made,
                                        const QTransform& straightening, double offsetY) {
    const QImage& original1 = anaglyph.placedPicture(1).original;
    const QImage& original2 = anaglyph.placedPicture(2).original;
    const QRectF frame1 = anaglyph.slot(1).placement();
    const QRectF frame2 = anaglyph.slot(2).placement();
    const double scale1 = frame1.height() / kTwipsPerPixel / original1.height();
    const double scale2 = frame2.height() / kTwipsPerPixel / original2.height();
    std::vector<double> disparities;
    for (double y = 0.5; y < original1.height(); y += 4.0) {
        for (double x = 0.5; x < original1.width(); x += 4.0) {
            const QPointF seen = made.map(QPointF(x, y));
            if (!QRectF(original2.rect()).contains(seen)) continue;
            const double row2 = straightening.map(seen).y() * scale2;
            disparities.push_back(std::abs(row2 - y * scale1 - offsetY));
        }
    }
    return disparities;
}

double percentileOf(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

struct StraightenCase {
    const char* name;
    const char* photograph;
    HandHeld error;
};

class TwinlensStraightenTest : public ::testing::TestWithParam<StraightenCase> {};

// Median within 0.08 % and the 95th percentile within 0.3 % of the composite's height, and
// never worse than the offsets alone would leave it.
TEST_P(TwinlensStraightenTest, AHandHeldPairIsStraightenedWithinTheTargets) {
    const StraightenCase& c = GetParam();
    const QImage photograph = testPicture(c.photograph);
    ASSERT_FALSE(photograph.isNull());
    const QTransform made = handHeldTransform(photograph.size(), c.error);
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(turnedCopy(photograph, c.error));
    ASSERT_EQ(anaglyph.alignAutomatically(), Anaglyph::AlignOutcome::Aligned);
    ASSERT_TRUE(anaglyph.alignment());
    const std::vector<double> after = verticalDisparities(
        anaglyph, made, anaglyph.slot(2).straightening(), anaglyph.offsetY() / kTwipsPerPixel);
    const double height = anaglyph.composite().rasterHeight();
    const PairMeasure& measured = *anaglyph.alignment();
    const QString said =
        QStringLiteral("measured over %1 matches: shifted %2/%3, straightened %4/%5")
            .arg(measured.agreeing)
            .arg(measured.shifted.median)
            .arg(measured.shifted.percentile95)
            .arg(measured.straightened.median)
            .arg(measured.straightened.percentile95);
    EXPECT_LE(percentileOf(after, 0.5), 0.0008 * height) << said.toStdString();
    EXPECT_LE(percentileOf(after, 0.95), 0.003 * height) << said.toStdString();
    // Never worse than the best vertical offset alone would leave it.
    std::vector<double> unstraightened = verticalDisparities(anaglyph, made, QTransform(), 0.0);
    const double bestOffset = percentileOf(unstraightened, 0.5);
    const std::vector<double> shiftedOnly =
        verticalDisparities(anaglyph, made, QTransform(), bestOffset);
    EXPECT_LE(percentileOf(after, 0.95), percentileOf(shiftedOnly, 0.95));
    // A pair with no depth: no spread of horizontal disparity beyond the matches' own.
    EXPECT_LT(anaglyph.alignment()->depth, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensStraightenTest,
    ::testing::Values(
        StraightenCase{"turned_3_degrees", "astronaut-320x240.jpg", {3.0, 1.0, 12.0, 0.0, 0.0}},
        StraightenCase{
            "turned_back_and_lowered", "astronaut-320x240.jpg", {-2.0, 1.0, -8.0, 7.0, 0.0}},
        StraightenCase{"larger_and_raised", "astronaut-320x240.jpg", {0.0, 1.03, 5.0, -7.0, 0.0}},
        StraightenCase{"smaller_and_turned", "cat-photo.jpg", {1.5, 0.97, -10.0, 4.0, 0.0}},
        StraightenCase{"keystone", "astronaut-320x240.jpg", {0.0, 1.0, 6.0, 0.0, 0.02}},
        StraightenCase{"keystone_and_lowered", "cat-photo.jpg", {0.0, 1.0, 6.0, 9.0, 0.02}},
        StraightenCase{"everything_at_once", "cat-photo.jpg", {-3.0, 1.03, 9.0, -9.0, 0.02}}),
    ByCaseName());

TEST(TwinlensStraighten, RestoringGivesBackThePhotographsOffsetsAndPixels) {
    const QImage photograph = astronaut();
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(
        tinted(turnedCopy(photograph, {2.0, 1.0, 10.0, 15.0, 0.0}), kDarkerAndRedder));
    anaglyph.nudge(ArrowButton::RightRight);
    anaglyph.convert(Conversion::Both);
    Anaglyph before = anaglyph;
    ASSERT_TRUE(before.CropOutput());
    EXPECT_FALSE(anaglyph.canRestoreAlignment());
    ASSERT_EQ(anaglyph.alignAutomatically(), Anaglyph::AlignOutcome::Aligned);
    ASSERT_TRUE(anaglyph.slot(2).isStraightened());
    ASSERT_TRUE(anaglyph.alignment()->matchesColour);
    anaglyph.nudge(ArrowButton::Up);
    ASSERT_TRUE(anaglyph.restoreAlignment());
    EXPECT_FALSE(anaglyph.canRestoreAlignment());
    EXPECT_FALSE(anaglyph.slot(2).isStraightened());
    EXPECT_FALSE(anaglyph.alignment());
    EXPECT_EQ(anaglyph.offsetX(), before.offsetX());
    EXPECT_EQ(anaglyph.offsetY(), before.offsetY());
    for (const auto& [restored, original] :
         {std::pair{&anaglyph.composite(), &before.composite()},
          std::pair{&anaglyph.leftChannel(), &before.leftChannel()},
          std::pair{&anaglyph.rightChannel(), &before.rightChannel()}})
        EXPECT_TRUE(samePixels(restored->picture(), original->picture()));
    EXPECT_TRUE(samePixels(anaglyph.slot(2).alignedOriginal(), anaglyph.placedPicture(2).original));
    ASSERT_TRUE(anaglyph.CropOutput());
    EXPECT_TRUE(samePixels(anaglyph.output().picture(), before.output().picture()));
}

// A job, which never undoes "自動", lets go of the photograph as it came in: the straightened
// one stands for it, once, and the full-resolution output is the same.
TEST(TwinlensStraighten, ForgettingTheRestoringKeepsOnlyTheStraightenedPhotograph) {
    const QImage photograph = astronaut();
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(
        tinted(turnedCopy(photograph, {2.0, 1.0, 10.0, 15.0, 0.0}), kDarkerAndRedder));
    ASSERT_EQ(anaglyph.alignAutomatically(), Anaglyph::AlignOutcome::Aligned);
    anaglyph.convert(Conversion::Both);
    const QImage output = anaglyph.fullResolutionOutput();
    ASSERT_FALSE(output.isNull());

    anaglyph.forgetRestoring();
    EXPECT_FALSE(anaglyph.canRestoreAlignment());
    EXPECT_EQ(anaglyph.placedPicture(2).original.cacheKey(),
              anaglyph.slot(2).alignedOriginal().cacheKey())
        << "one photograph held, not two";
    EXPECT_EQ(anaglyph.placedPicture(1).original.cacheKey(), photograph.cacheKey())
        << "a photograph not straightened stays";
    EXPECT_TRUE(samePixels(anaglyph.fullResolutionOutput(), output));
}

TEST(TwinlensStraighten, SwappingKeepsTheAlignment) {
    const QImage photograph = astronaut();
    const HandHeld error{2.0, 1.0, 10.0, 15.0, 0.0};
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(turnedCopy(photograph, error));
    ASSERT_EQ(anaglyph.alignAutomatically(), Anaglyph::AlignOutcome::Aligned);
    const int offsetX = anaglyph.offsetX();
    const int offsetY = anaglyph.offsetY();
    const QImage straightened = anaglyph.slot(2).alignedOriginal();
    anaglyph.swapPictures();
    EXPECT_EQ(anaglyph.offsetX(), -offsetX);
    EXPECT_EQ(anaglyph.offsetY(), -offsetY);
    EXPECT_TRUE(anaglyph.slot(1).isStraightened());
    EXPECT_FALSE(anaglyph.slot(2).isStraightened());
    EXPECT_TRUE(samePixels(anaglyph.slot(1).alignedOriginal(), straightened));
    EXPECT_TRUE(anaglyph.alignment());
    // Swapped back, the pair is as "自動" left it.
    anaglyph.swapPictures();
    EXPECT_EQ(anaglyph.offsetX(), offsetX);
    EXPECT_TRUE(samePixels(anaglyph.slot(2).alignedOriginal(), straightened));
}

// --- What an aligned pair shows -----------------------------------------------------------

struct AlignedCase {
    const char* name;
    const char* photograph;  // taken four times as large and grained, so that full resolution
                             // shows its own pixels, each unlike its neighbours
    HandHeld error;
    Tint tint;            // of the second shot
    double colourTarget;  // levels: the views' mean colours at most this far apart
};

class TwinlensAlignedOutputTest : public ::testing::TestWithParam<AlignedCase> {};

// Every output shows only what both photographs cover with pixels of their own: no edge of
// the views or of the anaglyph at full resolution repeats a line, the output is the largest
// rectangle of the frame's shape within the common area, and the colours agree.
TEST_P(TwinlensAlignedOutputTest, ShowsOnlyPicturesOfEvenColour) {
    const AlignedCase& c = GetParam();
    const QImage small = testPicture(c.photograph);
    ASSERT_FALSE(small.isNull());
    const QImage photograph =
        grained(small.scaled(small.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(tinted(turnedCopy(photograph, c.error), c.tint));
    ASSERT_EQ(anaglyph.alignAutomatically(), Anaglyph::AlignOutcome::Aligned);
    ASSERT_TRUE(anaglyph.slot(2).isStraightened());

    const StereoViews views = anaglyph.fullResolutionViews();
    ASSERT_FALSE(views.isEmpty());
    Anaglyph enlarged = anaglyph.enlarged(anaglyph.fullResolutionFactor());
    ASSERT_TRUE(enlarged.CropOutput());
    EXPECT_TRUE(samePixels(anaglyph.fullResolutionOutput(), enlarged.output().picture()));
    for (const Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge}) {
        EXPECT_LT(repeatedShare(views.right, edge), 0.05) << "edge " << edge;
        // The anaglyph's green and blue are photograph 2's.
        EXPECT_LT(repeatedShare(enlarged.output().picture(), edge, 0x00FFFFu), 0.05)
            << "edge " << edge;
    }

    // The output in the window: the output area, of the composite's shape within a pixel at
    // each edge, and each of its corners on pixels both photographs have.
    ASSERT_TRUE(anaglyph.CropOutput());
    const QRectF area = anaglyph.outputArea();
    EXPECT_EQ(anaglyph.output().picture().size(), (area.size() / kStep).toSize());
    const double shape =
        double(anaglyph.composite().rasterWidth()) / anaglyph.composite().rasterHeight();
    EXPECT_NEAR(area.width() / shape, area.height(), 2 * kStep);
    const QRectF frame1 =
        anaglyph.slot(1).placement().translated(anaglyph.offsetX(), anaglyph.offsetY());
    const QRectF frame2 = anaglyph.slot(2).placement();
    const QTransform fromStraightened = anaglyph.slot(2).straightening().inverted();
    const QSizeF original = anaglyph.placedPicture(2).original.size();
    for (const QPointF corner :
         {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        EXPECT_TRUE(frame1.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(corner));
        const QPointF straightened((corner.x() - frame2.x()) * original.width() / frame2.width(),
                                   (corner.y() - frame2.y()) * original.height() / frame2.height());
        EXPECT_TRUE(QRectF(QPointF(0, 0), original).contains(fromStraightened.map(straightened)))
            << "corner " << corner.x() << ", " << corner.y();
    }
    // Not much more is cut than the turn and the scale need.
    EXPECT_GT(area.width(), 0.8 * anaglyph.composite().width());

    const std::array<double, 3> left = meansOf(views.left);
    const std::array<double, 3> right = meansOf(views.right);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(left[size_t(channel)], right[size_t(channel)], c.colourTarget)
            << "channel " << channel;
}

INSTANTIATE_TEST_SUITE_P(Twinlens, TwinlensAlignedOutputTest,
                         ::testing::Values(AlignedCase{"turned_larger_and_lowered",
                                                       "astronaut-320x240.jpg",
                                                       {2.0, 1.02, 0.0, 7.2 * 4, 0.0},
                                                       kAsShot,
                                                       1.5},
                                           AlignedCase{"turned_larger_lowered_darker_and_redder",
                                                       "astronaut-320x240.jpg",
                                                       {2.0, 1.02, 0.0, 7.2 * 4, 0.0},
                                                       kDarkerAndRedder,
                                                       3.0},
                                           AlignedCase{"smaller_and_turned",
                                                       "cat-photo.jpg",
                                                       {1.5, 0.97, -40.0, 16.0, 0.0},
                                                       kAsShot,
                                                       1.5},
                                           AlignedCase{"keystone_lowered_and_darker",
                                                       "cat-photo.jpg",
                                                       {0.0, 1.0, 24.0, 36.0, 0.02},
                                                       {0.8, 0.8, 0.8},
                                                       3.0}),
                         ByCaseName());

// --- Swap and the eyes' views --------------------------------------------------------------

TEST(TwinlensSwap, ExchangesThePhotographsAndThumbnails) {
    Anaglyph anaglyph;
    const QImage one = solidPicture(16, 10, kPhoto1);
    const QImage two = solidPicture(3, 4, kPhoto2);
    anaglyph.loadPicture1(one);
    anaglyph.PastePicture2(two);
    anaglyph.nudge(ArrowButton::RightRight);
    anaglyph.swapPictures();
    EXPECT_TRUE(samePixels(anaglyph.placedPicture(1).original, two));
    EXPECT_TRUE(samePixels(anaglyph.placedPicture(2).original, one));
    EXPECT_TRUE(samePixels(anaglyph.slot(1).thumbnail().picture, two));
    EXPECT_TRUE(samePixels(anaglyph.slot(2).thumbnail().picture, one));
    EXPECT_EQ(anaglyph.offsetX(), 0);
    EXPECT_EQ(anaglyph.leftChannel().width(), 5400);  // photograph 2's slot fit
    anaglyph.convert(Conversion::Both);
    EXPECT_EQ(colourText(anaglyph.composite().pixel(0, 0)), colourText(rgb(0x47, 0x5C, 0x33)));
    // Swapped back, the pair is as it was loaded.
    anaglyph.swapPictures();
    anaglyph.convert(Conversion::Both);
    EXPECT_EQ(colourText(anaglyph.composite().pixel(0, 0)), colourText(rgb(0x9A, 0xB8, 0xE1)));
}

TEST(TwinlensSwap, AnEmptySlotEmptiesTheOther) {
    Anaglyph anaglyph;
    anaglyph.loadPicture1(solidPicture(16, 10, kPhoto1));
    anaglyph.swapPictures();
    EXPECT_FALSE(anaglyph.hasPicture1());
    EXPECT_TRUE(anaglyph.placedPicture(1).isEmpty());
    EXPECT_TRUE(samePixels(anaglyph.slot(2).thumbnail().picture, solidPicture(16, 10, kPhoto1)));
    anaglyph.convert(Conversion::Both);
    EXPECT_EQ(colourText(anaglyph.composite().pixel(0, 0)), colourText(rgb(255, 0x5C, 0x33)));
}

TEST(TwinlensEyeView, EachEyeSeesItsPhotographWhereTheCompositeHasIt) {
    Anaglyph anaglyph;
    anaglyph.PastePicture1(solidPicture(16, 12, kPhoto1));
    anaglyph.PastePicture2(solidPicture(8, 12, kPhoto2));
    anaglyph.nudge(ArrowButton::Right);
    const Canvas left = anaglyph.eyeView(1);
    const Canvas right = anaglyph.eyeView(2);
    EXPECT_EQ(left.rasterWidth(), anaglyph.composite().rasterWidth());
    EXPECT_EQ(right.rasterHeight(), anaglyph.composite().rasterHeight());
    const struct {
        const Canvas* view;
        int x, y;
        QRgb colour;
    } probes[] = {{&left, 0, 0, rgb(255, 255, 255)}, {&left, 1, 0, kPhoto1},
                  {&left, 639, 479, kPhoto1},        {&right, 0, 0, kPhoto2},
                  {&right, 319, 479, kPhoto2},       {&right, 320, 0, rgb(0, 0, 0)}};
    for (const auto& probe : probes)
        EXPECT_EQ(colourText(probe.view->pixel(probe.x, probe.y)), colourText(probe.colour))
            << (probe.view == &left ? "left" : "right") << " at " << probe.x << ", " << probe.y;
}
