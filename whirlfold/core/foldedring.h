#pragma once

// The sheet folded: a ring of six tetrahedra that turns through itself, and the folding that
// makes it from the flat sheet. Pure geometry, no pictures and no widgets.
//
// Each column of the sheet (four triangles, one of each band) closes into one tetrahedron;
// its left and right edges are the hinges it shares with its neighbours, and the sheet's
// left and right edges meet at the glue flap, closing the ring. On the lattice (column c,
// row r: the sheet point (c·2H/5, r·H/5)) every hinge line x = c holds two corners of the
// ring, which the folding brings together:
//
//   column c even          column c odd (mirrored)       P_c: row 2 (c even), row 3 (c odd)
//   r=0  Q_c                              Q_c+1          Q_c: the other rows on the line,
//   r=1  |  \   Q_c+1           Q_c   /  |                    0 and 4 (c even), 1 and 5 (c odd)
//   r=2  P_c                              P_c+1
//   r=3  |  /   P_c+1           P_c   \  |               Tetrahedron c: P_c, Q_c, P_c+1, Q_c+1
//   r=4  Q_c                              Q_c+1          (hinge 6 is hinge 0)
//   r=5         Q_c+1           Q_c
//
// Lengths: the column width 2H/5 is 1, so a hinge P_c Q_c is 1 long, the other four edges of
// a tetrahedron √5/2, and the two hinges of a tetrahedron cross at right angles √3/2 apart.
// Space: the ring's axis is z, the camera looks down it from +z, the ring's centre is the
// origin.
//
// The turning: the fold angle at the even hinges, φ, and at the odd hinges, ψ, keep
// cos φ + cos ψ + cos φ·cos ψ = 0, that is cos(φ/2)·cos(ψ/2) = 1/2, which closes the ring
// at every angle and keeps its threefold symmetry. One turn runs once round that curve; at
// the phases k/4 (k = 0..3) the six triangles of band k (picture k + 1) face the camera and
// close into one hexagon round the axis, each rhombus's upper corner on the sheet (where its
// piece of the picture has the hexagon's outer corner) out at the rim.

#include <array>
#include <vector>

#include <QPoint>
#include <QPointF>

#include "foldview/scene.h"

namespace picturecraft::whirlfold {

// Points in space and their arithmetic are the preview's (foldview/scene.h): the ring's
// geometry, what is read off it (foldkinds.h) and its scene share the one type.
using foldview::Vec3;

inline constexpr int kRingColumns = 6;

// One sheet triangle in space.
struct RingFace {
    int triangle;  // index into sheetTriangles() / sheetTriangleLattice()
    int column;    // 0..5: the tetrahedron it closes
    int band;      // 0..3: picture band + 1
    // The corners on the sheet's lattice (column, row), and where they are in space, in the
    // same order: counter-clockwise seen from the printed side, so (c1 − c0) × (c2 − c0)
    // points out of the printed side (outwards, once folded).
    std::array<QPoint, 3> lattice;
    std::array<Vec3, 3> corners;
};

// The ring at `phase` (one turn from 0 to 1; any value, taken modulo 1): the 24 faces in
// sheetTriangleLattice() order.
std::vector<RingFace> foldedRing(double phase);

// The folding of the ring at `phase`: at stage 0 the flat sheet in the plane z = 0, printed
// side up (+z), centred on the origin, its top edge towards +y; at stage 1 foldedRing(phase).
// In between every fold has turned through `stage` of its angle, each triangle moving with its
// neighbours, and the flat sheet as a whole turned and moved the same share of the way to the
// ring. `stage` is clamped to 0..1.
std::vector<RingFace> foldingRing(double phase, double stage);

// The two fold angles (radians) of the turning at `phase`: φ at the even hinges, ψ at the odd.
struct RingAngles {
    double even;
    double odd;
};
RingAngles ringAngles(double phase);

}  // namespace picturecraft::whirlfold
