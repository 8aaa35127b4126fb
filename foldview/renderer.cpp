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

// The camera's frame: right, picture-up and forward unit vectors, and the picture's scale.
struct View {
    Vec3 eye;
    Vec3 right;
    Vec3 upward;
    Vec3 forward;
    double focal;  // picture pixels per unit of x / depth
    QPointF centre;
    // Depth below which a corner counts as behind the eye.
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
    view.nearDepth = 1e-6 * std::max(camera.distance(), 1e-12);
    return view;
}

std::optional<QPointF> project(const View& view, Vec3 point) {
    const Vec3 d = point - view.eye;
    const double depth = dot(d, view.forward);
    if (!(depth > view.nearDepth)) return std::nullopt;
    return QPointF(view.centre.x() + view.focal * dot(d, view.right) / depth,
                   view.centre.y() - view.focal * dot(d, view.upward) / depth);
}

struct DrawnFace {
    const FoldedFace* face;
    QPolygonF corners;  // projected
    double depth;       // mean of the corners' depths
    double brightness;
};

// The front-facing faces in front of the eye, projected and shaded, farthest first.
std::vector<DrawnFace> drawnFaces(const View& view, const Scene& scene, const Lighting& lighting) {
    std::vector<DrawnFace> drawn;
    drawn.reserve(scene.faces.size());
    for (const FoldedFace& face : scene.faces) {
        const Vec3 normal =
            normalized(cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]));
        if (!(dot(normal, view.eye - face.corners[0]) > 0)) continue;
        DrawnFace d{&face, {}, 0, 1};
        bool visible = true;
        for (const Vec3& corner : face.corners) {
            const std::optional<QPointF> seen = project(view, corner);
            if (!seen) {
                visible = false;
                break;
            }
            d.corners << *seen;
            d.depth += dot(corner - view.eye, view.forward) / 3.0;
        }
        if (!visible) continue;
        const double facing = std::max(0.0, -dot(normal, view.forward));
        d.brightness = std::clamp(lighting.ambient + lighting.diffuse * facing, 0.0, 1.0);
        drawn.push_back(d);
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
        if (d.face->outlined & (1u << k)) painter.drawLine(d.corners[k], d.corners[(k + 1) % 3]);
    painter.restore();
}

void drawFace(QPainter& painter, const DrawnFace& d, const Scene& scene) {
    const int index = d.face->texture;
    const QImage* texture = index >= 0 && index < static_cast<int>(scene.textures.size())
                                ? &scene.textures[static_cast<size_t>(index)]
                                : nullptr;
    const std::optional<QTransform> map =
        texture ? textureMap(d.face->texturePoints, d.corners) : std::nullopt;
    if (map && insideTexture(d.face->texturePoints, *texture)) {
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
    if (d.face->outlined) drawOutline(painter, d);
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
