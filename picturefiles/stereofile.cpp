#include "picturefiles/stereofile.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <QFile>

namespace picturecraft {

namespace {

// --- Reading numbers ---------------------------------------------------------------------

// Bytes with bounds: every read outside them answers nullopt.
class ByteView {
  public:
    ByteView(const QByteArray& bytes, bool bigEndian = true)
        : data_(reinterpret_cast<const uint8_t*>(bytes.constData())),
          size_(bytes.size()),
          bigEndian_(bigEndian) {}

    qsizetype size() const { return size_; }
    std::optional<uint8_t> byte(qsizetype at) const {
        if (at < 0 || at >= size_) return std::nullopt;
        return data_[at];
    }
    std::optional<uint32_t> u16(qsizetype at) const { return number(at, 2); }
    std::optional<uint32_t> u32(qsizetype at) const { return number(at, 4); }
    bool startsWith(qsizetype at, const char* text, qsizetype length) const {
        return at >= 0 && length <= size_ - at && std::memcmp(data_ + at, text, length) == 0;
    }
    void setBigEndian(bool bigEndian) { bigEndian_ = bigEndian; }

  private:
    std::optional<uint32_t> number(qsizetype at, int width) const {
        if (at < 0 || width > size_ - at) return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            const uint32_t b = data_[at + (bigEndian_ ? i : width - 1 - i)];
            value = (value << 8) | b;
        }
        return value;
    }

    const uint8_t* data_;
    qsizetype size_;
    bool bigEndian_;
};

// --- JPEG structure ----------------------------------------------------------------------

constexpr uint8_t kMarker = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;

bool isStandalone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// A header segment of a JPEG picture: its marker and where its contents lie.
struct Segment {
    uint8_t marker;
    qsizetype contents;  // the byte after the length field
    qsizetype length;    // of the contents
};

// The header segments of the picture starting at `start` (at its SOI), up to its first scan.
std::vector<Segment> headerSegments(const ByteView& bytes, qsizetype start) {
    std::vector<Segment> segments;
    qsizetype at = start + 2;
    while (bytes.byte(at) == kMarker) {
        while (bytes.byte(at + 1) == kMarker) ++at;
        const std::optional<uint8_t> marker = bytes.byte(at + 1);
        const std::optional<uint32_t> length = bytes.u16(at + 2);
        if (!marker || !length || *length < 2 || *marker == kStartOfScan ||
            *marker == kEndOfImage || isStandalone(*marker))
            break;
        segments.push_back({*marker, at + 4, qsizetype(*length) - 2});
        at += 2 + *length;
    }
    return segments;
}

// The end (one past its EOI) of the whole JPEG picture starting at `start`, or nullopt when
// it is cut short or its markers do not follow one another.
std::optional<qsizetype> pictureEnd(const QByteArray& data, qsizetype start) {
    const ByteView bytes(data);
    qsizetype at = start + 2;
    while (at < bytes.size()) {
        if (bytes.byte(at) != kMarker) return std::nullopt;
        while (bytes.byte(at + 1) == kMarker) ++at;
        const std::optional<uint8_t> marker = bytes.byte(at + 1);
        if (!marker) return std::nullopt;
        if (*marker == kEndOfImage) return at + 2;
        if (isStandalone(*marker)) {
            at += 2;
            continue;
        }
        const std::optional<uint32_t> length = bytes.u16(at + 2);
        if (!length || *length < 2) return std::nullopt;
        at += 2 + *length;
        if (*marker != kStartOfScan) continue;
        // Entropy-coded data: runs to the next marker that is neither a stuffed zero nor a
        // restart.
        while (true) {
            const qsizetype next = data.indexOf(char(kMarker), at);
            if (next < 0) return std::nullopt;
            const std::optional<uint8_t> after = bytes.byte(next + 1);
            if (!after) return std::nullopt;
            if (*after == 0x00 || (*after >= 0xD0 && *after <= 0xD7) || *after == kMarker) {
                at = next + (*after == kMarker ? 1 : 2);
                continue;
            }
            at = next;
            break;
        }
    }
    return std::nullopt;
}

bool isPictureStart(const ByteView& bytes, qsizetype at) {
    return bytes.byte(at) == kMarker && bytes.byte(at + 1) == kStartOfImage &&
           bytes.byte(at + 2) == kMarker;
}

// --- Multi-picture files -----------------------------------------------------------------

constexpr uint32_t kTagVersion = 0xB000;
constexpr uint32_t kTagNumberOfImages = 0xB001;
constexpr uint32_t kTagEntries = 0xB002;
constexpr uint32_t kTagIndividualNumber = 0xB101;
constexpr uint32_t kTagBaseViewpoint = 0xB204;
constexpr uint32_t kTagConvergenceAngle = 0xB205;
constexpr uint32_t kTagBaselineLength = 0xB206;
constexpr int kEntrySize = 16;
// A disparity view of a multi-view stereo picture, and the flag of the representative one.
constexpr uint32_t kTypeDisparity = 0x020002;
constexpr uint32_t kRepresentativeFlag = 0x20000000;
// Picture types that are preview copies of another picture, not views.
constexpr uint32_t kTypeLargeThumbnailVga = 0x010001;
constexpr uint32_t kTypeLargeThumbnailFullHd = 0x010002;

// The views the index lists, or nullopt when there is no index or it cannot be trusted.
std::optional<std::vector<QByteArray>> indexedPictures(const QByteArray& data) {
    ByteView bytes(data);
    if (!isPictureStart(bytes, 0)) return std::nullopt;
    for (const Segment& segment : headerSegments(bytes, 0)) {
        if (segment.marker != 0xE2 || !bytes.startsWith(segment.contents, "MPF\0", 4)) continue;
        const qsizetype base = segment.contents + 4;  // offsets count from the byte order
        if (bytes.startsWith(base, "II*\0", 4))
            bytes.setBigEndian(false);
        else if (!bytes.startsWith(base, "MM\0*", 4))
            return std::nullopt;
        const std::optional<uint32_t> directory = bytes.u32(base + 4);
        const std::optional<uint32_t> tags =
            directory ? bytes.u16(base + *directory) : std::nullopt;
        if (!tags) return std::nullopt;
        std::optional<uint32_t> count;
        std::optional<uint32_t> entries;
        for (uint32_t i = 0; i < *tags; ++i) {
            const qsizetype tag = base + *directory + 2 + 12 * qsizetype(i);
            const std::optional<uint32_t> id = bytes.u16(tag);
            if (!id) return std::nullopt;
            if (*id == kTagNumberOfImages) count = bytes.u32(tag + 8);
            if (*id == kTagEntries) entries = bytes.u32(tag + 8);
        }
        if (!count || !entries) return std::nullopt;
        std::vector<QByteArray> pictures;
        for (uint32_t i = 0; i < *count && i < 64; ++i) {
            const qsizetype entry = base + *entries + kEntrySize * qsizetype(i);
            const std::optional<uint32_t> attribute = bytes.u32(entry);
            const std::optional<uint32_t> size = bytes.u32(entry + 4);
            const std::optional<uint32_t> offset = bytes.u32(entry + 8);
            if (!attribute || !size || !offset) return std::nullopt;
            const qsizetype start = *offset == 0 ? 0 : base + *offset;
            if (*size < 4 || qsizetype(*size) > bytes.size() - start ||
                !isPictureStart(bytes, start))
                return std::nullopt;
            const uint32_t type = *attribute & 0xFFFFFF;
            if (type == kTypeLargeThumbnailVga || type == kTypeLargeThumbnailFullHd) continue;
            pictures.push_back(data.mid(start, *size));
        }
        return pictures;
    }
    return std::nullopt;
}

// --- Writing multi-picture files ---------------------------------------------------------

// The index and attributes are written big-endian ("MM"), their offsets counted from the byte
// order mark, as the reader above counts them.
class IndexWriter {
  public:
    enum Type : uint32_t { Long = 4, Rational = 5, Undefined = 7, SignedRational = 10 };

    QByteArray bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }

    void number(uint32_t value, int width) {
        for (int i = width - 1; i >= 0; --i) bytes_.append(char((value >> (8 * i)) & 0xFF));
    }
    // One directory entry: tag, type, count, and the value or its offset.
    void tag(uint32_t id, Type type, uint32_t count, uint32_t value) {
        number(id, 2);
        number(type, 2);
        number(count, 4);
        number(value, 4);
    }
    void version() {
        number(kTagVersion, 2);
        number(Undefined, 2);
        number(4, 4);
        bytes_.append("0100", 4);
    }
    void overwrite(qsizetype at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_[at + i] = char((value >> (8 * (3 - i))) & 0xFF);
    }

  private:
    QByteArray bytes_;
};

constexpr int kIfdEntry = 12;
constexpr qsizetype kOrderMarkSize = 8;  // "MM\0*" and the first directory's offset
// Unknown: the cameras' distance apart.
constexpr uint32_t kUnknownRational = 0xFFFFFFFF;

// The attribute directory of view `number` (1 the leftmost) at the writer's end, its values
// after it, and nothing after them: the views are disparity views of one stereo pair, seen
// from parallel axes, the base viewpoint the leftmost.
void writeAttributes(IndexWriter& out, uint32_t number) {
    constexpr int kTags = 5;
    const uint32_t values = uint32_t(out.size() + 2 + kTags * kIfdEntry + 4);
    out.number(kTags, 2);
    out.version();
    out.tag(kTagIndividualNumber, IndexWriter::Long, 1, number);
    out.tag(kTagBaseViewpoint, IndexWriter::Long, 1, 1);
    out.tag(kTagConvergenceAngle, IndexWriter::SignedRational, 1, values);
    out.tag(kTagBaselineLength, IndexWriter::Rational, 1, values + 8);
    out.number(0, 4);  // no directory follows
    out.number(0, 4);  // convergence 0/1 degrees: parallel
    out.number(1, 4);
    out.number(kUnknownRational, 4);
    out.number(kUnknownRational, 4);
}

// The start of an APP2 "MPF" segment's contents: the name, the byte order mark and the first
// directory right after it.
IndexWriter startMultiPictureSegment() {
    IndexWriter out;
    out.number(0x4D504600, 4);  // "MPF\0"
    out.number(0x4D4D002A, 4);  // "MM\0*"
    out.number(kOrderMarkSize, 4);
    return out;
}

// Where a view's APP2 segment goes: after the picture's leading APP0 and APP1 segments (JFIF,
// Exif), where cameras put it.
qsizetype multiPictureSegmentPlace(const QByteArray& jpeg) {
    qsizetype at = 2;
    for (const Segment& segment : headerSegments(ByteView(jpeg), 0)) {
        if (segment.marker != 0xE0 && segment.marker != 0xE1) break;
        at = segment.contents + segment.length;
    }
    return at;
}

QByteArray withMultiPictureSegment(const QByteArray& jpeg, const QByteArray& contents) {
    const qsizetype at = multiPictureSegmentPlace(jpeg);
    const qsizetype length = contents.size() + 2;
    QByteArray segment;
    segment.append(char(kMarker)).append(char(0xE2));
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    return jpeg.left(at) + segment + contents + jpeg.mid(at);
}

// The first view's segment: the index of every view, then its own attributes. The entries'
// sizes and offsets are filled in once the views' sizes are known.
struct IndexSegment {
    IndexWriter writer;
    qsizetype entries = 0;  // where the entries start in the writer
};

IndexSegment indexSegment(uint32_t views) {
    IndexSegment index{startMultiPictureSegment()};
    IndexWriter& out = index.writer;
    constexpr int kTags = 3;
    const qsizetype directory = out.size();
    const qsizetype entriesAt = directory + 2 + kTags * kIfdEntry + 4;
    const qsizetype base = 4;  // the byte order mark, after "MPF\0"
    out.number(kTags, 2);
    out.version();
    out.tag(kTagNumberOfImages, IndexWriter::Long, 1, views);
    out.tag(kTagEntries, IndexWriter::Undefined, kEntrySize * views, uint32_t(entriesAt - base));
    const qsizetype attributesAt = entriesAt + kEntrySize * views;
    out.number(uint32_t(attributesAt - base), 4);
    index.entries = out.size();
    for (uint32_t i = 0; i < views; ++i) {
        out.number(kTypeDisparity | (i == 0 ? kRepresentativeFlag : 0), 4);
        out.number(0, 4);  // size
        out.number(0, 4);  // offset
        out.number(0, 4);  // no dependent pictures
    }
    writeAttributes(out, 1);
    return index;
}

struct ScannedPictures {
    std::vector<QByteArray> whole;
    bool cutShort = false;  // a picture starts somewhere but never ends
};

// Every whole JPEG picture in the bytes, in file order, each searched from the end of the
// one before.
ScannedPictures scannedPictures(const QByteArray& data) {
    ScannedPictures found;
    qsizetype at = 0;
    while (true) {
        const qsizetype start = data.indexOf("\xFF\xD8\xFF", at);
        if (start < 0) break;
        const std::optional<qsizetype> end = pictureEnd(data, start);
        if (!end) {
            found.cutShort = true;
            at = start + 2;
            continue;
        }
        found.whole.push_back(data.mid(start, *end - start));
        at = *end;
    }
    return found;
}

StereoRead twoViews(const QByteArray& left, const QByteArray& right) {
    StereoRead read;
    PictureRead leftRead = readPictureBytes(left);
    if (!leftRead.ok()) {
        read.problem = leftRead.problem;
        return read;
    }
    PictureRead rightRead = readPictureBytes(right);
    if (!rightRead.ok()) {
        read.problem = rightRead.problem;
        return read;
    }
    read.left = leftRead.picture;
    read.right = rightRead.picture;
    return read;
}

StereoRead splitMultiPicture(const QByteArray& data) {
    const std::optional<std::vector<QByteArray>> indexed = indexedPictures(data);
    if (indexed && indexed->size() >= 2) return twoViews(indexed->at(0), indexed->at(1));
    const ScannedPictures scanned = scannedPictures(data);
    if (scanned.whole.size() >= 2) return twoViews(scanned.whole[0], scanned.whole[1]);
    StereoRead read;
    if (scanned.cutShort && !scanned.whole.empty()) {
        read.problem = PictureProblem::Damaged;
        return read;
    }
    // One picture or none: read what there is, so that a damaged file is called damaged.
    const PictureRead single = readPictureBytes(scanned.whole.empty() ? data : scanned.whole[0]);
    read.problem = single.problem;
    read.singleView = single.ok();
    return read;
}

// --- Side-by-side files ------------------------------------------------------------------

// The stereo descriptor of an APP3 "_JPSJPS_" segment: media type, layout and flags.
struct JpsLayout {
    bool stereo = true;
    bool overUnder = false;  // otherwise side by side
    bool leftFirst = false;  // the left view on the left half (or the upper one)
    bool halfWidth = false;  // each view squeezed to half its width
    bool halfHeight = false;
    bool supported = true;  // interleaved or anaglyph layouts are not two pictures
};

JpsLayout jpsLayout(const QByteArray& data) {
    const ByteView bytes(data);
    JpsLayout layout;
    if (!isPictureStart(bytes, 0)) return layout;
    for (const Segment& segment : headerSegments(bytes, 0)) {
        if (segment.marker != 0xE3 || !bytes.startsWith(segment.contents, "_JPSJPS_", 8)) continue;
        const std::optional<uint32_t> length = bytes.u16(segment.contents + 8);
        const std::optional<uint32_t> descriptor = bytes.u32(segment.contents + 10);
        if (!length || *length < 4 || !descriptor) return layout;
        const uint32_t mediaType = *descriptor & 0xFF;
        const uint32_t arrangement = (*descriptor >> 8) & 0xFF;
        const uint32_t flags = (*descriptor >> 16) & 0xFF;
        layout.stereo = mediaType == 1;
        layout.supported = arrangement == 2 || arrangement == 3;
        layout.overUnder = arrangement == 3;
        layout.halfHeight = flags & 0x01;
        layout.halfWidth = flags & 0x02;
        layout.leftFirst = flags & 0x04;
        return layout;
    }
    return layout;
}

// A view cut out of the whole picture, stretched back where the file squeezed it.
QImage viewOf(const QImage& whole, const QRect& part, const JpsLayout& layout) {
    QImage view = whole.copy(part);
    const int width = layout.halfWidth ? 2 * view.width() : view.width();
    const int height = layout.halfHeight ? 2 * view.height() : view.height();
    if (width == view.width() && height == view.height()) return view;
    return view.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

StereoRead splitSideBySide(const QByteArray& data) {
    StereoRead read;
    const PictureRead whole = readPictureBytes(data);
    if (!whole.ok()) {
        read.problem = whole.problem;
        return read;
    }
    const JpsLayout layout = jpsLayout(data);
    const QImage& picture = whole.picture;
    const int halfWidth = picture.width() / 2;
    const int halfHeight = picture.height() / 2;
    if (!layout.stereo || !layout.supported || (layout.overUnder ? halfHeight : halfWidth) < 1) {
        read.singleView = true;
        return read;
    }
    const QRect first = layout.overUnder ? QRect(0, 0, picture.width(), halfHeight)
                                         : QRect(0, 0, halfWidth, picture.height());
    const QRect second = layout.overUnder
                             ? QRect(0, picture.height() - halfHeight, picture.width(), halfHeight)
                             : QRect(picture.width() - halfWidth, 0, halfWidth, picture.height());
    read.left = viewOf(picture, layout.leftFirst ? first : second, layout);
    read.right = viewOf(picture, layout.leftFirst ? second : first, layout);
    return read;
}

}  // namespace

StereoKind stereoKindOfName(const QString& name) {
    if (name.endsWith(QStringLiteral(".mpo"), Qt::CaseInsensitive)) return StereoKind::MultiPicture;
    if (name.endsWith(QStringLiteral(".jps"), Qt::CaseInsensitive)) return StereoKind::SideBySide;
    return StereoKind::None;
}

StereoRead splitStereoBytes(const QByteArray& bytes, StereoKind kind) {
    switch (kind) {
        case StereoKind::MultiPicture:
            return splitMultiPicture(bytes);
        case StereoKind::SideBySide:
            return splitSideBySide(bytes);
        case StereoKind::None:
            break;
    }
    StereoRead read;
    read.problem = readPictureBytes(bytes).problem;
    read.singleView = read.problem == PictureProblem::None;
    return read;
}

QByteArray multiPictureBytes(const QList<QByteArray>& jpegViews) {
    const auto views = uint32_t(jpegViews.size());
    if (views < 2) return {};
    for (const QByteArray& view : jpegViews)
        if (!isPictureStart(ByteView(view), 0)) return {};
    IndexSegment index = indexSegment(views);
    QList<QByteArray> pictures;
    for (uint32_t i = 1; i < views; ++i) {
        IndexWriter attributes = startMultiPictureSegment();
        writeAttributes(attributes, i + 1);
        pictures << withMultiPictureSegment(jpegViews[i], attributes.bytes());
    }
    // The first picture's size does not depend on the numbers filled in. Offsets count from
    // its byte order mark: after the APP2 marker, the length and "MPF\0".
    const qsizetype firstSize = jpegViews[0].size() + 4 + index.writer.size();
    const qsizetype base = multiPictureSegmentPlace(jpegViews[0]) + 8;
    qsizetype start = firstSize;
    for (uint32_t i = 0; i < views; ++i) {
        const qsizetype entry = index.entries + kEntrySize * qsizetype(i);
        const qsizetype size = i == 0 ? firstSize : pictures[i - 1].size();
        index.writer.overwrite(entry + 4, uint32_t(size));
        index.writer.overwrite(entry + 8, i == 0 ? 0 : uint32_t(start - base));
        if (i > 0) start += size;
    }
    QByteArray file = withMultiPictureSegment(jpegViews[0], index.writer.bytes());
    for (const QByteArray& picture : pictures) file += picture;
    return file;
}

StereoRead readStereoFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        StereoRead read;
        read.problem = PictureProblem::CannotOpen;
        return read;
    }
    return splitStereoBytes(file.readAll(), stereoKindOfName(path));
}

}  // namespace picturecraft
