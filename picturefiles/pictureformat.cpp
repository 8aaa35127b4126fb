#include "picturefiles/pictureformat.h"

#include <array>
#include <optional>

#include <QPainter>
#include <QTransform>

#include "picturefiles/heifpicture.h"
#include "picturefiles/picturecheck.h"
#include "picturefiles/tiffpicture.h"

namespace picturecraft {

namespace {

// --- Decoding through Qt's reader --------------------------------------------------------------

// An image of the announced size and format, already filled, for the decoder to draw into:
// a decoder that stops early then leaves a defined colour, never leftover memory.
QImage prefilledImage(const QSize& size, QImage::Format format) {
    if (!size.isValid() || format == QImage::Format_Invalid) return QImage();
    QImage image(size, format);
    if (image.isNull()) return image;
    if (image.colorCount() > 0 || format == QImage::Format_Indexed8 ||
        format == QImage::Format_Mono || format == QImage::Format_MonoLSB)
        image.fill(0);
    else
        image.fill(Qt::white);
    return image;
}

// A palette picture whose pixels point past its colour table (a damaged file may say so) gets
// the rest of the table in opaque black, the colour Qt's conversions give such pixels: every
// pixel then has a colour, however it is looked up.
void completePalette(QImage& picture) {
    const QImage::Format format = picture.format();
    const int entries = format == QImage::Format_Indexed8                                   ? 256
                        : format == QImage::Format_Mono || format == QImage::Format_MonoLSB ? 2
                                                                                            : 0;
    if (picture.colorCount() >= entries) return;
    QList<QRgb> table = picture.colorTable();
    table.resize(entries, qRgb(0, 0, 0));
    picture.setColorTable(table);
}

// What is known before decoding: TooLarge when the size the reader's decoder reads is beyond
// kMaxDecodedBytes, Damaged when the row's check finds the file cut short, else None.
PictureProblem problemBeforeDecoding(const QByteArray& bytes, const QSize& size,
                                     const PictureFormatRow& row) {
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxDecodedBytes)
        return PictureProblem::TooLarge;
    if (row.isComplete && !row.isComplete(bytes)) return PictureProblem::Damaged;
    return PictureProblem::None;
}

// The reader's picture decoded into a prefilled image of the size it read, its palette
// completed; null when the decoder failed.
QImage decodedByQt(QImageReader& reader, const QSize& size) {
    QImage picture = prefilledImage(size, reader.imageFormat());
    if (!reader.read(&picture) || picture.isNull()) return QImage();
    completePalette(picture);
    return picture;
}

// The picture as shown, from the picture as stored and its EXIF orientation (1 to 8): mirrored
// first, then turned a quarter clockwise where the value asks, as the platform turns a JPEG.
QImage turnedUpright(const QImage& stored, int orientation) {
    const bool mirror = orientation == 2 || orientation == 3 || orientation == 7;
    const bool flip = orientation == 3 || orientation == 4 || orientation == 5;
    const bool quarter = orientation >= 5 && orientation <= 7;
    if (orientation == 8) return stored.transformed(QTransform().rotate(270));
    const QImage mirrored = stored.mirrored(mirror, flip);
    return quarter ? mirrored.transformed(QTransform().rotate(90)) : mirrored;
}

// --- The decoders ------------------------------------------------------------------------------

// BMP, GIF and PNG: Qt's decoder alone (it turns nothing: these formats carry no orientation).
template <PictureFormat kFormat>
PictureRead decodeByQt(const QByteArray& bytes, QImageReader& reader) {
    const QSize size = reader.size();
    const PictureProblem problem = problemBeforeDecoding(bytes, size, pictureFormatRow(kFormat));
    if (problem != PictureProblem::None) return {QImage(), problem};
    const QImage picture = decodedByQt(reader, size);
    if (picture.isNull()) return {QImage(), PictureProblem::Damaged};
    return {layOnPaper(picture), PictureProblem::None};
}

// A JPEG keeps its file's bytes for the documents when it is decoded just as it is stored.
PictureRead decodeJpeg(const QByteArray& bytes, QImageReader& reader) {
    PictureRead read = decodeByQt<PictureFormat::Jpeg>(bytes, reader);
    if (!read.ok()) return read;
    const bool storedAsShown = reader.transformation() == QImageIOHandler::TransformationNone;
    read.origin = PictureOrigin{storedAsShown ? bytes : QByteArray(), true};
    return read;
}

// The platform's WebP reader leaves the canvas of an animation without transparency unset
// around the first frame; the canvas starts as the background, which paper shows as white.
void whitenAroundFirstFrame(QImage& picture, const QByteArray& bytes) {
    const QRect frame = webpFirstFrame(bytes);
    if (frame.isNull()) return;  // a still picture
    QImage canvas(picture.size(), picture.format());
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(frame.topLeft(), picture, frame);
    painter.end();
    picture = canvas;
}

// The platform's WebP reader neither turns a picture nor fills an animation's canvas.
PictureRead decodeWebp(const QByteArray& bytes, QImageReader& reader) {
    const QSize size = reader.size();
    const PictureProblem problem =
        problemBeforeDecoding(bytes, size, pictureFormatRow(PictureFormat::WebP));
    if (problem != PictureProblem::None) return {QImage(), problem};
    QImage picture = decodedByQt(reader, size);
    if (picture.isNull()) return {QImage(), PictureProblem::Damaged};
    whitenAroundFirstFrame(picture, bytes);
    return {layOnPaper(turnedUpright(picture, webpOrientation(bytes))), PictureProblem::None};
}

// A TIFF decoded by libtiff: UnsupportedTiff for a kind its RGBA reader does not read, Damaged
// when it reads the kind but not the data.
PictureRead tiffThroughLibtiff(const QByteArray& bytes, const TiffKind& kind) {
    if (!kind.rgbaReadable) return {QImage(), PictureProblem::UnsupportedTiff};
    const std::optional<StoredTiff> stored = readTiffThroughLibtiff(bytes);
    if (!stored) return {QImage(), PictureProblem::Damaged};
    return {layOnPaper(turnedUpright(stored->picture, stored->orientation)), PictureProblem::None};
}

// The 16-bit kinds through libtiff, the rest through Qt's plugin, and libtiff again for a kind
// the plugin fails on.
PictureRead decodeTiff(const QByteArray& bytes, QImageReader& reader) {
    const QSize size = reader.size();
    const PictureProblem problem =
        problemBeforeDecoding(bytes, size, pictureFormatRow(PictureFormat::Tiff));
    if (problem != PictureProblem::None) return {QImage(), problem};
    const TiffKind tiff = tiffKindOf(bytes);
    if (!tiff.directoryRead) return {QImage(), PictureProblem::Damaged};
    if (tiff.deep) return tiffThroughLibtiff(bytes, tiff);
    QImage picture = decodedByQt(reader, size);
    if (picture.isNull()) return tiffThroughLibtiff(bytes, tiff);
    // The kinds of TIFF the plugin decodes deeper than 8 bits a channel (floating point) come
    // out at 8 bits, as every TIFF does.
    if (picture.depth() > 32)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
    return {layOnPaper(picture), PictureProblem::None};
}

PictureRead decodeHeif(const QByteArray& bytes, QImageReader&) {
    return readHeifBytes(bytes);
}

// --- The table ---------------------------------------------------------------------------------

const std::array<PictureFormatRow, 8>& formatTable() {
    using enum PictureFormat;
    static const std::array<PictureFormatRow, 8> table{{
        {Unknown, "", "", true, nullptr, nullptr, nullptr, nullptr},
        {Heif, "heif", "", false, nullptr, nullptr, decodeHeif, nullptr},
        {Bitmap, "bmp", "", true, bitmapAnnouncedSize, bitmapIsComplete, decodeByQt<Bitmap>,
         encodeBitmap},
        {Jpeg, "jpeg", "jpg", true, jpegAnnouncedSize, jpegIsComplete, decodeJpeg, nullptr},
        {Gif, "gif", "", true, gifAnnouncedSize, gifIsComplete, decodeByQt<Gif>, nullptr},
        {Png, "png", "", true, pngAnnouncedSize, nullptr, decodeByQt<Png>, nullptr},
        {Tiff, "tiff", "tif", true, tiffAnnouncedSize, tiffIsComplete, decodeTiff, nullptr},
        {WebP, "webp", "", true, webpAnnouncedSize, webpIsComplete, decodeWebp, nullptr},
    }};
    return table;
}

}  // namespace

PictureFormat pictureFormatOf(const QByteArray& bytes) {
    if (isHeifPicture(bytes)) return PictureFormat::Heif;
    if (bytes.startsWith("BM")) return PictureFormat::Bitmap;
    if (bytes.startsWith("\xFF\xD8")) return PictureFormat::Jpeg;
    if (bytes.startsWith("GIF8")) return PictureFormat::Gif;
    if (bytes.startsWith("\x89PNG")) return PictureFormat::Png;
    if (isTiffFile(bytes)) return PictureFormat::Tiff;
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return PictureFormat::WebP;
    return PictureFormat::Unknown;
}

const PictureFormatRow& pictureFormatRow(PictureFormat format) {
    for (const PictureFormatRow& row : formatTable())
        if (row.format == format) return row;
    return formatTable().front();
}

const PictureFormatRow& pictureFormatNamed(const QByteArray& name) {
    for (const PictureFormatRow& row : formatTable())
        if (row.throughQt && !name.isEmpty() && (name == row.name || name == row.otherName))
            return row;
    return formatTable().front();
}

QSize announcedPictureSize(const QByteArray& bytes) {
    const PictureFormatRow& row = pictureFormatRow(pictureFormatOf(bytes));
    return row.announcedSize ? row.announcedSize(bytes) : QSize();
}

}  // namespace picturecraft
