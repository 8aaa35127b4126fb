/*
 * Measures a picture, picks fit-width or fit-height by comparing its shape with cos 30°, and
 * centres the scaled picture in the target, with sizes and offsets rounded to single precision.
 */
#include "whirlfold/core/picturefit.h"

#include <cmath>

#include "canvas/numbers.h"

namespace picturecraft::whirlfold {

namespace {

// Single-precision subtraction and halving of two single-precision values.
double centredOffset(double outer, double inner) {
    return toSingle(toSingle(toSingle(outer) - inner) / 2.0);
}

}  // namespace

MeasuredSize measurePicture(const QImage& picture) {
    return {toSingle(picture.width() + 2.0), toSingle(picture.height() + 2.0)};
}

double cosine30() {
    return std::cos(degreesToRadians(30.0));
}

QRectF FitPicture(MeasuredSize source, double targetWidth, double targetHeight, double cos30,
                  FitMode mode) {
    // E.g. a 100×100 measured picture on a 401×489 target: the limit is 86.6, so Wide fits the
    // width (401×401, top 44) and Zoom fits the height (489×489, left −44).
    const double shapeLimit = source.height * cos30;
    const bool fitWidth =
        mode == FitMode::Zoom ? source.width <= shapeLimit : source.width >= shapeLimit;
    double w = 0.0;
    double h = 0.0;
    if (fitWidth) {
        w = toSingle(targetWidth);
        h = toSingle(targetWidth * source.height / source.width);
    } else {
        h = toSingle(targetHeight);
        w = toSingle(targetHeight * source.width / source.height);
    }
    const double top = centredOffset(targetHeight, h);
    const double left = centredOffset(targetWidth, w);
    return {left, top, w, h};
}

}  // namespace picturecraft::whirlfold
