/*
 * Turns the face mappers' geometry and the net's outline into values. faceTransformOf projects a
 * face's four corners with projectFacePixel and fits a homography through them, then pairs it with
 * its inverse and a translation to the face's place on the sheet. faceTransforms does this for all
 * three faces with the sizes each mapper would read. netOutline tags every segment of kNetSegments
 * with its piece and kind from kSegmentRoles, moved up by kLayoutShift.
 */
#include "cubefold/core/facetransforms.h"

#include <QPolygonF>

#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

namespace {

using Piece = OutlineSegment::Piece;
using Kind = OutlineSegment::Kind;

// Entry i of kSegmentRoles describes kNetSegments[i]; netOutline reads both arrays with the same
// index.
struct SegmentRole {
    Piece piece;
    Kind kind;
};

// The role of kNetSegments[i], as its comment there names it.
constexpr std::array<SegmentRole, kNetSegments.size()> kSegmentRoles{{
    {Piece::Blank, Kind::CutCorner},  // 0
    {Piece::Blank, Kind::CutCorner},  // 1
    {Piece::Blank, Kind::CutCorner},  // 2
    {Piece::Faces, Kind::Tab},        // 3 bottom face left tab
    {Piece::Faces, Kind::Tab},        // 4 left face tab
    {Piece::Faces, Kind::Tab},        // 5
    {Piece::Faces, Kind::Tab},        // 6
    {Piece::Faces, Kind::Tab},        // 7
    {Piece::Faces, Kind::Tab},        // 8
    {Piece::Blank, Kind::Edge},       // 9 on the upper square's right edge
    {Piece::Faces, Kind::Tab},        // 10 right face tab
    {Piece::Faces, Kind::Tab},        // 11 bottom face lower tab
    {Piece::Faces, Kind::Tick},       // 12
    {Piece::Faces, Kind::Edge},       // 13 right face
    {Piece::Blank, Kind::Edge},       // 14 upper square
    {Piece::Faces, Kind::Edge},       // 15 bottom face
    {Piece::Faces, Kind::Tab},        // 16
    {Piece::Faces, Kind::Tab},        // 17
    {Piece::Blank, Kind::Edge},       // 18 upper square
    {Piece::Faces, Kind::Tab},        // 19
    {Piece::Faces, Kind::Tab},        // 20
    {Piece::Faces, Kind::Tab},        // 21
    {Piece::Faces, Kind::Tab},        // 22
    {Piece::Faces, Kind::Tab},        // 23
    {Piece::Faces, Kind::Tick},       // 24
    {Piece::Faces, Kind::Tick},       // 25
    {Piece::Faces, Kind::Edge},       // 26 right face
    {Piece::Faces, Kind::Tab},        // 27 bottom face right tab
    {Piece::Faces, Kind::Tick},       // 28
    {Piece::Faces, Kind::Tab},        // 29
    {Piece::Faces, Kind::Tick},       // 30
    {Piece::Faces, Kind::Tab},        // 31
    {Piece::Blank, Kind::Edge},       // 32 upper square and triangle
    {Piece::Blank, Kind::Edge},       // 33 triangle
    {Piece::Blank, Kind::Edge},       // 34 lower square
    {Piece::Blank, Kind::Edge},       // 35 lower square and triangle
    {Piece::Blank, Kind::Edge},       // 36 triangle
    {Piece::Blank, Kind::Edge},       // 37 lower square
    {Piece::Blank, Kind::Edge},       // 38 lower square
    {Piece::Faces, Kind::Edge},       // 39 bottom face
    {Piece::Faces, Kind::Edge},       // 40 left face
    {Piece::Blank, Kind::Edge},       // 41 on the upper square's right edge
    {Piece::Faces, Kind::Edge},       // 42 left face
    {Piece::Blank, Kind::Edge},       // 43 upper square
    {Piece::Blank, Kind::Tab},        // 44 lower square tab
    {Piece::Blank, Kind::Tab},        // 45
    {Piece::Blank, Kind::Tab},        // 46
    {Piece::Faces, Kind::Tick},       // 47
}};

// Ordered by FaceSide value, so indexing with a side gives its mapper's name.
constexpr std::array<const char*, 3> kMapperNames{"MapLeftFace", "MapRightFace", "MapBottomFace"};

}  // namespace

std::optional<FaceTransform> faceTransformOf(FaceSide side, const FaceSizes& sizes) {
    // The corners run round the face in order, which quadToQuad needs to match them to their
    // projections.
    const std::array<std::array<Int16, 2>, 4> corners{{{Int16(0), Int16(0)},
                                                       {sizes.faceWidth, Int16(0)},
                                                       {sizes.faceWidth, sizes.faceHeight},
                                                       {Int16(0), sizes.faceHeight}}};
    QPolygonF face;
    QPolygonF view;
    for (const auto& [x, y] : corners) {
        const std::optional<QPointF> seen = projectFacePixel(side, sizes, x, y);
        // One unprojectable corner makes the whole face fail, not just that corner.
        if (!seen) return std::nullopt;
        face << QPointF(x.toDouble(), y.toDouble());
        view << *seen;
    }
    QTransform faceToMain;
    // quadToQuad fails for a face folded to a line or a point. The invertibility check guards the
    // inverted() call below, which supplies mainToFace.
    if (!QTransform::quadToQuad(face, view, faceToMain) || !faceToMain.isInvertible())
        return std::nullopt;
    // kFacePlaces is indexed by side, as kMapperNames is.
    const QPoint place = kFacePlaces[static_cast<size_t>(side)];
    return FaceTransform{side, kMapperNames[static_cast<size_t>(side)], faceToMain,
                         faceToMain.inverted(),
                         QTransform::fromTranslate(place.x(), place.y() - kLayoutShift)};
}

std::optional<std::array<FaceTransform, 3>> faceTransforms(const Canvas& mainCanvas,
                                                           const std::array<Canvas, 3>& faces) {
    // Default-constructed entries, each overwritten below before the array is returned.
    std::array<FaceTransform, 3> transforms{};
    for (const FaceSide side : {FaceSide::Left, FaceSide::Right, FaceSide::Bottom}) {
        const size_t i = static_cast<size_t>(side);
        const std::optional<FaceTransform> face =
            faceTransformOf(side, readFaceSizes(side, mainCanvas, faces[i]));
        // A failure in any face returns nullopt for all three, never a partial array.
        if (!face) return std::nullopt;
        transforms[i] = *face;
    }
    return transforms;
}

std::vector<OutlineSegment> netOutline() {
    std::vector<OutlineSegment> outline;
    for (size_t i = 0; i < kNetSegments.size(); ++i) {
        const NetSegment& s = kNetSegments[i];
        // Only y moves: a layout y of 400 lands at 400 − kLayoutShift, which places the outline in
        // the same sheet frame as faceToSheet.
        outline.push_back({static_cast<int>(i), kSegmentRoles[i].piece, kSegmentRoles[i].kind,
                           QLineF(s.x1, s.y1 - kLayoutShift, s.x2, s.y2 - kLayoutShift)});
    }
    return outline;
}

}  // namespace picturecraft::cubefold
