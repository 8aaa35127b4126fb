#pragma once

// The preview's renderer: a Scene drawn with QPainter onto any paint device (a widget, a
// QImage for the command line and the tests), no GPU needed.
//
// Each front-facing triangle is cut at the near plane (a hundredth of the camera's distance to its
// target in front of the eye; a cut triangle is drawn as the triangles of the part left) and
// projected through the camera; the triangles are drawn from the farthest to the nearest (their
// mean depth), each filled with white paper, its picture drawn
// over it through the affine map that takes the three texture points to the three projected
// corners (clipped to the triangle, smoothly filtered), and darkened by a translucent overlay
// for its shading. The light comes from the eye along the view axis: faces turned towards the
// eye show their picture unchanged, faces seen at a glancing angle darken.

#include <optional>

#include <QImage>
#include <QPointF>
#include <QSize>

#include "foldview/scene.h"

class QPainter;

namespace picturecraft::foldview {

// A picture ready to be a texture: the premultiplied format the painter draws fastest, reduced
// once (smoothly) so that its longer side is at most maxSide pixels. scale is prepared pixels
// per original pixel (1 when the picture was small enough); a model multiplies its texture
// points in the original's pixels by it.
struct PreparedTexture {
    QImage image;
    double scale = 1;
};
inline constexpr int kTextureMaxSide = 2048;
PreparedTexture prepareTexture(const QImage& original, int maxSide = kTextureMaxSide);

// Brightness of a face = min(1, ambient + diffuse * cos), cos the angle between its normal and
// the direction to the eye along the view axis (0 for a face seen edge-on).
struct Lighting {
    double ambient = 0.55;
    double diffuse = 0.8;
};

// Where `point` lands in a picture of `size` (drawing coordinates: (0, 0) its top-left corner,
// pixel (x, y) the square x..x+1, y..y+1); nullopt when it lies on or before the near plane.
std::optional<QPointF> projectPoint(const Camera& camera, QSize size, Vec3 point);

// `camera` with its angle of view narrowed (or widened) and its axis shifted so that the corners
// of `scene` in front of the eye just fill a picture of `size`, `margin` (a part of its half
// width and half height) left free on the side where they come closest; the eye and its
// direction stay. A still picture of one pose: the preview frames a sphere instead, which holds
// every turn of the model.
Camera filledCamera(const Camera& camera, const Scene& scene, QSize size, double margin);

// Fills the rectangle (0, 0, size) with white and draws the scene onto it. The painter's own
// transform and clip are used as they stand and restored afterwards.
void drawScene(QPainter& painter, QSize size, const Scene& scene, const Camera& camera,
               const Lighting& lighting = {});

// The scene drawn into a new opaque picture (Format_RGB32) of `size`.
QImage renderScene(const Scene& scene, const Camera& camera, QSize size,
                   const Lighting& lighting = {});

}  // namespace picturecraft::foldview
