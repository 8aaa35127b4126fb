#include <gtest/gtest.h>

#include <QPainter>

#include "canvas/picturefile.h"
#include "testsupport/casename.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/autoalign.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::samePixels;

namespace {

// A real photograph, 320 x 240: on a 640 x 480 channel one of its pixels is two steps.
QImage astronaut() {
    const QString path =
        QStringLiteral(PICTURECRAFT_TEST_DATA) + QStringLiteral("/pictures/astronaut-320x240.jpg");
    const std::optional<QImage> picture = decodePictureFile(path);
    return picture ? *picture : QImage();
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
    // The composite is made again at the new offsets, as an arrow would make it.
    Anaglyph pressed;
    pressed.loadPicture1(photograph);
    pressed.loadPicture2(shiftedCopy(photograph, c.dx, c.dy));
    for (int i = 0; i < 2 * std::abs(c.dx); ++i)
        pressed.nudge(c.dx > 0 ? ArrowButton::Right : ArrowButton::Left);
    for (int i = 0; i < 2 * std::abs(c.dy); ++i)
        pressed.nudge(c.dy > 0 ? ArrowButton::Down : ArrowButton::Up);
    pressed.CompositeBoth();
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), pressed.composite().picture()));
}

INSTANTIATE_TEST_SUITE_P(Twinlens, TwinlensAutoAlignTest,
                         ::testing::Values(ShiftCase{"unshifted", 0, 0}, ShiftCase{"right", 9, 0},
                                           ShiftCase{"left_and_down", -7, 3},
                                           ShiftCase{"right_and_up", 4, -6},
                                           ShiftCase{"down_only", 0, 12},
                                           ShiftCase{"far_left_and_up", -30, -20}),
                         ByCaseName());

TEST(TwinlensAutoAlign, TheOffsetsStayWithinThePad) {
    // A wide shift on a small photograph: the pad stops one pixel short of the edge.
    const QImage photograph = astronaut().copy(0, 0, 80, 60);
    Anaglyph anaglyph;
    anaglyph.loadPicture1(photograph);
    anaglyph.loadPicture2(shiftedCopy(photograph, 20, 0));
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
                    solidPicture(320, 240, kPhoto2), Anaglyph::AlignOutcome::NoAgreement},
        RefusedCase{"a_plain_photograph_2", astronaut(), solidPicture(320, 240, kPhoto2),
                    Anaglyph::AlignOutcome::NoAgreement},
        RefusedCase{"nothing_in_common", noisePicture(320, 240, 3), noisePicture(320, 240, 5),
                    Anaglyph::AlignOutcome::NoAgreement},
        RefusedCase{"no_photograph_2", astronaut(), QImage(), Anaglyph::AlignOutcome::NoPair},
        RefusedCase{"no_photograph_1", QImage(), astronaut(), Anaglyph::AlignOutcome::NoPair}),
    ByCaseName());

// Large pictures are measured reduced; the shift comes back at their own scale.
TEST(TwinlensAutoAlign, ALargePairIsMeasuredAtItsOwnScale) {
    const QImage photograph = astronaut().scaled(1600, 1200);
    const std::optional<PixelShift> shift =
        estimateShift(photograph, shiftedCopy(photograph, -40, 20));
    ASSERT_TRUE(shift);
    EXPECT_NEAR(shift->dx, -40, 2);
    EXPECT_NEAR(shift->dy, 20, 2);
}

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
