/*
 * Supplies the shared parts of SwayingCornerModel: sceneAt turns the corner through the subclass's
 * sceneTurned, and both camera helpers frame the scene's bounds with the same margin.
 */
#include "cubefold/core/swayingcorner.h"

#include <cmath>
#include <numbers>

namespace picturecraft::cubefold {

foldview::Scene SwayingCornerModel::sceneAt(double phase, double fold) const {
    // The sine makes the sway periodic in phase: 0.25 turns the full 35 degrees, 0.75 turns −35,
    // and 0 and 0.5 turn none.
    return sceneTurned(kSwayDegrees * std::sin(2 * std::numbers::pi * phase), fold);
}

foldview::Camera SwayingCornerModel::cameraFor(const foldview::Camera& chosen,
                                               const foldview::Scene& scene, QSize size) const {
    // The last argument is startCamera()'s distance over chosen's, so a chosen camera at the start
    // distance gives 1 and one twice as far gives 0.5.
    return foldview::framedCamera(chosen, foldview::boundsOf(scene), size, kFrameMargin,
                                  startCamera().distance() / chosen.distance());
}

foldview::Camera SwayingCornerModel::orbitedAndFramed(foldview::Camera eye,
                                                      const foldview::Scene& scene, double degrees,
                                                      QSize size) {
    // The orbit comes before framing, so the framing fits the turned view.
    eye.orbit(degrees, 0);
    return foldview::framedCamera(eye, foldview::boundsOf(scene), size, kFrameMargin);
}

}  // namespace picturecraft::cubefold
