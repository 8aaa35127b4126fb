// The folded ring held to the paper it is made of: along the whole turn and the whole folding
// no triangle stretches and no fold comes apart; the turning ring stays closed, its
// tetrahedra never pass through each other, and at the quarter phases one picture's band
// faces the camera alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "testsupport/casename.h"
#include "whirlfold/core/foldedring.h"
#include "whirlfold/core/sheettransforms.h"

namespace picturecraft::whirlfold {
namespace {

constexpr double kTolerance = 1e-9;

// The unit normal of the printed side.
Vec3 printedNormal(const RingFace& face) {
    const Vec3 n = cross((face.corners[1] - face.corners[0]), (face.corners[2] - face.corners[0]));
    const double length = std::sqrt(dot(n, n));
    return {n.x / length, n.y / length, n.z / length};
}
// A lattice corner's distance on the sheet, in the ring's lengths (column width 1).
double sheetDistance(QPoint a, QPoint b) {
    return std::hypot(a.x() - b.x(), (a.y() - b.y()) / 2.0);
}

// The samples of the turn: the quarters, a few steps between, and values on either side of
// the ends of the range.
std::vector<double> samplePhases() {
    std::vector<double> phases;
    for (int i = 0; i < 40; ++i) phases.push_back(i / 40.0 + 0.0071);
    for (int k = 0; k < 4; ++k) phases.push_back(k / 4.0);
    phases.push_back(1.0 - 1e-12);
    return phases;
}

void expectEdgesKept(const std::vector<RingFace>& faces, const std::string& where) {
    ASSERT_EQ(faces.size(), size_t(kSheetTriangleCount)) << where;
    for (const RingFace& face : faces)
        for (size_t k = 0; k < 3; ++k) {
            const size_t next = (k + 1) % 3;
            EXPECT_NEAR(distance(face.corners[k], face.corners[next]),
                        sheetDistance(face.lattice[k], face.lattice[next]), kTolerance)
                << where << ", triangle " << face.triangle << ", edge " << k;
        }
}

// Where a lattice corner lies in space, given any face that has it.
struct Corner {
    QPoint lattice;
    Vec3 place;
};

// The point of the ring a lattice corner folds to: the hinge (its column modulo 6) and
// whether it is that hinge's P end (row 2 on even hinge lines, row 3 on odd ones).
std::pair<int, bool> ringPointOf(QPoint lattice) {
    return {lattice.x() % kRingColumns, lattice.y() == (lattice.x() % 2 == 0 ? 2 : 3)};
}

std::vector<Corner> cornersOf(const std::vector<RingFace>& faces) {
    std::vector<Corner> corners;
    for (const RingFace& face : faces)
        for (size_t k = 0; k < 3; ++k) corners.push_back({face.lattice[k], face.corners[k]});
    return corners;
}

// The four corners of a tetrahedron.
std::array<Vec3, 4> tetrahedron(const std::vector<RingFace>& faces, int column) {
    std::array<Vec3, 4> points{};
    for (const RingFace& face : faces)
        if (face.column == column)
            for (size_t k = 0; k < 3; ++k) {
                const auto [hinge, isP] = ringPointOf(face.lattice[k]);
                points[size_t((hinge == column ? 0 : 2) + (isP ? 0 : 1))] = face.corners[k];
            }
    return points;
}

// How far apart two convex solids lie along the best separating axis: positive when apart,
// about 0 when they touch, clearly negative when they overlap. The candidate axes are the
// face normals of both and the cross products of their edges.
double separation(const std::array<Vec3, 4>& a, const std::array<Vec3, 4>& b) {
    std::vector<Vec3> axes;
    const auto edges = [](const std::array<Vec3, 4>& t) {
        std::vector<Vec3> e;
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j) e.push_back((t[j] - t[i]));
        return e;
    };
    const std::vector<Vec3> edgesA = edges(a);
    const std::vector<Vec3> edgesB = edges(b);
    for (const auto& t : {a, b})
        for (size_t i = 0; i < 4; ++i)
            axes.push_back(cross((t[(i + 1) % 4] - t[i]), (t[(i + 2) % 4] - t[i])));
    for (const Vec3& ea : edgesA)
        for (const Vec3& eb : edgesB) axes.push_back(cross(ea, eb));
    double best = -INFINITY;
    for (const Vec3& axis : axes) {
        const double length = std::sqrt(dot(axis, axis));
        if (length < 1e-9) continue;
        const auto span = [&](const std::array<Vec3, 4>& t) {
            double low = INFINITY, high = -INFINITY;
            for (const Vec3& p : t) {
                const double s = dot(p, axis) / length;
                low = std::min(low, s);
                high = std::max(high, s);
            }
            return std::pair{low, high};
        };
        const auto [lowA, highA] = span(a);
        const auto [lowB, highB] = span(b);
        best = std::max(best, std::max(lowB - highA, lowA - highB));
    }
    return best;
}

TEST(FoldedRing, KeepsEveryTriangleAndHingeAlongTheTurn) {
    for (const double phase : samplePhases()) {
        const std::vector<RingFace> faces = foldedRing(phase);
        const std::string where = "phase " + std::to_string(phase);
        expectEdgesKept(faces, where);
        // The corners the folding brings together (both hinges of every tetrahedron, and
        // hinge 6 on the sheet's right edge with hinge 0 on its left) are one point.
        const std::vector<Corner> corners = cornersOf(faces);
        for (const Corner& a : corners)
            for (const Corner& b : corners)
                if (ringPointOf(a.lattice) == ringPointOf(b.lattice)) {
                    EXPECT_LT(distance(a.place, b.place), kTolerance)
                        << where << ": (" << a.lattice.x() << ", " << a.lattice.y() << ") and ("
                        << b.lattice.x() << ", " << b.lattice.y() << ")";
                }
    }
}

TEST(FoldedRing, TurnsThePrintedSideOutwards) {
    for (const double phase : samplePhases()) {
        const std::vector<RingFace> faces = foldedRing(phase);
        for (const RingFace& face : faces) {
            const std::array<Vec3, 4> t = tetrahedron(faces, face.column);
            const Vec3 inside{(t[0].x + t[1].x + t[2].x + t[3].x) / 4,
                              (t[0].y + t[1].y + t[2].y + t[3].y) / 4,
                              (t[0].z + t[1].z + t[2].z + t[3].z) / 4};
            EXPECT_GT(dot(printedNormal(face), (face.corners[0] - inside)), 0.1)
                << "phase " << phase << ", triangle " << face.triangle;
        }
    }
}

TEST(FoldedRing, ItsTetrahedraNeverPassThroughEachOther) {
    for (const double phase : samplePhases()) {
        const std::vector<RingFace> faces = foldedRing(phase);
        for (int a = 0; a < kRingColumns; ++a)
            for (int b = a + 1; b < kRingColumns; ++b)
                EXPECT_GT(separation(tetrahedron(faces, a), tetrahedron(faces, b)), -kTolerance)
                    << "phase " << phase << ", tetrahedra " << a << " and " << b;
    }
}

TEST(FoldedRing, TurnsContinuouslyAndRepeatsAfterOneTurn) {
    const auto largestMove = [](double from, double to) {
        const std::vector<RingFace> a = foldedRing(from);
        const std::vector<RingFace> b = foldedRing(to);
        double largest = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t k = 0; k < 3; ++k)
                largest = std::max(largest, distance(a[i].corners[k], b[i].corners[k]));
        return largest;
    };
    EXPECT_LT(largestMove(0.3, 1.3), kTolerance);
    EXPECT_LT(largestMove(-0.2, 0.8), kTolerance);
    EXPECT_LT(largestMove(0.999999, 0.0), 1e-4);
    for (double phase = 0; phase < 1; phase += 1.0 / 64)
        EXPECT_LT(largestMove(phase, phase + 1.0 / 640), 0.05) << "phase " << phase;
}

// At phase k/4 band k faces the camera (+z) tilted by the same 30 degrees all round, its
// opposite band faces away, and the two others stand edge-on: the camera sees band k alone,
// its six triangles closing into a regular hexagon about the axis.
TEST(FoldedRing, ShowsOneBandWholeAtEachQuarter) {
    for (int k = 0; k < 4; ++k) {
        const std::vector<RingFace> faces = foldedRing(k / 4.0);
        double seenArea = 0;
        double farthest = 0;
        for (const RingFace& face : faces) {
            const double facing = printedNormal(face).z;
            const std::string where =
                "phase " + std::to_string(k) + "/4, triangle " + std::to_string(face.triangle);
            if (face.band == k) {
                EXPECT_NEAR(facing, std::sqrt(3.0) / 2, kTolerance) << where;
                const Vec3 a = (face.corners[1] - face.corners[0]);
                const Vec3 b = (face.corners[2] - face.corners[0]);
                seenArea += (a.x * b.y - a.y * b.x) / 2;
                for (const Vec3& c : face.corners)
                    farthest = std::max(farthest, std::hypot(c.x, c.y));
            } else {
                EXPECT_LT(facing, kTolerance) << where;
            }
        }
        // Six triangles of area √3/4 (base 1, height √3/2 as seen) filling the hexagon of
        // radius 1 round the axis.
        EXPECT_NEAR(seenArea, 6 * std::sqrt(3.0) / 4, kTolerance) << "phase " << k << "/4";
        EXPECT_NEAR(farthest, 1.0, kTolerance) << "phase " << k << "/4";
    }
}

TEST(FoldingRing, StartsFromTheFlatSheetPrintedSideUp) {
    for (const double phase : {0.0, 0.37}) {
        for (const RingFace& face : foldingRing(phase, 0.0)) {
            EXPECT_NEAR(printedNormal(face).z, 1.0, kTolerance) << "triangle " << face.triangle;
            for (size_t k = 0; k < 3; ++k) {
                const QPoint corner = face.lattice[k];
                EXPECT_NEAR(face.corners[k].x, corner.x() - 3.0, kTolerance);
                EXPECT_NEAR(face.corners[k].y, 1.25 - corner.y() / 2.0, kTolerance);
                EXPECT_NEAR(face.corners[k].z, 0.0, kTolerance);
            }
        }
    }
}

TEST(FoldingRing, EndsAsTheRingAtThatPhase) {
    for (const double phase : samplePhases()) {
        const std::vector<RingFace> folded = foldingRing(phase, 1.0);
        const std::vector<RingFace> ring = foldedRing(phase);
        for (size_t i = 0; i < ring.size(); ++i)
            for (size_t k = 0; k < 3; ++k)
                EXPECT_LT(distance(folded[i].corners[k], ring[i].corners[k]), kTolerance)
                    << "phase " << phase << ", triangle " << i;
    }
}

// Between the flat sheet and the ring every triangle keeps its size and every fold of the
// sheet's tree stays joined and has turned through the stage's share of its angle: band to
// band within a column, and from column c to c + 1 along band 1 (c even) or band 2 (c odd).
// The other joins meet at the end.
TEST(FoldingRing, KeepsItsTrianglesAndFoldsOnTheWay) {
    const auto joinedOnTheWay = [](const RingFace& a, const RingFace& b) {
        if (a.column == b.column) return std::abs(a.band - b.band) == 1;
        const int left = std::min(a.column, b.column);
        return std::abs(a.column - b.column) == 1 && a.band == b.band &&
               a.band == (left % 2 == 0 ? 1 : 2);
    };
    const auto foldAngle = [](const RingFace& a, const RingFace& b) {
        return std::acos(std::clamp(dot(printedNormal(a), printedNormal(b)), -1.0, 1.0));
    };
    for (const double phase : {0.0, 0.13, 0.5, 0.81}) {
        const std::vector<RingFace> ring = foldedRing(phase);
        for (const double stage : {0.1, 0.25, 0.5, 0.77, 0.95}) {
            const std::vector<RingFace> faces = foldingRing(phase, stage);
            const std::string where =
                "phase " + std::to_string(phase) + ", stage " + std::to_string(stage);
            expectEdgesKept(faces, where);
            for (const RingFace& a : faces)
                for (const RingFace& b : faces) {
                    if (!joinedOnTheWay(a, b)) continue;
                    EXPECT_NEAR(
                        foldAngle(a, b),
                        stage * foldAngle(ring[size_t(a.triangle)], ring[size_t(b.triangle)]), 1e-7)
                        << where << ", triangles " << a.triangle << " and " << b.triangle;
                    for (size_t i = 0; i < 3; ++i)
                        for (size_t j = 0; j < 3; ++j)
                            if (a.lattice[i] == b.lattice[j]) {
                                EXPECT_LT(distance(a.corners[i], b.corners[j]), kTolerance)
                                    << where << ", triangles " << a.triangle << " and "
                                    << b.triangle;
                            }
                }
        }
    }
}

TEST(FoldingRing, ClampsItsStage) {
    const auto same = [](const std::vector<RingFace>& a, const std::vector<RingFace>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t k = 0; k < 3; ++k)
                if (distance(a[i].corners[k], b[i].corners[k]) > kTolerance) return false;
        return true;
    };
    EXPECT_TRUE(same(foldingRing(0.2, -0.5), foldingRing(0.2, 0.0)));
    EXPECT_TRUE(same(foldingRing(0.2, 1.5), foldingRing(0.2, 1.0)));
}

TEST(FoldedRing, KeepsTheSheetTrianglesOrderAndCorners) {
    const std::vector<std::array<QPoint, 3>> lattice = sheetTriangleLattice();
    const std::vector<RingFace> faces = foldedRing(0.1);
    for (size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i].triangle, int(i));
        std::array<QPoint, 3> expected = lattice[i];
        std::array<QPoint, 3> actual = faces[i].lattice;
        const auto byPlace = [](QPoint a, QPoint b) {
            return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
        };
        std::sort(expected.begin(), expected.end(), byPlace);
        std::sort(actual.begin(), actual.end(), byPlace);
        EXPECT_EQ(actual, expected) << "triangle " << i;
    }
}

}  // namespace
}  // namespace picturecraft::whirlfold
