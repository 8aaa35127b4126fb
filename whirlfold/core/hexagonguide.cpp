/*
 * Computes the six hexagon corners from the thumbnail's width and height, each coordinate rounded
 * to single precision by toSingle, and draws the outline segment by segment.
 */
#include "whirlfold/core/hexagonguide.h"

#include "canvas/numbers.h"

namespace picturecraft::whirlfold {

namespace {

QPointF singlePoint(double x, double y) {
    return {toSingle(x), toSingle(y)};
}

}  // namespace

std::array<QPointF, 6> hexagonGuidePoints(double width, double height) {
    return {
        singlePoint(width / 2, 0),          singlePoint(0, height / 4),
        singlePoint(0, height * 3 / 4),     singlePoint(width / 2, height),
        singlePoint(width, height * 3 / 4), singlePoint(width, height / 4),
    };
}

void drawHexagonGuide(Canvas& thumbnail, double width, double height) {
    const auto points = hexagonGuidePoints(width, height);
    // The modulo makes the last segment run from the sixth corner back to the first, which closes
    // the hexagon.
    for (size_t i = 0; i < points.size(); ++i)
        thumbnail.drawLine(points[i], points[(i + 1) % points.size()], kGuideColour);
}

}  // namespace picturecraft::whirlfold
