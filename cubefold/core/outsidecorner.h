#pragma once

// The outside corner: the picture read as a view of the three outer faces of a cube's corner,
// seen from an eye point on the line through that corner and the cube's centre. Each face gets
// what the eye sees on it (inverse perspective, as the inside corner's mappers, with the faces
// turned the other way); from the eye point the folded corner shows the picture flat again,
// from anywhere else its three faces.
//
// Model coordinates, one unit one face pixel of the inside corner (kFaceSize): the corner at
// the origin, the cube in -kFaceSize..0 on all three axes, r upwards (the cube stands on its
// bottom face r = -kFaceSize). The picture's faces are the top (r = 0), the left face (p = 0)
// and the right face (q = 0) as the eye sees them; the eye lies kOutsideEyeDistance from the
// corner along (1, 1, 1), with the inside corner's angle of view, so a picture of
// CornerModel::eyeViewSize() taken from it lies over mainCanvas's raster pixel for pixel, the
// corner at its centre.
//
// The net: two pieces of three squares each, all folds mountain folds (the printed side out).
// The picture's piece (the top with the left face below it and the right face beside it) is
// closed by a glue tab in its notch; the blank piece, the cube's other three faces, the same
// shape mirrored, carries a tab on its notch and on each of its six outer edges, glued under
// the picture's piece from inside, so that the finished cube stands on the table.
//
//   48           248          448   528           728          928
//                                        /-----------\ /-----------\      56  (tabs)
//   +------------+------------+        +-------------+-------------+    88
//   |            :            |       /|             :             |\   tabs
//   |   top 0    :  right 1   |      | |   back 4    :  bottom 3   | |
//   |            :            |       \|  (q = -w)   :             |/
//   +- - - - - - +------------+        +-------------+- - - - - - -+   288
//   |            |\                     \___tab_____/ |             |\   tab
//   |   left 2   | | tab                              |   back 5    | |
//   |            |/                                   |  (p = -w)   |/
//   +------------+                                    +-------------+   488
//                                                      \___________/    520
//
// ':' and '- -' are the mountain folds between faces; the tabs' bases are mountain folds too.
// The picture's faces meet at the top's bottom-right corner, the blank piece's at the bottom
// face's bottom-left corner; the legend stands below the picture's piece.
//
// Sheet coordinates are the sheet canvas's raster pixels counted from their corner (a
// SheetDrawing's units), 973 x 637.

#include <array>

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include "canvas/placedpicture.h"
#include "cubefold/core/swayingcorner.h"
#include "foldview/scene.h"

namespace picturecraft::cubefold {

// Which corner of the cube the picture is read as a view of.
enum class CornerKind { Inside, Outside };

// The eye's distance from the corner, model units: one side of the cube.
inline constexpr double kOutsideEyeDistance = 297;

// One square of the outside corner's net.
struct OutsideFace {
    QRectF onSheet;  // sheet units
    bool printed;    // one of the picture's faces (0, 1, 2); else a face of the blank piece
};
// The faces: 0 top, 1 right, 2 left (the picture's piece); 3 bottom, 4 back (q = -w), 5 back
// (p = -w) (the blank piece).
inline constexpr double kOutsideSide = 200;  // sheet units
std::array<OutsideFace, 6> outsideFaces();

// Sheet point `at` of face `face` folded to stage `fold` (0 the two pieces flat side by side on
// the table, 0.5 each piece folded into its three faces round its corner, 1 the cube closed).
foldview::Vec3 outsideFacePoint(int face, QPointF at, double fold);

// The eye point of the outside corner, looking at the corner.
foldview::Camera outsideEyeCamera();
// Face `face` (0..2) of the picture's piece: its square on the sheet, in units of kFaceSize
// across (0..kFaceSize, square model) -> mainCanvas raster (square model), the projective map
// through which the face is seen from the eye point.
QTransform outsideFaceToMain(int face);

// The outside corner as the preview and the command line's views show it.
class OutsideCornerModel : public SwayingCornerModel {
  public:
    // The picture as the main picture holds it; an empty picture folds plain paper.
    explicit OutsideCornerModel(const PlacedPicture& picture);

    foldview::Scene sceneTurned(double degrees, double fold) const override;
    foldview::Camera startCamera() const override { return outsideEyeCamera(); }
    // `scene` seen from the eye point's side orbited `degrees` about the vertical, framed whole
    // in a picture of `size`.
    static foldview::Camera turnedCamera(const foldview::Scene& scene, double degrees, QSize size) {
        return orbitedAndFramed(outsideEyeCamera(), scene, degrees, size);
    }

  private:
    QPointF texturePoint(int face, QPointF at) const;

    foldview::PreparedTexture texture_;
    QRectF visible_;  // the texture's part of the original, original pixels
    QTransform mainToOriginal_;
};

}  // namespace picturecraft::cubefold
