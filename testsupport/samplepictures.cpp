/*
 * Builds sample picture files in memory for the tests, all drawing on gradientPixel and
 * paletteColour. Bitmaps in six layouts and GIFs with hand-made LZW data are assembled byte by
 * byte. JPEG, PNG, TIFF and still WebP come from Qt's writers, and HEIC comes from libheif.
 * Orientation travels as an EXIF block spliced into JPEG and WebP, as libheif's option in HEIC,
 * and as Qt's transformation in TIFF. The anonymous helpers write little-endian fields, RIFF
 * chunks and TIFF directories. damagedPictures cuts or alters whole files into broken ones, named
 * for files that writeSampleFile writes.
 */
#include "testsupport/samplepictures.h"

#include <algorithm>
#include <cstring>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <libheif/heif.h>

namespace picturecraft::testing {

namespace {

void appendLe16(QByteArray& bytes, int value) {
    // Lowest byte first, so 0x1234 becomes 0x34, 0x12; only the low 16 bits of the value are kept.
    bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void appendLe32(QByteArray& bytes, qint64 value) {
    // The low half goes first, which gives four little-endian bytes; the qint64 parameter lets
    // 0xFFFFFFFF and file sizes pass unchanged.
    appendLe16(bytes, int(value & 0xFFFF));
    appendLe16(bytes, int((value >> 16) & 0xFFFF));
}

void padToFour(QByteArray& row) {
    while (row.size() % 4 != 0) row.append('\0');
}

// Palette entry i: a spread of colours that holds the gradient's corner colours closely.
QRgb paletteColour(int i) {
    // Entry 100, for example, is (244, 132, 20).
    return qRgb(i * 5 % 256, i * 9 % 256, i * 13 % 256);
}

int paletteIndexAt(int x, int y) {
    // Indices run from 0 to 249, one step per column and three per row: (10, 20) gives 70.
    return (x + y * 3) % 250;
}

QByteArray bitmapRow(BitmapKind kind, int width, int y) {
    QByteArray row;
    switch (kind) {
        // True-colour pixels are stored blue, green, red, and Rgb32 adds a zero fourth byte: 37
        // pixels make 148 bytes.
        case BitmapKind::Rgb24:
        case BitmapKind::Rgb32:
            for (int x = 0; x < width; ++x) {
                const QRgb c = gradientPixel(x, y);
                row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                if (kind == BitmapKind::Rgb32) row.append('\0');
            }
            break;
        case BitmapKind::Palette8:
            for (int x = 0; x < width; ++x) row.append(char(paletteIndexAt(x, y)));
            break;
        case BitmapKind::Mono1:
            // One bit per pixel with the leftmost pixel in the top bit, set where x and y differ
            // in parity, which makes a checkerboard; 37 pixels fill 5 bytes, padded to 8.
            row.fill('\0', (width + 7) / 8);
            for (int x = 0; x < width; ++x)
                if ((x ^ y) & 1) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            break;
        case BitmapKind::Rgb565:
            for (int x = 0; x < width; ++x) {
                const QRgb c = gradientPixel(x, y);
                // Five bits of red, six of green and five of blue in one little-endian word; white
                // gives 0xFFFF.
                appendLe16(row, (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3);
            }
            break;
        case BitmapKind::Rle8:
            // Runs of up to five pixels of one colour, then end of line.
            for (int x = 0; x < width; x += 5)
                row.append(char(std::min(5, width - x))).append(char(paletteIndexAt(x, y)));
            row.append('\0').append('\0');
            // Returns before padToFour, so the 18 bytes of a 37-pixel row stay unpadded.
            return row;
    }
    padToFour(row);
    return row;
}

// A big-endian TIFF structure holding one directory with the orientation tag, as an EXIF block
// carries it.
QByteArray exifOrientation(int orientation) {
    QByteArray exif("MM\x00\x2A\x00\x00\x00\x08", 8);  // byte order, magic, first directory
    exif += QByteArray("\x00\x01", 2);                 // one entry
    exif += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);  // tag, SHORT, count 1
    // The orientation is a big-endian SHORT in the first two of the entry's four value bytes, so
    // only values up to 255 fit in this one byte.
    exif += char(0), exif += char(orientation), exif += QByteArray(2, '\0');
    exif += QByteArray(4, '\0');  // no next directory
    return exif;
}

void appendLe24(QByteArray& bytes, int value) {
    // Three bytes, enough for WebP's sizes and offsets up to 16777215.
    appendLe16(bytes, value & 0xFFFF);
    bytes.append(char((value >> 16) & 0xFF));
}

QByteArray riffChunk(const char* name, const QByteArray& data) {
    QByteArray chunk(name, 4);
    // The stored size leaves out the padding; a zero byte after odd-sized data makes the next
    // chunk start on an even offset.
    appendLe32(chunk, data.size());
    chunk += data;
    if (data.size() % 2 != 0) chunk.append('\0');
    return chunk;
}

QByteArray webpFile(const QByteArray& chunks) {
    QByteArray bytes("RIFF");
    // The RIFF size counts "WEBP" and the chunks, but not the eight bytes of "RIFF" and the size
    // itself.
    appendLe32(bytes, 4 + chunks.size());
    return bytes + "WEBP" + chunks;
}

// The extended format's header chunk: its flags (0x02 animation, 0x08 EXIF, 0x10 alpha) and
// the canvas size.
QByteArray extendedHeader(int flags, const QSize& canvas) {
    QByteArray data;
    appendLe32(data, flags);
    // Sizes are stored minus one: a 64 x 48 canvas stores 63 and 47.
    appendLe24(data, canvas.width() - 1);
    appendLe24(data, canvas.height() - 1);
    return riffChunk("VP8X", data);
}

// A still WebP as Qt writes it: lossless (VP8L) at quality 100, lossy (VP8) below.
QByteArray qtWebp(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(quality);
    writer.write(picture);
    return bytes;
}

// The image chunk of a lossless still WebP.
QByteArray webpImageChunk(const QImage& picture) {
    // Drops the 12 bytes of "RIFF", its size and "WEBP", leaving the image chunk for webpBytes and
    // the animation frames to wrap again.
    return qtWebp(picture, 100).mid(12);
}

// What Qt's writers take for an EXIF orientation value.
QImageIOHandler::Transformations transformationOf(int orientation) {
    switch (orientation) {
        case 2:
            return QImageIOHandler::TransformationMirror;
        case 3:
            return QImageIOHandler::TransformationRotate180;
        case 4:
            return QImageIOHandler::TransformationFlip;
        case 5:
            return QImageIOHandler::TransformationFlipAndRotate90;
        case 6:
            return QImageIOHandler::TransformationRotate90;
        case 7:
            return QImageIOHandler::TransformationMirrorAndRotate90;
        case 8:
            return QImageIOHandler::TransformationRotate270;
        // Orientation 1 and any value outside 2 to 8.
        default:
            return QImageIOHandler::TransformationNone;
    }
}

heif_error appendToByteArray(heif_context* /*context*/, const void* data, size_t size,
                             void* bytes) {
    // bytes is the QByteArray handed to heif_context_write; each call appends and reports success.
    static_cast<QByteArray*>(bytes)->append(static_cast<const char*>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "written"};
}

}  // namespace

QRgb gradientPixel(int x, int y) {
    // (40, 10), for example, gives (24, 110, 184).
    return qRgb(x * 7 % 256, y * 11 % 256, (x * y + 40) % 256);
}

QImage gradientImage(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, gradientPixel(x, y));
    return picture;
}

QByteArray bitmapBytes(BitmapKind kind, int width, int height) {
    QByteArray pixels;
    // Rows are written bottom-up, the order a positive height in the header states.
    for (int y = height - 1; y >= 0; --y) pixels += bitmapRow(kind, width, y);  // bottom-up
    if (kind == BitmapKind::Rle8) {
        // Swaps the last row's end-of-line pair for the end-of-bitmap pair.
        pixels.chop(2);
        pixels.append('\0').append('\1');  // the last end of line becomes end of bitmap
    }

    QByteArray extra;  // palette or colour masks, between the header and the pixels
    int bits = 24;
    int compression = 0;
    switch (kind) {
        case BitmapKind::Rgb24:
            break;
        case BitmapKind::Rgb32:
            bits = 32;
            break;
        case BitmapKind::Palette8:
        case BitmapKind::Rle8:
            bits = 8;
            compression = kind == BitmapKind::Rle8 ? 1 : 0;
            // 256 entries of blue, green, red and a zero byte: 1024 bytes.
            for (int i = 0; i < 256; ++i) {
                const QRgb c = paletteColour(i);
                extra.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                extra.append('\0');
            }
            break;
        case BitmapKind::Mono1:
            bits = 1;
            // Two four-byte palette entries, counted as colours used below.
            extra = QByteArray("\0\0\0\0\xFF\xFF\xFF\0", 8);
            break;
        case BitmapKind::Rgb565:
            bits = 16;
            // Compression 3 with the three masks as extra, matching bitmapRow's 5-6-5 packing.
            compression = 3;
            appendLe32(extra, 0xF800);
            appendLe32(extra, 0x07E0);
            appendLe32(extra, 0x001F);
            break;
    }

    const int headerSize = 40;
    // The 14-byte file header, the 40-byte info header and extra: 54 for Rgb24 and Rgb32, 62 for
    // Mono1, 66 for Rgb565 and 1078 for the palette kinds.
    const qint64 offset = 14 + headerSize + extra.size();
    QByteArray bytes("BM");
    appendLe32(bytes, offset + pixels.size());
    // The reserved field, then the pixels' offset.
    appendLe32(bytes, 0);
    appendLe32(bytes, offset);
    appendLe32(bytes, headerSize);
    appendLe32(bytes, width);
    appendLe32(bytes, height);
    appendLe16(bytes, 1);
    appendLe16(bytes, bits);
    appendLe32(bytes, compression);
    // The size of the pixel data, RLE pairs included.
    appendLe32(bytes, pixels.size());
    appendLe32(bytes, 2835);
    appendLe32(bytes, 2835);
    // Palette entries for 8 bits or fewer, otherwise 0; Rgb565's masks are not a palette.
    appendLe32(bytes, bits <= 8 ? extra.size() / 4 : 0);
    appendLe32(bytes, 0);
    return bytes + extra + pixels;
}

// A negative transparentIndex means no transparency block; the one image covers the whole screen
// from the origin.
QByteArray gifBytes(int width, int height, int transparentIndex) {
    QByteArray bytes("GIF89a");
    appendLe16(bytes, width);
    appendLe16(bytes, height);
    bytes.append(char(0xF7)).append('\0').append('\0');  // 256-colour global table
    for (int i = 0; i < 256; ++i) {
        const QRgb c = paletteColour(i);
        bytes.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    if (transparentIndex >= 0) {
        bytes.append("\x21\xF9\x04\x01\0\0", 6);
        bytes.append(char(transparentIndex)).append('\0');
    }
    bytes.append(',');
    appendLe16(bytes, 0);
    appendLe16(bytes, 0);
    appendLe16(bytes, width);
    appendLe16(bytes, height);
    bytes.append('\0').append('\x08');  // no local table; 8-bit codes

    // Every pixel as a literal 9-bit code, with a clear code before the table would need
    // 10-bit codes: simple, and valid for any decoder.
    const int clear = 256;
    std::vector<int> codes{clear};
    int sinceClear = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (sinceClear == 254) {
                codes.push_back(clear);
                sinceClear = 0;
            }
            // With transparency, the left half of each row is drawn in transparentIndex: a
            // 40-pixel-wide picture gets 20 such columns.
            const bool transparent = transparentIndex >= 0 && x < width / 2;
            codes.push_back(transparent ? transparentIndex : paletteIndexAt(x, y));
            ++sinceClear;
        }
    // The end code follows the last pixel. A 40 x 30 picture makes 1206 codes: the opening clear,
    // four more clears, 1200 literals and this end code.
    codes.push_back(clear + 1);
    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    for (const int code : codes) {
        // Codes are packed least significant bit first; fewer than 8 bits remain after each flush,
        // so at most 16 are held.
        bits |= quint32(code) << bitCount;
        bitCount += 9;
        for (; bitCount >= 8; bitCount -= 8, bits >>= 8) data.append(char(bits & 0xFF));
    }
    // The last partial byte: 1206 codes of 9 bits make 10854 bits, which is 1357 bytes.
    if (bitCount > 0) data.append(char(bits & 0xFF));
    // Sub-blocks of at most 255 bytes, each after its length byte: 1357 bytes make five full
    // blocks and one of 82.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size())).append(block);
    }
    // A zero-length block ends the image data, then the trailer byte ends the file.
    return bytes.append('\0').append(';');
}

QByteArray jpegBytes(int width, int height) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG at quality 90 is lossy, so decoded pixels only come close to gradientPixel.
    gradientImage(width, height).save(&buffer, "JPEG", 90);
    return bytes;
}

QByteArray withOrientation(const QByteArray& jpeg, int orientation) {
    const QByteArray exif = QByteArray("Exif\0\0", 6) + exifOrientation(orientation);
    // The APP1 length is big-endian and counts its own two bytes: 6 bytes of "Exif" and padding
    // plus 26 of TIFF make 32, stored as 34.
    const int length = exif.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8), segment += char(length & 0xFF);
    // The segment goes right after the first two bytes, ahead of every segment Qt wrote.
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray heicBytes(const QImage& picture, int orientation) {
    // The static runs heif_init once per process.
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    (void)initialised;
    const bool alpha = picture.hasAlphaChannel();
    // Converting makes each row interleaved 8-bit bytes, matching the plane's chroma.
    const QImage source =
        picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = source.width();
    const int height = source.height();
    heif_image* image = nullptr;
    heif_image_create(width, height, heif_colorspace_RGB,
                      alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Copied row by row because libheif's stride may differ from Qt's bytes per line; only width
    // times 3 or 4 bytes are copied per row.
    for (int y = 0; y < height; ++y)
        std::memcpy(plane + qint64(y) * stride, source.constScanLine(y),
                    size_t(width) * (alpha ? 4 : 3));

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation(orientation);
    heif_context_encode_image(context, image, encoder, options, nullptr);
    QByteArray bytes;
    // Version 1 of the writer, calling appendToByteArray with bytes as its user data.
    heif_writer writer{1, appendToByteArray};
    heif_context_write(context, &writer, &bytes);
    heif_encoding_options_free(options);
    heif_encoder_release(encoder);
    heif_context_free(context);
    heif_image_release(image);
    return bytes;
}

QByteArray webpBytes(const QImage& picture, int orientation) {
    const QByteArray image = webpImageChunk(picture);
    // Orientation 1 gets the simple format with the image chunk alone; any other value gets the
    // extended header with the EXIF flag 0x08, plus 0x10 for alpha, and an EXIF chunk after the
    // image.
    if (orientation == 1) return webpFile(image);
    const int alphaFlag = picture.hasAlphaChannel() ? 0x10 : 0;
    return webpFile(extendedHeader(0x08 | alphaFlag, picture.size()) + image +
                    riffChunk("EXIF", exifOrientation(orientation)));
}

QByteArray lossyWebpBytes(const QImage& picture) {
    // Below quality 100, qtWebp writes lossy VP8.
    return qtWebp(picture, 80);
}

QByteArray animatedWebpBytes(const QSize& canvas, const QImage& first, const QPoint& offset,
                             const QImage& second) {
    const auto frame = [](const QImage& picture, const QPoint& at) {
        QByteArray data;
        // Offsets are stored halved, so (2, 2) stores 1, 1 and an odd offset loses one pixel.
        appendLe24(data, at.x() / 2);
        appendLe24(data, at.y() / 2);
        appendLe24(data, picture.width() - 1);
        appendLe24(data, picture.height() - 1);
        appendLe24(data, 100);  // milliseconds shown
        data.append('\2');      // drawn without blending, left in place
        return riffChunk("ANMF", data + webpImageChunk(picture));
    };
    QByteArray animation;
    appendLe32(animation, 0xFFFFFFFF);  // background colour
    appendLe16(animation, 0);           // loops for ever
    // Flag 0x02 marks the animation; the second frame always sits at the origin.
    return webpFile(extendedHeader(0x02, canvas) + riffChunk("ANIM", animation) +
                    frame(first, offset) + frame(second, QPoint(0, 0)));
}

QByteArray tiffBytes(const QImage& picture, int orientation) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    // The orientation reaches the file only as Qt's writer transformation.
    writer.setTransformation(transformationOf(orientation));
    writer.write(picture);
    return bytes;
}

QByteArray withTiffValue(QByteArray tiff, int tag, const std::function<quint32(quint32)>& change) {
    const auto le = [&tiff](qint64 at, int size) {
        quint32 value = 0;
        // Every field is read lowest byte first, so a little-endian file is expected.
        for (int i = size - 1; i >= 0; --i) value = value << 8 | quint8(tiff.at(at + i));
        return value;
    };
    // The first directory's offset sits at byte 4; its entry count takes 2 bytes, then 12 bytes
    // per entry.
    const qint64 directory = le(4, 4);
    for (quint32 i = 0; i < le(directory, 2); ++i) {
        const qint64 entry = directory + 2 + i * 12;
        if (int(le(entry, 2)) != tag) continue;
        // Type 3 is taken as a 2-byte SHORT and every other type as a 4-byte LONG.
        const int width = le(entry + 2, 2) == 3 ? 2 : 4;  // SHORT or LONG
        const quint32 count = le(entry + 4, 4);
        // Values that fit in four bytes sit in the entry itself; longer ones sit at the offset
        // stored there.
        const qint64 values = count * width <= 4 ? entry + 8 : le(entry + 8, 4);
        const qint64 last = values + (count - 1) * width;
        // Only the entry's last value is changed; a tag that is not found leaves the copy as it
        // was.
        const quint32 value = change(le(last, width));
        for (int b = 0; b < width; ++b) tiff[last + b] = char((value >> (8 * b)) & 0xFF);
    }
    return tiff;
}

QString writeSampleFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // The path is returned whether or not the file could be written.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

QString fileNameOf(const DamagedPicture& damaged) {
    // For example "gif_cut_half" + ".gif".
    return QString::fromStdString(damaged.name) + QString::fromLatin1(damaged.suffix);
}

std::vector<DamagedPicture> damagedPictures() {
    struct Whole {
        std::string name;
        QByteArray bytes;
        const char* suffix;
        int headerEnd;  // a cut just past the headers
    };
    // Each headerEnd lies just past the bitmap's pixel offset: 60 past 54, 64 past 62, 70 past 66,
    // and 1100 and 1080 past 1078.
    const std::vector<Whole> wholes = {
        {"rgb24", bitmapBytes(BitmapKind::Rgb24, 37, 23), ".bmp", 60},
        {"rgb32", bitmapBytes(BitmapKind::Rgb32, 37, 23), ".bmp", 60},
        {"palette8", bitmapBytes(BitmapKind::Palette8, 37, 23), ".bmp", 1100},
        {"mono1", bitmapBytes(BitmapKind::Mono1, 37, 23), ".bmp", 64},
        {"rgb565", bitmapBytes(BitmapKind::Rgb565, 37, 23), ".bmp", 70},
        {"rle8", bitmapBytes(BitmapKind::Rle8, 37, 23), ".bmp", 1080},
        {"gif", gifBytes(40, 30), ".gif", 800},
        {"jpeg", jpegBytes(64, 48), ".jpg", 700},
        {"heic", heicBytes(gradientImage(64, 48)), ".heic", 40},
        {"webp", webpBytes(gradientImage(64, 48)), ".webp", 30},
        {"tiff", tiffBytes(gradientImage(64, 48)), ".tif", 16},
    };
    std::vector<DamagedPicture> damaged;
    // Three cuts per whole: 11 wholes give 33 cases, and three altered files follow, 36 in all.
    for (const Whole& whole : wholes) {
        damaged.push_back(
            {whole.name + "_cut_after_header", whole.bytes.left(whole.headerEnd), whole.suffix});
        damaged.push_back(
            {whole.name + "_cut_half", whole.bytes.left(whole.bytes.size() / 2), whole.suffix});
        // All but the last eight bytes.
        damaged.push_back({whole.name + "_cut_near_end", whole.bytes.chopped(8), whole.suffix});
    }
    QByteArray pastTheEnd = bitmapBytes(BitmapKind::Rgb24, 37, 23);
    // Bytes 10 to 13 hold the pixel offset, after "BM", the size and the reserved field; it is set
    // 100 bytes past the file's end.
    qToLittleEndian<quint32>(quint32(pastTheEnd.size() + 100), pastTheEnd.data() + 10);
    damaged.push_back({"rgb24_offset_past_end", pastTheEnd, ".bmp"});
    const QByteArray tiff = tiffBytes(gradientImage(64, 48));
    // Adding the whole file's size puts the stored count past the end, whatever it was before.
    const auto beyondTheEnd = [&tiff](quint32 byteCount) {
        return byteCount + quint32(tiff.size());
    };
    damaged.push_back({"tiff_strip_past_end", withTiffValue(tiff, 279, beyondTheEnd), ".tif"});
    // An animation whose first frame states far more rows than its image and the canvas have.
    QByteArray tallFrame =
        animatedWebpBytes(QSize(8, 6), gradientImage(4, 2), QPoint(2, 2), gradientImage(8, 6));
    // "ANMF" and its size take 8 bytes; x, y and width take three bytes each, so byte 11 is the
    // height's top byte. The first frame's stored 1 becomes 0x7F0001, a height of 8323074 rows
    // against a canvas of 6.
    tallFrame[tallFrame.indexOf("ANMF") + 8 + 11] = char(0x7F);  // the height's top byte
    damaged.push_back({"webp_frame_past_canvas", tallFrame, ".webp"});
    return damaged;
}

}  // namespace picturecraft::testing
