/*
 * Encodes a picture into an in-memory byte array through QImage::save on a QBuffer, as JPEG at a
 * fixed quality or as PNG, chosen by the name's ending.
 */
#include "twinlens/core/pictureencoding.h"

#include <QBuffer>

namespace picturecraft::twinlens {

namespace {

constexpr int kJpegQuality = 95;

QByteArray encoded(const QImage& picture, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save gives an empty array, never partial bytes; callers test for that with isEmpty.
    if (!picture.save(&buffer, format, quality)) return {};
    return bytes;
}

}  // namespace

bool namesJpeg(const QString& name) {
    return name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
           name.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
}

QByteArray encodeByName(const QImage& picture, const QString& name) {
    // Quality -1 leaves PNG at Qt's default settings.
    return namesJpeg(name) ? encodeJpeg(picture) : encoded(picture, "PNG", -1);
}

QByteArray encodeJpeg(const QImage& picture) {
    return encoded(picture, "JPG", kJpegQuality);
}

}  // namespace picturecraft::twinlens
