#pragma once

// Photographs for the Twinlens tests: the shared pictures made in code, a bitmap writer and a
// readable colour.

#include <QImage>
#include <QString>

#include "canvas.h"
#include "pixels.h"

namespace picturecraft::twinlens::testing {

using picturecraft::testing::noisePicture;
using picturecraft::testing::solidPicture;

// Writes the picture as a bitmap file; true when written.
inline bool writePicture(const QImage& picture, const QString& path) {
    return picture.save(path, "BMP");
}

inline QString colourText(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace picturecraft::twinlens::testing
