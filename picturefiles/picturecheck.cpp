#include "picturefiles/picturecheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "picturefiles/bytefields.h"

namespace picturecraft {

namespace {

using namespace bytefields;

// --- Bitmaps ---------------------------------------------------------------------------------

constexpr qint64 kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the oldest header: 16-bit width and height
enum BitmapCompression : uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6
};

// Walks run-length data from `at`: true when it reaches the end-of-bitmap code, or has ended
// every row, before the file ends.
bool runLengthDataIsComplete(const QByteArray& bytes, qint64 at, qint64 rows, bool fourBit) {
    qint64 row = 0;
    while (row < rows) {
        if (at + 2 > bytes.size()) return false;
        const uint32_t count = u8At(bytes, at);
        const uint32_t code = u8At(bytes, at + 1);
        at += 2;
        if (count > 0) continue;  // a run: one colour repeated
        if (code == 0) {
            ++row;  // end of line
        } else if (code == 1) {
            return true;  // end of bitmap
        } else if (code == 2) {
            if (at + 2 > bytes.size()) return false;
            row += u8At(bytes, at + 1);  // a jump right and down
            at += 2;
        } else {
            const qint64 dataBytes = fourBit ? (code + 1) / 2 : code;
            at += dataBytes + (dataBytes & 1);  // absolute pixels, padded to a word
            if (at > bytes.size()) return false;
        }
    }
    return true;
}

}  // namespace

bool bitmapIsComplete(const QByteArray& bytes) {
    if (bytes.size() < kFileHeaderSize + 4 || !bytes.startsWith("BM")) return false;
    const qint64 pixelOffset = le32At(bytes, 10);
    const uint32_t headerSize = le32At(bytes, kFileHeaderSize);
    if (headerSize < kCoreHeaderSize || kFileHeaderSize + headerSize > bytes.size()) return false;
    if (pixelOffset >= bytes.size()) return false;

    const bool core = headerSize == kCoreHeaderSize;
    // Both branches are qint64: a conditional of unsigned and signed 32 bits would make a
    // top-down bitmap's negative height a height of four billion rows.
    const qint64 width = core ? qint64(le16At(bytes, 18)) : qint64(int32_t(le32At(bytes, 18)));
    const qint64 height = core ? qint64(le16At(bytes, 20)) : qint64(int32_t(le32At(bytes, 22)));
    const qint64 bitsPerPixel = le16At(bytes, core ? 24 : 28);
    const uint32_t compression = core ? kRgb : le32At(bytes, 30);
    const qint64 rows = std::abs(height);
    if (width <= 0 || rows == 0 || bitsPerPixel == 0) return false;

    switch (compression) {
        case kRgb:
        case kBitFields:
        case kAlphaBitFields: {
            // Every row is padded to 4 bytes, and the decoder reads whole padded rows.
            // Rows times row bytes can pass 64 bits; compared by division it cannot.
            const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
            return rowBytes <= (bytes.size() - pixelOffset) / rows;
        }
        case kRle8:
        case kRle4:
            return runLengthDataIsComplete(bytes, pixelOffset, rows, compression == kRle4);
        default:
            return true;  // a compression the decoder refuses by itself
    }
}

// --- GIF -------------------------------------------------------------------------------------

namespace {

// Counts the pixels an LZW code stream yields, up to `wanted`. Only string lengths are kept:
// the count needs no colours.
class LzwPixelCounter {
  public:
    explicit LzwPixelCounter(int minimumCodeSize)
        : clear_(1 << minimumCodeSize), minimumCodeSize_(minimumCodeSize) {
        reset();
    }

    // Feeds one byte of code stream; false once the stream has ended or is malformed.
    bool feed(uint8_t byte) {
        bits_ |= static_cast<uint32_t>(byte) << bitCount_;
        bitCount_ += 8;
        while (bitCount_ >= codeSize_) {
            const int code = static_cast<int>(bits_ & ((1u << codeSize_) - 1));
            bits_ >>= codeSize_;
            bitCount_ -= codeSize_;
            if (!take(code)) return false;
        }
        return true;
    }

    qint64 pixels() const { return pixels_; }

  private:
    static constexpr int kMaxCodes = 4096;

    void reset() {
        codeSize_ = minimumCodeSize_ + 1;
        next_ = clear_ + 2;
        previous_ = -1;
    }

    int lengthOf(int code) const { return code < clear_ ? 1 : lengths_[code]; }

    bool take(int code) {
        if (code == clear_) {
            reset();
            return true;
        }
        if (code == clear_ + 1) return false;  // end of information
        int length = 0;
        if (code < clear_ || (code > clear_ + 1 && code < next_)) {
            length = lengthOf(code);
        } else if (code == next_ && previous_ >= 0) {
            length = lengthOf(previous_) + 1;
        } else {
            return false;  // a code the table does not hold yet
        }
        pixels_ += length;
        if (previous_ >= 0 && next_ < kMaxCodes) {
            lengths_[next_] = lengthOf(previous_) + 1;
            ++next_;
            if (next_ == (1 << codeSize_) && codeSize_ < 12) ++codeSize_;
        }
        previous_ = code;
        return true;
    }

    const int clear_;
    const int minimumCodeSize_;
    int codeSize_ = 0;
    int next_ = 0;
    int previous_ = -1;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
    qint64 pixels_ = 0;
    std::array<int, kMaxCodes> lengths_{};
};

constexpr uint8_t kGifExtension = 0x21;
constexpr uint8_t kGifImage = 0x2C;

// The size of a colour table announced by a packed field, in bytes.
qint64 colourTableBytes(uint32_t packed) {
    return (packed & 0x80) ? 3 * (qint64(2) << (packed & 0x07)) : 0;
}

// Skips data sub-blocks from `at` to just past their terminator; -1 when the file ends first.
qint64 skipSubBlocks(const QByteArray& bytes, qint64 at) {
    while (at < bytes.size()) {
        const uint32_t length = u8At(bytes, at);
        at += 1 + length;
        if (length == 0) return at;
    }
    return -1;
}

}  // namespace

bool gifIsComplete(const QByteArray& bytes) {
    if (bytes.size() < 13 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        return false;
    qint64 at = 13 + colourTableBytes(u8At(bytes, 10));
    while (at < bytes.size()) {
        const uint8_t block = u8At(bytes, at);
        if (block == kGifExtension) {
            at = skipSubBlocks(bytes, at + 2);
            if (at < 0) return false;
            continue;
        }
        if (block != kGifImage) return false;  // the trailer, or junk, before any image
        const qint64 width = le16At(bytes, at + 5);
        const qint64 height = le16At(bytes, at + 7);
        at += 10 + colourTableBytes(u8At(bytes, at + 9));
        const int minimumCodeSize = static_cast<int>(u8At(bytes, at));
        if (at >= bytes.size() || minimumCodeSize < 1 || minimumCodeSize > 11) return false;
        LzwPixelCounter counter(minimumCodeSize);
        const qint64 wanted = width * height;
        for (at += 1;;) {
            if (at >= bytes.size()) return false;
            const uint32_t length = u8At(bytes, at);
            if (length == 0) return counter.pixels() >= wanted;
            if (at + 1 + length > bytes.size()) return false;
            for (uint32_t i = 0; i < length; ++i)
                if (!counter.feed(static_cast<uint8_t>(bytes[at + 1 + i])))
                    return counter.pixels() >= wanted;
            at += 1 + length;
        }
    }
    return false;
}

// --- JPEG ------------------------------------------------------------------------------------

namespace {

constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;

bool isStandaloneMarker(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);  // TEM, RST0..RST7
}

// From inside a scan's compressed data, the position of the next marker's 0xFF; -1 when the
// file ends first. Stuffed bytes (FF 00) and restart markers belong to the data.
qint64 endOfScanData(const QByteArray& bytes, qint64 at) {
    for (; at + 1 < bytes.size(); ++at) {
        if (u8At(bytes, at) != 0xFF) continue;
        const uint8_t next = static_cast<uint8_t>(u8At(bytes, at + 1));
        if (next == 0x00 || next == 0xFF || (next >= 0xD0 && next <= 0xD7)) continue;
        return at;
    }
    return -1;
}

}  // namespace

bool jpegIsComplete(const QByteArray& bytes) {
    if (u8At(bytes, 0) != 0xFF || u8At(bytes, 1) != kStartOfImage) return false;
    bool sawScan = false;
    qint64 at = 2;
    while (at < bytes.size()) {
        if (u8At(bytes, at) != 0xFF) return false;
        while (u8At(bytes, at) == 0xFF && at < bytes.size()) ++at;  // fill bytes
        if (at >= bytes.size()) return false;
        const uint8_t marker = static_cast<uint8_t>(u8At(bytes, at));
        ++at;
        if (marker == kEndOfImage) return sawScan;
        if (isStandaloneMarker(marker)) continue;
        const qint64 length = be16At(bytes, at);
        if (length < 2 || at + length > bytes.size()) return false;
        at += length;
        if (marker == kStartOfScan) {
            sawScan = true;
            at = endOfScanData(bytes, at);
            if (at < 0) return false;
        }
    }
    return false;
}

// --- TIFF ------------------------------------------------------------------------------------

namespace {

// A position or count no file reaches: larger 64-bit fields read as this, so that sums of two
// of them cannot overflow.
constexpr qint64 kBeyondAnyFile = qint64(1) << 60;

// A TIFF structure inside `bytes` from `start`: 0 for a TIFF file, further on for the one inside
// an EXIF block. Its offsets count from `start`. A classic TIFF has 32-bit offsets, 16-bit entry
// counts and 12-byte entries; a BigTIFF (the variant for files past 4 GB, which scanners and
// photo editors also write for small ones) has 64-bit offsets and counts and 20-byte entries.
struct TiffStructure {
    const QByteArray& bytes;
    qint64 start;
    bool bigEndian;
    bool big;

    qint64 size() const { return bytes.size() - start; }
    uint32_t u16(qint64 offset) const {
        return bigEndian ? be16At(bytes, start + offset) : le16At(bytes, start + offset);
    }
    uint32_t u32(qint64 offset) const {
        return bigEndian ? be32At(bytes, start + offset) : le32At(bytes, start + offset);
    }
    qint64 u64(qint64 offset) const {
        const uint64_t value =
            bigEndian ? be64At(bytes, start + offset) : le64At(bytes, start + offset);
        return value < uint64_t(kBeyondAnyFile) ? qint64(value) : kBeyondAnyFile;
    }
    // An offset: where the first directory lies, or a directory's values.
    qint64 offsetAt(qint64 offset) const { return big ? u64(offset) : u32(offset); }
    qint64 headerSize() const { return big ? 16 : 8; }
    qint64 entryCountSize() const { return big ? 8 : 2; }
    qint64 entrySize() const { return big ? 20 : 12; }
    qint64 inlineValueSize() const { return big ? 8 : 4; }
};

enum TiffType : uint32_t { kTiffShort = 3, kTiffLong = 4, kTiffLong8 = 16 };
enum TiffTag : uint32_t {
    kImageWidth = 256,
    kImageLength = 257,
    kStripOffsets = 273,
    kOrientation = 274,
    kStripByteCounts = 279,
    kTileOffsets = 324,
    kTileByteCounts = 325,
};

// One directory entry: its value type, its count and where its values lie (inside the entry
// when they fit in its value field). A count of 0 stands for an entry the directory lacks.
struct TiffEntry {
    uint32_t type = 0;
    qint64 count = 0;
    qint64 values = -1;
};

// A TIFF header at `start` (byte order, 42; or byte order, 43, offsets of 8 bytes and 0 for a
// BigTIFF); nullopt for anything else.
std::optional<TiffStructure> tiffAt(const QByteArray& bytes, qint64 start) {
    const QByteArray header = bytes.mid(start, 4);
    if (header == QByteArray("II*\0", 4)) return TiffStructure{bytes, start, false, false};
    if (header == QByteArray("MM\0*", 4)) return TiffStructure{bytes, start, true, false};
    const bool littleBig = header == QByteArray("II+\0", 4);
    if (!littleBig && header != QByteArray("MM\0+", 4)) return std::nullopt;
    const TiffStructure big{bytes, start, !littleBig, true};
    if (big.u16(4) == 8 && big.u16(6) == 0) return big;
    return std::nullopt;
}

qint64 entryCount(const TiffStructure& tiff, qint64 directory) {
    return tiff.big ? tiff.u64(directory) : tiff.u16(directory);
}

// Where the first directory lies; -1 when it, its entries or the offset of the next directory
// (which closes it) lie past the end.
qint64 firstDirectory(const TiffStructure& tiff) {
    const qint64 at = tiff.offsetAt(tiff.big ? 8 : 4);
    if (at < tiff.headerSize() || at + tiff.entryCountSize() > tiff.size()) return -1;
    const qint64 entries = entryCount(tiff, at);
    if (entries > tiff.size() / tiff.entrySize()) return -1;
    const qint64 end =
        at + tiff.entryCountSize() + entries * tiff.entrySize() + tiff.inlineValueSize();
    return end <= tiff.size() ? at : -1;
}

int valueWidth(uint32_t type) {
    return type == kTiffShort ? 2 : type == kTiffLong8 ? 8 : 4;
}

TiffEntry findEntry(const TiffStructure& tiff, qint64 directory, uint32_t tag) {
    const qint64 entries = entryCount(tiff, directory);
    for (qint64 i = 0; i < entries; ++i) {
        const qint64 entry = directory + tiff.entryCountSize() + i * tiff.entrySize();
        if (tiff.u16(entry) != tag) continue;
        const uint32_t type = tiff.u16(entry + 2);
        const qint64 count = tiff.big ? tiff.u64(entry + 4) : qint64(tiff.u32(entry + 4));
        const qint64 field = entry + (tiff.big ? 12 : 8);
        const bool inside = count <= tiff.inlineValueSize() / valueWidth(type);
        return {type, count, inside ? field : tiff.offsetAt(field)};
    }
    return {};
}

// Whether the entry holds SHORT, LONG or LONG8 values, all of them inside the file.
bool valuesInside(const TiffStructure& tiff, const TiffEntry& entry) {
    if (entry.type != kTiffShort && entry.type != kTiffLong && entry.type != kTiffLong8)
        return false;
    const int width = valueWidth(entry.type);
    return entry.count > 0 && entry.values >= 0 && entry.count <= tiff.size() / width &&
           entry.values + entry.count * width <= tiff.size();
}

// Value `i` of a SHORT, LONG or LONG8 entry whose values lie inside the file.
qint64 entryValue(const TiffStructure& tiff, const TiffEntry& entry, qint64 i) {
    const qint64 at = entry.values + i * valueWidth(entry.type);
    if (entry.type == kTiffShort) return tiff.u16(at);
    return entry.type == kTiffLong8 ? tiff.u64(at) : qint64(tiff.u32(at));
}

// The first value of the first directory's entry `tag`; nullopt when the entry is missing.
std::optional<qint64> firstValueOf(const QByteArray& bytes, qint64 start, uint32_t tag) {
    const auto tiff = tiffAt(bytes, start);
    if (!tiff) return std::nullopt;
    const qint64 directory = firstDirectory(*tiff);
    if (directory < 0) return std::nullopt;
    const TiffEntry entry = findEntry(*tiff, directory, tag);
    if (!valuesInside(*tiff, entry)) return std::nullopt;
    return entryValue(*tiff, entry, 0);
}

QSize tiffSize(const QByteArray& bytes) {
    const auto width = firstValueOf(bytes, 0, kImageWidth);
    const auto height = firstValueOf(bytes, 0, kImageLength);
    if (!width || !height) return QSize();
    return QSize(int(std::min<qint64>(*width, std::numeric_limits<int>::max())),
                 int(std::min<qint64>(*height, std::numeric_limits<int>::max())));
}

}  // namespace

bool isTiffFile(const QByteArray& bytes) {
    return tiffAt(bytes, 0).has_value();
}

bool tiffIsComplete(const QByteArray& bytes) {
    const auto tiff = tiffAt(bytes, 0);
    if (!tiff) return false;
    const qint64 directory = firstDirectory(*tiff);
    if (directory < 0) return false;
    TiffEntry offsets = findEntry(*tiff, directory, kStripOffsets);
    TiffEntry counts = findEntry(*tiff, directory, kStripByteCounts);
    if (offsets.count == 0) {  // a tiled picture
        offsets = findEntry(*tiff, directory, kTileOffsets);
        counts = findEntry(*tiff, directory, kTileByteCounts);
    }
    // Without the byte counts the decoder guesses them, and reads past the end of a file cut
    // short; such a file breaks the format's rules anyway.
    if (!valuesInside(*tiff, offsets) || !valuesInside(*tiff, counts) ||
        counts.count != offsets.count)
        return false;
    for (qint64 i = 0; i < offsets.count; ++i)
        if (entryValue(*tiff, offsets, i) + entryValue(*tiff, counts, i) > tiff->size())
            return false;
    return true;
}

// --- WebP ------------------------------------------------------------------------------------

namespace {

constexpr qint64 kRiffHeaderSize = 12;  // "RIFF", the size of what follows, "WEBP"
constexpr qint64 kChunkHeaderSize = 8;  // the chunk's name, the size of its data

bool isWebp(const QByteArray& bytes) {
    return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

// Where the RIFF header says the file ends.
qint64 riffEnd(const QByteArray& bytes) {
    return 8 + qint64(le32At(bytes, 4));
}

// Calls visit(name, dataStart, dataSize) for each chunk, in file order, up to the RIFF end or
// the file's end, whichever comes first. False when a chunk's data runs past that end.
template <typename Visit>
bool forEachWebpChunk(const QByteArray& bytes, Visit visit) {
    const qint64 end = std::min<qint64>(riffEnd(bytes), bytes.size());
    qint64 at = kRiffHeaderSize;
    while (at + kChunkHeaderSize <= end) {
        const qint64 dataSize = le32At(bytes, at + 4);
        const qint64 data = at + kChunkHeaderSize;
        if (data + dataSize > end) return false;
        visit(bytes.mid(at, 4), data, dataSize);
        at = data + dataSize + (dataSize & 1);  // padded to an even size
    }
    return true;
}

// The size a VP8 or VP8L chunk at `chunk` announces, or a VP8X chunk's canvas size; an ALPH
// chunk (an extended picture's alpha, before its VP8 chunk) is stepped over. Invalid for any
// other chunk or a header cut short.
QSize webpChunkSize(const QByteArray& bytes, qint64 chunk) {
    if (bytes.mid(chunk, 4) == "ALPH") {
        const qint64 alphaSize = le32At(bytes, chunk + 4);
        chunk += kChunkHeaderSize + alphaSize + (alphaSize & 1);
    }
    const QByteArray name = bytes.mid(chunk, 4);
    const qint64 data = chunk + kChunkHeaderSize;
    if (name == "VP8 " && bytes.size() >= data + 10)  // frame tag, start code, 14-bit sizes
        return QSize(int(le16At(bytes, data + 6) & 0x3FFF), int(le16At(bytes, data + 8) & 0x3FFF));
    if (name == "VP8L" && bytes.size() >= data + 5) {  // signature, 14-bit sizes less one
        const uint32_t bits = le32At(bytes, data + 1);
        return QSize(int(bits & 0x3FFF) + 1, int((bits >> 14) & 0x3FFF) + 1);
    }
    if (name == "VP8X" && bytes.size() >= data + 10)  // flags, 24-bit canvas sizes less one
        return QSize(int(le24At(bytes, data + 4)) + 1, int(le24At(bytes, data + 7)) + 1);
    return QSize();
}

QSize webpCanvasSize(const QByteArray& bytes) {
    return webpChunkSize(bytes, kRiffHeaderSize);
}

// An animation's first frame: its place on the canvas (offsets stored halved, sizes less one,
// all 24-bit) and where its image's chunks start; image -1 for a still picture.
struct AnimationFrame {
    QRect place;
    qint64 image = -1;
};

AnimationFrame firstAnimationFrame(const QByteArray& bytes) {
    AnimationFrame frame;
    forEachWebpChunk(bytes, [&bytes, &frame](const QByteArray& name, qint64 data, qint64 size) {
        constexpr qint64 kFrameHeaderSize = 16;
        if (name != "ANMF" || frame.image >= 0 || size < kFrameHeaderSize) return;
        frame.place = QRect(2 * int(le24At(bytes, data)), 2 * int(le24At(bytes, data + 3)),
                            int(le24At(bytes, data + 6)) + 1, int(le24At(bytes, data + 9)) + 1);
        frame.image = data + kFrameHeaderSize;
    });
    return frame;
}

}  // namespace

bool webpIsComplete(const QByteArray& bytes) {
    if (!isWebp(bytes) || riffEnd(bytes) > bytes.size()) return false;
    bool sawPicture = false;
    const bool whole =
        forEachWebpChunk(bytes, [&sawPicture](const QByteArray& name, qint64, qint64) {
            if (name == "VP8 " || name == "VP8L" || name == "ANMF") sawPicture = true;
        });
    if (!whole || !sawPicture) return false;
    // The platform's reader decodes the first frame into a picture of the frame's stated size
    // and draws that on the canvas: an image of another size, or a frame reaching beyond the
    // canvas, would leave part of it unset.
    const AnimationFrame frame = firstAnimationFrame(bytes);
    return frame.image < 0 || (QRect(QPoint(0, 0), webpCanvasSize(bytes)).contains(frame.place) &&
                               webpChunkSize(bytes, frame.image) == frame.place.size());
}

int webpOrientation(const QByteArray& bytes) {
    if (!isWebp(bytes)) return 1;
    qint64 exif = -1;
    forEachWebpChunk(bytes, [&exif](const QByteArray& name, qint64 data, qint64) {
        if (name == "EXIF" && exif < 0) exif = data;
    });
    if (exif < 0) return 1;
    if (bytes.mid(exif, 6) == QByteArray("Exif\0\0", 6)) exif += 6;  // as some writers put it
    const qint64 orientation = firstValueOf(bytes, exif, kOrientation).value_or(1);
    return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
}

QRect webpFirstFrame(const QByteArray& bytes) {
    return isWebp(bytes) ? firstAnimationFrame(bytes).place : QRect();
}

// --- Announced sizes -------------------------------------------------------------------------

namespace {

bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

QSize jpegFrameSize(const QByteArray& bytes) {
    qint64 at = 2;
    while (at + 4 <= bytes.size() && u8At(bytes, at) == 0xFF) {
        const uint8_t marker = static_cast<uint8_t>(u8At(bytes, at + 1));
        if (marker == 0xFF) {
            ++at;  // a fill byte
            continue;
        }
        if (isStartOfFrame(marker) && at + 9 <= bytes.size())
            return QSize(int(be16At(bytes, at + 7)), int(be16At(bytes, at + 5)));
        if (isStandaloneMarker(marker)) {
            at += 2;
            continue;
        }
        at += 2 + be16At(bytes, at + 2);
    }
    return QSize();
}

// A bitmap's signed width or height as a size: a negative height only says the rows are stored
// top row first; -2^31, whose magnitude no int holds, counts as the largest int (too large).
int bitmapExtent(uint32_t stored) {
    const qint64 extent = std::abs(qint64(int32_t(stored)));
    return int(std::min<qint64>(extent, std::numeric_limits<int>::max()));
}

}  // namespace

QSize bitmapAnnouncedSize(const QByteArray& bytes) {
    if (!bytes.startsWith("BM") || bytes.size() < 26) return QSize();
    if (le32At(bytes, kFileHeaderSize) == kCoreHeaderSize)
        return QSize(int(le16At(bytes, 18)), int(le16At(bytes, 20)));
    return QSize(bitmapExtent(le32At(bytes, 18)), bitmapExtent(le32At(bytes, 22)));
}

QSize gifAnnouncedSize(const QByteArray& bytes) {
    if (!bytes.startsWith("GIF8") || bytes.size() < 10) return QSize();
    return QSize(int(le16At(bytes, 6)), int(le16At(bytes, 8)));
}

QSize pngAnnouncedSize(const QByteArray& bytes) {
    if (!bytes.startsWith("\x89PNG") || bytes.size() < 24) return QSize();
    return QSize(int(be32At(bytes, 16) & 0x7FFFFFFF), int(be32At(bytes, 20) & 0x7FFFFFFF));
}

QSize jpegAnnouncedSize(const QByteArray& bytes) {
    if (u8At(bytes, 0) != 0xFF || u8At(bytes, 1) != kStartOfImage) return QSize();
    return jpegFrameSize(bytes);
}

QSize webpAnnouncedSize(const QByteArray& bytes) {
    return isWebp(bytes) ? webpCanvasSize(bytes) : QSize();
}

QSize tiffAnnouncedSize(const QByteArray& bytes) {
    return tiffAt(bytes, 0) ? tiffSize(bytes) : QSize();
}

}  // namespace picturecraft
