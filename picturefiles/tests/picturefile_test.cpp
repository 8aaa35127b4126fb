#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <limits>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "canvas/canvas.h"
#include "picturefiles/picturecheck.h"
#include "picturefiles/picturefile.h"
#include "picturefiles/pictureformat.h"
#include "testsupport/casename.h"
#include "testsupport/samplepictures.h"

using namespace picturecraft;
using namespace picturecraft::testing;

namespace {

QImage gradient(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, 99));
    return picture;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(PictureFile, BitmapRoundTripIs24BitAndPixelExact) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet");  // no extension: written under this name
    const QImage picture = gradient(37, 11);        // odd width: rows are padded
    ASSERT_TRUE(writeBitmapFile(picture, path));
    const QByteArray bytes = readAll(path);
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(28)), 24u) << "bits per pixel";
    const auto decoded = decodePictureFile(path);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(decoded->pixel(x, y) & 0xFFFFFF, picture.pixel(x, y) & 0xFFFFFF);
}

// The bytes every saved sheet and composite has: the 54-byte header stating 96 dpi, then the
// rows bottom-up in blue, green, red, each padded to 4 bytes.
TEST(PictureFile, BitmapBytesAreTheSavedOnes) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    picture.setPixel(1, 0, qRgb(4, 5, 6));
    picture.setPixel(0, 1, qRgb(7, 8, 9));
    picture.setPixel(1, 1, qRgb(10, 11, 12));
    const QByteArray expected(
        "BM\x46\0\0\0\0\0\0\0\x36\0\0\0"                              // size 70, pixels at 54
        "\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0"                  // 40, 2 x 2, 1 plane, 24 bits
        "\0\0\0\0\x10\0\0\0\xC4\x0E\0\0\xC4\x0E\0\0\0\0\0\0\0\0\0\0"  // 16 bytes, 3780
        "\x09\x08\x07\x0C\x0B\x0A\0\0"                                // the bottom row
        "\x03\x02\x01\x06\x05\x04\0\0",
        70);
    EXPECT_EQ(encodeBitmap(picture), expected);
    EXPECT_EQ(encodeBitmap(picture.convertToFormat(QImage::Format_ARGB32)), expected);
    EXPECT_TRUE(encodeBitmap(QImage()).isEmpty());
}

// --- 24-bit bitmaps as other tools write them
// --------------------------------------------------------

// The colour fields of a later info header: red, green, blue and alpha masks, colour space.
struct LaterHeader {
    int size = 40;  // 40: none
    quint32 masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    quint32 space = 0x73524742;  // 'sRGB'
};

// A 24-bit bitmap of the gradient: bottom-up or top-down, the pixel data `gap` bytes after the
// headers, stating `dotsPerMeter`.
QByteArray plainBitmap(int width, int height, bool topDown, int gap, int dotsPerMeter,
                       const LaterHeader& later = {}) {
    const QImage picture = gradient(width, height);
    QByteArray bytes = encodeBitmap(topDown ? picture.mirrored() : picture);
    const auto put32 = [&bytes](int at, qint32 value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    };
    put32(38, dotsPerMeter);
    put32(42, dotsPerMeter);
    if (topDown) put32(22, -height);
    bytes.insert(54, QByteArray(gap + later.size - 40, '\x5A'));
    put32(10, 14 + later.size + gap);
    if (later.size > 40) {
        put32(14, later.size);
        for (int i = 0; i < 4; ++i) put32(54 + 4 * i, qint32(later.masks[i]));
        put32(70, qint32(later.space));
        bytes.replace(74, later.size - 60, QByteArray(later.size - 60, '\0'));
    }
    return bytes;
}

struct PlainBitmapCase {
    const char* name;
    int width;
    int height;
    bool topDown;
    int gap;
    int dotsPerMeter;
    LaterHeader later{};
};

class PlainBitmap : public ::testing::TestWithParam<PlainBitmapCase> {};

// Each header variant reads as the gradient it holds, at the resolution it states.
TEST_P(PlainBitmap, ReadsAsWritten) {
    const PlainBitmapCase& c = GetParam();
    const QByteArray bytes =
        plainBitmap(c.width, c.height, c.topDown, c.gap, c.dotsPerMeter, c.later);
    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(read.picture, gradient(c.width, c.height));
    // A bitmap that states no resolution reads at the picture's default one.
    const int stated =
        c.dotsPerMeter != 0 ? c.dotsPerMeter : QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    EXPECT_EQ(read.picture.dotsPerMeterX(), stated);
    EXPECT_EQ(read.picture.dotsPerMeterY(), stated);
}

INSTANTIATE_TEST_SUITE_P(PictureFile, PlainBitmap,
                         ::testing::ValuesIn(std::vector<PlainBitmapCase>{
                             {"width1", 1, 3, false, 0, kBitmapDotsPerMeter},
                             {"width2", 2, 3, false, 0, kBitmapDotsPerMeter},
                             {"width3", 3, 2, false, 0, kBitmapDotsPerMeter},
                             {"width4", 4, 2, false, 0, 2835},
                             {"top_down", 5, 4, true, 0, kBitmapDotsPerMeter},
                             {"data_after_a_gap", 7, 3, false, 10, kBitmapDotsPerMeter},
                             {"no_resolution", 6, 6, false, 0, 0},
                             {"v4_header", 5, 3, false, 0, 3937, {108}},
                             {"v5_header", 6, 3, true, 4, 3937, {124}},
                             {"v5_windows_colours",
                              3,
                              3,
                              false,
                              0,
                              3937,
                              {124, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}, 0x57696E20}},
                             {"v5_alpha_mask",
                              4,
                              2,
                              false,
                              0,
                              3937,
                              {124, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}}},
                             {"v5_no_masks", 4, 2, false, 0, 3937, {124, {0, 0, 0, 0}}},
                             {"v4_calibrated",
                              4,
                              2,
                              false,
                              0,
                              3937,
                              {108, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}, 0}}}),
                         picturecraft::ByCaseName());

// A palette bitmap whose pixels point past its two colours: those pixels come out black, as
// Qt's conversions paint them, and every lookup of them gives that same colour.
TEST(PictureFile, PixelsPastThePaletteAreBlack) {
    constexpr int kWidth = 4;
    QByteArray bytes("BM", 2);
    const auto put = [&bytes](quint32 value, int count) {
        for (int i = 0; i < count; ++i) bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    const int offset = 14 + 40 + 2 * 4;
    put(offset + kWidth, 4);  // one row of four indices
    put(0, 4);
    put(offset, 4);
    for (const quint32 field : {40u, quint32(kWidth), 1u}) put(field, 4);
    put(1, 2);  // planes
    put(8, 2);  // bits per pixel
    for (const quint32 field : {0u, quint32(kWidth), 3780u, 3780u, 2u, 0u}) put(field, 4);
    put(0x00FF0000, 4);  // palette: red (blue, green, red, 0), then green
    put(0x0000FF00, 4);
    bytes.append(QByteArray("\x00\x01\x05\xFF", 4));

    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok());
    const QImage rgb = read.picture.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rgb.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(rgb.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(rgb.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(read.picture.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(read.picture, readPictureBytes(bytes).picture);
}

TEST(PictureFile, FailedWriteLeavesTheEarlierFileAlone) {
    QTemporaryDir folder;
    const QString path = folder.filePath("kept.bmp");
    ASSERT_TRUE(writeBitmapFile(gradient(4, 4), path));
    const QByteArray before = readAll(path);
    EXPECT_FALSE(writeBitmapFile(QImage(), path));
    EXPECT_EQ(readAll(path), before);
    EXPECT_FALSE(writeBitmapFile(gradient(4, 4), folder.filePath("missing/folder/x.bmp")));
}

TEST(PictureFile, UndecodableOrMissingFilesGiveNothing) {
    QTemporaryDir folder;
    const QString junk = folder.filePath("junk.jpg");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    EXPECT_FALSE(decodePictureFile(junk));
    EXPECT_FALSE(decodePictureFile(folder.filePath("nothing-here.bmp")));
}

TEST(PictureFile, JpegAndGifDecode) {
    QTemporaryDir folder;
    const QString jpeg = folder.filePath("picture.jpg");
    ASSERT_TRUE(gradient(8, 6).save(jpeg, "JPG"));
    const auto decodedJpeg = decodePictureFile(jpeg);
    ASSERT_TRUE(decodedJpeg);
    EXPECT_EQ(decodedJpeg->size(), QSize(8, 6));

    // Qt reads GIF but cannot write it, so the GIF is a checked-in file.
    const auto decodedGif =
        decodePictureFile(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/red-3x2.gif"));
    ASSERT_TRUE(decodedGif);
    EXPECT_EQ(decodedGif->size(), QSize(3, 2));
    EXPECT_EQ(decodedGif->pixel(2, 1) & 0xFFFFFF, 0xFF0000u);
}

// --- Whole, damaged, transparent and oversized pictures ------------------------------------

struct WholeBitmapCase {
    std::string name;
    BitmapKind kind;
};

class WholeBitmap : public ::testing::TestWithParam<WholeBitmapCase> {};

TEST_P(WholeBitmap, DecodesToItsPixels) {
    const PictureRead read = readPictureBytes(bitmapBytes(GetParam().kind, 37, 23));
    ASSERT_TRUE(read.ok()) << int(read.problem);
    ASSERT_EQ(read.picture.size(), QSize(37, 23));
    if (GetParam().kind != BitmapKind::Rgb24 && GetParam().kind != BitmapKind::Rgb32) return;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(read.picture.pixel(x, y), gradientPixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(PictureFile, WholeBitmap,
                         ::testing::ValuesIn(std::vector<WholeBitmapCase>{
                             {"rgb24", BitmapKind::Rgb24},
                             {"rgb32", BitmapKind::Rgb32},
                             {"palette8", BitmapKind::Palette8},
                             {"mono1", BitmapKind::Mono1},
                             {"rgb565", BitmapKind::Rgb565},
                             {"rle8", BitmapKind::Rle8}}),
                         ByCaseName());

// The 24-bit sample stored top row first, as a negative height in its header says.
QByteArray topDownBitmap(int width, int height) {
    const QByteArray bottomUp = bitmapBytes(BitmapKind::Rgb24, width, height);
    const int pixelOffset = int(quint8(bottomUp.at(10))) | int(quint8(bottomUp.at(11))) << 8;
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    QByteArray topDown = bottomUp.left(pixelOffset);
    for (int row = height - 1; row >= 0; --row)
        topDown += bottomUp.mid(pixelOffset + row * rowBytes, rowBytes);
    const quint32 negative = quint32(-height);
    for (int i = 0; i < 4; ++i) topDown[22 + i] = char((negative >> (8 * i)) & 0xFF);
    return topDown;
}

TEST(PictureFile, ATopDownBitmapDecodesToItsPixels) {
    const QByteArray bytes = topDownBitmap(37, 23);
    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok()) << int(read.problem);
    ASSERT_EQ(read.picture.size(), QSize(37, 23));
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(read.picture.pixel(x, y), gradientPixel(x, y)) << x << "," << y;
    EXPECT_EQ(readPictureBytes(bytes.left(bytes.size() - 8)).problem, PictureProblem::Damaged);
}

// A header whose width, bits per pixel and height multiply past 64 bits is refused, not
// wrapped round to a small size.
TEST(PictureFile, ABitmapTooLargeToCountIsIncomplete) {
    QByteArray bytes = bitmapBytes(BitmapKind::Rgb24, 4, 4);
    const auto put = [&bytes](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    put(18, 0x7FFFFFFF, 4);  // width
    put(22, 0x80000001, 4);  // height: -2147483647, top row first
    put(28, 0xFFFF, 2);      // bits per pixel
    EXPECT_FALSE(bitmapIsComplete(bytes));
}

class DamagedPictureFile : public ::testing::TestWithParam<DamagedPicture> {};

// A file cut short used to "load" with the missing rows taken from leftover memory.
TEST_P(DamagedPictureFile, IsRefusedAsDamaged) {
    const PictureRead read = readPictureBytes(GetParam().bytes);
    EXPECT_EQ(read.problem, PictureProblem::Damaged);
    EXPECT_TRUE(read.picture.isNull());
}

INSTANTIATE_TEST_SUITE_P(PictureFile, DamagedPictureFile, ::testing::ValuesIn(damagedPictures()),
                         ByCaseName());

TEST(PictureFile, TheWholeSamplesAreComplete) {
    EXPECT_TRUE(gifIsComplete(gifBytes(40, 30)));
    EXPECT_TRUE(jpegIsComplete(jpegBytes(64, 48)));
    EXPECT_TRUE(readPictureBytes(gifBytes(40, 30)).ok());
    EXPECT_TRUE(readPictureBytes(jpegBytes(64, 48)).ok());
    EXPECT_EQ(announcedPictureSize(jpegBytes(64, 48)), QSize(64, 48));
    EXPECT_EQ(announcedPictureSize(gifBytes(40, 30)), QSize(40, 30));
    EXPECT_EQ(announcedPictureSize(pngBytes(gradientImage(9, 7))), QSize(9, 7));
    EXPECT_EQ(announcedPictureSize(bitmapBytes(BitmapKind::Rle8, 37, 23)), QSize(37, 23));
    // Bytes after the end of a whole file (a copy padded by a download tool) do no harm.
    EXPECT_TRUE(readPictureBytes(bitmapBytes(BitmapKind::Rgb24, 5, 4) + QByteArray(7, 'x')).ok());
}

TEST(PictureFile, ProblemsAreToldApart) {
    QTemporaryDir folder;
    EXPECT_EQ(readPictureFile(folder.filePath("missing.bmp")).problem, PictureProblem::CannotOpen);
    EXPECT_EQ(readPictureBytes("plain text, no picture").problem, PictureProblem::NotAPicture);
    EXPECT_EQ(readPictureBytes(QByteArray()).problem, PictureProblem::NotAPicture);
    // A 20000 x 20000 bitmap header: 1.6 GB of pixels, refused before anything is allocated.
    QByteArray bomb = bitmapBytes(BitmapKind::Rgb24, 4, 4);
    bomb[18] = char(0x20), bomb[19] = char(0x4E), bomb[22] = char(0x20), bomb[23] = char(0x4E);
    EXPECT_EQ(readPictureBytes(bomb).problem, PictureProblem::TooLarge);
    // A top-down bitmap of 2^31 rows, a height whose magnitude no int holds.
    QByteArray tall = bitmapBytes(BitmapKind::Rgb24, 4, 4);
    tall[22] = 0, tall[23] = 0, tall[24] = 0, tall[25] = char(0x80);
    EXPECT_EQ(announcedPictureSize(tall), QSize(4, std::numeric_limits<int>::max()));
    EXPECT_EQ(readPictureBytes(tall).problem, PictureProblem::TooLarge);
}

// Transparent means paper: clip-art used to come out solid black on the sheet.
TEST(PictureFile, TransparentAreasLieOnWhite) {
    QImage clipArt(4, 2, QImage::Format_ARGB32);
    clipArt.fill(Qt::transparent);
    clipArt.setPixel(3, 1, qRgba(0, 0, 255, 255));
    clipArt.setPixel(2, 1, qRgba(0, 0, 0, 128));
    const PictureRead png = readPictureBytes(pngBytes(clipArt));
    ASSERT_TRUE(png.ok());
    EXPECT_FALSE(png.picture.hasAlphaChannel());
    EXPECT_EQ(png.picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(png.picture.pixel(3, 1), qRgb(0, 0, 255));
    EXPECT_NEAR(qRed(png.picture.pixel(2, 1)), 127, 1) << "half-transparent black is grey";

    const PictureRead gif = readPictureBytes(gifBytes(8, 4, 255));
    ASSERT_TRUE(gif.ok());
    EXPECT_EQ(gif.picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_NE(gif.picture.pixel(7, 0), qRgb(255, 255, 255));
}

// A picture above Qt's default ceiling of 128 MB of pixels (a 48-megapixel photograph).
TEST(PictureFile, LargePhotographsDecode) {
    QImage photograph(8000, 6000, QImage::Format_RGB888);
    photograph.fill(qRgb(10, 200, 30));
    const PictureRead read = readPictureBytes(encodeBitmap(photograph));
    ASSERT_TRUE(read.ok()) << int(read.problem);
    EXPECT_EQ(read.picture.size(), QSize(8000, 6000));
    EXPECT_EQ(read.picture.pixel(7999, 5999), qRgb(10, 200, 30));
}

// --- Photographs taken with the camera turned ----------------------------------------------

namespace {

// A 32 x 16 JPEG, red in its top-left 16 x 8 block and blue elsewhere, as stored.
QByteArray storedPhotograph() {
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 100);
    return bytes;
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

struct OrientationRow {
    std::string name;
    int orientation;
    QSize size;        // as decoded
    QPoint redCorner;  // where the stored top-left corner lands
    // The file's bytes are handed on (for a document to embed unchanged) only when the
    // picture is decoded as it is stored.
    bool keepsFileBytes;
};

class TurnedPhotograph : public ::testing::TestWithParam<OrientationRow> {};

}  // namespace

TEST_P(TurnedPhotograph, ComesOutTheRightWayUp) {
    const QByteArray bytes = withOrientation(storedPhotograph(), GetParam().orientation);
    ASSERT_TRUE(jpegIsComplete(bytes));
    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok()) << int(read.problem);
    EXPECT_EQ(read.picture.size(), GetParam().size);
    const QRect corners = read.picture.rect();
    for (const QPoint corner :
         {corners.topLeft(), corners.topRight(), corners.bottomLeft(), corners.bottomRight()})
        EXPECT_EQ(isRed(read.picture.pixel(corner)), corner == GetParam().redCorner)
            << corner.x() << "," << corner.y();
    // The size check before decoding reads the stored frame; a turn keeps its pixel count.
    const QSize announced = announcedPictureSize(bytes);
    EXPECT_EQ(announced, QSize(32, 16));
    EXPECT_EQ(announced.width() * announced.height(), read.picture.width() * read.picture.height());
    EXPECT_EQ(read.origin.jpegBytes, GetParam().keepsFileBytes ? bytes : QByteArray());
    EXPECT_TRUE(read.origin.photograph) << "a turned JPEG may still be stored as JPEG again";
}

INSTANTIATE_TEST_SUITE_P(
    PictureFile, TurnedPhotograph,
    ::testing::Values(OrientationRow{"upright", 1, {32, 16}, {0, 0}, true},
                      OrientationRow{"upside_down", 3, {32, 16}, {31, 15}, false},
                      OrientationRow{"turned_a_quarter_clockwise", 6, {16, 32}, {15, 0}, false},
                      OrientationRow{
                          "turned_a_quarter_anticlockwise", 8, {16, 32}, {0, 31}, false}),
    ByCaseName());

// Every picture without an orientation tag decodes exactly as the platform stores it.
TEST(PictureFile, APhotographWithoutOrientationDecodesAsStored) {
    const QByteArray bytes = storedPhotograph();
    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.picture.convertToFormat(QImage::Format_RGB32),
              QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(read.origin.jpegBytes, bytes) << "kept for a document to embed unchanged";
    const PictureOrigin png = readPictureBytes(pngBytes(read.picture)).origin;
    EXPECT_TRUE(png.jpegBytes.isEmpty() && !png.photograph) << "JPEG only";
}

// --- HEIC/HEIF, WebP and TIFF --------------------------------------------------------------

namespace {

// A picture kind that came after the first four, and how a test makes one of its files.
struct NewKind {
    std::string name;
    QByteArray (*make)(const QImage& picture, int orientation);
    int tolerance;  // how far a colour may come back from what was coded (HEIC is lossy)
};

// A 16-bit TIFF as Qt writes one (RGB, or RGB with unassociated alpha), which libtiff decodes.
QByteArray deepTiffBytes(const QImage& picture, int orientation) {
    const QImage::Format deep =
        picture.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
    return tiffBytes(picture.convertToFormat(deep), orientation);
}

const std::vector<NewKind>& newKinds() {
    static const std::vector<NewKind> kinds{{"heic", heicBytes, 24},
                                            {"webp", webpBytes, 0},
                                            {"tiff", tiffBytes, 0},
                                            {"tiff_16bit", deepTiffBytes, 0}};
    return kinds;
}

bool near(QRgb pixel, QRgb wanted, int tolerance) {
    return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

// 32 x 16 as stored: red top-left quarter, green top-right quarter, blue bottom half, so that
// both a turn and a mirror show where the stored top corners land.
QImage storedQuarters() {
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    return picture;
}

struct TurnedRow {
    std::string name;
    int orientation;
    QSize size;       // as shown
    QPoint topLeft;   // where the stored top-left (red) corner lands
    QPoint topRight;  // where the stored top-right (green) corner lands
};

const std::vector<TurnedRow> kTurns{
    {"upright", 1, {32, 16}, {0, 0}, {31, 0}},
    {"mirrored", 2, {32, 16}, {31, 0}, {0, 0}},
    {"upside_down", 3, {32, 16}, {31, 15}, {0, 15}},
    {"flipped", 4, {32, 16}, {0, 15}, {31, 15}},
    {"transposed", 5, {16, 32}, {0, 0}, {0, 31}},
    {"turned_a_quarter_clockwise", 6, {16, 32}, {15, 0}, {15, 31}},
    {"transversed", 7, {16, 32}, {15, 31}, {15, 0}},
    {"turned_a_quarter_anticlockwise", 8, {16, 32}, {0, 31}, {0, 0}},
};

struct KindAndTurn {
    std::string name;
    NewKind kind;
    TurnedRow turn;
};

std::vector<KindAndTurn> everyKindAndTurn() {
    std::vector<KindAndTurn> rows;
    for (const NewKind& kind : newKinds())
        for (const TurnedRow& turn : kTurns)
            rows.push_back({kind.name + "_" + turn.name, kind, turn});
    return rows;
}

class NewKindTurned : public ::testing::TestWithParam<KindAndTurn> {};

class NewKindFile : public ::testing::TestWithParam<NewKind> {};

}  // namespace

TEST_P(NewKindTurned, ComesOutTheWayTheFileSaysItIsShown) {
    const KindAndTurn& row = GetParam();
    const QByteArray bytes = row.kind.make(storedQuarters(), row.turn.orientation);
    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok()) << int(read.problem);
    ASSERT_EQ(read.picture.size(), row.turn.size);
    const int tolerance = std::max(row.kind.tolerance, 8);
    EXPECT_TRUE(near(read.picture.pixel(row.turn.topLeft), qRgb(255, 0, 0), tolerance))
        << std::hex << read.picture.pixel(row.turn.topLeft);
    EXPECT_TRUE(near(read.picture.pixel(row.turn.topRight), qRgb(0, 255, 0), tolerance))
        << std::hex << read.picture.pixel(row.turn.topRight);
}

INSTANTIATE_TEST_SUITE_P(PictureFile, NewKindTurned, ::testing::ValuesIn(everyKindAndTurn()),
                         ByCaseName());

TEST_P(NewKindFile, DecodesToItsPixels) {
    const QImage picture = gradientImage(37, 23);
    const QByteArray bytes = GetParam().make(picture, 1);
    EXPECT_EQ(announcedPictureSize(bytes), GetParam().name == "heic" ? QSize() : QSize(37, 23));
    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok()) << int(read.problem);
    ASSERT_EQ(read.picture.size(), QSize(37, 23));
    EXPECT_FALSE(read.picture.hasAlphaChannel());
    if (GetParam().tolerance > 0) return;  // the gradient's colours are too busy for lossy coding
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(read.picture.pixel(x, y), gradientPixel(x, y)) << x << "," << y;
}

// Transparent means paper, whatever the kind.
TEST_P(NewKindFile, TransparentAreasLieOnWhite) {
    QImage clipArt(32, 32, QImage::Format_ARGB32);
    clipArt.fill(Qt::transparent);
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            clipArt.setPixel(x, y, x < 16 ? qRgba(0, 0, 255, 255) : qRgba(0, 0, 0, 128));
    const PictureRead read = readPictureBytes(GetParam().make(clipArt, 1));
    ASSERT_TRUE(read.ok()) << int(read.problem);
    EXPECT_FALSE(read.picture.hasAlphaChannel());
    const int tolerance = std::max(GetParam().tolerance, 1);
    EXPECT_TRUE(near(read.picture.pixel(4, 4), qRgb(255, 255, 255), tolerance));
    EXPECT_TRUE(near(read.picture.pixel(4, 28), qRgb(0, 0, 255), tolerance));
    EXPECT_TRUE(near(read.picture.pixel(28, 28), qRgb(127, 127, 127), tolerance))
        << "half-transparent black is grey: " << std::hex << read.picture.pixel(28, 28);
}

INSTANTIATE_TEST_SUITE_P(PictureFile, NewKindFile, ::testing::ValuesIn(newKinds()), ByCaseName());

namespace {

// Sets a big-endian 32-bit field.
void putBe32(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
}

}  // namespace

// Headers announcing 30000 x 30000 pixels (3.6 GB) are refused before anything is decoded.
TEST(PictureFile, NewKindsTooLargeAreRefusedBeforeDecoding) {
    QByteArray heic = heicBytes(gradientImage(16, 16));
    ASSERT_GT(heic.indexOf("ispe"), 0);
    // Every picture's size property: the one shown and the coded one it is cut from.
    for (qsizetype ispe = heic.indexOf("ispe"); ispe > 0; ispe = heic.indexOf("ispe", ispe + 1)) {
        putBe32(heic, ispe + 8, 30000);
        putBe32(heic, ispe + 12, 30000);
    }
    EXPECT_EQ(readPictureBytes(heic).problem, PictureProblem::TooLarge);

    QByteArray webp = webpBytes(gradientImage(16, 16), 6);  // the extended format's header
    ASSERT_EQ(webp.mid(12, 4), QByteArray("VP8X"));
    for (const int at : {24, 27})
        webp[at] = char(0x2F), webp[at + 1] = char(0x75), webp[at + 2] = 0;
    EXPECT_EQ(announcedPictureSize(webp), QSize(30000, 30000));
    EXPECT_EQ(readPictureBytes(webp).problem, PictureProblem::TooLarge);

    const auto huge = [](quint32) { return quint32(30000); };
    const QByteArray tiff =
        withTiffValue(withTiffValue(tiffBytes(gradientImage(16, 16)), 256, huge), 257, huge);
    EXPECT_EQ(announcedPictureSize(tiff), QSize(30000, 30000));
    EXPECT_EQ(readPictureBytes(tiff).problem, PictureProblem::TooLarge);
}

TEST(PictureFile, NewKindsWholeSamplesAreComplete) {
    EXPECT_TRUE(webpIsComplete(webpBytes(gradientImage(9, 7))));
    EXPECT_TRUE(webpIsComplete(webpBytes(gradientImage(9, 7), 6)));
    EXPECT_TRUE(tiffIsComplete(tiffBytes(gradientImage(9, 7))));
    EXPECT_EQ(announcedPictureSize(webpBytes(gradientImage(9, 7), 6)), QSize(9, 7));
    EXPECT_EQ(webpOrientation(webpBytes(gradientImage(9, 7), 6)), 6);
    EXPECT_EQ(webpOrientation(webpBytes(gradientImage(9, 7))), 1);
    const QByteArray lossy = lossyWebpBytes(gradientImage(9, 7));
    ASSERT_EQ(lossy.mid(12, 4), QByteArray("VP8 "));
    EXPECT_TRUE(webpIsComplete(lossy));
    EXPECT_EQ(announcedPictureSize(lossy), QSize(9, 7));
    EXPECT_EQ(readPictureBytes(lossy).picture.size(), QSize(9, 7));
}

// An animation gives its first frame; the canvas around it is paper.
TEST(PictureFile, AnAnimatedWebpGivesItsFirstFrame) {
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    QImage blue(8, 6, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    const QByteArray bytes = animatedWebpBytes(QSize(8, 6), red, QPoint(2, 2), blue);
    ASSERT_TRUE(webpIsComplete(bytes));
    const PictureRead read = readPictureBytes(bytes);
    ASSERT_TRUE(read.ok()) << int(read.problem);
    ASSERT_EQ(read.picture.size(), QSize(8, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inFrame = x >= 2 && x < 6 && y >= 2 && y < 4;
            EXPECT_EQ(read.picture.pixel(x, y), inFrame ? qRgb(255, 0, 0) : qRgb(255, 255, 255))
                << x << "," << y;
        }
}
