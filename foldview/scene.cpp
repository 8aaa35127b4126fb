#include "foldview/scene.h"

#include <algorithm>
#include <numbers>

namespace picturecraft::foldview {

namespace {

double radiansOf(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// How close to `up` (or its opposite) the view axis may turn, as the sine of the angle left.
constexpr double kMinPitchSine = 0.02;

}  // namespace

Vec3 rotated(Vec3 v, Vec3 axis, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return c * v + s * cross(axis, v) + (1 - c) * dot(axis, v) * axis;
}

void Camera::orbit(double yawDegrees, double pitchDegrees) {
    const Vec3 upAxis = normalized(up);
    Vec3 offset = rotated(eye - target, upAxis, radiansOf(yawDegrees));
    const Vec3 right = normalized(cross(-offset, upAxis));
    const Vec3 pitched = rotated(offset, right, -radiansOf(pitchDegrees));
    const double sine = length(cross(normalized(pitched), upAxis));
    const bool crossesUp = dot(cross(pitched, upAxis), cross(offset, upAxis)) <= 0;
    if (sine >= kMinPitchSine && !crossesUp) offset = pitched;
    eye = target + offset;
}

double Camera::elevationDegrees() const {
    const double sine = dot(normalized(eye - target), normalized(up));
    return std::asin(std::clamp(sine, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

Bounds boundsOf(const Scene& scene) {
    Bounds bounds;
    if (scene.faces.empty()) return bounds;
    Vec3 sum;
    for (const FoldedFace& face : scene.faces)
        for (const Vec3& corner : face.corners) sum = sum + corner;
    bounds.centre = sum / (3.0 * static_cast<double>(scene.faces.size()));
    for (const FoldedFace& face : scene.faces)
        for (const Vec3& corner : face.corners)
            bounds.radius = std::max(bounds.radius, distance(corner, bounds.centre));
    return bounds;
}

Camera framedCamera(const Camera& camera, const Bounds& bounds, QSize size, double margin,
                    double zoom) {
    // The sphere seen from distance d spans the angle asin(radius / d) from the view axis;
    // `fit` is the tangent of the largest angle that leaves the margin free on the picture's
    // shorter side.
    const double halfHeight = std::tan(radiansOf(camera.fovDegrees) / 2);
    const double shape =
        size.height() > 0 ? static_cast<double>(size.width()) / size.height() : 1.0;
    const double fit = (1 - margin) * halfHeight * std::min(1.0, shape);
    const double radius = bounds.radius > 0 ? bounds.radius : 1.0;
    const double framedDistance = radius * std::sqrt(1 + fit * fit) / fit;
    Camera framed = camera;
    framed.target = bounds.centre;
    framed.eye = bounds.centre + framedDistance / zoom * normalized(camera.eye - camera.target);
    framed.axisShift = QPointF(0, 0);
    return framed;
}

void Camera::zoom(double factor, double minDistance, double maxDistance) {
    if (!(factor > 0)) return;
    const Vec3 offset = eye - target;
    const double wanted = std::clamp(length(offset) / factor, minDistance, maxDistance);
    eye = target + wanted * normalized(offset);
}

}  // namespace picturecraft::foldview
