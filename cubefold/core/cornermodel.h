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
#include "cubefold/core/swayingcorner.h"

namespace picturecraft::cubefold {

class CornerModel : public SwayingCornerModel {
  public:
    // The picture as the main picture holds it (fit and placement in mainCanvas drawing
    // coordinates); an empty picture folds plain paper. The texture is prepared here, once.
    explicit CornerModel(const PlacedPicture& picture);

    foldview::Scene sceneTurned(double degrees, double fold) const override;
    // The preview starts on the eye point's side; its distance is the zoom's starting point.
    foldview::Camera startCamera() const override { return eyeCamera(); }
    // `scene` (the corner unturned, at any fold) seen from the eye point's side orbited
    // `degrees` about the vertical, framed whole in a picture of `size` (the command line's
    // turned view).
    static foldview::Camera turnedCamera(const foldview::Scene& scene, double degrees, QSize size) {
        return orbitedAndFramed(eyeCamera(), scene, degrees, size);
    }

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
