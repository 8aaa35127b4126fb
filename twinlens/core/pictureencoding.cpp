#include "twinlens/core/pictureencoding.h"

#include <QBuffer>

namespace picturecraft::twinlens {

namespace {
constexpr int kJpegQuality = 95;
}  // namespace

bool namesJpeg(const QString& name) {
    return name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
           name.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
}

QByteArray encodeByName(const QImage& picture, const QString& name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = namesJpeg(name);
    if (!picture.save(&buffer, jpeg ? "JPG" : "PNG", jpeg ? kJpegQuality : -1)) return {};
    return bytes;
}

}  // namespace picturecraft::twinlens
