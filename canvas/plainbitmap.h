#pragma once

// The plain Windows bitmap: 24 bits a pixel, uncompressed, after the 40-byte header (or a
// later header that adds nothing to it). It is what the programs save and what most tools
// write, so it is read and written here directly, to exactly the pixels and the bytes Qt's
// bitmap handler gives; every other bitmap goes through that handler (picturefile.h).

#include <optional>

#include <QByteArray>
#include <QImage>

namespace picturecraft {

// The picture of a plain bitmap whose every row is in the bytes (QImage::Format_RGB32, its
// header's resolution); nullopt for any other bytes, which the general reader then takes.
std::optional<QImage> readPlainBitmap(const QByteArray& bytes);

// The picture as a plain bitmap stating `dotsPerMeter` each way; empty for a null picture or
// one past the format's 2 GB.
QByteArray writePlainBitmap(const QImage& picture, int dotsPerMeter);

}  // namespace picturecraft
