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

void Camera::zoom(double factor, double minDistance, double maxDistance) {
    if (!(factor > 0)) return;
    const Vec3 offset = eye - target;
    const double wanted = std::clamp(length(offset) / factor, minDistance, maxDistance);
    eye = target + wanted * normalized(offset);
}

}  // namespace picturecraft::foldview
