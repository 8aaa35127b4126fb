/*
 * Reads pictures through Qt's image reader, from a file or from bytes, and reports each failure as
 * a PictureProblem with a short phrase for it. It also writes pictures as 24-bit BMP files.
 * readPictureFile reads the whole file and passes the bytes to readPictureBytes, and
 * decodePictureFile keeps only the picture. Writing goes through QSaveFile, so a failed write
 * leaves any existing file as it was.
 */
#include "picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>

namespace picturecraft {

PictureRead readPictureBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is judged from the bytes themselves, since the buffer has no file name to go by.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    // Every failure of the reader is reported as NotAPicture, so Damaged and TooLarge never come
    // from this path.
    if (picture.isNull()) return {QImage(), PictureProblem::NotAPicture};
    return {picture, PictureProblem::None};
}

PictureRead readPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QImage(), PictureProblem::CannotOpen};
    return readPictureBytes(file.readAll());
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
    }
    return {};
}

std::optional<QImage> decodePictureFile(const QString& path) {
    PictureRead read = readPictureFile(path);
    // Any problem, including a file that cannot be opened, yields nullopt.
    if (!read.ok()) return std::nullopt;
    return read.picture;
}

QByteArray encodeBitmap(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 has no alpha channel, so the bitmap writer stores 24 bits per pixel.
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

bool writeBitmapFile(const QImage& picture, const QString& path) {
    if (path.isEmpty() || picture.isNull()) return false;
    const QByteArray bytes = encodeBitmap(picture);
    // A failed encoding leaves the byte array empty, and that is reported as failure.
    if (bytes.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        // On a short write, cancelWriting discards the temporary file; commit replaces the target
        // only when everything was written.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace picturecraft
