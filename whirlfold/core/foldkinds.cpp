#include "whirlfold/core/foldkinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "whirlfold/core/foldedring.h"
#include "whirlfold/core/sheettransforms.h"

namespace picturecraft::whirlfold {

namespace {

using page::LineKind;
using page::SheetLine;

// The phases of one turn at which every fold is looked at.
constexpr int kPhaseSamples = 48;
// A fold counts as turned one way when the neighbour's far corner lies off the plane of the
// piece by more than this share of its distance from the edge.
constexpr double kFlat = 1e-6;
// Pixels: how far a mark may lie from the lattice edge it marks (its offsets are rounded down
// to whole pixels, and odd columns are drawn half a row higher).
constexpr double kOnEdge = 1.5;
// Pixels kept free between the legend and the lines round its area.
constexpr double kLegendInset = 4.0;

// A piece of the paper by its lattice corners (column, row): a sheet triangle or a tab.
struct Piece {
    std::array<QPoint, 3> corners;
    int face;  // index into sheetTriangleLattice() and foldedRing(); -1 for a tab
};

std::vector<Piece> sheetPieces() {
    std::vector<Piece> pieces;
    const std::vector<std::array<QPoint, 3>> triangles = sheetTriangleLattice();
    for (size_t i = 0; i < triangles.size(); ++i) pieces.push_back({triangles[i], int(i)});
    // The top margins between the rhombi of band 0, each halved by its separator.
    for (const int left : {0, 2, 4}) {
        pieces.push_back({{QPoint(left, 0), QPoint(left + 1, 0), QPoint(left + 1, 1)}, -1});
        pieces.push_back({{QPoint(left + 1, 0), QPoint(left + 2, 0), QPoint(left + 1, 1)}, -1});
    }
    return pieces;
}

// A lattice edge, its ends in a fixed order so that both pieces name it alike.
using EdgeKey = std::array<int, 4>;
EdgeKey keyOf(QPoint a, QPoint b) {
    if (std::make_pair(b.x(), b.y()) < std::make_pair(a.x(), a.y())) std::swap(a, b);
    return {a.x(), a.y(), b.x(), b.y()};
}

std::map<EdgeKey, std::vector<int>> piecesByEdge(const std::vector<Piece>& pieces) {
    std::map<EdgeKey, std::vector<int>> edges;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t k = 0; k < 3; ++k)
            edges[keyOf(pieces[i].corners[k], pieces[i].corners[(k + 1) % 3])].push_back(int(i));
    return edges;
}

bool samePoint(Vec3 a, Vec3 b) {
    const Vec3 d = (a - b);
    return dot(d, d) < 1e-18;
}

Vec3 cornerAt(const RingFace& face, QPoint lattice) {
    for (size_t k = 0; k < 3; ++k)
        if (face.lattice[k] == lattice) return face.corners[k];
    return face.corners[0];  // not reached: the edge is the face's own
}

// The ring face a fold turns against, and its two corners on the folded edge.
struct Across {
    int face;
    std::array<QPoint, 2> edge;
};

// Where `face`'s neighbour across the edge lies once folded, against `face`'s printed side:
// above 0 in front of it, below 0 behind it (a share of the far corner's distance).
double sideOfNeighbour(const RingFace& face, QPoint edgeStart, const RingFace& neighbour,
                       const std::array<QPoint, 2>& neighbourEdge) {
    size_t far = 0;
    while (neighbour.lattice[far] == neighbourEdge[0] || neighbour.lattice[far] == neighbourEdge[1])
        ++far;
    const Vec3 normal =
        cross((face.corners[1] - face.corners[0]), (face.corners[2] - face.corners[0]));
    const Vec3 toFar = (neighbour.corners[far] - cornerAt(face, edgeStart));
    return dot(normal, toFar) / std::sqrt(dot(normal, normal) * dot(toFar, toFar));
}

class RingFolds {
  public:
    RingFolds() {
        for (int k = 0; k < kPhaseSamples; ++k)
            rings_.push_back(foldedRing(double(k) / kPhaseSamples));
    }

    // The face that closes a tetrahedron against `face` along its edge a-b: the other face
    // with a corner on each end of that edge once folded.
    Across seamPartner(int face, QPoint a, QPoint b) const {
        const std::vector<RingFace>& ring = rings_.front();
        const Vec3 a3 = cornerAt(ring[size_t(face)], a);
        const Vec3 b3 = cornerAt(ring[size_t(face)], b);
        for (const RingFace& other : ring) {
            if (other.triangle == face) continue;
            std::optional<QPoint> onA, onB;
            for (size_t k = 0; k < 3; ++k) {
                if (samePoint(other.corners[k], a3)) onA = other.lattice[k];
                if (samePoint(other.corners[k], b3)) onB = other.lattice[k];
            }
            if (onA && onB) return {other.triangle, {*onA, *onB}};
        }
        return {face, {a, b}};  // not reached: every tab's edge closes a tetrahedron
    }

    // The kind of the fold between `face` along its edge a-b and `across`.
    LineKind kindOf(int face, QPoint a, const Across& across) const {
        bool inFront = false;
        bool behind = false;
        for (const std::vector<RingFace>& ring : rings_) {
            const double side =
                sideOfNeighbour(ring[size_t(face)], a, ring[size_t(across.face)], across.edge);
            inFront = inFront || side > kFlat;
            behind = behind || side < -kFlat;
        }
        if (inFront && behind) return LineKind::BothWays;
        return inFront ? LineKind::Valley : LineKind::Mountain;
    }

  private:
    std::vector<std::vector<RingFace>> rings_;
};

// A lattice edge with the kind of its line.
struct KindedEdge {
    QPoint from, to;
    LineKind kind;
};

// What the fold at the lattice edge a-b turns against, when the pieces `sharing` it (one or
// two) make it a fold: the triangle on the other side; for a tab, the triangle it is glued to;
// for the flap, the triangle of the left edge at the same rows. nullopt for a cut.
struct Fold {
    int face;  // the triangle whose printed side the fold is measured against
    Across across;
};
std::optional<Fold> foldAt(QPoint a, QPoint b, const std::vector<const Piece*>& sharing,
                           const RingFolds& folds, const std::map<EdgeKey, std::vector<int>>& edges,
                           const std::vector<Piece>& pieces) {
    const auto isTriangle = [](const Piece* piece) { return piece->face >= 0; };
    const auto triangle = std::find_if(sharing.begin(), sharing.end(), isTriangle);
    if (triangle == sharing.end()) return std::nullopt;  // the tabs' own edges
    const int face = (*triangle)->face;
    if (sharing.size() == 2) {
        const Piece* other = sharing[triangle == sharing.begin() ? 1 : 0];
        if (isTriangle(other)) return Fold{face, {other->face, {a, b}}};
        return Fold{face, folds.seamPartner(face, a, b)};
    }
    if (a.x() == kRingColumns && b.x() == kRingColumns) {
        const std::array<QPoint, 2> left{QPoint(0, a.y()), QPoint(0, b.y())};
        return Fold{face, {pieces[size_t(edges.at(keyOf(left[0], left[1])).front())].face, left}};
    }
    return std::nullopt;
}

std::vector<KindedEdge> latticeEdgeKinds() {
    const std::vector<Piece> pieces = sheetPieces();
    const RingFolds folds;
    const std::map<EdgeKey, std::vector<int>> edges = piecesByEdge(pieces);
    std::vector<KindedEdge> kinded;
    for (const auto& [key, indices] : edges) {
        const QPoint a(key[0], key[1]);
        const QPoint b(key[2], key[3]);
        std::vector<const Piece*> sharing;
        for (const int i : indices) sharing.push_back(&pieces[size_t(i)]);
        const std::optional<Fold> fold = foldAt(a, b, sharing, folds, edges, pieces);
        kinded.push_back({a, b, fold ? folds.kindOf(fold->face, a, fold->across) : LineKind::Cut});
    }
    return kinded;
}

// The lattice point (column·2H/5, row·H/5) in sheet pixels.
QPointF pixelOf(const NetMetrics& net, QPoint lattice) {
    const double fifth = net.sheetHeight.toDouble() / 5.0;
    return {lattice.x() * 2.0 * fifth, lattice.y() * fifth};
}

// Where a lattice edge lies along a mark: the mark, and the stretch between the projections of
// the edge's ends (as parts of the mark's length).
struct MarkPiece {
    size_t mark;
    double from, to;
    LineKind kind;
};

double distanceToLine(QPointF point, const QLineF& line) {
    const QPointF d = line.p2() - line.p1();
    const QPointF v = point - line.p1();
    return std::abs(d.x() * v.y() - d.y() * v.x()) / line.length();
}
double alongLine(QPointF point, const QLineF& line) {
    const QPointF d = line.p2() - line.p1();
    const QPointF v = point - line.p1();
    return (d.x() * v.x() + d.y() * v.y()) / (line.length() * line.length());
}

// The mark that runs along the segment a-b (the nearest, should two), and where; nullopt when
// none does.
std::optional<MarkPiece> markAlong(const std::vector<NetMark>& marks, QPointF a, QPointF b,
                                   LineKind kind) {
    std::optional<MarkPiece> best;
    double nearest = 2 * kOnEdge;
    for (size_t i = 0; i < marks.size(); ++i) {
        const QLineF& line = marks[i].line;
        const double slack = kOnEdge / line.length();
        const double off = distanceToLine(a, line) + distanceToLine(b, line);
        const double ta = alongLine(a, line);
        const double tb = alongLine(b, line);
        if (off > nearest || std::min(ta, tb) < -slack || std::max(ta, tb) > 1 + slack) continue;
        nearest = off;
        best = MarkPiece{i, std::clamp(std::min(ta, tb), 0.0, 1.0),
                         std::clamp(std::max(ta, tb), 0.0, 1.0), kind};
    }
    return best;
}

// Consecutive pieces of one kind on one mark joined into one line.
std::vector<SheetLine> joinedPieces(const std::vector<NetMark>& marks,
                                    std::vector<MarkPiece> pieces) {
    std::sort(pieces.begin(), pieces.end(), [](const MarkPiece& x, const MarkPiece& y) {
        return std::make_pair(x.mark, x.from) < std::make_pair(y.mark, y.from);
    });
    std::vector<SheetLine> lines;
    for (size_t i = 0; i < pieces.size();) {
        MarkPiece joined = pieces[i];
        const double slack = kOnEdge / marks[joined.mark].line.length();
        size_t next = i + 1;
        for (; next < pieces.size() && pieces[next].mark == joined.mark &&
               pieces[next].kind == joined.kind && pieces[next].from <= joined.to + slack;
             ++next)
            joined.to = std::max(joined.to, pieces[next].to);
        const QLineF& line = marks[joined.mark].line;
        lines.push_back({QLineF(line.pointAt(joined.from), line.pointAt(joined.to)), joined.kind});
        i = next;
    }
    return lines;
}

// The flap: the slanting top corner and the outer edge the line work draws, closed along the
// bottom of the right edge.
QPolygonF flapOf(const std::vector<NetMark>& marks) {
    std::vector<QLineF> flap;
    for (const NetMark& mark : marks)
        if (mark.kind == NetMark::Kind::JoinFlap) flap.push_back(mark.line);
    if (flap.size() != 2) return {};
    const QLineF& corner = flap[0];
    const QLineF& outer = flap[1];
    return QPolygonF(
        {corner.p1(), corner.p2(), outer.p2(), QPointF(corner.p1().x(), outer.p2().y())});
}

std::vector<QPolygonF> glueOutlines(const NetMetrics& net) {
    std::vector<QPolygonF> outlines;
    for (const Piece& piece : sheetPieces()) {
        if (piece.face >= 0) continue;
        QPolygonF tab;
        for (const QPoint& corner : piece.corners) tab << pixelOf(net, corner);
        outlines.push_back(tab);
    }
    const QPolygonF flap = flapOf(netMarks(net));
    if (!flap.isEmpty()) outlines.push_back(flap);
    return outlines;
}

}  // namespace

std::vector<SheetLine> sheetLines(const NetMetrics& net) {
    const std::vector<NetMark> marks = netMarks(net);
    std::vector<MarkPiece> pieces;
    std::vector<SheetLine> lines;
    for (const KindedEdge& edge : latticeEdgeKinds()) {
        const QPointF a = pixelOf(net, edge.from);
        const QPointF b = pixelOf(net, edge.to);
        if (const std::optional<MarkPiece> piece = markAlong(marks, a, b, edge.kind))
            pieces.push_back(*piece);
        else
            lines.push_back({QLineF(a, b), edge.kind});  // a hinge the line work leaves out
    }
    std::vector<SheetLine> marked = joinedPieces(marks, pieces);
    lines.insert(lines.begin(), marked.begin(), marked.end());
    // The flap's slanting corner and outer edge as drawn, and its bottom, which the line work
    // leaves open.
    for (const NetMark& mark : marks)
        if (mark.kind == NetMark::Kind::JoinFlap) lines.push_back({mark.line, LineKind::Cut});
    const QPolygonF flap = flapOf(marks);
    if (!flap.isEmpty()) lines.push_back({QLineF(flap[2], flap[3]), LineKind::Cut});
    return lines;
}

std::vector<page::SheetFill> glueAreas(const NetMetrics& net) {
    return page::glueFills(glueOutlines(net));
}

std::vector<page::SheetText> glueLabels(const NetMetrics& net, double twipsPerUnit) {
    return page::glueLabels(glueOutlines(net), kGlueLabelTwips, twipsPerUnit);
}

std::vector<QRectF> legendAreas(const NetMetrics& net) {
    std::vector<QRectF> areas;
    const double fifth = net.sheetHeight.toDouble() / 5.0;
    // Each cut-away triangle hangs from its apex (column, row 4) to the bottom edge, widening
    // by two pixels across for each pixel down; its lower half holds the widest rectangle.
    for (const int column : {2, 4}) {
        const QPointF apex = pixelOf(net, QPoint(column, 4));
        const double top = apex.y() + fifth / 2.0;
        const double halfWidth = 2.0 * (top - apex.y()) - 2.0 * kLegendInset;
        areas.push_back(QRectF(QPointF(apex.x() - halfWidth, top + kLegendInset),
                               QPointF(apex.x() + halfWidth, 5.0 * fifth - kLegendInset)));
    }
    return areas;
}

page::Legend sheetLegend(const NetMetrics& net, double twipsPerUnit) {
    const std::vector<page::LegendEntry> entries{
        {LineKind::Cut, QStringLiteral("きる")},
        {LineKind::Mountain, QStringLiteral("やまおり")},
        {LineKind::Valley, QStringLiteral("たにおり")},
        {LineKind::BothWays, QStringLiteral("どちらにもおる")},
    };
    const std::vector<QRectF> areas = legendAreas(net);
    page::Legend legend;
    const size_t half = entries.size() / 2;
    for (size_t part = 0; part < areas.size(); ++part) {
        const std::vector<page::LegendEntry> share(
            entries.begin() + std::ptrdiff_t(part * half),
            part + 1 == areas.size() ? entries.end()
                                     : entries.begin() + std::ptrdiff_t((part + 1) * half));
        const page::Legend laid = page::layOutLegend(areas[part], share, twipsPerUnit);
        legend.lines.insert(legend.lines.end(), laid.lines.begin(), laid.lines.end());
        legend.texts.insert(legend.texts.end(), laid.texts.begin(), laid.texts.end());
    }
    return legend;
}

}  // namespace picturecraft::whirlfold
