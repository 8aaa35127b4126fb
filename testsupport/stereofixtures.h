#pragma once

// Stereo-camera files made in code from ordinary JPEG pictures, for the tests of the splitter
// and of everything that opens one: a multi-picture file with its index, and a side-by-side
// file with or without its stereo descriptor.

#include <cstdint>
#include <optional>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainter>

namespace picturecraft::testing {

// The picture as JPEG bytes (high quality, so that a view's colours stay near their source).
inline QByteArray jpegBytes(const QImage& picture, int quality = 95) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return bytes;
}

inline void appendNumber(QByteArray& out, std::uint32_t value, int width, bool bigEndian) {
    for (int i = 0; i < width; ++i) {
        const int shift = 8 * (bigEndian ? width - 1 - i : i);
        out.append(char((value >> shift) & 0xFF));
    }
}

// A segment (marker, length, contents) put straight after the picture's SOI.
inline QByteArray withSegment(const QByteArray& jpeg, std::uint8_t marker,
                              const QByteArray& contents) {
    QByteArray segment;
    segment.append(char(0xFF)).append(char(marker));
    appendNumber(segment, std::uint32_t(contents.size() + 2), 2, true);
    segment.append(contents);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A multi-picture file: the JPEGs one after another, the first carrying an "MPF" index that
// lists every one as a disparity view, in the given byte order.
inline QByteArray multiPictureFile(const QList<QByteArray>& jpegs, bool bigEndian = true) {
    const auto n = std::uint32_t(jpegs.size());
    constexpr std::uint32_t kDirectory = 8;
    constexpr std::uint32_t kEntries = kDirectory + 2 + 3 * 12 + 4;
    QByteArray index("MPF", 4);
    index.append(bigEndian ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4));
    appendNumber(index, kDirectory, 4, bigEndian);
    appendNumber(index, 3, 2, bigEndian);
    const struct {
        std::uint32_t tag, type, count, value;
    } tags[] = {{0xB000, 7, 4, 0}, {0xB001, 4, 1, n}, {0xB002, 7, 16 * n, kEntries}};
    for (const auto& tag : tags) {
        appendNumber(index, tag.tag, 2, bigEndian);
        appendNumber(index, tag.type, 2, bigEndian);
        appendNumber(index, tag.count, 4, bigEndian);
        if (tag.tag == 0xB000)
            index.append("0100", 4);
        else
            appendNumber(index, tag.value, 4, bigEndian);
    }
    appendNumber(index, 0, 4, bigEndian);
    // The segment's size is known before its entries are written: 16 bytes each.
    const qsizetype firstSize = jpegs.value(0).size() + 4 + index.size() + 16 * n;
    constexpr qsizetype kBase = 2 + 4 + 4;  // SOI, marker and length, "MPF\0"
    qsizetype start = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const qsizetype size = i == 0 ? firstSize : jpegs[i].size();
        appendNumber(index, 0x020002 | (i == 0 ? 0x20000000u : 0u), 4, bigEndian);
        appendNumber(index, std::uint32_t(size), 4, bigEndian);
        appendNumber(index, i == 0 ? 0 : std::uint32_t(start - kBase), 4, bigEndian);
        appendNumber(index, 0, 4, bigEndian);
        start += size;
    }
    QByteArray file = withSegment(jpegs.value(0), 0xE2, index);
    for (std::uint32_t i = 1; i < n; ++i) file += jpegs[i];
    return file;
}

// Two views side by side in one JPEG: `onLeft` on the left half, `onRight` on the right
// (both of one size). With a descriptor, an APP3 "_JPSJPS_" segment carries it.
inline QByteArray sideBySideFile(const QImage& onLeft, const QImage& onRight,
                                 std::optional<std::uint32_t> descriptor = std::nullopt) {
    QImage whole(onLeft.width() * 2, onLeft.height(), QImage::Format_RGB32);
    QPainter painter(&whole);
    painter.drawImage(0, 0, onLeft);
    painter.drawImage(onLeft.width(), 0, onRight);
    painter.end();
    const QByteArray jpeg = jpegBytes(whole);
    if (!descriptor) return jpeg;
    QByteArray contents("_JPSJPS_");
    appendNumber(contents, 4, 2, true);
    appendNumber(contents, *descriptor, 4, true);
    return withSegment(jpeg, 0xE3, contents);
}

// Descriptors of a side-by-side file: stereoscopic, side by side, the right view first or the
// left view first.
inline constexpr std::uint32_t kJpsCrossEyed = 0x00000201;
inline constexpr std::uint32_t kJpsLeftFirst = 0x00040201;

}  // namespace picturecraft::testing
