#include "picturefiles/heifpicture.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include <libheif/heif.h>

#include "moduleload/runtimelibrary.h"

namespace picturecraft {

namespace {

// libheif, opened when the first HEIF file comes: most runs read none, and its decoders (HEVC,
// AV1) are large libraries that would slow every start. The functions keep libheif's own types.
#define PICTURECRAFT_LIBHEIF_FUNCTIONS(X)         \
    X(heif_init)                                  \
    X(heif_check_filetype)                        \
    X(heif_context_alloc)                         \
    X(heif_context_free)                          \
    X(heif_context_read_from_memory_without_copy) \
    X(heif_context_get_primary_image_handle)      \
    X(heif_image_handle_release)                  \
    X(heif_image_handle_get_ispe_width)           \
    X(heif_image_handle_get_ispe_height)          \
    X(heif_image_handle_get_width)                \
    X(heif_image_handle_get_height)               \
    X(heif_image_handle_has_alpha_channel)        \
    X(heif_decoding_options_alloc)                \
    X(heif_decoding_options_free)                 \
    X(heif_decode_image)                          \
    X(heif_image_release)                         \
    X(heif_image_get_plane_readonly)              \
    X(heif_image_get_width)                       \
    X(heif_image_get_height)                      \
    X(heif_image_get_bits_per_pixel_range)

struct Libheif {
#define PICTURECRAFT_LIBHEIF_MEMBER(name) PICTURECRAFT_FUNCTION_MEMBER(, name)
    PICTURECRAFT_LIBHEIF_FUNCTIONS(PICTURECRAFT_LIBHEIF_MEMBER)
#undef PICTURECRAFT_LIBHEIF_MEMBER
};

// Opened and initialised once per process and kept until it ends; nullptr when the system has
// no libheif (then no file is taken for HEIF).
const Libheif* libheif() {
    static const std::optional<Libheif> loaded = []() -> std::optional<Libheif> {
        const RuntimeLibrary library = RuntimeLibrary::system(QStringLiteral("heif"), 1);
        Libheif functions;
#define PICTURECRAFT_LIBHEIF_LOOKUP(name) PICTURECRAFT_FUNCTION_LOOKUP(library, functions, , name)
        PICTURECRAFT_LIBHEIF_FUNCTIONS(PICTURECRAFT_LIBHEIF_LOOKUP)
#undef PICTURECRAFT_LIBHEIF_LOOKUP
        if (functions.heif_init(nullptr).code != heif_error_Ok) return std::nullopt;
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}

// A libheif object, released by `release` when it goes out of scope.
template <typename T, typename Release>
std::unique_ptr<T, Release> owned(T* object, Release release) {
    return {object, release};
}

const uint8_t* dataOf(const QByteArray& bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

// The primary picture's size as its header states it, before transformations (a turn by a
// quarter keeps the pixel count).
qint64 storedPixels(const Libheif& api, const heif_image_handle* handle) {
    const qint64 width = api.heif_image_handle_get_ispe_width(handle);
    const qint64 height = api.heif_image_handle_get_ispe_height(handle);
    if (width > 0 && height > 0) return width * height;
    return qint64(api.heif_image_handle_get_width(handle)) *
           api.heif_image_handle_get_height(handle);
}

// The decoded interleaved RGB or RGBA plane as a picture of its own (a deep copy).
QImage copiedPicture(const Libheif& api, const heif_image* image, bool alpha) {
    int stride = 0;
    const uint8_t* plane =
        api.heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int width = api.heif_image_get_width(image, heif_channel_interleaved);
    const int height = api.heif_image_get_height(image, heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0 ||
        api.heif_image_get_bits_per_pixel_range(image, heif_channel_interleaved) != 8)
        return QImage();
    QImage picture(width, height, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (picture.isNull()) return picture;
    const size_t rowBytes = size_t(width) * (alpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), plane + qint64(y) * stride, rowBytes);
    return picture;
}

}  // namespace

bool isHeifPicture(const QByteArray& bytes) {
    // The file-type box comes first ("....ftyp"); only a file that has one opens libheif.
    if (bytes.mid(4, 4) != "ftyp") return false;
    const Libheif* api = libheif();
    const int length = int(std::min<qsizetype>(bytes.size(), 4096));
    return api && api->heif_check_filetype(dataOf(bytes), length) == heif_filetype_yes_supported;
}

PictureRead readHeifBytes(const QByteArray& bytes) {
    const Libheif* loaded = libheif();
    if (!loaded) return {QImage(), PictureProblem::NotAPicture};
    const Libheif& api = *loaded;
    const auto context = owned(api.heif_context_alloc(), api.heif_context_free);
    if (!context) return {QImage(), PictureProblem::TooLarge};  // no memory left for it
    if (api.heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                       size_t(bytes.size()), nullptr)
            .code != heif_error_Ok)
        return {QImage(), PictureProblem::Damaged};
    heif_image_handle* primary = nullptr;
    if (api.heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return {QImage(), PictureProblem::Damaged};
    const auto handle = owned(primary, api.heif_image_handle_release);
    const qint64 pixels = storedPixels(api, handle.get());
    if (pixels <= 0) return {QImage(), PictureProblem::Damaged};
    if (pixels * 4 > kMaxDecodedBytes) return {QImage(), PictureProblem::TooLarge};

    // libheif applies the file's transformations (turn, mirror, crop) unless told not to.
    const bool alpha = api.heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const auto options = owned(api.heif_decoding_options_alloc(), api.heif_decoding_options_free);
    heif_image* decoded = nullptr;
    if (api.heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                              options.get())
            .code != heif_error_Ok)
        return {QImage(), PictureProblem::Damaged};
    const auto image = owned(decoded, api.heif_image_release);
    const QImage picture = copiedPicture(api, image.get(), alpha);
    if (picture.isNull()) return {QImage(), PictureProblem::Damaged};
    return {layOnPaper(picture), PictureProblem::None};
}

}  // namespace picturecraft
