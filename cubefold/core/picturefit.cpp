/*
 * Fits a picture into mainCanvas by measuring it with the probe's frame added, scaling it to fill
 * whichever canvas side is tighter, and centring it along the other side. mainPicturePlacement
 * chooses between that fit and the picture's own size at the origin. drawPlacedMainPicture clears
 * the canvas, builds a PlacedPicture from that rectangle, the user's placement and the canvas's
 * outer size, draws it and returns it; drawMainPicture does the same with a default Placement and
 * keeps only the rectangle.
 */
#include "cubefold/core/picturefit.h"

#include "canvas/numbers.h"

namespace picturecraft::cubefold {

namespace {

constexpr double kProbeFramePixels = 2;

}  // namespace

QSizeF measureInProbe(QSize natural) {
    // Both sides gain twice the frame, so a 640 x 480 picture measures 644 x 484.
    return {toSingle(natural.width() + 2 * kProbeFramePixels),
            toSingle(natural.height() + 2 * kProbeFramePixels)};
}

PictureFit FitPicture(QSize natural, const Canvas& mainCanvas) {
    const QSizeF loaded = measureInProbe(natural);
    const Int16 mainWidth = rne(mainCanvas.width());
    const Int16 mainHeight = rne(mainCanvas.height());
    const float wideness =
        static_cast<float>(loaded.width()) / static_cast<float>(mainWidth.value());
    const float tallness =
        static_cast<float>(loaded.height()) / static_cast<float>(mainHeight.value());
    PictureFit fit{};
    // Example against the 1017 x 721 mainCanvas: 644/1017 ≈ 0.633 and 484/721 ≈ 0.671, so the
    // height branch runs, giving height 721 and width 721 * 644 / 484 ≈ 959.3.
    if (wideness >= tallness) {
        fit.width = toSingle(mainCanvas.width());
        fit.height = toSingle((fit.width * loaded.height()) / loaded.width());
    } else {
        fit.height = toSingle(mainCanvas.height());
        fit.width = toSingle((fit.height * loaded.width()) / loaded.height());
    }
    // The scaled side never exceeds the canvas side, so the offsets are never negative: in the
    // example top is 0 and left is (1017 − 959.3) / 2 ≈ 28.8.
    fit.top = toSingle((mainCanvas.height() - fit.height) / 2.0);
    fit.left = toSingle((mainCanvas.width() - fit.width) / 2.0);
    return fit;
}

QRectF mainPicturePlacement(QSize natural, const Canvas& mainCanvas, FitMode fit) {
    // Unscaled, a picture scaled to its own size maps every raster pixel onto the picture
    // pixel it covers.
    if (fit == FitMode::None) return QRectF(QPointF(0, 0), QSizeF(natural));
    const PictureFit place = FitPicture(natural, mainCanvas);
    return QRectF(place.left, place.top, place.width, place.height);
}

QRectF drawMainPicture(const QImage& picture, Canvas& mainCanvas, FitMode fit) {
    return drawPlacedMainPicture(picture, mainCanvas, fit, Placement()).placement;
}

PlacedPicture drawPlacedMainPicture(const QImage& picture, Canvas& mainCanvas, FitMode fit,
                                    const Placement& placement) {
    // The canvas is cleared first, so nothing of an earlier picture shows around a smaller fit.
    mainCanvas.clear();
    const PlacedPicture placed{picture, mainPicturePlacement(picture.size(), mainCanvas, fit),
                               placement, QSizeF(mainCanvas.width(), mainCanvas.height())};
    drawPlacedPicture(mainCanvas, placed);
    return placed;
}

}  // namespace picturecraft::cubefold
