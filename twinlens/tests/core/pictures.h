#pragma once

// Photographs for the Twinlens tests: the shared pictures made in code, a bitmap writer and a
// readable colour.

#include <QImage>
#include <QString>

#include "canvas/canvas.h"
#include "testsupport/pixels.h"

namespace picturecraft::twinlens::testing {

using picturecraft::testing::noisePicture;
using picturecraft::testing::solidPicture;

// The two photographs' colours: each channel apart, so a channel taken from the wrong eye shows.
inline constexpr QRgb kPhoto1 = rgb(0x9A, 0x5C, 0x33);
inline constexpr QRgb kPhoto2 = rgb(0x47, 0xB8, 0xE1);

// Writes the picture as a bitmap file; true when written.
inline bool writePicture(const QImage& picture, const QString& path) {
    return picture.save(path, "BMP");
}

inline QString colourText(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace picturecraft::twinlens::testing
