#pragma once

// The colour methods: how a composite pixel is made from the pixel of each eye's photograph.
//
//   Y(c) = (299 R + 587 G + 114 B) / 1000, rounded to nearest
//   "kept" = the components the right filter passes: cyan G and B, blue B, green G
//
//   Colour      (R(left), kept of right)              the plain channel anaglyph
//   HalfColour  (Y(left), kept of right)
//   Grey        (Y(left), Y(right) in every kept)
//   Dubois      clip(ML * left + MR * right) in linear light, red/cyan glasses only
//
// Pixels are QImage::Format_RGB32. A pixel outside a photograph's raster counts as black.

#include <QImage>

namespace picturecraft::twinlens {

// The glasses a composite is made for: the left filter is always red; the right one passes
// cyan (green and blue), blue or green. The values are the settings frame's options.
enum class Glasses {
    RedCyan = 0,   // "赤・水"
    RedBlue = 1,   // "赤・青"
    RedGreen = 2,  // "赤・緑"
};

enum class ColourMethod {
    Colour = 0,      // "そのまま"
    HalfColour = 1,  // "ハーフカラー"
    Grey = 2,        // "グレー"
    Dubois = 3,      // "デュボア"
};

// Which photographs a conversion shows: both, or one of them with the other eye seeing white
// through its filter (the previews "絵１のみ変換" and "絵２のみ変換").
enum class MethodPart { Both, LeftOnly, RightOnly };

// Whether the method can be used with the glasses: Dubois's matrices are made for red/cyan
// glasses.
bool methodFitsGlasses(ColourMethod method, Glasses glasses);

// Y of a pixel, rounded to nearest (ties up).
int lumaOf(QRgb pixel);

// One composite pixel. The glasses choose the kept components (Dubois ignores them).
QRgb methodPixel(ColourMethod method, Glasses glasses, QRgb left, QRgb right);

// Fills every pixel of `out` from the pixel at the same place of `left` and `right`, which may
// be of any size (a pixel missing from one counts as black). For LeftOnly the right pixel is
// white, seen through a cyan filter by the three pure methods; for RightOnly the left one is
// white.
void combineWithMethod(const QImage& left, const QImage& right, QImage& out, ColourMethod method,
                       Glasses glasses, MethodPart part);

}  // namespace picturecraft::twinlens
