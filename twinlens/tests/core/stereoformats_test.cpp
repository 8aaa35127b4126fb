// The stereo pair beside the anaglyph: the eyes' views at full resolution, lined up as the
// anaglyph lines them up, and the forms they are written in (side by side, MPO, wiggle GIF).

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "picturefiles/picturefile.h"
#include "picturefiles/stereofile.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/anaglyphjob.h"
#include "twinlens/core/stereoformats.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::samePixels;

namespace {

// Runs the views job with a throwaway AnaglyphJobShift; the tests here look only at the
// StereoViews or the AnaglyphJobError that comes back.
std::variant<StereoViews, AnaglyphJobError> viewsOf(const AnaglyphJob& job) {
    AnaglyphJobShift shift;
    return runStereoViewsJob(job, shift);
}

// --- The views ------------------------------------------------------------------------------

struct PairCase {
    std::string name;
    QSize left, right;   // the photographs' sizes
    // The job turns these into photograph pixels; 15 twips make one screen pixel, as the 45-twip,
    // 3-pixel note further down shows.
    int shiftX, shiftY;  // twips on screen
    // The defaults give the plain colour method with red/cyan glasses; only the last two cases
    // change them.
    ColourMethod method = ColourMethod::Colour;
    Glasses glasses = Glasses::RedCyan;
};

class StereoViewsOfPair : public ::testing::TestWithParam<PairCase> {};

// The full-resolution anaglyph is the colour method over the two views, pixel for pixel: the
// views have the anaglyph's size, crop and offsets, whatever the factor and the shapes.
TEST_P(StereoViewsOfPair, LineUpAsTheAnaglyph) {
    const PairCase& c = GetParam();
    AnaglyphJob job;
    job.left = noisePicture(c.left.width(), c.left.height(), 21u);
    job.right = noisePicture(c.right.width(), c.right.height(), 22u);
    job.shiftX = c.shiftX;
    job.shiftY = c.shiftY;
    job.method = c.method;
    job.glasses = c.glasses;
    // Both runs below use this one job, so any difference in crop, size or offset between the
    // anaglyph path and the views path shows up as a pixel mismatch.
    job.fullResolution = true;
    const auto anaglyph = runAnaglyphJob(job);
    const auto views = viewsOf(job);
    ASSERT_TRUE(std::holds_alternative<QImage>(anaglyph));
    ASSERT_TRUE(std::holds_alternative<StereoViews>(views));
    const StereoViews& pair = std::get<StereoViews>(views);
    const QImage& expected = std::get<QImage>(anaglyph);
    // Each view must already have the anaglyph's size, since combineWithMethod writes into a
    // picture of that size.
    EXPECT_EQ(pair.left.size(), expected.size());
    EXPECT_EQ(pair.right.size(), expected.size());
    QImage combined(expected.size(), QImage::Format_RGB32);
    // Rebuilds the anaglyph from the two views alone with the case's method and glasses; equality
    // means the views carry everything the job combined.
    combineWithMethod(pair.left, pair.right, combined, c.method, c.glasses, MethodPart::Both);
    EXPECT_TRUE(samePixels(combined, expected));
}

// 1280 x 960 is exactly twice a 640 x 480 composite, a whole factor; 1282 x 1110 is not.
// Photographs of different sizes or shapes, or smaller than the window, test the other ways the
// scale is chosen.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, StereoViewsOfPair,
    ::testing::Values(PairCase{"WholeFactor", {1280, 960}, {1280, 960}, 45, -30},
                      PairCase{"FactorNotWhole", {1282, 1110}, {1282, 1110}, -150, 15},
                      PairCase{"TheSmallerPhotographDecides", {1282, 1110}, {2000, 1732}, 30, 30},
                      PairCase{"OtherShapes", {1600, 900}, {1200, 1200}, 15, -45},
                      PairCase{"SmallerThanTheWindow", {320, 240}, {320, 240}, -15, 0},
                      PairCase{"Dubois", {1282, 1110}, {1282, 1110}, 45, 15, ColourMethod::Dubois},
                      PairCase{"GreyRedBlue",
                               {1282, 1110},
                               {1282, 1110},
                               0,
                               -15,
                               ColourMethod::Grey,
                               Glasses::RedBlue}),
    ByCaseName());

// Each view is its photograph, every pixel of it within the overlap, at the scaled shift.
TEST(StereoViewsOfPair, AreThePhotographsCutToTheOverlap) {
    AnaglyphJob job;
    job.left = noisePicture(1282, 1110, 31u);
    job.right = noisePicture(1282, 1110, 32u);
    job.shiftX = 45;   // 3 pixels on screen: 7 at 2.3125 times
    job.shiftY = -30;  // -2 pixels: -5
    const auto made = viewsOf(job);
    ASSERT_TRUE(std::holds_alternative<StereoViews>(made));
    const StereoViews& views = std::get<StereoViews>(made);
    // Shifts of +7 columns and -5 rows leave an overlap of 1282 − 7 = 1275 by 1110 − 5 = 1105. The
    // positive x shift trims the right photograph's first 7 columns, and the negative y shift
    // trims the left photograph's first 5 rows.
    EXPECT_TRUE(samePixels(views.left, job.left.copy(0, 5, 1275, 1105)));
    EXPECT_TRUE(samePixels(views.right, job.right.copy(7, 0, 1275, 1105)));
}

TEST(StereoViewsOfPair, NeedBothPhotographs) {
    // fullResolutionViews stays empty until both slots hold a photograph, and clearing slot 1
    // empties it again.
    Anaglyph anaglyph;
    EXPECT_TRUE(anaglyph.fullResolutionViews().isEmpty());
    anaglyph.loadPicture1(noisePicture(64, 48));
    EXPECT_TRUE(anaglyph.fullResolutionViews().isEmpty());
    anaglyph.loadPicture2(noisePicture(64, 48));
    EXPECT_FALSE(anaglyph.fullResolutionViews().isEmpty());
    anaglyph.clearSlot1();
    EXPECT_TRUE(anaglyph.fullResolutionViews().isEmpty());
}

// --- The layouts ----------------------------------------------------------------------------

const StereoViews kViews{solidPicture(30, 20, kPhoto1), solidPicture(30, 20, kPhoto2)};

TEST(StereoLayouts, SideBySideParallelHasTheLeftViewOnTheLeftAndCrossTheRight) {
    const QImage parallel = sideBySide(kViews, StereoLayout::Parallel);
    const QImage cross = sideBySide(kViews, StereoLayout::Cross);
    // Both layouts put the two 30 x 20 views in one row, 60 x 20.
    for (const QImage* both : {&parallel, &cross}) EXPECT_EQ(both->size(), QSize(60, 20));
    // Solid views of two different colours let each half be told apart by its pixels.
    EXPECT_TRUE(samePixels(parallel.copy(0, 0, 30, 20), kViews.left));
    EXPECT_TRUE(samePixels(parallel.copy(30, 0, 30, 20), kViews.right));
    EXPECT_TRUE(samePixels(cross.copy(0, 0, 30, 20), kViews.right));
    EXPECT_TRUE(samePixels(cross.copy(30, 0, 30, 20), kViews.left));
}

struct WiggleCase {
    std::string name;
    // views is the size of both solid views; frames is the size each wiggle frame must have.
    QSize views;
    QSize frames;
};

class WiggleFrames : public ::testing::TestWithParam<WiggleCase> {};

TEST_P(WiggleFrames, AreTheLeftThenTheRightViewAtMostAThousandWide) {
    const WiggleCase& c = GetParam();
    const StereoViews views{solidPicture(c.views.width(), c.views.height(), kPhoto1),
                            solidPicture(c.views.width(), c.views.height(), kPhoto2)};
    // There must be exactly two frames, the left view first and then the right. Because the views
    // are solid, each frame is checked at its centre pixel.
    const QList<QImage> frames = wiggleFrames(views);
    ASSERT_EQ(frames.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(frames[i].size(), c.frames);
        EXPECT_EQ(colourText(frames[i].pixel(c.frames.width() / 2, c.frames.height() / 2)),
                  colourText(i == 0 ? kPhoto1 : kPhoto2));
    }
}

// A view 3000 wide is cut to 1000 wide, and its height becomes 2000 × 1000 / 3000 = 666.67,
// rounded to 667. A view exactly 1000 wide is kept as it is, so the limit is inclusive.
INSTANTIATE_TEST_SUITE_P(Twinlens, WiggleFrames,
                         ::testing::Values(WiggleCase{"Narrow", {640, 480}, {640, 480}},
                                           WiggleCase{"AThousand", {1000, 700}, {1000, 700}},
                                           WiggleCase{"Wide", {3000, 2000}, {1000, 667}}),
                         ByCaseName());

TEST(StereoLayouts, ByTheNamesEnding) {
    // The ending is matched regardless of case, as .MPO shows; a name that is only gif, with no
    // dot, has no layout.
    EXPECT_EQ(layoutOfName(QStringLiteral("pair.MPO")), StereoLayout::MultiPicture);
    EXPECT_EQ(layoutOfName(QStringLiteral("pair.gif")), StereoLayout::WiggleGif);
    EXPECT_EQ(layoutOfName(QStringLiteral("pair.jpg")), std::nullopt);
    EXPECT_EQ(layoutOfName(QStringLiteral("gif")), std::nullopt);
}

// --- The files ------------------------------------------------------------------------------

// A smooth photograph (as a JPEG keeps it), and the same turned round for the other eye, of a
// size no layout changes.
QImage smoothPicture(bool mirrored) {
    // Each channel varies linearly with x and y, a smooth gradient that the JPEG-based layouts
    // keep close to the original.
    QImage picture(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) picture.setPixel(x, y, qRgb(x * 2, 40 + y * 2, 200 - x - y));
    // mirrored(true, false) flips the picture horizontally only, so the second view differs from
    // the first but keeps the 120 x 90 size.
    return picture.mirrored(mirrored, false);
}

// 120 x 90 is well under the thousand-pixel wiggle width, so no layout rescales these views.
const StereoViews kFileViews{smoothPicture(false), smoothPicture(true)};

struct FileCase {
    std::string name;
    StereoLayout layout;
    const char* fileName;
    // Receives the encoded bytes and reads them back in the way that fits its layout.
    std::function<void(const QByteArray&)> check;
};

class StereoFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(StereoFiles, HoldTheViewsInTheirLayout) {
    const FileCase& c = GetParam();
    // The last argument, 120, is the frame delay that the wiggle GIF case reads back; the file
    // name's ending travels along with the layout.
    const QByteArray bytes =
        encodeStereoViews(kFileViews, c.layout, QString::fromUtf8(c.fileName), 120);
    // Empty bytes mean the encoding failed, and the checks would say nothing on them.
    ASSERT_FALSE(bytes.isEmpty());
    c.check(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, StereoFiles,
    ::testing::Values(
        FileCase{"ParallelPngIsLossless", StereoLayout::Parallel, "pair.png",
                 [](const QByteArray& bytes) {
                     const PictureRead read = readPictureBytes(bytes);
                     ASSERT_TRUE(read.ok());
                     // PNG is lossless, so the decoded picture must equal the parallel
                     // side-by-side picture pixel for pixel.
                     EXPECT_TRUE(
                         samePixels(read.picture, sideBySide(kFileViews, StereoLayout::Parallel)));
                 }},
        FileCase{"CrossJpeg", StereoLayout::Cross, "pair.JPG",
                 [](const QByteArray& bytes) {
                     // FF D8 is the JPEG start-of-image marker: the upper-case .JPG ending still
                     // produces JPEG bytes.
                     EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
                     const PictureRead read = readPictureBytes(bytes);
                     ASSERT_TRUE(read.ok());
                     // Two 120-wide views side by side give 240 x 90.
                     EXPECT_EQ(read.picture.size(), QSize(240, 90));
                 }},
        FileCase{"MultiPictureSplitsIntoTheViews", StereoLayout::MultiPicture, "pair.mpo",
                 [](const QByteArray& bytes) {
                     // Split back as a multi-picture file, each view must come out at its own 120
                     // x 90 size. After JPEG compression, each must also stay within a mean
                     // difference of 1.0 of what went in.
                     const StereoRead read = splitStereoBytes(bytes, StereoKind::MultiPicture);
                     ASSERT_TRUE(read.ok());
                     ASSERT_EQ(read.left.size(), QSize(120, 90));
                     ASSERT_EQ(read.right.size(), QSize(120, 90));
                     EXPECT_LT(
                         picturecraft::testing::meanAbsoluteDifference(read.left, kFileViews.left),
                         1.0);
                     EXPECT_LT(picturecraft::testing::meanAbsoluteDifference(read.right,
                                                                             kFileViews.right),
                               1.0);
                 }},
        FileCase{"WiggleGifOfTwoFramesAtTheDelay", StereoLayout::WiggleGif, "pair.gif",
                 [](QByteArray bytes) {
                     // The lambda takes its own copy of the bytes because QBuffer reads from a
                     // non-const QByteArray.
                     QBuffer buffer(&bytes);
                     buffer.open(QIODevice::ReadOnly);
                     QImageReader reader(&buffer, "gif");
                     // The file must hold two frames, each 120 x 90 with a delay of 120, the value
                     // passed to encodeStereoViews.
                     EXPECT_EQ(reader.imageCount(), 2);
                     for (int i = 0; i < 2; ++i) {
                         EXPECT_EQ(reader.read().size(), QSize(120, 90));
                         EXPECT_EQ(reader.nextImageDelay(), 120);
                     }
                 }}),
    ByCaseName());

TEST(StereoFiles, TheAnaglyphIsNotAViewLayout) {
    // The anaglyph layout encodes to nothing from the views. Of the five layouts listed,
    // needsBothViews is false only for it.
    EXPECT_TRUE(encodeStereoViews(kFileViews, StereoLayout::Anaglyph, QStringLiteral("pair.png"))
                    .isEmpty());
    EXPECT_FALSE(needsBothViews(StereoLayout::Anaglyph));
    for (StereoLayout layout : {StereoLayout::Parallel, StereoLayout::Cross,
                                StereoLayout::MultiPicture, StereoLayout::WiggleGif})
        EXPECT_TRUE(needsBothViews(layout));
}

}  // namespace
