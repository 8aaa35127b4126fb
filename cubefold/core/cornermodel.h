#pragma once

// CornerModel: the three faces of the sheet folded into the cube's inside corner, for the
// preview and the command line's views.
//
// Model coordinates are the face mappers' cube coordinates (facemapper.h), one unit one face
// pixel: the far corner at the origin, the left face in the plane q = 0, the right face in
// p = 0, the bottom face in r = 0, r upwards. Each face carries the main picture through the
// face mappers' inverse: a point of a face shows the point of the original picture that the
// mappers' central projection puts there, so from the projection's eye point (eyeCamera) the
// folded corner shows the picture again, and from anywhere else its three faces.
//
// Folding: from the flat net (fold 0), in the plane of the left face,
//
//        r
//        |  right face  | left face |          the right face turns about the vertical
//        +--------------+-----------+-- p      edge (p = q = 0), the bottom face about the
//                       | bottom    |          bottom edge of the left face (q = r = 0), both
//                       | face      |          towards the eye, 0 to 90 degrees together
//
// to the corner (fold 1). The outside of the paper shows as plain white.

#include <QImage>
#include <QRectF>
#include <QSize>

#include "canvas/placedpicture.h"
#include "foldview/renderer.h"
#include "foldview/scene.h"

namespace picturecraft::cubefold {

class CornerModel : public foldview::FoldModel {
  public:
    // The picture as the main picture holds it (fit and placement in mainCanvas drawing
    // coordinates);
    // an empty picture folds plain paper. The texture is prepared here, once.
    explicit CornerModel(const PlacedPicture& picture);

    // The corner at `fold`, turned `degrees` about its vertical edge (counter-clockwise seen
    // from above, the same as the camera orbiting the other way).
    foldview::Scene sceneTurned(double degrees, double fold) const;
    // The turning of the preview sways the corner to either side and back, kSwayDegrees at
    // most, so the inside stays in view: phase 0 and 0.5 show the corner from the eye point's
    // side.
    foldview::Scene sceneAt(double phase, double fold) const override;
    // The preview starts on the eye point's side; its distance is the zoom's starting point.
    foldview::Camera startCamera() const override { return eyeCamera(); }
    // The whole of `scene` (the corner at any turn and fold, the flat sheet included) seen from
    // the side of `chosen`, turning about its own centre, zoomed as far from the framing as
    // `chosen` is from startCamera().
    foldview::Camera cameraFor(const foldview::Camera& chosen, const foldview::Scene& scene,
                               QSize size) const override;
    // `scene` (the corner unturned, at any fold) seen from the eye point's side orbited
    // `degrees` about the vertical, framed whole in a picture of `size` (the command line's
    // turned view).
    static foldview::Camera turnedCamera(const foldview::Scene& scene, double degrees, QSize size);

    static constexpr double kSwayDegrees = 35;
    // The margin framing leaves free, as a part of the picture's half width and half height.
    static constexpr double kFrameMargin = 0.06;
    // Squares per face side: each face is drawn as this many squares across and down, two
    // triangles each, so that the picture follows the perspective closely from any side.
    static constexpr int kGrid = 8;

    // The eye point of the face mappers' projection, looking at the far corner, with the
    // angle of view and the centre of mainCanvas: a picture of eyeViewSize() taken with it
    // lies over mainCanvas's raster pixel for pixel.
    static foldview::Camera eyeCamera();
    // mainCanvas's raster size, 1013 x 717.
    static QSize eyeViewSize();

  private:
    // The texture point of face pixel (faceX, faceY) of face `side` (0 left, 1 right, 2 bottom).
    QPointF texturePoint(int side, double faceX, double faceY) const;

    foldview::PreparedTexture texture_;
    // The prepared texture's part of the original, in original pixels, and the scale from
    // mainCanvas drawing coordinates to original pixels.
    QRectF visible_;
    QPointF placementOrigin_;
    QSizeF originalPerCanvas_;
    // mainCanvas drawing coordinates as placed -> as fitted (the user's placement undone).
    QTransform unplace_;
};

}  // namespace picturecraft::cubefold
