/*
 * Computes the relative luminance of colours and their contrast ratio, and searches a colour's own
 * hue for a lightness that reaches a minimum ratio against a background. It also reads the colours
 * a widget's words and background are painted in.
 */
#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

namespace picturecraft {

namespace {

double linearised(double channel) {
    // Channels up to 0.04045 scale linearly, and brighter ones follow the 2.4 power curve. For
    // example, 0.5 gives (0.555 / 1.055)^2.4 ≈ 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearised(rgb.redF()) + 0.7152 * linearised(rgb.greenF()) +
           0.0722 * linearised(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColour(const QColor& text, const QColor& background, double least) {
    if (contrastRatio(text, background) >= least) return text;
    const QColor hsl = text.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    const int lightness = hsl.lightness();
    // Lightness steps outwards from the text's own, darker first at each distance.
    for (int step = 1; step <= 255; ++step)
        for (const int candidate : {lightness - step, lightness + step}) {
            if (candidate < 0 || candidate > 255) continue;
            const QColor tried = QColor::fromHsl(hue, saturation, candidate).toRgb();
            if (contrastRatio(tried, background) >= least) return tried;
        }
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QColor wordsColourOf(const QWidget& widget) {
    return widget.palette().color(QPalette::Active, widget.foregroundRole());
}

QColor colourBehind(const QWidget& widget) {
    const QWidget* behind = &widget;
    while (!behind->isWindow() && !behind->autoFillBackground() && behind->parentWidget())
        behind = behind->parentWidget();
    return behind->palette().color(QPalette::Active, behind->backgroundRole());
}

}  // namespace picturecraft
