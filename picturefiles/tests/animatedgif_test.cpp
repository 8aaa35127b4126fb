// Animated GIFs as written: read back by giflib's decoder, Qt's and Pillow's, each frame in its
// own palette, the delay and the endless loop as asked, the shading kept by dithering.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "picturefiles/animatedgif.h"
#include "testsupport/casename.h"
#include "testsupport/gifreading.h"
#include "testsupport/pillowreader.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::testing;

namespace {

// A smooth picture of far more than 256 colours, different in each frame.
QImage shading(int width, int height, int turn) {
    // Red ramps across and wraps by `turn` modulo 256, green ramps down, blue ramps along the
    // diagonal, so frames with different turns differ in every column. At width 120, x = 119 gives
    // red 255 for turn 0 and (255 + 128) % 256 = 127 for turn 128. Width and height must be at
    // least 2, since the ramps divide by width - 1 and height - 1.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb((x * 255 / (width - 1) + turn) % 256, y * 255 / (height - 1),
                                  (x + y) * 255 / (width + height - 2)));
    return picture;
}

// The frame mapped to its own palette without dithering: each pixel the nearest entry.
QImage undithered(const QImage& frame, const ColorMapObject& palette) {
    QImage mapped(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            // Starting at INT32_MAX lets the first entry always win; the strict comparison keeps
            // the earlier entry on a tie. Each improvement rewrites the pixel, so the last colour
            // written is the nearest.
            int best = INT32_MAX;
            for (int i = 0; i < palette.ColorCount; ++i) {
                const GifColorType& c = palette.Colors[i];
                const int distance = (qRed(pixel) - c.Red) * (qRed(pixel) - c.Red) +
                                     (qGreen(pixel) - c.Green) * (qGreen(pixel) - c.Green) +
                                     (qBlue(pixel) - c.Blue) * (qBlue(pixel) - c.Blue);
                if (distance < best) {
                    best = distance;
                    mapped.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
                }
            }
        }
    return mapped;
}

// How far, on average over 8 x 8 squares, the shade of each square is from the source's: the
// shading the eye sees from a little way off.
double shadeError(const QImage& picture, const QImage& source) {
    double error = 0;
    int squares = 0;
    for (int y = 0; y + 8 <= source.height(); y += 8)
        for (int x = 0; x + 8 <= source.width(); x += 8, ++squares) {
            // Row 0 sums the picture under test, row 1 the source, per channel over the 64 pixels
            // of one square.
            double sums[2][3] = {};
            for (int v = y; v < y + 8; ++v)
                for (int u = x; u < x + 8; ++u)
                    for (int i = 0; i < 2; ++i) {
                        const QRgb pixel = (i == 0 ? picture : source).pixel(u, v);
                        sums[i][0] += qRed(pixel);
                        sums[i][1] += qGreen(pixel);
                        sums[i][2] += qBlue(pixel);
                    }
            // A difference of two 64-pixel sums divided by 64 is the difference of the squares'
            // mean shades, per channel.
            for (int c = 0; c < 3; ++c) error += std::abs(sums[0][c] - sums[1][c]) / 64.0;
        }
    // Mean over every channel of every whole square; a 120 x 80 picture has 15 x 10 = 150 squares,
    // and edge pixels outside whole squares are not counted.
    return error / (3.0 * squares);
}

// --- The frames and their colours ----------------------------------------------------------

TEST(AnimatedGif, GiflibReadsEveryFrameInItsOwnPaletteLoopingForEver) {
    // Frames whose turns are 128 apart, so each needs its own palette.
    const QByteArray bytes = animatedGifBytes({shading(120, 80, 0), shading(120, 80, 128)}, 150);
    ASSERT_TRUE(bytes.startsWith("GIF89a"));
    const std::unique_ptr<ReadGif> read = ReadGif::of(bytes);
    ASSERT_TRUE(read);
    const GifFileType& gif = read->file();
    EXPECT_EQ(gif.SWidth, 120);
    EXPECT_EQ(gif.SHeight, 80);
    ASSERT_EQ(gif.ImageCount, 2);
    EXPECT_TRUE(read->loopsForEver());
    for (int i = 0; i < 2; ++i) {
        const SavedImage& frame = gif.SavedImages[i];
        EXPECT_EQ(frame.ImageDesc.Width, 120);
        EXPECT_EQ(frame.ImageDesc.Height, 80);
        ASSERT_NE(frame.ImageDesc.ColorMap, nullptr) << "frame " << i << " has its own palette";
        // Every index must fall inside that frame's own palette, so the frame cannot lean on
        // another palette.
        for (int p = 0; p < 120 * 80; ++p)
            ASSERT_LT(frame.RasterBits[p], frame.ImageDesc.ColorMap->ColorCount);
    }
}

// Dithered, a photograph's shading stays: the shade of each small square is much nearer the
// source's than the nearest palette entries alone make it (near the picture's extreme colours,
// which no entry reaches, neither can).
TEST(AnimatedGif, DitheringKeepsTheShading) {
    const QImage frame = shading(120, 80, 0);
    const std::unique_ptr<ReadGif> read = ReadGif::of(animatedGifBytes({frame}, 150));
    ASSERT_TRUE(read);
    const double dithered = shadeError(*read->colours(0), frame);
    // The same frame mapped to the palette the file itself carries, so the two errors differ only
    // by dithering.
    const double plain =
        shadeError(undithered(frame, *read->file().SavedImages[0].ImageDesc.ColorMap), frame);
    // An absolute bound on the dithered error, then a relative one against plain nearest-entry
    // mapping.
    EXPECT_LT(dithered, 1.0);
    EXPECT_LT(dithered, 0.75 * plain) << "without dithering " << plain;
}

// A frame of few colours comes back exactly, full white and black included.
TEST(AnimatedGif, AFrameOfFewColoursKeepsThemExactly) {
    // Three colours only: white above and below a middle band that is black on its left half and
    // red on its right.
    QImage flags(40, 30, QImage::Format_RGB32);
    flags.fill(qRgb(255, 255, 255));
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            flags.setPixel(x, y, x < 20 ? qRgb(0, 0, 0) : qRgb(200, 30, 60));
    const std::unique_ptr<ReadGif> read =
        ReadGif::of(animatedGifBytes({flags, solidPicture(40, 30, qRgb(17, 130, 250))}, 100));
    ASSERT_TRUE(read);
    EXPECT_TRUE(samePixels(*read->colours(0), flags));
    EXPECT_TRUE(samePixels(*read->colours(1), solidPicture(40, 30, qRgb(17, 130, 250))));
}

// --- The delay ---------------------------------------------------------------------------------

struct DelayCase {
    std::string name;
    int milliseconds;
    int hundredths;
};

class AnimatedGifDelay : public ::testing::TestWithParam<DelayCase> {};

// Both frames get the same delay, converted from milliseconds to the file's hundredths of a
// second.
TEST_P(AnimatedGifDelay, IsEveryFramesInHundredths) {
    const DelayCase& c = GetParam();
    const std::unique_ptr<ReadGif> read =
        ReadGif::of(animatedGifBytes({shading(8, 6, 0), shading(8, 6, 60)}, c.milliseconds));
    ASSERT_TRUE(read);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(read->delay(i), c.hundredths);
}

// 150 ms is 15 hundredths; 155 ms (15.5) rounds up to 16; 104 ms (10.4) rounds down to 10; 5 ms
// would round to 1 but comes back as 2, the least kept; 5000 ms is 500.
INSTANTIATE_TEST_SUITE_P(Files, AnimatedGifDelay,
                         ::testing::Values(DelayCase{"Usual", 150, 15},
                                           DelayCase{"Rounded", 155, 16},
                                           DelayCase{"RoundedDown", 104, 10},
                                           DelayCase{"TooShortIsTheLeast", 5, 2},
                                           DelayCase{"Long", 5000, 500}),
                         ByCaseName());

// --- Other readers -----------------------------------------------------------------------------

TEST(AnimatedGif, QtReadsTheFramesAndTheirDelay) {
    QByteArray bytes = animatedGifBytes({shading(64, 48, 0), shading(64, 48, 100)}, 150);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The buffer is read with Qt's own "gif" decoder, independently of giflib.
    QImageReader reader(&buffer, "gif");
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.loopCount(), -1) << "for ever";
    for (int i = 0; i < 2; ++i) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(frame.size(), QSize(64, 48));
        // Qt gives the delay back in milliseconds, so the 150 ms asked for must survive the trip
        // through hundredths exactly.
        EXPECT_EQ(reader.nextImageDelay(), 150);
    }
}

TEST(AnimatedGif, PillowReadsTheFramesTheirDelayAndTheLoop) {
    // Skipped rather than failed where Pillow cannot be run.
    if (!pillowPresent()) GTEST_SKIP() << "python3-pil is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wiggle.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Solid frames make any sampled pixel show the frame's colour, whatever palette or dithering
    // is used.
    const QImage red = solidPicture(30, 20, qRgb(250, 10, 10));
    const QImage blue = solidPicture(30, 20, qRgb(10, 10, 250));
    file.write(animatedGifBytes({red, blue}, 200));
    file.close();
    // One sample at (15, 10), the middle of a 30 x 20 frame.
    const std::optional<PillowRead> read = readWithPillow(path, {{15, 10}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->format, QStringLiteral("GIF"));
    EXPECT_EQ(read->loop, 0) << "for ever";
    ASSERT_EQ(read->frames.size(), 2u);
    // Masking with 0xFFFFFF drops the alpha byte, so only red, green and blue are compared.
    const QRgb colours[] = {red.pixel(0, 0) & 0xFFFFFF, blue.pixel(0, 0) & 0xFFFFFF};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(read->frames[i].size, QSize(30, 20));
        EXPECT_EQ(read->frames[i].duration, 200);
        ASSERT_EQ(read->frames[i].samples.size(), 1u);
        EXPECT_EQ(read->frames[i].samples[0] & 0xFFFFFF, colours[i]);
    }
}

TEST(AnimatedGif, RefusesWhatItCannotWrite) {
    // Refused: no frames at all; frames of different sizes (8 x 6 and 8 x 7); a null picture; a
    // width of 70000, more than the 16-bit size fields of a GIF hold.
    EXPECT_TRUE(animatedGifBytes({}, 150).isEmpty());
    EXPECT_TRUE(animatedGifBytes({shading(8, 6, 0), shading(8, 7, 0)}, 150).isEmpty());
    EXPECT_TRUE(animatedGifBytes({QImage()}, 150).isEmpty());
    EXPECT_TRUE(animatedGifBytes({QImage(70000, 1, QImage::Format_RGB32)}, 150).isEmpty());
}

}  // namespace
