#include "picturefiles/picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include "picturefiles/pictureformat.h"

namespace picturecraft {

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
    const PictureFormatRow& named = pictureFormatRow(pictureFormatOf(bytes));
    const QSize announced = named.announcedSize ? named.announcedSize(bytes) : QSize();
    if (announced.isValid() &&
        qint64(announced.width()) * announced.height() * 4 > kMaxDecodedBytes)
        return {QImage(), PictureProblem::TooLarge};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!named.throughQt) return named.decode(bytes, reader);
    // Bytes that name no format of the table go through Qt's whole detection, which loads every
    // image plugin installed (and the libraries behind them) only to ask each in turn whether it
    // knows the bytes. Named bytes go to that decoder alone: left on, detection would still
    // load every plugin to ask it about the name.
    if (named.format == PictureFormat::Unknown) {
        reader.setDecideFormatFromContent(true);
    } else {
        reader.setFormat(named.name);
        reader.setAutoDetectImageFormat(false);
    }
    // A photograph taken with the camera turned comes out the right way up; a picture without
    // an orientation tag decodes as it is stored.
    reader.setAutoTransform(true);
    const PictureFormatRow& row = pictureFormatNamed(reader.format());
    if (row.format == PictureFormat::Unknown || !reader.canRead())
        return {QImage(), PictureProblem::NotAPicture};
    return row.decode(bytes, reader);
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
