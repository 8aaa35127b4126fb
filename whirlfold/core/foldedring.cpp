#include "whirlfold/core/foldedring.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "whirlfold/core/sheettransforms.h"

namespace picturecraft::whirlfold {

namespace {

Vec3 unit(Vec3 a) {
    return (1.0 / std::sqrt(dot(a, a))) * a;
}

// A rigid placement: a point p goes to origin + p.x·axes[0] + p.y·axes[1] + p.z·axes[2].
struct Frame {
    std::array<Vec3, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vec3 origin;

    Vec3 turn(Vec3 v) const { return v.x * axes[0] + v.y * axes[1] + v.z * axes[2]; }
    Vec3 apply(Vec3 p) const { return origin + turn(p); }
    // This placement after `inner`.
    Frame after(const Frame& inner) const {
        return {{turn(inner.axes[0]), turn(inner.axes[1]), turn(inner.axes[2])},
                apply(inner.origin)};
    }
    Frame inverse() const {
        const auto back = [&](Vec3 v) {
            return Vec3{dot(v, axes[0]), dot(v, axes[1]), dot(v, axes[2])};
        };
        return {{back({1, 0, 0}), back({0, 1, 0}), back({0, 0, 1})}, -1.0 * back(origin)};
    }
};

// The frame with origin p0, x towards p1 and y towards p2's side, in the plane of the three.
Frame frameOnTriangle(Vec3 p0, Vec3 p1, Vec3 p2) {
    const Vec3 x = unit(p1 - p0);
    const Vec3 toward = p2 - p0;
    const Vec3 y = unit(toward - dot(toward, x) * x);
    return {{x, y, cross(x, y)}, p0};
}

// A turn about the z axis, and the step along a tetrahedron from one hinge to the next:
// √3/2 along x, then a quarter turn about x (its sense alternating from hinge to hinge, as
// the columns alternate with their mirror images on the sheet).
Frame turnAboutZ(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}}, {}};
}
Frame stepToNextHinge(int hinge) {
    const double sense = hinge % 2 == 0 ? 1.0 : -1.0;
    return {{{{1, 0, 0}, {0, 0, sense}, {0, -sense, 0}}}, {std::sqrt(3.0) / 2.0, 0, 0}};
}

// The row of P_c on hinge line c.
int rowOfP(int column) {
    return column % 2 == 0 ? 2 : 3;
}

// The sheet point of a lattice corner, in the ring's lengths (z = 0).
Vec3 sheetPoint(QPoint lattice) {
    return {double(lattice.x()), lattice.y() / 2.0, 0.0};
}

// Whether the corners run clockwise on the sheet as seen from the printed side (y downwards).
bool clockwiseOnSheet(const std::array<QPoint, 3>& c) {
    const QPoint a = c[1] - c[0];
    const QPoint b = c[2] - c[0];
    return a.x() * b.y() - a.y() * b.x() > 0;
}

// The 24 triangles with their lattice corners counter-clockwise from the printed side.
std::vector<RingFace> flatFaces() {
    std::vector<RingFace> faces;
    const std::vector<std::array<QPoint, 3>> lattice = sheetTriangleLattice();
    for (size_t i = 0; i < lattice.size(); ++i) {
        std::array<QPoint, 3> corners = lattice[i];
        if (clockwiseOnSheet(corners)) std::swap(corners[1], corners[2]);
        const int column = std::min({corners[0].x(), corners[1].x(), corners[2].x()});
        const int band = std::min({corners[0].y(), corners[1].y(), corners[2].y()});
        RingFace face{int(i), column, band, corners, {}};
        for (int k = 0; k < 3; ++k) face.corners[size_t(k)] = sheetPoint(corners[size_t(k)]);
        faces.push_back(face);
    }
    return faces;
}

// The ends of the six hinges in space: P_c and Q_c (c = 0..5), before centring.
struct HingeEnds {
    std::array<Vec3, kRingColumns> p, q;
};

HingeEnds hingeEnds(const RingAngles& angles, Frame& third) {
    HingeEnds ends;
    Frame hinge;  // hinge c along its z axis, its midpoint at the origin
    for (int c = 0; c < kRingColumns; ++c) {
        ends.p[size_t(c)] = hinge.apply({0, 0, 0.5});
        ends.q[size_t(c)] = hinge.apply({0, 0, -0.5});
        const double fold = c % 2 == 0 ? angles.even : angles.odd;
        hinge = hinge.after(turnAboutZ(fold)).after(stepToNextHinge(c));
        if (c == 1) third = hinge;
    }
    return ends;
}

// The ring's own frame: origin at its centre, z along its axis, x towards the middle of
// tetrahedron 0. `third` takes hinge 0 to hinge 2: the third of a turn about the axis.
Frame ringFrame(const HingeEnds& ends, const Frame& third) {
    Vec3 centre;
    for (int c = 0; c < kRingColumns; ++c)
        centre = centre + (1.0 / 12.0) * (ends.p[size_t(c)] + ends.q[size_t(c)]);
    const auto& [tx, ty, tz] = third.axes;
    // The side the pictures are seen from: against the third turn's own sense.
    const Vec3 axis = -1.0 * unit({ty.z - tz.y, tz.x - tx.z, tx.y - ty.x});
    const Vec3 middle0 = 0.25 * (ends.p[0] + ends.q[0] + ends.p[1] + ends.q[1]) - centre;
    const Vec3 x = unit(middle0 - dot(middle0, axis) * axis);
    return {{x, cross(axis, x), axis}, centre};
}

// The turn of a placement as an angle 0..π about a unit axis, through its quaternion.
std::pair<double, Vec3> angleAndAxis(const Frame& frame) {
    // m(i, j): row i, column j of the turn's matrix, whose columns are the axes.
    const auto m = [&](int i, int j) {
        const Vec3& column = frame.axes[size_t(j)];
        return i == 0 ? column.x : i == 1 ? column.y : column.z;
    };
    const double trace = m(0, 0) + m(1, 1) + m(2, 2);
    double w, x, y, z;
    if (trace > 0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        w = s / 4.0, x = (m(2, 1) - m(1, 2)) / s, y = (m(0, 2) - m(2, 0)) / s,
        z = (m(1, 0) - m(0, 1)) / s;
    } else if (m(0, 0) > m(1, 1) && m(0, 0) > m(2, 2)) {
        const double s = 2.0 * std::sqrt(1.0 + m(0, 0) - m(1, 1) - m(2, 2));
        w = (m(2, 1) - m(1, 2)) / s, x = s / 4.0, y = (m(0, 1) + m(1, 0)) / s,
        z = (m(0, 2) + m(2, 0)) / s;
    } else if (m(1, 1) > m(2, 2)) {
        const double s = 2.0 * std::sqrt(1.0 + m(1, 1) - m(0, 0) - m(2, 2));
        w = (m(0, 2) - m(2, 0)) / s, x = (m(0, 1) + m(1, 0)) / s, y = s / 4.0,
        z = (m(1, 2) + m(2, 1)) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + m(2, 2) - m(0, 0) - m(1, 1));
        w = (m(1, 0) - m(0, 1)) / s, x = (m(0, 2) + m(2, 0)) / s, y = (m(1, 2) + m(2, 1)) / s,
        z = s / 4.0;
    }
    const Vec3 v = w < 0 ? Vec3{-x, -y, -z} : Vec3{x, y, z};
    const double length = std::sqrt(dot(v, v));
    if (length == 0) return {0.0, {0, 0, 1}};
    return {2.0 * std::atan2(length, std::abs(w)), (1.0 / length) * v};
}

}  // namespace

RingAngles ringAngles(double phase) {
    // cos(φ/2)·cos(ψ/2) = 1/2 with tan(φ/2) = √3·g·cos t, tan(ψ/2) = √3·g·sin t:
    // (1 + 3g²cos²t)(1 + 3g²sin²t) = 4 gives g² = 2 / (1 + √(1 + 12 cos²t sin²t)).
    // The turn starts a quarter after t = 0, where band 0 faces +z.
    const double turn = 2.0 * std::numbers::pi * (phase - std::floor(phase) + 0.25);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    const double g = std::sqrt(2.0 / (1.0 + std::sqrt(1.0 + 12.0 * c * c * s * s)));
    const double root3 = std::sqrt(3.0);
    return {2.0 * std::atan(root3 * g * c), 2.0 * std::atan(root3 * g * s)};
}

std::vector<RingFace> foldedRing(double phase) {
    Frame third;
    const HingeEnds ends = hingeEnds(ringAngles(phase), third);
    const Frame toRing = ringFrame(ends, third).inverse();
    std::vector<RingFace> faces = flatFaces();
    for (RingFace& face : faces)
        for (size_t k = 0; k < 3; ++k) {
            const QPoint corner = face.lattice[k];
            const int hinge = corner.x() % kRingColumns;
            const bool isP = corner.y() == rowOfP(corner.x());
            face.corners[k] = toRing.apply(isP ? ends.p[size_t(hinge)] : ends.q[size_t(hinge)]);
        }
    return faces;
}

std::vector<RingFace> foldingRing(double phase, double stage) {
    stage = std::clamp(stage, 0.0, 1.0);
    const std::vector<RingFace> ring = foldedRing(phase);
    std::vector<RingFace> faces = flatFaces();
    // Placements of the sheet's plane: where each triangle ends, and where it is now.
    std::vector<Frame> placed(faces.size());
    std::vector<Frame> now(faces.size());
    const auto indexOf = [&](int column, int band) {
        return size_t(
            std::find_if(faces.begin(), faces.end(),
                         [&](const RingFace& f) { return f.column == column && f.band == band; }) -
            faces.begin());
    };
    for (size_t i = 0; i < faces.size(); ++i) {
        const auto& s = faces[i].corners;
        const auto& r = ring[i].corners;
        placed[i] =
            frameOnTriangle(r[0], r[1], r[2]).after(frameOnTriangle(s[0], s[1], s[2]).inverse());
    }

    // The root, band 1 of column 2, turns and moves from its place on the flat sheet (centred,
    // printed side up, y upwards) to its place on the ring along the shortest turn.
    const size_t root = indexOf(2, 1);
    const Frame flat{{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}, {-3.0, 1.25, 0}};
    const Frame change = placed[root].after(flat.inverse());
    const auto [angle, axis] = angleAndAxis(change);
    const Vec3 centre =
        (1.0 / 3.0) * (faces[root].corners[0] + faces[root].corners[1] + faces[root].corners[2]);
    Frame rootNow;
    for (size_t k = 0; k < 3; ++k)
        rootNow.axes[k] = foldview::rotated(flat.axes[k], axis, stage * angle);
    const Vec3 from = flat.apply(centre);
    const Vec3 to = placed[root].apply(centre);
    rootNow.origin = from + stage * (to - from) - rootNow.turn(centre);
    now[root] = rootNow;

    // The folds that hold the sheet together, as a tree from the root: within a column from
    // band to band, between columns c and c + 1 through band 1 (c even) or band 2 (c odd).
    const auto unfold = [&](size_t parent, size_t child) {
        const auto& pc = faces[parent].lattice;
        std::array<Vec3, 2> shared;
        int n = 0;
        Vec3 apex;
        for (size_t k = 0; k < 3; ++k) {
            const QPoint corner = faces[child].lattice[k];
            if (std::find(pc.begin(), pc.end(), corner) != pc.end())
                shared[size_t(n++)] = sheetPoint(corner);
            else
                apex = sheetPoint(corner);
        }
        const Vec3 along = unit(shared[1] - shared[0]);
        const auto across = [&](Vec3 p) {
            const Vec3 d = p - shared[0];
            return d - dot(d, along) * along;
        };
        const Vec3 ended = placed[parent].inverse().apply(placed[child].apply(apex));
        const Vec3 before = across(apex);
        const Vec3 after = across(ended);
        const double fold = std::atan2(dot(cross(before, after), along), dot(before, after));
        Frame hinge;
        for (size_t k = 0; k < 3; ++k)
            hinge.axes[k] = foldview::rotated(hinge.axes[k], along, stage * fold);
        hinge.origin = shared[0] - hinge.turn(shared[0]);
        now[child] = now[parent].after(hinge);
    };
    const auto unfoldColumn = [&](int column, int fromBand) {
        for (int b = fromBand; b > 0; --b) unfold(indexOf(column, b), indexOf(column, b - 1));
        for (int b = fromBand; b < 3; ++b) unfold(indexOf(column, b), indexOf(column, b + 1));
    };
    const auto linkBand = [](int left) { return left % 2 == 0 ? 1 : 2; };
    unfoldColumn(2, 1);
    for (int c = 3; c < kRingColumns; ++c) {
        unfold(indexOf(c - 1, linkBand(c - 1)), indexOf(c, linkBand(c - 1)));
        unfoldColumn(c, linkBand(c - 1));
    }
    for (int c = 1; c >= 0; --c) {
        unfold(indexOf(c + 1, linkBand(c)), indexOf(c, linkBand(c)));
        unfoldColumn(c, linkBand(c));
    }

    for (size_t i = 0; i < faces.size(); ++i)
        for (auto& corner : faces[i].corners) corner = now[i].apply(corner);
    return faces;
}

}  // namespace picturecraft::whirlfold
