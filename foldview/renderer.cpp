#include "foldview/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace picturecraft::foldview {

namespace {

// The near plane lies this part of the camera's distance to its target in front of the eye.
// Paper nearer than that would fill the picture with a few of its texture's pixels.
constexpr double kNearPlaneFraction = 0.01;

// The camera's frame: right, picture-up and forward unit vectors, and the picture's scale.
struct View {
    Vec3 eye;
    Vec3 right;
    Vec3 upward;
    Vec3 forward;
    double focal;  // picture pixels per unit of x / depth
    QPointF centre;
    // The near plane's depth: paper nearer than this is cut away (clipFace), so no corner
    // that is drawn lies on or behind the eye's plane.
    double nearDepth;
};

View viewOf(const Camera& camera, QSize size) {
    View view;
    view.eye = camera.eye;
    view.forward = normalized(camera.target - camera.eye);
    view.right = normalized(cross(view.forward, camera.up));
    view.upward = cross(view.right, view.forward);
    const double halfAngle = camera.fovDegrees * std::numbers::pi / 360.0;
    view.focal = size.height() / 2.0 / std::tan(halfAngle);
    view.centre = QPointF(size.width() / 2.0 + camera.axisShift.x() * size.height(),
                          size.height() / 2.0 + camera.axisShift.y() * size.height());
    view.nearDepth = kNearPlaneFraction * std::max(camera.distance(), 1e-12);
    return view;
}

double depthOf(const View& view, Vec3 point) {
    return dot(point - view.eye, view.forward);
}

// Where a point at least nearDepth in front of the eye lands in the picture.
QPointF projected(const View& view, Vec3 point) {
    const Vec3 d = point - view.eye;
    const double depth = dot(d, view.forward);
    return QPointF(view.centre.x() + view.focal * dot(d, view.right) / depth,
                   view.centre.y() - view.focal * dot(d, view.upward) / depth);
}

std::optional<QPointF> project(const View& view, Vec3 point) {
    if (!(depthOf(view, point) > view.nearDepth)) return std::nullopt;
    return projected(view, point);
}

// A triangle as drawn: its projected corners, its picture's points there and its outlined
// edges (bit k: corner k to corner (k + 1) % 3), all of a FoldedFace or of a piece of one.
struct DrawnFace {
    QPolygonF corners;
    std::array<QPointF, 3> texturePoints;
    int texture;
    unsigned outlined;
    double depth;  // the whole face's mean depth, the same for each of its pieces
    double brightness;
};

// A corner of a face cut by the near plane: the point, its texture point, and whether the
// edge from it to the next corner is an outlined part of the face's edge.
struct ClippedCorner {
    Vec3 point;
    QPointF texturePoint;
    bool outlinedOnward;
};

// The part of `face` at least nearDepth in front of the eye (Sutherland-Hodgman against the
// near plane): none, a triangle or a quadrilateral. Points on a cut edge get the texture
// point in the same proportion, which is exact, the texture being affine along the face.
std::vector<ClippedCorner> clipFace(const View& view, const FoldedFace& face) {
    std::vector<ClippedCorner> kept;
    for (size_t k = 0; k < 3; ++k) {
        const size_t next = (k + 1) % 3;
        const double from = depthOf(view, face.corners[k]) - view.nearDepth;
        const double to = depthOf(view, face.corners[next]) - view.nearDepth;
        const bool edgeOutlined = (face.outlined & (1u << k)) != 0;
        if (from >= 0) kept.push_back({face.corners[k], face.texturePoints[k], edgeOutlined});
        if ((from >= 0) != (to >= 0)) {
            const double t = from / (from - to);
            const Vec3 point = face.corners[k] + t * (face.corners[next] - face.corners[k]);
            const QPointF texturePoint =
                face.texturePoints[k] + t * (face.texturePoints[next] - face.texturePoints[k]);
            // Leaving, the next edge runs along the near plane, which is no edge of the paper.
            kept.push_back({point, texturePoint, from < 0 && edgeOutlined});
        }
    }
    return kept;
}

// The face as drawn: itself when it lies wholly beyond the near plane, else its clipped part
// as a fan of triangles, each with its own corners' texture points.
void addDrawnPieces(const View& view, const FoldedFace& face, DrawnFace whole,
                    std::vector<DrawnFace>& drawn) {
    const bool wholeInFront = std::all_of(face.corners.begin(), face.corners.end(), [&](Vec3 c) {
        return depthOf(view, c) > view.nearDepth;
    });
    if (wholeInFront) {
        for (const Vec3& corner : face.corners) whole.corners << projected(view, corner);
        drawn.push_back(whole);
        return;
    }
    const std::vector<ClippedCorner> kept = clipFace(view, face);
    for (size_t i = 1; i + 1 < kept.size(); ++i) {
        DrawnFace piece = whole;
        const std::array<const ClippedCorner*, 3> c{&kept[0], &kept[i], &kept[i + 1]};
        for (size_t k = 0; k < 3; ++k) {
            piece.corners << projected(view, c[k]->point);
            piece.texturePoints[k] = c[k]->texturePoint;
        }
        // The fan's inner diagonals are not edges of the paper.
        piece.outlined = (i == 1 && kept[0].outlinedOnward ? 1u : 0u) |
                         (kept[i].outlinedOnward ? 2u : 0u) |
                         (i + 2 == kept.size() && kept.back().outlinedOnward ? 4u : 0u);
        drawn.push_back(piece);
    }
}

// The front-facing faces, cut at the near plane, projected and shaded, farthest first.
std::vector<DrawnFace> drawnFaces(const View& view, const Scene& scene, const Lighting& lighting) {
    std::vector<DrawnFace> drawn;
    drawn.reserve(scene.faces.size());
    for (const FoldedFace& face : scene.faces) {
        const Vec3 normal =
            normalized(cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]));
        if (!(dot(normal, view.eye - face.corners[0]) > 0)) continue;
        DrawnFace whole{{}, face.texturePoints, face.texture, face.outlined, 0, 1};
        for (const Vec3& corner : face.corners) whole.depth += depthOf(view, corner) / 3.0;
        const double facing = std::max(0.0, -dot(normal, view.forward));
        whole.brightness = std::clamp(lighting.ambient + lighting.diffuse * facing, 0.0, 1.0);
        addDrawnPieces(view, face, whole, drawn);
    }
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const DrawnFace& a, const DrawnFace& b) { return a.depth > b.depth; });
    return drawn;
}

// The affine map taking texture points t[i] to picture points s[i]; nullopt when the texture
// points lie on one line.
std::optional<QTransform> textureMap(const std::array<QPointF, 3>& t, const QPolygonF& s) {
    const QPointF a = t[1] - t[0];
    const QPointF b = t[2] - t[0];
    const double det = a.x() * b.y() - a.y() * b.x();
    if (!(std::abs(det) > 1e-12)) return std::nullopt;
    const QPointF p = s[1] - s[0];
    const QPointF q = s[2] - s[0];
    // [p q] times the inverse of [a b], column vectors.
    const double m11 = (p.x() * b.y() - q.x() * a.y()) / det;
    const double m21 = (q.x() * a.x() - p.x() * b.x()) / det;
    const double m12 = (p.y() * b.y() - q.y() * a.y()) / det;
    const double m22 = (q.y() * a.x() - p.y() * b.x()) / det;
    const double dx = s[0].x() - (m11 * t[0].x() + m21 * t[0].y());
    const double dy = s[0].y() - (m12 * t[0].x() + m22 * t[0].y());
    return QTransform(m11, m12, m21, m22, dx, dy);
}

// Whether the texture points lie inside the texture: then the texture covers the whole face.
bool insideTexture(const std::array<QPointF, 3>& points, const QImage& texture) {
    const QRectF area(QPointF(0, 0), texture.size());
    return std::all_of(points.begin(), points.end(),
                       [&](const QPointF& p) { return area.contains(p); });
}

// The cut edges of the paper: a grey line one pixel wide, smoothed.
constexpr QColor kOutlineColour(130, 130, 130);

void drawOutline(QPainter& painter, const DrawnFace& d) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kOutlineColour, 1.0));
    for (int k = 0; k < 3; ++k)
        if (d.outlined & (1u << k)) painter.drawLine(d.corners[k], d.corners[(k + 1) % 3]);
    painter.restore();
}

void drawFace(QPainter& painter, const DrawnFace& d, const Scene& scene) {
    const int index = d.texture;
    const QImage* texture = index >= 0 && index < static_cast<int>(scene.textures.size())
                                ? &scene.textures[static_cast<size_t>(index)]
                                : nullptr;
    const std::optional<QTransform> map =
        texture ? textureMap(d.texturePoints, d.corners) : std::nullopt;
    if (map && insideTexture(d.texturePoints, *texture)) {
        // The picture covers the face: fill it with the picture as a brush, no clip needed.
        QBrush brush(*texture);
        brush.setTransform(*map);
        painter.setBrush(brush);
        painter.drawPolygon(d.corners);
    } else {
        painter.setBrush(Qt::white);
        painter.drawPolygon(d.corners);
        if (map) {
            QPainterPath outline;
            outline.addPolygon(d.corners);
            outline.closeSubpath();
            painter.save();
            painter.setClipPath(outline, Qt::IntersectClip);
            painter.setTransform(*map, true);
            painter.drawImage(QPointF(0, 0), *texture);
            painter.restore();
        }
    }
    if (d.brightness < 1) {
        painter.setBrush(QColor(0, 0, 0, static_cast<int>(std::lround(255 * (1 - d.brightness)))));
        painter.drawPolygon(d.corners);
    }
    if (d.outlined) drawOutline(painter, d);
}

}  // namespace

PreparedTexture prepareTexture(const QImage& original, int maxSide) {
    if (original.isNull()) return {};
    const int longer = std::max(original.width(), original.height());
    if (longer <= maxSide)
        return {original.convertToFormat(QImage::Format_ARGB32_Premultiplied), 1.0};
    const double scale = static_cast<double>(maxSide) / longer;
    const QSize size(std::max(1, static_cast<int>(std::lround(original.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(original.height() * scale))));
    const QImage reduced = original.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {reduced.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            static_cast<double>(size.width()) / original.width()};
}

std::optional<QPointF> projectPoint(const Camera& camera, QSize size, Vec3 point) {
    return project(viewOf(camera, size), point);
}

Camera filledCamera(const Camera& camera, const Scene& scene, QSize size, double margin) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const FoldedFace& face : scene.faces)
        for (const Vec3& corner : face.corners)
            if (const std::optional<QPointF> at = projectPoint(camera, size, corner)) {
                left = std::min(left, at->x()), right = std::max(right, at->x());
                top = std::min(top, at->y()), bottom = std::max(bottom, at->y());
            }
    const QRectF seen(QPointF(left, top), QPointF(right, bottom));
    if (!(right > left || bottom > top) || size.isEmpty()) return camera;
    // A pinhole picture scales about the point where the view axis meets it as the focal
    // length does: by k, and the axis moves so that the corners' middle comes to the centre.
    const double width = size.width();
    const double height = size.height();
    const double k = std::min(seen.width() > 0 ? (1 - margin) * width / seen.width() : INFINITY,
                              seen.height() > 0 ? (1 - margin) * height / seen.height() : INFINITY);
    const QPointF centre(width / 2, height / 2);
    const QPointF axis = centre + camera.axisShift * height;
    Camera filled = camera;
    filled.fovDegrees = 2 * std::atan(std::tan(camera.fovDegrees * std::numbers::pi / 360) / k) *
                        180 / std::numbers::pi;
    filled.axisShift = -k * (seen.center() - axis) / height;
    return filled;
}

void drawScene(QPainter& painter, QSize size, const Scene& scene, const Camera& camera,
               const Lighting& lighting) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const View view = viewOf(camera, size);
    for (const DrawnFace& d : drawnFaces(view, scene, lighting)) drawFace(painter, d, scene);
    painter.restore();
}

QImage renderScene(const Scene& scene, const Camera& camera, QSize size, const Lighting& lighting) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawScene(painter, size, scene, camera, lighting);
    return picture;
}

}  // namespace picturecraft::foldview
