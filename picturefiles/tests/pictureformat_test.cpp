#include "picturefiles/pictureformat.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "testsupport/casename.h"
#include "testsupport/samplepictures.h"

namespace picturecraft {
namespace {

using namespace picturecraft::testing;

QByteArray tiffFixture(const char* name) {
    QFile file(QStringLiteral(PICTURECRAFT_TEST_DATA "/tiff/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FormatCase {
    std::string name;
    std::function<QByteArray()> bytes;  // a 37 x 23 picture, or a fixture
    PictureFormat format;
};

class FormatOfFile : public ::testing::TestWithParam<FormatCase> {};

// Each kind of file is named by its first bytes, and its row's decoder reads it: the name Qt's
// reader is given for it is one its plugins know the bytes by.
TEST_P(FormatOfFile, IsNamedOnceAndItsRowReadsIt) {
    const QByteArray bytes = GetParam().bytes();
    ASSERT_FALSE(bytes.isEmpty());
    const PictureFormat format = pictureFormatOf(bytes);
    ASSERT_EQ(format, GetParam().format);
    const PictureFormatRow& row = pictureFormatRow(format);
    EXPECT_EQ(row.format, format);
    ASSERT_NE(row.decode, nullptr);
    if (row.throughQt) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, row.name);
        reader.setAutoDetectImageFormat(false);
        EXPECT_TRUE(reader.canRead()) << row.name;
        EXPECT_EQ(&pictureFormatNamed(row.name), &row);
    }
    EXPECT_TRUE(readPictureBytes(bytes).ok());
}

const FormatCase kFormatCases[] = {
    {"bitmap", [] { return bitmapBytes(BitmapKind::Rgb24, 37, 23); }, PictureFormat::Bitmap},
    {"rle_bitmap", [] { return bitmapBytes(BitmapKind::Rle8, 37, 23); }, PictureFormat::Bitmap},
    {"jpeg", [] { return jpegBytes(37, 23); }, PictureFormat::Jpeg},
    {"gif", [] { return gifBytes(37, 23); }, PictureFormat::Gif},
    {"png", [] { return pngBytes(gradientImage(37, 23)); }, PictureFormat::Png},
    {"tiff", [] { return tiffBytes(gradientImage(37, 23)); }, PictureFormat::Tiff},
    {"bigtiff", [] { return tiffFixture("bigtiff-rgb8.tif"); }, PictureFormat::Tiff},
    {"deep_tiff", [] { return tiffFixture("rgb16.tif"); }, PictureFormat::Tiff},
    {"webp", [] { return webpBytes(gradientImage(37, 23)); }, PictureFormat::WebP},
    {"heic", [] { return heicBytes(gradientImage(37, 23)); }, PictureFormat::Heif},
};

INSTANTIATE_TEST_SUITE_P(PictureFormat, FormatOfFile, ::testing::ValuesIn(kFormatCases),
                         ByCaseName());

// Bytes that start as no format of the table are left to Qt's detection, with nothing of any
// row applied to them.
TEST(PictureFormat, BytesOfNoKnownFormatAreUnknown) {
    const QByteArray none[] = {QByteArray(),
                               QByteArray("B"),
                               QByteArray("RIFF\0\0\0\0WAVE", 12),
                               QByteArray("II*"),
                               QByteArray("<svg/>"),
                               QByteArray("\0\0\0\x18"
                                          "ftypxxxx",
                                          12)};
    for (const QByteArray& bytes : none) {
        EXPECT_EQ(pictureFormatOf(bytes), PictureFormat::Unknown) << bytes.toHex().constData();
        EXPECT_FALSE(announcedPictureSize(bytes).isValid());
    }
    const PictureFormatRow& unknown = pictureFormatRow(PictureFormat::Unknown);
    EXPECT_EQ(unknown.decode, nullptr);
    EXPECT_EQ(unknown.announcedSize, nullptr);
}

// Qt names its decoders in more than one way; a decoder of a format read by a library of its
// own here (a HEIF plugin) or of a format not read at all names no row.
TEST(PictureFormat, QtsDecoderNamesFindTheirRows) {
    const struct {
        const char* name;
        PictureFormat format;
    } rows[] = {{"jpeg", PictureFormat::Jpeg},    {"jpg", PictureFormat::Jpeg},
                {"tif", PictureFormat::Tiff},     {"bmp", PictureFormat::Bitmap},
                {"heif", PictureFormat::Unknown}, {"ico", PictureFormat::Unknown},
                {"", PictureFormat::Unknown}};
    for (const auto& row : rows)
        EXPECT_EQ(pictureFormatNamed(row.name).format, row.format) << row.name;
}

// A row's writer writes its own format: what it writes is named by that row and read back
// pixel for pixel.
TEST(PictureFormat, EachWriterWritesItsOwnFormat) {
    const QImage picture = gradientImage(9, 7);
    ASSERT_NE(pictureFormatRow(PictureFormat::Bitmap).write, nullptr);
    for (PictureFormat format :
         {PictureFormat::Heif, PictureFormat::Bitmap, PictureFormat::Jpeg, PictureFormat::Gif,
          PictureFormat::Png, PictureFormat::Tiff, PictureFormat::WebP}) {
        const PictureFormatRow& row = pictureFormatRow(format);
        if (!row.write) continue;
        const QByteArray bytes = row.write(picture);
        EXPECT_EQ(pictureFormatOf(bytes), format) << row.name;
        const PictureRead read = readPictureBytes(bytes);
        ASSERT_TRUE(read.ok()) << row.name;
        EXPECT_EQ(read.picture.convertToFormat(QImage::Format_RGB32),
                  picture.convertToFormat(QImage::Format_RGB32))
            << row.name;
    }
}

}  // namespace
}  // namespace picturecraft
