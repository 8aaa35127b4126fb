#pragma once

// Encoding the anaglyph or a stereo view at full resolution as a file's bytes: PNG, or JPEG
// when the name asks for one.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picturecraft::twinlens {

// Whether a name ending in ".jpg" or ".jpeg" (any case): JPEG; any other name: PNG.
bool namesJpeg(const QString& name);

// The picture encoded by the name's kind: lossless PNG, or JPEG at quality 95. Empty when
// encoding failed.
QByteArray encodeByName(const QImage& picture, const QString& name);

// The picture as JPEG at quality 95; empty when encoding failed.
QByteArray encodeJpeg(const QImage& picture);

}  // namespace picturecraft::twinlens
