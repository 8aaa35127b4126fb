// The kinds of TIFF people have, read as one table: what scanners and photo editors write
// (16-bit, BigTIFF, a plane per colour) opens at 8 bits a channel, a kind nothing here reads
// says so, and a file cut short is still damaged.

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QFile>

#include "picturefiles/picturecheck.h"
#include "picturefiles/picturefile.h"
#include "picturefiles/pictureformat.h"
#include "testsupport/casename.h"

using namespace picturecraft;

namespace {

// testdata/tiff/ holds 4 x 2 pictures of the same eight pixels, made once from raw samples
// (little-endian 16-bit, written by a few lines of Python) with libtiff's tools and ImageMagick's
// convert (CONVERT below), row by row:
//   red, green, blue, (129, 65407, 4660);  white, black, 32896 grey, (128, 32640, 43981)
// and at 8 bits the values those round to:
//   red, green, blue, (1, 254, 18);        white, black, 128 grey,   (0, 127, 171)
// The RGBA picture has alpha 65535 in its top row and 32768, 32768, 0, 65535 below.
//   rgb8.tif           CONVERT -size 4x2 -depth 8 rgb:rgb8.raw -compress none
//   rgb16.tif          raw2tiff -w 4 -l 2 -d short -b 3 -p rgb -L -c none rgb16.raw plain16.tif,
//                      then tiffcp -c lzw:2 (LZW with horizontal differencing)
//   rgb16-planes.tif   CONVERT -size 4x2 -depth 16 -endian LSB rgb:rgb16.raw -interlace plane
//   rgba16.tif         CONVERT -size 4x2 -depth 16 -endian LSB rgba:rgba16.raw (unassociated)
//   rgb16-float.tif    CONVERT (rgb8.raw) -define quantum:format=floating-point -depth 16
//   bigtiff-rgb8.tif   tiffcp -8 rgb8.tif;  bigtiff-rgb16.tif: tiffcp -8 plain16.tif
//   grey16.tif         raw2tiff -w 4 -l 2 -d short -b 1 -p minisblack -L -c none grey16.raw
//   grey12.tif         CONVERT -size 4x2 -depth 16 -endian LSB gray:grey16.raw -depth 12
//   lab8.tif           CONVERT (rgb8.raw) -colorspace Lab -depth 8 (CIE L*a*b*)
// The grey raw samples are 0, 65535, 129, 65407; 32896, 128, 32640, 4660.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(PICTURECRAFT_TEST_DATA "/tiff/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets the low 16 bits of the value field of entry `tag` in a little-endian BigTIFF's first
// directory (a SHORT, or a LONG8 whose value fits).
QByteArray withBigTiffValue(QByteArray tiff, int tag, quint16 value) {
    const auto le = [&tiff](qint64 at, int size) {
        quint64 number = 0;
        for (int i = size - 1; i >= 0; --i) number = number << 8 | quint8(tiff.at(at + i));
        return number;
    };
    const qint64 directory = qint64(le(8, 8));
    for (quint64 i = 0; i < le(directory, 8); ++i) {
        const qint64 entry = directory + 8 + qint64(i) * 20;
        if (int(le(entry, 2)) != tag) continue;
        tiff[entry + 12] = char(value & 0xFF);
        tiff[entry + 13] = char(value >> 8);
    }
    return tiff;
}

using Pixels = std::array<QRgb, 8>;  // row by row

constexpr Pixels kRgb8{qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(0, 0, 255),
                       qRgb(1, 254, 18),    qRgb(255, 255, 255), qRgb(0, 0, 0),
                       qRgb(128, 128, 128), qRgb(0, 127, 171)};
// libtiff's colour samples: the nearest 8-bit value, (v + 128) / 257 (65407 is 254.502).
constexpr Pixels kRgb16{qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(0, 0, 255),
                        qRgb(1, 255, 18),    qRgb(255, 255, 255), qRgb(0, 0, 0),
                        qRgb(128, 128, 128), qRgb(0, 127, 171)};
// Half-transparent white and black on white paper; the transparent pixel is paper.
constexpr Pixels kRgba16{qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(0, 0, 255),
                         qRgb(1, 255, 18),    qRgb(255, 255, 255), qRgb(127, 127, 127),
                         qRgb(255, 255, 255), qRgb(0, 127, 171)};
// libtiff's grey samples: the high byte, v >> 8 (129 gives 0, 65407 gives 255).
constexpr Pixels kGrey16{qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(0, 0, 0),
                         qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(0, 0, 0),
                         qRgb(127, 127, 127), qRgb(18, 18, 18)};

struct TiffCase {
    std::string name;
    QByteArray bytes;
    PictureProblem problem;
    std::optional<Pixels> pixels;  // with None
    int tolerance = 0;             // how far a colour may lie from pixels
};

std::vector<TiffCase> tiffCases() {
    const QByteArray big = fixture("bigtiff-rgb16.tif");
    return {
        {"rgb_8bit", fixture("rgb8.tif"), PictureProblem::None, kRgb8},
        {"rgb_16bit_lzw", fixture("rgb16.tif"), PictureProblem::None, kRgb16},
        // Qt's plugin reads these planes as if they were interleaved.
        {"rgb_16bit_a_plane_per_colour", fixture("rgb16-planes.tif"), PictureProblem::None, kRgb16},
        {"rgba_16bit", fixture("rgba16.tif"), PictureProblem::None, kRgba16},
        // 16-bit floating point is the plugin's, as before: libtiff's RGBA reader has none.
        {"rgb_16bit_floating_point", fixture("rgb16-float.tif"), PictureProblem::None, kRgb8},
        {"bigtiff_8bit", fixture("bigtiff-rgb8.tif"), PictureProblem::None, kRgb8},
        {"bigtiff_16bit", big, PictureProblem::None, kRgb16},
        {"grey_16bit", fixture("grey16.tif"), PictureProblem::None, kGrey16},
        {"grey_12bit", fixture("grey12.tif"), PictureProblem::UnsupportedTiff, std::nullopt},
        // libtiff's conversion to the screen's colours, from its own white: a few levels off.
        {"lab_8bit", fixture("lab8.tif"), PictureProblem::None, kRgb8, 8},
        {"bigtiff_cut_short", big.left(big.size() / 2), PictureProblem::Damaged, std::nullopt},
        {"bigtiff_strip_past_the_end", withBigTiffValue(big, 279, 0x3000), PictureProblem::Damaged,
         std::nullopt},
    };
}

bool near(QRgb pixel, QRgb wanted, int tolerance) {
    return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

class TiffKinds : public ::testing::TestWithParam<TiffCase> {};

}  // namespace

TEST_P(TiffKinds, OpenAt8BitsOrSayWhyNot) {
    const TiffCase& row = GetParam();
    ASSERT_FALSE(row.bytes.isEmpty());
    const PictureRead read = readPictureBytes(row.bytes);
    ASSERT_EQ(read.problem, row.problem) << describePictureProblem(read.problem).toStdString();
    if (!row.pixels) return;
    ASSERT_EQ(read.picture.size(), QSize(4, 2));
    EXPECT_EQ(read.picture.depth(), 32);
    EXPECT_FALSE(read.picture.hasAlphaChannel());
    for (int i = 0; i < 8; ++i) {
        const QRgb pixel = read.picture.pixel(i % 4, i / 4);
        EXPECT_TRUE(near(pixel, (*row.pixels)[i], row.tolerance))
            << "pixel " << i % 4 << "," << i / 4 << ": " << std::hex << pixel;
    }
}

INSTANTIATE_TEST_SUITE_P(PictureFile, TiffKinds, ::testing::ValuesIn(tiffCases()), ByCaseName());

// A BigTIFF's header announces its size like any TIFF's, so a huge one is refused before
// anything is decoded.
TEST(PictureFile, ABigTiffTooLargeIsRefusedBeforeDecoding) {
    const QByteArray big = fixture("bigtiff-rgb16.tif");
    ASSERT_TRUE(tiffIsComplete(big));
    EXPECT_EQ(announcedPictureSize(big), QSize(4, 2));
    const QByteArray huge = withBigTiffValue(withBigTiffValue(big, 256, 30000), 257, 30000);
    EXPECT_EQ(announcedPictureSize(huge), QSize(30000, 30000));
    EXPECT_EQ(readPictureBytes(huge).problem, PictureProblem::TooLarge);
}
