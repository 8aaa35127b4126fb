#pragma once

// The folded model as the preview draws it: triangles in space, each with its picture, and the
// camera that looks at them. Everything is in double precision; a length unit is whatever the
// model chooses (a Cubefold face pixel, for instance), the camera only needs it consistent.

#include <array>
#include <cmath>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QSize>

namespace picturecraft::foldview {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(double s, Vec3 a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline Vec3 operator*(Vec3 a, double s) {
    return s * a;
}
inline Vec3 operator/(Vec3 a, double s) {
    return {a.x / s, a.y / s, a.z / s};
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
inline double distance(Vec3 a, Vec3 b) {
    return length(a - b);
}
// a / |a|; the zero vector stays zero.
inline Vec3 normalized(Vec3 a) {
    const double l = length(a);
    return l > 0 ? a / l : a;
}
// `v` turned by `radians` about the axis through the origin along unit vector `axis`,
// counter-clockwise as seen from the axis's tip (Rodrigues' formula).
Vec3 rotated(Vec3 v, Vec3 axis, double radians);

// One triangle of paper. Its front is the side from which corners 0, 1, 2 run
// counter-clockwise (the normal (c1 - c0) x (c2 - c0) points to the front); the back is not
// drawn. texturePoints are the corners' positions in the texture's pixels (drawing
// coordinates, (0, 0) the texture's top-left corner); parts of the triangle whose texture
// points fall outside the texture show plain paper. Edges marked in `outlined` are the paper's
// cut edges and are drawn as a thin grey line, so white paper stands out from the background.
struct FoldedFace {
    std::array<Vec3, 3> corners;
    std::array<QPointF, 3> texturePoints;
    int texture = -1;  // index into Scene::textures; -1: plain white paper
    // Bit k set: the edge from corner k to corner (k + 1) % 3 is outlined.
    unsigned outlined = 0;
};

struct Scene {
    // Pictures ready to draw (prepareTexture): prepared once per model, shared by every scene
    // the model hands out (QImage shares its pixels).
    std::vector<QImage> textures;
    std::vector<FoldedFace> faces;
};

// A pinhole camera. The picture's vertical angle of view is fovDegrees; the horizontal one
// follows from the picture's shape, so a wider picture shows more at the sides. The view axis
// (eye towards target) meets the picture at its centre moved by axisShift, measured in picture
// heights (x to the right, y downwards).
struct Camera {
    Vec3 eye{0, 0, 10};
    Vec3 target{0, 0, 0};
    Vec3 up{0, 1, 0};  // need not be perpendicular to the view axis, must not lie along it
    double fovDegrees = 40;
    QPointF axisShift{0, 0};

    // Turns the eye about the target: yaw about `up`, pitch about the picture's horizontal
    // axis (positive raises the eye). The pitch stops short of looking along `up`.
    void orbit(double yawDegrees, double pitchDegrees);
    // Moves the eye towards the target by `factor` (above 1 closer, below 1 farther), kept
    // between minDistance and maxDistance from the target.
    void zoom(double factor, double minDistance = 1e-3, double maxDistance = 1e9);
    double distance() const { return foldview::distance(eye, target); }
    // The eye's angle above the plane through the target across `up`, in degrees: 0 looking
    // across up, 90 looking down along it, negative from below.
    double elevationDegrees() const;
};

// A sphere round every corner of a scene. Its centre is the corners' mean, so it moves with
// the model as the model turns, and its radius stays.
struct Bounds {
    Vec3 centre;
    double radius = 0;
};
Bounds boundsOf(const Scene& scene);

// `camera` framing `bounds` in a picture of `size`: looking at the bounds' centre from the
// side `camera` looks from (its eye seen from its target), with its up and angle of view, drawn
// back until the sphere leaves at least `margin` (a part of the picture's half width and half
// height) free on every side, and then `zoom` times closer; axisShift 0. The sphere fits, so
// whatever it holds fits from any side.
Camera framedCamera(const Camera& camera, const Bounds& bounds, QSize size, double margin,
                    double zoom = 1);

// A model the preview shows (previewwindow.h) and the command line draws.
class FoldModel {
  public:
    virtual ~FoldModel() = default;
    // The model at `phase` (0 <= phase < 1, one full cycle of its motion) and folding stage
    // `fold` (0 the flat sheet, 1 folded as made).
    virtual Scene sceneAt(double phase, double fold) const = 0;
    // The camera the window opens with (and returns to on a double click).
    virtual Camera startCamera() const = 0;
    // The camera that shows `scene`, one of this model's, in a picture of `size`, when the user
    // has orbited and zoomed startCamera() to `chosen`. By default, `chosen` itself; a model
    // whose size changes as it folds frames each of its poses.
    virtual Camera cameraFor(const Camera& chosen, const Scene& /*scene*/, QSize /*size*/) const {
        return chosen;
    }
};

}  // namespace picturecraft::foldview
