#pragma once

// SwayingCornerModel: what the inside and the outside corner share as folding models. The
// preview sways the corner to either side and back, so that the side its picture is seen from
// stays in view; the chosen camera frames the whole scene; the command line's turned view
// orbits the eye point's camera and frames the corner whole.

#include <QSize>

#include "foldview/renderer.h"
#include "foldview/scene.h"

namespace picturecraft::cubefold {

class SwayingCornerModel : public foldview::FoldModel {
  public:
    // The corner at `fold`, turned `degrees` about its upright edge (counter-clockwise seen
    // from above, the same as the camera orbiting the other way).
    virtual foldview::Scene sceneTurned(double degrees, double fold) const = 0;
    // At most kSwayDegrees to either side: phase 0 and 0.5 show the corner from the eye
    // point's side.
    foldview::Scene sceneAt(double phase, double fold) const final;
    // The whole of `scene` (the corner at any turn and fold, the flat sheet included) seen from
    // the side of `chosen`, turning about its own centre, zoomed as far from the framing as
    // `chosen` is from startCamera().
    foldview::Camera cameraFor(const foldview::Camera& chosen, const foldview::Scene& scene,
                               QSize size) const final;

    static constexpr double kSwayDegrees = 35;
    // The margin framing leaves free, as a part of the picture's half width and half height.
    static constexpr double kFrameMargin = 0.06;
    // Squares per face side: each face is drawn as this many squares across and down, two
    // triangles each, so that the picture follows the perspective closely from any side.
    static constexpr int kGrid = 8;

  protected:
    // `scene` (the corner unturned, at any fold) seen from `eye` orbited `degrees` about the
    // vertical, framed whole in a picture of `size`.
    static foldview::Camera orbitedAndFramed(foldview::Camera eye, const foldview::Scene& scene,
                                             double degrees, QSize size);
};

}  // namespace picturecraft::cubefold
