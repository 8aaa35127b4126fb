#include "picturefiles/tiffpicture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QtEndian>

#include <tiffio.h>

#include "moduleload/runtimelibrary.h"
#include "picturefiles/picturefile.h"

namespace picturecraft {

namespace {

// libtiff, opened when the first TIFF file comes (Qt's plugin loads the same library for it
// anyway); the functions keep libtiff's own types.
#define PICTURECRAFT_LIBTIFF_FUNCTIONS(X) \
    X(TIFFSetErrorHandler)                \
    X(TIFFSetWarningHandler)              \
    X(TIFFClientOpen)                     \
    X(TIFFClose)                          \
    X(TIFFGetField)                       \
    X(TIFFGetFieldDefaulted)              \
    X(TIFFIsCODECConfigured)              \
    X(TIFFRGBAImageOK)                    \
    X(TIFFReadRGBAImageOriented)

struct Libtiff {
#define PICTURECRAFT_LIBTIFF_MEMBER(name) PICTURECRAFT_FUNCTION_MEMBER(, name)
    PICTURECRAFT_LIBTIFF_FUNCTIONS(PICTURECRAFT_LIBTIFF_MEMBER)
#undef PICTURECRAFT_LIBTIFF_MEMBER
};

// Opened once per process and kept until it ends; nullptr when the system has no libtiff (then
// the plugin, which needs it too, reads no TIFF either).
const Libtiff* libtiff() {
    static const std::optional<Libtiff> loaded = []() -> std::optional<Libtiff> {
        const RuntimeLibrary library = RuntimeLibrary::system(QStringLiteral("tiff"), 6);
        Libtiff functions;
#define PICTURECRAFT_LIBTIFF_LOOKUP(name) PICTURECRAFT_FUNCTION_LOOKUP(library, functions, , name)
        PICTURECRAFT_LIBTIFF_FUNCTIONS(PICTURECRAFT_LIBTIFF_LOOKUP)
#undef PICTURECRAFT_LIBTIFF_LOOKUP
        // Every problem reaches the user as the reader's own message.
        functions.TIFFSetErrorHandler(nullptr);
        functions.TIFFSetWarningHandler(nullptr);
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}

// The file's bytes as the stream libtiff reads; it never writes.
struct MemoryStream {
    const QByteArray& bytes;
    toff_t position = 0;
};

tmsize_t readStream(thandle_t handle, void* buffer, tmsize_t size) {
    auto* stream = static_cast<MemoryStream*>(handle);
    const toff_t available = toff_t(stream->bytes.size()) -
                             std::min<toff_t>(stream->position, toff_t(stream->bytes.size()));
    const tmsize_t count =
        tmsize_t(std::min<toff_t>(available, toff_t(std::max<tmsize_t>(size, 0))));
    if (count > 0) std::memcpy(buffer, stream->bytes.constData() + stream->position, size_t(count));
    stream->position += toff_t(count);
    return count;
}

tmsize_t writeStream(thandle_t, void*, tmsize_t) {
    return -1;
}

toff_t seekStream(thandle_t handle, toff_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(handle);
    const toff_t base = whence == SEEK_CUR   ? stream->position
                        : whence == SEEK_END ? toff_t(stream->bytes.size())
                                             : 0;
    if (offset > toff_t(INT64_MAX) - base) return toff_t(-1);
    stream->position = base + offset;
    return stream->position;
}

int closeStream(thandle_t) {
    return 0;
}

toff_t streamSize(thandle_t handle) {
    return toff_t(static_cast<MemoryStream*>(handle)->bytes.size());
}

// The bytes stand for the file mapped into memory, as libtiff maps a file it opens itself (and
// as the plugin hands it a buffer): it then reads strips and tiles as it reads them from a file.
// It never writes to them when reading.
int mapStream(thandle_t handle, void** base, toff_t* size) {
    const QByteArray& bytes = static_cast<MemoryStream*>(handle)->bytes;
    *base = const_cast<char*>(bytes.constData());
    *size = toff_t(bytes.size());
    return 1;
}

void unmapStream(thandle_t, void*, toff_t) {}

// An open libtiff file over the bytes, closed when it goes out of scope.
class OpenTiff {
  public:
    OpenTiff(const Libtiff& api, const QByteArray& bytes) : api_(api), stream_{bytes} {
        tiff_ = api.TIFFClientOpen("picture", "r", &stream_, readStream, writeStream, seekStream,
                                   closeStream, streamSize, mapStream, unmapStream);
    }
    ~OpenTiff() {
        if (tiff_) api_.TIFFClose(tiff_);
    }
    OpenTiff(const OpenTiff&) = delete;
    OpenTiff& operator=(const OpenTiff&) = delete;

    TIFF* get() const { return tiff_; }

    uint16_t field16(uint32_t tag) const {
        uint16_t value = 0;
        api_.TIFFGetFieldDefaulted(tiff_, tag, &value);
        return value;
    }

    bool rgbaReadable() const {
        char why[1024] = "";
        return api_.TIFFIsCODECConfigured(field16(TIFFTAG_COMPRESSION)) &&
               api_.TIFFRGBAImageOK(tiff_, why);
    }

  private:
    const Libtiff& api_;
    MemoryStream stream_;
    TIFF* tiff_ = nullptr;
};

}  // namespace

TiffKind tiffKindOf(const QByteArray& bytes) {
    const Libtiff* api = libtiff();
    if (!api) return {true, false, false};  // the plugin's alone to read
    const OpenTiff tiff(*api, bytes);
    if (!tiff.get()) return {};
    const bool whole = tiff.field16(TIFFTAG_SAMPLEFORMAT) == SAMPLEFORMAT_UINT;
    return {true, whole && tiff.field16(TIFFTAG_BITSPERSAMPLE) == 16, tiff.rgbaReadable()};
}

std::optional<StoredTiff> readTiffThroughLibtiff(const QByteArray& bytes) {
    const Libtiff* api = libtiff();
    if (!api) return std::nullopt;
    const OpenTiff tiff(*api, bytes);
    if (!tiff.get() || !tiff.rgbaReadable()) return std::nullopt;
    uint32_t width = 0;
    uint32_t height = 0;
    if (!api->TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !api->TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0 ||
        qint64(width) * height * 4 > kMaxDecodedBytes)
        return std::nullopt;
    const uint16_t tag = tiff.field16(TIFFTAG_ORIENTATION);
    const int orientation = tag >= 1 && tag <= 8 ? tag : 1;
    // Filled first, so that no pixel can be left as whatever the memory held.
    QImage picture(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    if (picture.isNull()) return std::nullopt;
    picture.fill(Qt::white);
    auto* raster = reinterpret_cast<uint32_t*>(picture.bits());
    // Asked for the orientation the file has, libtiff turns nothing: the rows come as stored.
    if (!api->TIFFReadRGBAImageOriented(tiff.get(), width, height, raster, orientation, 1))
        return std::nullopt;
    // Each pixel is a number A << 24 | B << 16 | G << 8 | R: stored little-endian, its bytes are
    // R, G, B, A in memory, the picture's format.
    for (qint64 i = 0, count = qint64(width) * height; i < count; ++i)
        raster[i] = qToLittleEndian(raster[i]);
    return StoredTiff{picture, orientation};
}

}  // namespace picturecraft
