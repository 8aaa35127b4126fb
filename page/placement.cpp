/*
 * Computes the rectangle, in twips, that a printed sheet occupies on the page. placeOnPage
 * dispatches on PagePlacement: AcrossTheWidth takes 90 % of the page width from a fixed corner
 * offset, and FittedAndCentred fits the picture's ratio into a box of 90 % of the page each way
 * and centres it. Only the picture's ratio matters in either case.
 */
#include "page/placement.h"

#include "canvas/numbers.h"

namespace picturecraft::page {

namespace {

constexpr double kPrintedShare = 0.9;  // of the page width (and height, for the fitted box)
constexpr double kSheetOffset = 0.05;  // twips: in effect the printable area's corner

}  // namespace

QRectF placeOnPage(PagePlacement placement, int pageWidth, int pageHeight, double picWidth,
                   double picHeight) {
    switch (placement) {
        case PagePlacement::FittedAndCentred:
            return fittedPlacement(pageWidth, pageHeight, picWidth, picHeight).target;
        case PagePlacement::AcrossTheWidth:
            break;
    }
    // AcrossTheWidth leaves the switch and ends here, together with any value the switch does not
    // name.
    return sheetPlacement(pageWidth, picWidth, picHeight);
}

QRectF sheetPlacement(int pageWidth, double picWidth, double picHeight) {
    const double printW = pageWidth * kPrintedShare;
    // The height follows the picture's ratio and is never checked against the page height. For
    // example, a 11906-twip-wide page gives printW ≈ 10715.4; a 300 x 200 picture then gets printH
    // ≈ 7143.6.
    const double printH = toSingle(picHeight) * (printW / toSingle(picWidth));
    return QRectF(toSingle(kSheetOffset), toSingle(kSheetOffset), toSingle(printW),
                  toSingle(printH));
}

FittedPlacement fittedPlacement(int pageWidth, int pageHeight, double outputWidth,
                                double outputHeight) {
    const double boxW = pageWidth * kPrintedShare;
    const double boxH = pageHeight * kPrintedShare;
    double printW = 0;
    double printH = 0;
    // Compares the picture's height-to-width ratio with the box's. For an 11906 x 16838 page the
    // box is 10715.4 x 15154.2 (ratio ≈ 1.414). A 200 x 300 picture (ratio 1.5) is taller, so
    // printH = 15154.2 and printW = 200·15154.2/300 ≈ 10102.8, placed at x ≈ 901.6, y ≈ 841.9.
    // Equal ratios take the width branch.
    const bool taller = boxH / boxW < outputHeight / outputWidth;
    if (taller) {
        printW = (outputWidth * boxH) / outputHeight;
        printH = boxH;
    } else {
        printH = (outputHeight * boxW) / outputWidth;
        printW = boxW;
    }
    const double x = (pageWidth - printW) / 2;
    const double y = (pageHeight - printH) / 2;
    // fittedToWidth is true exactly when the width branch was taken.
    return {QRectF(toSingle(x), toSingle(y), toSingle(printW), toSingle(printH)), !taller};
}

}  // namespace picturecraft::page
