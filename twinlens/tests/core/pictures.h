#pragma once

// Photographs for the Twinlens tests: the shared pictures made in code, a bitmap writer and a
// readable colour.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QTransform>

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

// A pair no alignment can decide: a wallpaper (one 24 x 24 tile of noise repeated over
// 320 x 240) and the same wallpaper turned 2 degrees. Every feature has its twins, so the
// matches cannot agree on one straightening.
struct PhotographPair {
    QImage left;
    QImage right;
};
inline PhotographPair wallpaperPair() {
    const QImage tile = noisePicture(24, 24, 11);
    QImage wallpaper(320, 240, QImage::Format_RGB32);
    QPainter painter(&wallpaper);
    for (int y = 0; y < 240; y += 24)
        for (int x = 0; x < 320; x += 24) painter.drawImage(QPoint(x, y), tile);
    painter.end();
    return {wallpaper, wallpaper.transformed(QTransform().rotate(2.0)).copy(8, 8, 320, 240)};
}

inline QString colourText(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace picturecraft::twinlens::testing
