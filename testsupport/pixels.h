#pragma once

// Pictures made in code, pixel counts and pixel comparison, for every program's tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <QImage>

#include "canvas/canvas.h"

namespace picturecraft::testing {

// One colour all over, opaque.
inline QImage solidPicture(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour | 0xFF000000u);
    return picture;
}

// Every pixel different from its neighbours (a xorshift sequence), so that a pixel drawn from
// the wrong source point shows.
inline QImage noisePicture(int width, int height, std::uint32_t seed = 2463534242u) {
    QImage picture(width, height, QImage::Format_RGB32);
    std::uint32_t state = seed;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            row[x] = state | 0xFF000000u;
        }
    }
    return picture;
}

// How many raster pixels of the canvas are exactly `colour`.
inline int countPixels(const Canvas& canvas, QRgb colour) {
    int count = 0;
    for (int y = 0; y < canvas.rasterHeight(); ++y)
        for (int x = 0; x < canvas.rasterWidth(); ++x) count += canvas.pixel(x, y) == colour;
    return count;
}

// Every pixel of the two pictures compared (alpha aside); the first difference is reported.
inline ::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.width() << " x " << actual.height() << " against " << expected.width()
               << " x " << expected.height();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu))
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << std::hex
                       << (actual.pixel(x, y) & 0xFFFFFFu) << " against "
                       << (expected.pixel(x, y) & 0xFFFFFFu);
    return ::testing::AssertionSuccess();
}

// The mean absolute difference of the two pictures' channels, from 0 (the same) to 255; both
// pictures have the same size.
inline double meanAbsoluteDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace picturecraft::testing
