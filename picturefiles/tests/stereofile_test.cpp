/*
 * Tests splitting stereo files into a left and a right view, and writing multi-picture files.
 * Parameterised tables build each file in memory, hand it to splitStereoBytes with an explicit
 * StereoKind, and check either both views by size and centre colour or, for a refusal, the
 * problem, the singleView flag and that both views are null. Further tests cover the kind taken
 * from a file name, reading by path, and multiPictureBytes. The written file must round-trip
 * through the splitter, number its views in order, refuse inputs that are not two JPEGs, and read
 * in Pillow when it is installed.
 */
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "picturefiles/picturefile.h"
#include "picturefiles/stereofile.h"
#include "testsupport/casename.h"
#include "testsupport/pillowreader.h"
#include "testsupport/pixels.h"
#include "testsupport/samplepictures.h"
#include "testsupport/stereofixtures.h"

using namespace picturecraft;
using namespace picturecraft::testing;

namespace {

// The two views: different sizes and colours, so a view taken from the wrong place shows.
constexpr QRgb kLeftColour = qRgb(200, 40, 40);
constexpr QRgb kRightColour = qRgb(30, 160, 220);

// Format_RGB32 stores each pixel as the QRgb passed to fill, so the source view is exactly one
// colour before JPEG encoding.
QImage solid(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Built once at namespace scope when the test binary starts, and shared by every case table below,
// so each case compares against the same encoded bytes.
const QByteArray kLeftJpeg = jpegBytes(solid(48, 32, kLeftColour));
const QByteArray kRightJpeg = jpegBytes(solid(40, 30, kRightColour));

// Within a JPEG's rounding of a flat colour.
bool near(QRgb actual, QRgb expected) {
    // Each channel is checked on its own with a margin of 4: a left view read as (203, 38, 41)
    // passes, one read as (205, 40, 40) fails on red.
    return std::abs(qRed(actual) - qRed(expected)) <= 4 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 4 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 4;
}

::testing::AssertionResult isView(const QImage& view, QSize size, QRgb colour) {
    // Size is checked first, so a view from the wrong place is reported by its size before any
    // pixel is sampled.
    if (view.size() != size)
        return ::testing::AssertionFailure() << "size " << view.width() << "x" << view.height()
                                             << ", wanted " << size.width() << "x" << size.height();
    // Only the centre pixel is sampled; for a 48 x 32 view that is (24, 16).
    const QRgb centre = view.pixel(view.width() / 2, view.height() / 2);
    if (!near(centre, colour))
        return ::testing::AssertionFailure() << "colour #" << std::hex << (centre & 0xFFFFFF);
    return ::testing::AssertionSuccess();
}

// A damaged index: the second entry's offset points past the end of the file.
QByteArray withEntryPastTheEnd(QByteArray file) {
    // Derived offset: the entries start at 60, each entry is 16 bytes, so the second starts at 76
    // and its offset field 8 bytes in, at 84.
    const qsizetype entries = 10 + 50;  // the index's base, then its entries
    const qsizetype secondOffset = entries + 16 + 8;
    // All four bytes are the same, so the offset reads as 0x7F7F7F7F in either byte order, far
    // past the end of any file built here.
    for (int i = 0; i < 4; ++i) file[secondOffset + i] = char(0x7F);
    return file;
}

// The file is a function, so each case builds its bytes only when it runs; the sizes and colours
// are what each view must show after splitting.
struct SplitCase {
    std::string name;
    std::function<QByteArray()> file;
    StereoKind kind;
    QSize leftSize;
    QRgb leftColour;
    QSize rightSize;
    QRgb rightColour;
};

class StereoSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(StereoSplit, GivesTheLeftAndRightViews) {
    const SplitCase& c = GetParam();
    // The kind is passed in rather than taken from a name; on failure the message prints the
    // problem as a number and the singleView flag.
    const StereoRead read = splitStereoBytes(c.file(), c.kind);
    ASSERT_TRUE(read.ok()) << int(read.problem) << " single " << read.singleView;
    EXPECT_TRUE(isView(read.left, c.leftSize, c.leftColour));
    EXPECT_TRUE(isView(read.right, c.rightSize, c.rightColour));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StereoSplit,
    ::testing::Values(
        SplitCase{"MultiPictureIndexBigEndian",
                  [] {
                      // The second argument chooses the index's byte order, true for the
                      // big-endian case and false for the little-endian one below.
                      return multiPictureFile({kLeftJpeg, kRightJpeg}, true);
                  },
                  StereoKind::MultiPicture,
                  {48, 32},
                  kLeftColour,
                  {40, 30},
                  kRightColour},
        SplitCase{"MultiPictureIndexLittleEndian",
                  [] {
                      return multiPictureFile({kLeftJpeg, kRightJpeg}, false);
                  },
                  StereoKind::MultiPicture,
                  {48, 32},
                  kLeftColour,
                  {40, 30},
                  kRightColour},
        SplitCase{"MultiPictureDamagedIndexFallsBackToScanning",
                  [] {
                      return withEntryPastTheEnd(multiPictureFile({kLeftJpeg, kRightJpeg}));
                  },
                  StereoKind::MultiPicture,
                  {48, 32},
                  kLeftColour,
                  {40, 30},
                  kRightColour},
        SplitCase{"MultiPictureWithoutIndexIsScanned",
                  [] { return kLeftJpeg + kRightJpeg; },
                  StereoKind::MultiPicture,
                  {48, 32},
                  kLeftColour,
                  {40, 30},
                  kRightColour},
        SplitCase{"MultiPictureTakesTheFirstTwoOfThree",
                  [] {
                      // The third view is an 8 x 8 green picture; neither expected view matches
                      // it, so taking it as left or right fails.
                      return multiPictureFile(
                          {kLeftJpeg, kRightJpeg, jpegBytes(solid(8, 8, qRgb(0, 255, 0)))});
                  },
                  StereoKind::MultiPicture,
                  {48, 32},
                  kLeftColour,
                  {40, 30},
                  kRightColour},
        SplitCase{
            "SideBySideWithoutDescriptorIsCrossEyed",
            [] { return sideBySideFile(solid(32, 24, kRightColour), solid(32, 24, kLeftColour)); },
            StereoKind::SideBySide,
            {32, 24},
            kLeftColour,
            {32, 24},
            kRightColour},
        SplitCase{"SideBySideCrossEyedDescriptor",
                  [] {
                      // In the cross-eyed layout the first picture given is the right view, yet
                      // the expected left view is still the left colour.
                      return sideBySideFile(solid(32, 24, kRightColour), solid(32, 24, kLeftColour),
                                            kJpsCrossEyed);
                  },
                  StereoKind::SideBySide,
                  {32, 24},
                  kLeftColour,
                  {32, 24},
                  kRightColour},
        SplitCase{"SideBySideLeftFirstDescriptor",
                  [] {
                      // Here the pictures are given left first, the reverse of the cross-eyed
                      // cases, while the expected views stay the same.
                      return sideBySideFile(solid(32, 24, kLeftColour), solid(32, 24, kRightColour),
                                            kJpsLeftFirst);
                  },
                  StereoKind::SideBySide,
                  {32, 24},
                  kLeftColour,
                  {32, 24},
                  kRightColour},
        SplitCase{"SideBySideHalfWidthViewsAreStretchedBack",
                  [] {
                      // With 0x20000 added to the cross-eyed descriptor, each 16-pixel-wide half
                      // must come back at 32 x 24, twice its width.
                      return sideBySideFile(solid(16, 24, kRightColour), solid(16, 24, kLeftColour),
                                            kJpsCrossEyed | 0x20000);
                  },
                  StereoKind::SideBySide,
                  {32, 24},
                  kLeftColour,
                  {32, 24},
                  kRightColour}),
    ByCaseName());

// singleView marks files that hold one usable view; problem is None for those and names the fault
// otherwise.
struct RefusalCase {
    std::string name;
    std::function<QByteArray()> file;
    StereoKind kind;
    PictureProblem problem;
    bool singleView;
};

class StereoRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StereoRefusal, SaysWhyAndGivesNoView) {
    const RefusalCase& c = GetParam();
    // Every refusal, whatever its reason, must leave both views null.
    const StereoRead read = splitStereoBytes(c.file(), c.kind);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.singleView, c.singleView);
    EXPECT_TRUE(read.left.isNull());
    EXPECT_TRUE(read.right.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StereoRefusal,
    ::testing::Values(
        RefusalCase{"MultiPictureOfOneView", [] { return multiPictureFile({kLeftJpeg}); },
                    StereoKind::MultiPicture, PictureProblem::None, true},
        RefusalCase{"PlainJpegNamedMultiPicture", [] { return kLeftJpeg; },
                    StereoKind::MultiPicture, PictureProblem::None, true},
        RefusalCase{"MultiPictureCutShortInTheSecondView",
                    [] {
                        const QByteArray file = multiPictureFile({kLeftJpeg, kRightJpeg});
                        // Cuts half the second view's length off the end: for a 1000-byte right
                        // view, the last 500 bytes of the file go, so that view ends midway.
                        return file.left(file.size() - kRightJpeg.size() / 2);
                    },
                    StereoKind::MultiPicture, PictureProblem::Damaged, false},
        RefusalCase{"MultiPictureWithADamagedSecondView",
                    [] {
                        QByteArray damaged = kRightJpeg;
                        damaged.truncate(damaged.size() / 2);
                        // FF D9 is the JPEG end-of-image marker, so the cut view still ends like a
                        // whole JPEG; the split must still report Damaged.
                        damaged += "\xFF\xD9";
                        return multiPictureFile({kLeftJpeg, damaged});
                    },
                    StereoKind::MultiPicture, PictureProblem::Damaged, false},
        RefusalCase{"NotAPictureAtAll", [] { return QByteArray(300, 'x'); },
                    StereoKind::MultiPicture, PictureProblem::NotAPicture, false},
        RefusalCase{"SideBySideMonoscopicDescriptor",
                    [] {
                        // With this descriptor the side-by-side picture must be refused as a
                        // single view with no problem.
                        return sideBySideFile(solid(32, 24, kRightColour),
                                              solid(32, 24, kLeftColour), 0x00000200);
                    },
                    StereoKind::SideBySide, PictureProblem::None, true},
        RefusalCase{"SideBySideCutShort",
                    [] {
                        const QByteArray file =
                            sideBySideFile(solid(32, 24, kRightColour), solid(32, 24, kLeftColour));
                        // Keeps the first two thirds: of a 900-byte file, 600 bytes remain.
                        return file.left(file.size() * 2 / 3);
                    },
                    StereoKind::SideBySide, PictureProblem::Damaged, false},
        RefusalCase{"SideBySideOnePixelWide", [] { return jpegBytes(solid(1, 24, kLeftColour)); },
                    StereoKind::SideBySide, PictureProblem::None, true}),
    ByCaseName());

TEST(StereoFile, KindFollowsTheNameInAnyCase) {
    // The extension is matched whatever its case and wherever the folder lies; a bare "mpo" with
    // no dot gives None.
    EXPECT_EQ(stereoKindOfName(QStringLiteral("/a/b/DSCF0001.MPO")), StereoKind::MultiPicture);
    EXPECT_EQ(stereoKindOfName(QStringLiteral("pair.jps")), StereoKind::SideBySide);
    EXPECT_EQ(stereoKindOfName(QStringLiteral("pair.jpg")), StereoKind::None);
    EXPECT_EQ(stereoKindOfName(QStringLiteral("mpo")), StereoKind::None);
}

TEST(StereoFile, ReadsAFileByItsName) {
    QTemporaryDir folder;
    // QTemporaryDir removes the folder and the file when it goes out of scope.
    const QString path = folder.filePath(QStringLiteral("pair.mpo"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(multiPictureFile({kLeftJpeg, kRightJpeg}));
    // Closed before reading so every written byte is on disk.
    file.close();
    const StereoRead read = readStereoFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(isView(read.left, {48, 32}, kLeftColour));
    // A path that does not exist gives CannotOpen rather than a decoding problem.
    EXPECT_EQ(readStereoFile(folder.filePath(QStringLiteral("missing.mpo"))).problem,
              PictureProblem::CannotOpen);
}

// --- Writing multi-picture files ----------------------------------------------------------

// Views whose every pixel differs, so that a view read from the wrong bytes shows.
const QByteArray kNoisyLeft = jpegBytes(noisePicture(48, 32, 5u));
// Same size as the left view, so only the pixels can tell the two apart.
const QByteArray kNoisyRight = jpegBytes(noisePicture(48, 32, 6u));

QImage decoded(const QByteArray& jpeg) {
    // Expected views come from decoding the same JPEG bytes here, so the lossy encoding does not
    // count against the written file.
    return readPictureBytes(jpeg).picture;
}

struct WrittenCase {
    std::string name;
    QList<QByteArray> views;
};

class MultiPictureWriting : public ::testing::TestWithParam<WrittenCase> {};

// The splitter reads the written file by its index: the first two views, each exactly as its
// own JPEG decodes.
TEST_P(MultiPictureWriting, RoundTripsThroughTheSplitter) {
    const QList<QByteArray>& views = GetParam().views;
    const QByteArray file = multiPictureBytes(views);
    ASSERT_FALSE(file.isEmpty());
    // The file must open with the first view's first two bytes, so it begins as that JPEG does.
    EXPECT_TRUE(file.startsWith(views[0].left(2)));
    const StereoRead read = splitStereoBytes(file, StereoKind::MultiPicture);
    ASSERT_TRUE(read.ok()) << int(read.problem) << " single " << read.singleView;
    EXPECT_TRUE(samePixels(read.left, decoded(views[0])));
    EXPECT_TRUE(samePixels(read.right, decoded(views[1])));
}

// Each view says which it is, counted from the left: its attributes' individual number.
TEST_P(MultiPictureWriting, NumbersEachViewFromTheLeft) {
    const QList<QByteArray>& views = GetParam().views;
    const QByteArray file = multiPictureBytes(views);
    qsizetype at = 0;
    for (int number = 1; number <= views.size(); ++number) {
        // The pattern's last byte is the view's number: 1, then 2, then 3 for three views.
        QByteArray individualNumber("\xB1\x01\x00\x04\x00\x00\x00\x01\x00\x00\x00", 11);
        individualNumber.append(char(number));
        // Each search starts where the last match was found, so the numbers must also appear in
        // order.
        at = file.indexOf(individualNumber, at);
        EXPECT_GE(at, 0) << "view " << number;
    }
}

// For three views the round trip still checks only the first two.
INSTANTIATE_TEST_SUITE_P(
    Files, MultiPictureWriting,
    ::testing::Values(
        WrittenCase{"TwoViews", {kNoisyLeft, kNoisyRight}},
        WrittenCase{"ViewsWithExif",
                    {withOrientation(kNoisyLeft, 1), withOrientation(kNoisyRight, 1)}},
        // The views of a camera turned a quarter come the right way up from both.
        WrittenCase{"TurnedViews",
                    {withOrientation(kNoisyLeft, 6), withOrientation(kNoisyRight, 6)}},
        WrittenCase{"ThreeViews", {kNoisyLeft, kNoisyRight, kLeftJpeg}}),
    ByCaseName());

TEST(MultiPictureWriting, NeedsTwoJpegViews) {
    // An empty list, a single view, a PNG as the second view and an empty second view each give an
    // empty result.
    EXPECT_TRUE(multiPictureBytes({}).isEmpty());
    EXPECT_TRUE(multiPictureBytes({kNoisyLeft}).isEmpty());
    EXPECT_TRUE(multiPictureBytes({kNoisyLeft, pngBytes(noisePicture(8, 8))}).isEmpty());
    EXPECT_TRUE(multiPictureBytes({kNoisyLeft, QByteArray()}).isEmpty());
}

// Another program's reader takes the file as two disparity views, the left one representing
// the pair, each decoding as its own JPEG does.
TEST(MultiPictureWriting, IsReadByPillowAsTwoFrames) {
    // Skipped rather than failed where Pillow is absent.
    if (!pillowPresent()) GTEST_SKIP() << "python3-pil is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pair.mpo"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(multiPictureBytes({kNoisyLeft, kNoisyRight}));
    file.close();
    // Two opposite corners and an inside point of the 48 x 32 views.
    const std::vector<QPoint> points{{0, 0}, {20, 10}, {47, 31}};
    const std::optional<PillowRead> read = readWithPillow(path, points);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->format, QStringLiteral("MPO"));
    ASSERT_EQ(read->entries.size(), 2u);
    for (const PillowEntry& entry : read->entries)
        EXPECT_EQ(entry.type, QStringLiteral("Multi-Frame Image: (Disparity)"));
    EXPECT_TRUE(read->entries[0].representative);
    EXPECT_FALSE(read->entries[1].representative);
    ASSERT_EQ(read->frames.size(), 2u);
    // Pillow's pixels are compared against this program's own decodes with the tolerance of near,
    // since two JPEG decoders may round differently.
    const QImage views[] = {decoded(kNoisyLeft), decoded(kNoisyRight)};
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(read->frames[frame].size, QSize(48, 32));
        ASSERT_EQ(read->frames[frame].samples.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(near(read->frames[frame].samples[i], views[frame].pixel(points[i])))
                << "frame " << frame << " at " << points[i].x() << ", " << points[i].y();
    }
}

}  // namespace
