#include "canvas/plainbitmap.h"

#include <cstdint>
#include <limits>

#include "canvas/bytefields.h"

namespace picturecraft {

namespace {

constexpr int kFileHeaderSize = 14;  // BITMAPFILEHEADER
constexpr int kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr int kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
// The later info headers (BITMAPV4HEADER, BITMAPV5HEADER) that many tools write: the same
// fields first, then colour masks and a colour space.
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kV5HeaderSize = 124;
constexpr uint32_t kStandardRgb = 0x73524742;     // 'sRGB'
constexpr uint32_t kWindowsColours = 0x57696E20;  // 'Win '
constexpr uint32_t kCalibratedRgb = 0;

// Writes the lowest `count` bytes of `value` at `out`, least significant first; the next place.
char* putLittleEndian(char* out, uint32_t value, int count) {
    for (int index = 0; index < count; ++index) *out++ = char((value >> (8 * index)) & 0xFF);
    return out;
}

// The bytes of one row: 3 a pixel, padded to a multiple of 4.
qint64 rowBytesOf(qint64 width) {
    return (width * 3 + 3) / 4 * 4;
}

// A later header that asks for nothing the 40-byte one does not. For 24 uncompressed bits the
// bitmap handler ignores its colour masks; a colour profile, embedded or linked, is left to
// that handler.
bool laterHeaderIsPlain(const QByteArray& bytes, uint32_t headerSize) {
    if (headerSize != kV4HeaderSize && headerSize != kV5HeaderSize) return false;
    if (bytes.size() < kFileHeaderSize + qint64(headerSize)) return false;
    const uint32_t space = bytefields::le32At(bytes, 70);
    return space == kStandardRgb || space == kWindowsColours || space == kCalibratedRgb;
}

}  // namespace

std::optional<QImage> readPlainBitmap(const QByteArray& bytes) {
    if (bytes.size() < kHeadersSize || !bytes.startsWith("BM")) return std::nullopt;
    const qint64 pixelOffset = bytefields::le32At(bytes, 10);
    const int32_t width = int32_t(bytefields::le32At(bytes, 18));
    const int32_t height = int32_t(bytefields::le32At(bytes, 22));
    const uint32_t headerSize = bytefields::le32At(bytes, 14);
    const bool plain = (headerSize == kInfoHeaderSize || laterHeaderIsPlain(bytes, headerSize)) &&
                       bytefields::le16At(bytes, 26) == 1 &&   // planes
                       bytefields::le16At(bytes, 28) == 24 &&  // bits per pixel
                       bytefields::le32At(bytes, 30) == 0;     // uncompressed
    // The pixel data where the header says, and all of it; a top-down bitmap has a negative
    // height (whose absolute value int32 must hold).
    if (!plain || width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min() ||
        pixelOffset < kFileHeaderSize + qint64(headerSize) || pixelOffset > bytes.size())
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    const qint64 rowBytes = rowBytesOf(width);
    if (rowBytes > (bytes.size() - pixelOffset) / rows) return std::nullopt;

    QImage picture(width, rows, QImage::Format_RGB32);
    if (picture.isNull()) return std::nullopt;
    const auto* row = reinterpret_cast<const uint8_t*>(bytes.constData()) + pixelOffset;
    for (int stored = 0; stored < rows; ++stored, row += rowBytes) {
        // Stored bottom row first unless the bitmap is top-down.
        const int y = height > 0 ? rows - 1 - stored : stored;
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const uint8_t* from = row;
        for (int x = 0; x < width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
    }
    picture.setDotsPerMeterX(int32_t(bytefields::le32At(bytes, 38)));
    picture.setDotsPerMeterY(int32_t(bytefields::le32At(bytes, 42)));
    return picture;
}

QByteArray writePlainBitmap(const QImage& picture, int dotsPerMeter) {
    if (picture.isNull()) return {};
    // A canvas's RGB32 pixels are written as they are; any other picture takes the 24-bit
    // colours Qt's conversion gives it.
    const bool rgb32 = picture.format() == QImage::Format_RGB32;
    const QImage colours = rgb32 ? picture : picture.convertToFormat(QImage::Format_RGB888);
    const int width = colours.width();
    const int height = colours.height();
    const qint64 rowBytes = rowBytesOf(width);
    const qint64 pixelBytes = rowBytes * height;
    if (kHeadersSize + pixelBytes > std::numeric_limits<int32_t>::max()) return {};

    // BITMAPFILEHEADER, then BITMAPINFOHEADER: bottom-up rows, no colour table.
    QByteArray bytes(kHeadersSize + pixelBytes, '\0');
    char* out = bytes.data();
    const auto put16 = [&out](uint32_t value) { out = putLittleEndian(out, value, 2); };
    const auto put32 = [&out](uint32_t value) { out = putLittleEndian(out, value, 4); };
    *out++ = 'B';
    *out++ = 'M';
    put32(uint32_t(kHeadersSize + pixelBytes));
    put32(0);  // reserved
    put32(kHeadersSize);
    put32(kInfoHeaderSize);
    put32(uint32_t(width));
    put32(uint32_t(height));
    put16(1);   // planes
    put16(24);  // bits per pixel
    put32(0);   // uncompressed
    put32(uint32_t(pixelBytes));
    put32(uint32_t(dotsPerMeter));
    put32(uint32_t(dotsPerMeter));
    put32(0);  // colours used
    put32(0);  // colours important

    for (int y = height - 1; y >= 0; --y, out += rowBytes) {
        char* pixel = out;
        if (rgb32) {
            const auto* row = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                *pixel++ = char(qBlue(row[x]));
                *pixel++ = char(qGreen(row[x]));
                *pixel++ = char(qRed(row[x]));
            }
        } else {
            const uchar* row = colours.constScanLine(y);
            for (int x = 0; x < width; ++x, row += 3) {
                *pixel++ = char(row[2]);
                *pixel++ = char(row[1]);
                *pixel++ = char(row[0]);
            }
        }
    }
    return bytes;
}

}  // namespace picturecraft
