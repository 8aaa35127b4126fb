#include "whirlfold/core/ringmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foldview/renderer.h"
#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/ringtextures.h"
#include "whirlfold/core/sheetcanvases.h"

namespace picturecraft::whirlfold {

namespace {

using foldview::Camera;
using foldview::FoldedFace;
using foldview::Scene;
using foldview::Vec3;

constexpr double kFieldOfView = 25;
// Every edge of a face is a line of the printed net: all three are outlined.
constexpr unsigned kAllEdges = 0b111;
// The share of the picture's height the ring's widest reach fills.
constexpr double kFill = 0.9;

// How far the ring reaches from its axis at its widest, over the whole turn.
double widestReach() {
    static const double reach = [] {
        double widest = 0;
        for (int i = 0; i < 256; ++i)
            for (const RingFace& face : foldedRing(i / 256.0))
                for (const Vec3& c : face.corners) widest = std::max(widest, std::hypot(c.x, c.y));
        return widest;
    }();
    return reach;
}

// The eye's distance above the plane z = `top` at which a reach of `reach` fills kFill of the
// picture's height, or of its width when the picture is narrower than it is high.
double distanceFor(double reach, double top, QSize size) {
    const double halfHeight = std::tan(kFieldOfView * std::numbers::pi / 360.0);
    const double aspect = std::min(1.0, double(size.width()) / size.height());
    return top + reach / (kFill * halfHeight * aspect);
}

// The turn about the axis that stands picture k + 1 upright at phase k/4: the mean of the
// directions its faces take the picture's upward direction to, brought to +y.
double uprightTurn(int k, const std::vector<SheetTriangle>& triangles) {
    double sumX = 0;
    double sumY = 0;
    for (const RingFace& face : foldedRing(k / 4.0)) {
        if (face.band != k) continue;
        const std::array<QPointF, 3> from =
            canvasCornersOf(face, triangles.at(size_t(face.triangle)));
        // The view's (x, y) as an affine function of the canvas point; its derivative along
        // the canvas's upward direction (0, -1).
        const QPointF a = from[1] - from[0];
        const QPointF b = from[2] - from[0];
        const double det = a.x() * b.y() - a.y() * b.x();
        const auto alongUp = [&](double p0, double p1, double p2) {
            return -(a.x() * (p2 - p0) - b.x() * (p1 - p0)) / det;
        };
        const auto& c = face.corners;
        const double x = alongUp(c[0].x, c[1].x, c[2].x);
        const double y = alongUp(c[0].y, c[1].y, c[2].y);
        const double length = std::hypot(x, y);
        sumX += x / length;
        sumY += y / length;
    }
    return std::numbers::pi / 2 - std::atan2(sumY, sumX);
}

Vec3 turnedAboutAxis(const Vec3& v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

}  // namespace

RingModel::RingModel(const std::array<PlacedPicture, 4>& pictures,
                     const std::vector<SheetTriangle>& triangles)
    : triangles_(triangles) {
    for (size_t k = 0; k < pictures.size(); ++k) {
        if (pictures[k].isEmpty()) continue;
        const foldview::PreparedTexture prepared = foldview::prepareTexture(pictures[k].original);
        textureOfSlot_[k] = int(textures_.size());
        scaleOfSlot_[k] = prepared.scale;
        textures_.push_back(prepared.image);
    }
    for (int k = 0; k < 4; ++k) uprightTurns_[size_t(k)] = uprightTurn(k, triangles);
    placeTextures(pictures);
}

void RingModel::followPlacements(const std::array<PlacedPicture, 4>& pictures) {
    placeTextures(pictures);
}

void RingModel::placeTextures(const std::array<PlacedPicture, 4>& pictures) {
    textureOf_.clear();
    texturePoints_.clear();
    for (const RingFace& face : foldedRing(0)) {
        const SheetTriangle& triangle = triangles_.at(size_t(face.triangle));
        const size_t slot = size_t(triangle.slot);
        std::array<QPointF, 3> points{};
        if (textureOfSlot_[slot] >= 0) {
            points = pictureCornersOf(face, triangle, pictures[slot]);
            for (QPointF& p : points) p *= scaleOfSlot_[slot];
        }
        textureOf_.push_back(textureOfSlot_[slot]);
        texturePoints_.push_back(points);
    }
}

double RingModel::viewTurn(double phase) const {
    const double quarters = 4 * (phase - std::floor(phase));
    const int k = std::min(3, int(quarters));
    const double from = uprightTurns_[size_t(k)];
    const double to = uprightTurns_[size_t((k + 1) % 4)];
    return from + (quarters - k) * std::remainder(to - from, 2 * std::numbers::pi);
}

Scene RingModel::sceneAt(double phase, double fold) const {
    const std::vector<RingFace> faces = fold >= 1 ? foldedRing(phase) : foldingRing(phase, fold);
    // The flat sheet lies as drawn; the folding turns it with the rest of the way. While it
    // reaches farther from the axis than the ring ever does, it is drawn smaller to the same
    // reach, so the camera that frames the ring frames the whole folding.
    const double turn = viewTurn(phase) * std::clamp(fold, 0.0, 1.0);
    double reach = 0;
    for (const RingFace& face : faces)
        for (const Vec3& c : face.corners) reach = std::max(reach, std::hypot(c.x, c.y));
    const double scale = std::min(1.0, widestReach() / reach);
    const auto placed = [&](const Vec3& corner) { return scale * turnedAboutAxis(corner, turn); };
    Scene scene;
    scene.textures = textures_;
    scene.faces.reserve(faces.size());
    for (const RingFace& face : faces) {
        const size_t i = size_t(face.triangle);
        scene.faces.push_back(
            FoldedFace{{placed(face.corners[0]), placed(face.corners[1]), placed(face.corners[2])},
                       texturePoints_[i],
                       textureOf_[i],
                       kAllEdges});
    }
    return scene;
}

Camera RingModel::topCamera() {
    Camera camera;
    camera.fovDegrees = kFieldOfView;
    camera.target = {0, 0, 0};
    camera.up = {0, 1, 0};
    camera.eye = {0, 0, distanceFor(widestReach(), 0.5, QSize(4, 3))};
    return camera;
}

Camera RingModel::topCameraFitting(const Scene& scene, QSize size) {
    double reach = 0;
    double top = 0;
    for (const FoldedFace& face : scene.faces)
        for (const Vec3& c : face.corners) {
            reach = std::max(reach, std::hypot(c.x, c.y));
            top = std::max(top, c.z);
        }
    Camera camera = topCamera();
    camera.eye = {0, 0, distanceFor(reach, top, size)};
    return camera;
}

RingModel ringModelOf(const SheetJob& job) {
    const LoadedJob loaded = loadJob(job);
    std::array<PlacedPicture, 4> pictures;
    for (int slot = 0; slot < kSlotCount; ++slot)
        pictures[size_t(slot)] = loaded.pictureSlots.placedPicture(slot);
    return RingModel(pictures,
                     sheetTriangles(loaded.pictureSlots.workingCanvases(), loaded.canvases.sheet));
}

}  // namespace picturecraft::whirlfold
