#include "picturefiles/picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QTransform>
#include "picturefiles/heifpicture.h"
#include "picturefiles/picturecheck.h"
#include "picturefiles/tiffpicture.h"

namespace picturecraft {

namespace {

// The formats whose decoders are known to hand out either a whole picture or none once the
// checks of picturecheck.h have passed.
enum class PictureFormat { Unknown, Bitmap, Gif, Jpeg, Png, Tiff, WebP };

PictureFormat formatOf(const QByteArray& name) {
    if (name == "bmp") return PictureFormat::Bitmap;
    if (name == "gif") return PictureFormat::Gif;
    if (name == "jpeg" || name == "jpg") return PictureFormat::Jpeg;
    if (name == "png") return PictureFormat::Png;
    if (name == "tiff" || name == "tif") return PictureFormat::Tiff;
    if (name == "webp") return PictureFormat::WebP;
    return PictureFormat::Unknown;
}

// The decoder a file's first bytes name, among the formats read here; empty when they name
// none. Naming it spares Qt's own detection, which loads every image plugin installed (and the
// libraries behind them) only to ask each in turn whether it knows the bytes.
QByteArray formatNamedBy(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) return "bmp";
    if (bytes.startsWith("\xFF\xD8")) return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return "png";
    if (isTiffFile(bytes)) return "tiff";
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "webp";
    return {};
}

bool isComplete(PictureFormat format, const QByteArray& bytes) {
    switch (format) {
        case PictureFormat::Bitmap:
            return bitmapIsComplete(bytes);
        case PictureFormat::Gif:
            return gifIsComplete(bytes);
        case PictureFormat::Jpeg:
            return jpegIsComplete(bytes);
        case PictureFormat::Tiff:
            return tiffIsComplete(bytes);
        case PictureFormat::WebP:
            return webpIsComplete(bytes);
        case PictureFormat::Png:  // its decoder fails by itself on missing or damaged data
        case PictureFormat::Unknown:
            break;
    }
    return true;
}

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

// A TIFF decoded by libtiff: UnsupportedTiff for a kind its RGBA reader does not read, Damaged
// when it reads the kind but not the data.
PictureRead tiffThroughLibtiff(const QByteArray& bytes, const TiffKind& kind) {
    if (!kind.rgbaReadable) return {QImage(), PictureProblem::UnsupportedTiff};
    const std::optional<StoredTiff> stored = readTiffThroughLibtiff(bytes);
    if (!stored) return {QImage(), PictureProblem::Damaged};
    return {layOnPaper(turnedUpright(stored->picture, stored->orientation)), PictureProblem::None};
}

}  // namespace

QImage layOnPaper(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture;
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
    painter.end();
    return paper;
}

PictureRead readPictureBytes(const QByteArray& bytes) {
    // Qt's own ceiling sits below a phone's 48-megapixel photograph; ours is checked below.
    QImageReader::setAllocationLimit(int(kMaxDecodedBytes >> 20));
    const QSize announced = announcedPictureSize(bytes);
    if (announced.isValid() &&
        qint64(announced.width()) * announced.height() * 4 > kMaxDecodedBytes)
        return {QImage(), PictureProblem::TooLarge};
    if (isHeifPicture(bytes)) return readHeifBytes(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Bytes that name no decoder here go through Qt's whole detection. Named bytes go to that
    // decoder alone: left on, detection would still load every plugin to ask it about the name.
    const QByteArray named = formatNamedBy(bytes);
    if (named.isEmpty()) {
        reader.setDecideFormatFromContent(true);
    } else {
        reader.setFormat(named);
        reader.setAutoDetectImageFormat(false);
    }
    // A photograph taken with the camera turned comes out the right way up; a picture without
    // an orientation tag decodes as it is stored.
    reader.setAutoTransform(true);
    const PictureFormat format = formatOf(reader.format());
    if (format == PictureFormat::Unknown || !reader.canRead())
        return {QImage(), PictureProblem::NotAPicture};
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxDecodedBytes)
        return {QImage(), PictureProblem::TooLarge};
    if (!isComplete(format, bytes)) return {QImage(), PictureProblem::Damaged};
    const TiffKind tiff = format == PictureFormat::Tiff ? tiffKindOf(bytes) : TiffKind{};
    if (format == PictureFormat::Tiff) {
        if (!tiff.directoryRead) return {QImage(), PictureProblem::Damaged};
        if (tiff.deep) return tiffThroughLibtiff(bytes, tiff);
    }

    QImage picture = prefilledImage(size, reader.imageFormat());
    if (!reader.read(&picture) || picture.isNull()) {
        if (format == PictureFormat::Tiff) return tiffThroughLibtiff(bytes, tiff);
        return {QImage(), PictureProblem::Damaged};
    }
    completePalette(picture);
    if (format == PictureFormat::WebP) {
        // The platform's WebP reader neither turns a picture nor fills an animation's canvas.
        whitenAroundFirstFrame(picture, bytes);
        picture = turnedUpright(picture, webpOrientation(bytes));
    }
    // The kinds of TIFF the plugin decodes deeper than 8 bits a channel (floating point) come
    // out at 8 bits, as every TIFF does.
    if (format == PictureFormat::Tiff && picture.depth() > 32)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
    const bool jpeg = format == PictureFormat::Jpeg;
    const bool storedAsShown = reader.transformation() == QImageIOHandler::TransformationNone;
    return {layOnPaper(picture), PictureProblem::None,
            PictureOrigin{jpeg && storedAsShown ? bytes : QByteArray(), jpeg}};
}

PictureRead readPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QImage(), PictureProblem::CannotOpen};
    return readPictureBytes(file.readAll());
}

const QStringList& pictureFileSuffixes() {
    static const QStringList suffixes{"bmp",  "jpg",  "jpeg", "jpe", "gif", "png",
                                      "heic", "heif", "webp", "tif", "tiff"};
    return suffixes;
}

QString describePictureProblem(PictureProblem problem) {
    switch (problem) {
        case PictureProblem::None:
            return {};
        case PictureProblem::CannotOpen:
            return QStringLiteral("cannot be opened");
        case PictureProblem::NotAPicture:
            return QStringLiteral("is not a picture");
        case PictureProblem::Damaged:
            return QStringLiteral("is damaged or incomplete");
        case PictureProblem::TooLarge:
            return QStringLiteral("is too large");
        case PictureProblem::UnsupportedTiff:
            return QStringLiteral("is a kind of TIFF that is not supported");
    }
    return {};
}

std::optional<QImage> decodePictureFile(const QString& path) {
    PictureRead read = readPictureFile(path);
    if (!read.ok()) return std::nullopt;
    return read.picture;
}

QByteArray encodeBitmap(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 has no alpha channel, so the bitmap writer stores 24 bits per pixel.
    QImage bitmap = picture.convertToFormat(QImage::Format_RGB888);
    // The header's resolution is the screen's the canvases are drawn for, 96 dpi, whatever
    // the display (or none) the writing process has.
    bitmap.setDotsPerMeterX(kBitmapDotsPerMeter);
    bitmap.setDotsPerMeterY(kBitmapDotsPerMeter);
    if (!bitmap.save(&buffer, "BMP")) return {};
    return bytes;
}

bool writeBitmapFile(const QImage& picture, const QString& path) {
    if (path.isEmpty() || picture.isNull()) return false;
    const QByteArray bytes = encodeBitmap(picture);
    if (bytes.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace picturecraft
