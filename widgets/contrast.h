#pragma once

// How readable words are on the screen: the contrast between a text's colour and the colour
// behind it, as relative luminances of sRGB colours, (lighter + 0.05) / (darker + 0.05), from 1
// (the same) to 21 (black on white). Words need kReadableContrast at least.

#include <QColor>

class QWidget;

namespace picturecraft {

inline constexpr double kReadableContrast = 4.5;

// 0 (black) .. 1 (white): the channels linearised from sRGB, weighted 0.2126, 0.7152, 0.0722.
double relativeLuminance(const QColor& colour);

// 1 .. 21, the same either way round.
double contrastRatio(const QColor& a, const QColor& b);

// `text` itself when it reaches `least` against `background`; else the colour of its hue and
// saturation whose lightness is nearest to its own and reaches it (darker or lighter, whichever
// is nearer).
QColor readableColour(const QColor& text, const QColor& background,
                      double least = kReadableContrast);

// The colour a widget's words are drawn in (its foreground role, as when enabled), and the colour
// behind them: its background role's when it fills its background or is a window, else what
// lies behind its parent.
QColor wordsColourOf(const QWidget& widget);
QColor colourBehind(const QWidget& widget);

}  // namespace picturecraft
