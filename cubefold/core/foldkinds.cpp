#include "cubefold/core/foldkinds.h"

#include <array>
#include <optional>

#include "cubefold/core/cornermodel.h"
#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

namespace {

using foldview::Vec3;
using page::LineKind;

// Model units: a fold counts as turned one way when the neighbour's centre lies off the
// plane of the piece by more than this; two edges meet in the box when their ends lie this
// close (the faces are one pixel larger in the model than between the sheet's lines).
constexpr double kFlat = 1e-6;
constexpr double kMeeting = 3.0;
// Sheet pixels kept free between the legend and the lines round it.
constexpr double kLegendInset = 8.0;

// A point of the layout area on the sheet.
QPointF onSheet(int x, int y) {
    return {double(x), double(y - kLayoutShift)};
}

// Where a flat piece goes in the box: sheet point s -> origin + a·(s − at), affine.
struct Placement {
    QPointF at;
    Vec3 origin, alongX, alongY;  // the images of at, of one step right and one step down

    // The placement that takes the sheet points s[k] to the points p[k].
    static Placement through(const std::array<QPointF, 3>& s, const std::array<Vec3, 3>& p) {
        const QPointF u = s[1] - s[0];
        const QPointF v = s[2] - s[0];
        const double det = u.x() * v.y() - u.y() * v.x();
        const Vec3 pu = p[1] - p[0];
        const Vec3 pv = p[2] - p[0];
        // Solve a·u = pu, a·v = pv for the columns a·(1, 0) and a·(0, 1).
        return {s[0], p[0], (v.y() * pu - u.y() * pv) / det, (u.x() * pv - v.x() * pu) / det};
    }
    Vec3 map(QPointF s) const {
        return origin + (s.x() - at.x()) * alongX + (s.y() - at.y()) * alongY;
    }
    // The sheet's y runs downwards, so the printed side, which faces the user, is −(x × y).
    Vec3 printedSide() const { return -cross(alongX, alongY); }
};

struct Piece {
    QPolygonF outline;                 // sheet pixels
    std::optional<Placement> placing;  // nullopt: a tab, which lies on the piece it is glued to
};

// The three faces where the corner model puts them at fold 1: each side's outside square,
// the last two triangles of its faces, has the face's corners (0, 0), (w, h), (0, h).
std::array<Placement, 3> facePlacements() {
    const foldview::Scene corner = CornerModel(PlacedPicture{}).sceneTurned(0, 1);
    const size_t perSide = 2 * CornerModel::kGrid * CornerModel::kGrid + 2;
    std::array<Placement, 3> faces;
    for (size_t side = 0; side < 3; ++side) {
        const auto& outside = corner.faces[side * perSide + perSide - 2].corners;
        const Vec3 topLeft = outside[0];
        const Vec3 bottomRight = outside[1];
        const Vec3 bottomLeft = outside[2];
        const double h = foldview::distance(topLeft, bottomLeft);
        const double w = foldview::distance(bottomLeft, bottomRight);
        const QPointF place = onSheet(kFacePlaces[side].x(), kFacePlaces[side].y());
        faces[side] = Placement::through({place, place + QPointF(w, h), place + QPointF(0, h)},
                                         {topLeft, bottomRight, bottomLeft});
    }
    return faces;
}

// The pieces of the net: the faces, their tabs, the blank piece's three parts and its tab.
std::vector<Piece> netPieces() {
    const std::array<Placement, 3> faces = facePlacements();
    const auto polygon = [](std::initializer_list<QPoint> corners) {
        QPolygonF outline;
        for (const QPoint& c : corners) outline << onSheet(c.x(), c.y());
        return outline;
    };
    // The box's corners: the far corner O of the picture corner and its edges along the left
    // face's bottom (p), the right face's bottom (q) and the upright fold (r).
    const Vec3 o = faces[0].map(onSheet(328, 328));
    const Vec3 p = faces[0].map(onSheet(32, 328)) - o;
    const Vec3 q = faces[1].map(onSheet(624, 328)) - o;
    const Vec3 r = faces[0].map(onSheet(328, 32)) - o;
    const auto box = [&](double a, double b, double c) { return o + a * p + b * q + c * r; };
    const auto placed = [](std::array<QPoint, 3> s, std::array<Vec3, 3> at) {
        return Placement::through(
            {onSheet(s[0].x(), s[0].y()), onSheet(s[1].x(), s[1].y()), onSheet(s[2].x(), s[2].y())},
            at);
    };
    // The blank piece meets at the box's corner opposite O, (1, 1, 1), where the eye looks in.
    const Vec3 eyeCorner = box(1, 1, 1);
    return {
        {polygon({{32, 32}, {328, 32}, {328, 328}, {32, 328}}), faces[0]},
        {polygon({{328, 32}, {624, 32}, {624, 328}, {328, 328}}), faces[1]},
        {polygon({{32, 328}, {328, 328}, {328, 624}, {32, 624}}), faces[2]},
        {polygon({{32, 32}, {0, 64}, {0, 296}, {32, 328}}), std::nullopt},
        {polygon({{624, 32}, {656, 64}, {656, 296}, {624, 328}}), std::nullopt},
        {polygon({{32, 328}, {0, 360}, {0, 592}, {32, 624}}), std::nullopt},
        {polygon({{32, 624}, {64, 656}, {296, 656}, {328, 624}}), std::nullopt},
        {polygon({{328, 328}, {360, 360}, {360, 592}, {328, 624}}), std::nullopt},
        // The upper square: the wall opposite the left face.
        {polygon({{672, 72}, {968, 72}, {968, 368}, {720, 368}, {672, 320}}),
         placed({QPoint(672, 368), QPoint(968, 368), QPoint(672, 72)},
                {eyeCorner, box(0, 1, 1), box(1, 1, 0)})},
        // The triangle: the half of the lid over the eye's corner.
        {polygon({{720, 368}, {968, 368}, {672, 664}, {672, 416}}),
         placed({QPoint(672, 368), QPoint(968, 368), QPoint(672, 664)},
                {eyeCorner, box(0, 1, 1), box(1, 0, 1)})},
        // The lower square: the wall opposite the right face.
        {polygon({{376, 368}, {624, 368}, {672, 416}, {672, 664}, {376, 664}}),
         placed({QPoint(672, 368), QPoint(672, 664), QPoint(376, 368)},
                {eyeCorner, box(1, 0, 1), box(1, 1, 0)})},
        {polygon({{376, 368}, {408, 336}, {592, 336}, {624, 368}}), std::nullopt},
    };
}

Vec3 centreOf(const Piece& piece) {
    QPointF sum;
    for (const QPointF& corner : piece.outline) sum += corner;
    return piece.placing->map(sum / double(piece.outline.size()));
}

bool sameEdge(const QLineF& a, const QLineF& b) {
    return (a.p1() == b.p1() && a.p2() == b.p2()) || (a.p1() == b.p2() && a.p2() == b.p1());
}
bool meetInTheBox(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    const auto near = [](Vec3 x, Vec3 y) { return foldview::distance(x, y) < kMeeting; };
    return (near(a0, b0) && near(a1, b1)) || (near(a0, b1) && near(a1, b0));
}

// The placed piece other than `self` with an edge where `edge` of `self` lies in the box.
const Piece* meetingPiece(const std::vector<Piece>& pieces, const Piece& self, const QLineF& edge) {
    const Vec3 a = self.placing->map(edge.p1());
    const Vec3 b = self.placing->map(edge.p2());
    for (const Piece& other : pieces) {
        if (&other == &self || !other.placing) continue;
        const QPolygonF& o = other.outline;
        for (qsizetype k = 0; k < o.size(); ++k)
            if (meetInTheBox(a, b, other.placing->map(o[k]),
                             other.placing->map(o[(k + 1) % o.size()])))
                return &other;
    }
    return nullptr;
}

// The fold at `edge` of `piece` against `neighbour`, placed in the box.
LineKind foldKind(const Piece& piece, const QLineF& edge, const Piece& neighbour) {
    const double side =
        dot(piece.placing->printedSide(), centreOf(neighbour) - piece.placing->map(edge.p1()));
    if (side > kFlat) return LineKind::Valley;
    return side < -kFlat ? LineKind::Mountain : LineKind::Cut;
}

// The piece on the other side of `edge` of pieces[i] on the sheet, if any, and whether it comes
// first in the list (its line along the edge is then drawn already).
struct SheetNeighbour {
    const Piece* piece = nullptr;
    bool comesFirst = false;
};
SheetNeighbour neighbourOnSheet(const std::vector<Piece>& pieces, size_t i, const QLineF& edge) {
    for (size_t j = 0; j < pieces.size(); ++j) {
        const QPolygonF& other = pieces[j].outline;
        for (qsizetype m = 0; j != i && m < other.size(); ++m)
            if (sameEdge(edge, QLineF(other[m], other[(m + 1) % other.size()])))
                return {&pieces[j], j < i};
    }
    return {};
}

// The kind of the line along `edge` of `piece`: a cut where nothing lies across it on the
// sheet; else the fold between the two pieces, or between the placed one and the piece the
// other (a tab) is glued to.
LineKind kindAlong(const std::vector<Piece>& pieces, const Piece& piece, const Piece* across,
                   const QLineF& edge) {
    if (!across) return LineKind::Cut;
    const Piece& placed = piece.placing ? piece : *across;
    const Piece* neighbour =
        piece.placing && across->placing ? across : meetingPiece(pieces, placed, edge);
    return neighbour ? foldKind(placed, edge, *neighbour) : LineKind::Cut;
}

std::vector<QPolygonF> tabOutlines() {
    std::vector<QPolygonF> tabs;
    for (const Piece& piece : netPieces())
        if (!piece.placing) tabs.push_back(piece.outline);
    return tabs;
}

}  // namespace

std::vector<page::SheetLine> sheetLines() {
    const std::vector<Piece> pieces = netPieces();
    std::vector<page::SheetLine> lines;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const QPolygonF& outline = pieces[i].outline;
        for (qsizetype k = 0; k < outline.size(); ++k) {
            const QLineF edge(outline[k], outline[(k + 1) % outline.size()]);
            const SheetNeighbour across = neighbourOnSheet(pieces, i, edge);
            if (!across.comesFirst)
                lines.push_back({edge, kindAlong(pieces, pieces[i], across.piece, edge)});
        }
    }
    return lines;
}

std::vector<page::SheetFill> glueAreas() {
    return page::glueFills(tabOutlines());
}

std::vector<page::SheetText> glueLabels(double twipsPerUnit) {
    return page::glueLabels(tabOutlines(), kGlueLabelTwips, twipsPerUnit);
}

QRectF legendArea() {
    // The free right triangle below the blank piece's long side, from (968, 368) to (672, 664)
    // in the layout: the rectangle in its right-angle corner, 62 pixels high, as wide as the
    // long side lets it be.
    const QPointF corner = onSheet(968, 664);
    const double height = 62.0;
    const double top = corner.y() - kLegendInset - height;
    const double left = onSheet(968, 368).x() + onSheet(968, 368).y() - top + kLegendInset * 1.5;
    return QRectF(QPointF(left, top),
                  QPointF(corner.x() - kLegendInset, corner.y() - kLegendInset));
}

page::Legend sheetLegend(double twipsPerUnit) {
    return page::layOutLegend(legendArea(),
                              {{LineKind::Cut, QStringLiteral("切る")},
                               {LineKind::Mountain, QStringLiteral("山折り")},
                               {LineKind::Valley, QStringLiteral("谷折り")}},
                              twipsPerUnit);
}

}  // namespace picturecraft::cubefold
