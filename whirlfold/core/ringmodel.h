#pragma once

// RingModel: the folded ring with the user's pictures, for the preview and the command line's
// views. Geometry from foldedring.h (the ring's axis is z, the hinge 1 long); each face shows
// its slot's original picture through ringtextures.h, so the faces stay sharp however close
// the camera comes. Empty slots fold plain paper.

#include <array>
#include <vector>

#include <QSize>

#include "canvas/placedpicture.h"
#include "foldview/scene.h"
#include "whirlfold/core/foldedring.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/core/sheettransforms.h"

namespace picturecraft::whirlfold {

class RingModel : public foldview::FoldModel {
  public:
    // `pictures[k]` is slot k's placed picture, `triangles` the sheet triangles of the
    // canvases they were drawn on (sheetTriangles(working, sheet)). The textures are prepared
    // here, once.
    RingModel(const std::array<PlacedPicture, 4>& pictures,
              const std::vector<SheetTriangle>& triangles);

    // The same pictures placed anew (the user moved, zoomed or turned them): only where the
    // faces' corners fall in the textures changes, so this is quick enough to follow a drag.
    // `pictures` must hold the originals the model was made with.
    void followPlacements(const std::array<PlacedPicture, 4>& pictures);

    // The ring at `phase` (foldedRing), or its folding from the flat sheet at stage `fold`
    // below 1 (foldingRing), drawn smaller while it reaches farther than the ring. Turned
    // about the axis so that picture k + 1 stands upright at phase k/4.
    foldview::Scene sceneAt(double phase, double fold) const override;
    foldview::Camera startCamera() const override { return topCamera(); }

    // Seen from above along the ring's axis, picture 1 upright, the ring filling most of a
    // 4 : 3 picture at every phase.
    static foldview::Camera topCamera();
    // The same camera drawn back until all of `scene` fits a picture of `size` with a margin.
    static foldview::Camera topCameraFitting(const foldview::Scene& scene, QSize size);

  private:
    // The turn about the axis that brings the model to the view: at phase k/4 picture k + 1
    // upright, in between the ring turning evenly from one to the next.
    double viewTurn(double phase) const;

    // The texture points of each face from the pictures as placed.
    void placeTextures(const std::array<PlacedPicture, 4>& pictures);

    std::vector<SheetTriangle> triangles_;
    std::vector<QImage> textures_;
    std::array<int, 4> textureOfSlot_{-1, -1, -1, -1};
    std::array<double, 4> scaleOfSlot_{};
    // Radians about the axis at the phases k/4.
    std::array<double, 4> uprightTurns_{};
    // For each sheet triangle: the texture it shows (-1: plain paper) and its corners' texture
    // points in the order of its RingFace.
    std::vector<int> textureOf_;
    std::vector<std::array<QPointF, 3>> texturePoints_;
};

// The ring of the sheet `job` makes: its pictures loaded into the slots of a fresh start as
// the program loads them, on the start-up sheet.
RingModel ringModelOf(const SheetJob& job);

}  // namespace picturecraft::whirlfold
