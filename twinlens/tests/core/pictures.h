#pragma once

// Photographs for the Twinlens tests: the shared pictures made in code, a bitmap writer and a
// readable colour.

#include <array>
#include <cmath>
#include <optional>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QTransform>

#include "canvas/canvas.h"
#include "picturefiles/picturefile.h"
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

// A real photograph, 320 x 240; null when the test data cannot be read.
inline QImage astronautPicture() {
    const std::optional<QImage> photograph = decodePictureFile(
        QStringLiteral(PICTURECRAFT_TEST_DATA) + QStringLiteral("/pictures/astronaut-320x240.jpg"));
    return photograph ? *photograph : QImage();
}

// A photograph and the same scene as a hand-held second shot sees it: turned 2 degrees,
// lowered 15 pixels and moved 10 to the right.
inline QImage handHeldCopy(const QImage& photograph) {
    QImage copy(photograph.size(), QImage::Format_RGB32);
    copy.fill(qRgb(128, 128, 128));
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(photograph.width() / 2.0 + 10.0, photograph.height() / 2.0 + 15.0);
    painter.rotate(2.0);
    painter.drawImage(QPointF(-photograph.width() / 2.0, -photograph.height() / 2.0), photograph);
    return copy;
}

// Each channel's levels multiplied: red, green, blue.
using Tint = std::array<double, 3>;
constexpr Tint kAsShot{1.0, 1.0, 1.0};
// A second shot a fifth darker and redder.
constexpr Tint kDarkerAndRedder{0.92, 0.8, 0.72};

inline QImage tinted(const QImage& photograph, const Tint& tint) {
    QImage picture = photograph.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            picture.setPixel(
                x, y,
                qRgb(int(std::lround(qRed(p) * tint[0])), int(std::lround(qGreen(p) * tint[1])),
                     int(std::lround(qBlue(p) * tint[2]))));
        }
    return picture;
}

inline QString colourText(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace picturecraft::twinlens::testing
