#pragma once

// Window layouts are written in twips, as the programs' forms give them: 15 twips to a pixel.

#include <QRect>

namespace picturecraft {

inline constexpr int kTwipsPerPixelOnScreen = 15;

// Whole pixels, rounded down as the forms' positions always are.
constexpr int pixelsFromTwips(int twips) { return twips / kTwipsPerPixelOnScreen; }

// left, top, width, height in twips -> a pixel rectangle.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

}  // namespace picturecraft
