#include "canvas/heifpicture.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include <libheif/heif.h>

namespace picturecraft {

namespace {

// libheif's objects, released when they go out of scope.
using HeifContext = std::unique_ptr<heif_context, decltype(&heif_context_free)>;
using HeifHandle = std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)>;
using HeifImage = std::unique_ptr<heif_image, decltype(&heif_image_release)>;
using HeifDecodingOptions =
    std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)>;

// Loads libheif's decoders once per process; they stay loaded until it ends.
void initialiseLibheif() {
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    (void)initialised;
}

const uint8_t* dataOf(const QByteArray& bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

// The primary picture's size as its header states it, before transformations (a turn by a
// quarter keeps the pixel count).
qint64 storedPixels(const heif_image_handle* handle) {
    const qint64 width = heif_image_handle_get_ispe_width(handle);
    const qint64 height = heif_image_handle_get_ispe_height(handle);
    if (width > 0 && height > 0) return width * height;
    return qint64(heif_image_handle_get_width(handle)) * heif_image_handle_get_height(handle);
}

// The decoded interleaved RGB or RGBA plane as a picture of its own (a deep copy).
QImage copiedPicture(const heif_image* image, bool alpha) {
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0 ||
        heif_image_get_bits_per_pixel_range(image, heif_channel_interleaved) != 8)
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
    // The file-type box is at the start; a few dozen bytes hold it.
    const int length = int(std::min<qsizetype>(bytes.size(), 4096));
    return heif_check_filetype(dataOf(bytes), length) == heif_filetype_yes_supported;
}

PictureRead readHeifBytes(const QByteArray& bytes) {
    initialiseLibheif();
    const HeifContext context(heif_context_alloc(), heif_context_free);
    if (!context) return {QImage(), PictureProblem::TooLarge};  // no memory left for it
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                   size_t(bytes.size()), nullptr)
            .code != heif_error_Ok)
        return {QImage(), PictureProblem::Damaged};
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return {QImage(), PictureProblem::Damaged};
    const HeifHandle handle(primary, heif_image_handle_release);
    if (storedPixels(handle.get()) <= 0) return {QImage(), PictureProblem::Damaged};
    if (storedPixels(handle.get()) * 4 > kMaxDecodedBytes)
        return {QImage(), PictureProblem::TooLarge};

    // libheif applies the file's transformations (turn, mirror, crop) unless told not to.
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const HeifDecodingOptions options(heif_decoding_options_alloc(), heif_decoding_options_free);
    heif_image* decoded = nullptr;
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          options.get())
            .code != heif_error_Ok)
        return {QImage(), PictureProblem::Damaged};
    const HeifImage image(decoded, heif_image_release);
    const QImage picture = copiedPicture(image.get(), alpha);
    if (picture.isNull()) return {QImage(), PictureProblem::Damaged};
    return {layOnPaper(picture), PictureProblem::None};
}

}  // namespace picturecraft
