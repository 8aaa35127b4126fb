#include "cubefold/core/outsidesheet.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QPainter>

#include "cubefold/core/assemblysteps.h"
#include "cubefold/core/cornermodel.h"
#include "cubefold/core/foldkinds.h"
#include "cubefold/core/sheetlayout.h"
#include "page/sheetpainter.h"

namespace picturecraft::cubefold {

namespace {

using foldview::Vec3;
using page::LineKind;

// Model units: a fold counts as turned one way when the neighbour's centre lies off the plane
// of the face by more than this; two edges meet in the cube when their ends lie this close.
constexpr double kFlat = 1e-6;
constexpr double kMeeting = 1.0;
// The finest warp, as the inside corner's: 600 pixels to the inch across 90 % of A4's length.
constexpr double kFinestPixelsPerInch = 600.0;
constexpr double kWidestSheetInches = 0.9 * 297.0 / 25.4;
const QTransform kCentreToSquare = QTransform::fromTranslate(0.5, 0.5);
const QTransform kSquareToCentre = QTransform::fromTranslate(-0.5, -0.5);

// An edge from `a` to `b` of a square whose inside lies to the left of a -> b in the sheet's
// y-down coordinates when walked clockwise; the tab lies on the other side.
QPolygonF tabOn(QPointF a, QPointF b) {
    const QLineF edge(a, b);
    const QPointF along = (b - a) / edge.length();
    const QPointF out(-along.y(), along.x());
    const double d = kOutsideTabDepth;
    return QPolygonF({a, a + d * out + d * along, b + d * out - d * along, b});
}

struct Piece {
    QPolygonF outline;  // sheet units, clockwise on the sheet
    int face = -1;      // the cube's face, or -1 for a tab (which lies on the face it is glued to)
};

QPolygonF squareOutline(const QRectF& r) {
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

std::vector<Piece> netPieces() {
    std::vector<Piece> pieces;
    const std::array<OutsideFace, 6> faces = outsideFaces();
    for (int face = 0; face < 6; ++face)
        pieces.push_back({squareOutline(faces.at(static_cast<size_t>(face)).onSheet), face});
    for (const QPolygonF& tab : outsideTabs()) pieces.push_back({tab, -1});
    return pieces;
}

Vec3 folded(int face, QPointF at) {
    return outsideFacePoint(face, at, 1);
}

Vec3 centreOf(const Piece& piece) {
    QPointF sum;
    for (const QPointF& corner : piece.outline) sum += corner;
    return folded(piece.face, sum / double(piece.outline.size()));
}

// The sheet's y runs downwards, so the printed side, which faces the user, is -(x × y).
Vec3 printedSide(int face, QPointF at) {
    const Vec3 o = folded(face, at);
    return -cross(folded(face, at + QPointF(1, 0)) - o, folded(face, at + QPointF(0, 1)) - o);
}

bool sameEdge(const QLineF& a, const QLineF& b) {
    return (a.p1() == b.p1() && a.p2() == b.p2()) || (a.p1() == b.p2() && a.p2() == b.p1());
}

// The face other than `self` with an edge where `edge` of `self` lies in the cube.
const Piece* meetingFace(const std::vector<Piece>& pieces, const Piece& self, const QLineF& edge) {
    const Vec3 a = folded(self.face, edge.p1());
    const Vec3 b = folded(self.face, edge.p2());
    const auto near = [](Vec3 x, Vec3 y) { return foldview::distance(x, y) < kMeeting; };
    for (const Piece& other : pieces) {
        if (&other == &self || other.face < 0) continue;
        const QPolygonF& o = other.outline;
        for (qsizetype k = 0; k < o.size(); ++k) {
            const Vec3 c = folded(other.face, o[k]);
            const Vec3 d = folded(other.face, o[(k + 1) % o.size()]);
            if ((near(a, c) && near(b, d)) || (near(a, d) && near(b, c))) return &other;
        }
    }
    return nullptr;
}

LineKind foldKind(const Piece& piece, const QLineF& edge, const Piece& neighbour) {
    const double side = dot(printedSide(piece.face, edge.p1()),
                            centreOf(neighbour) - folded(piece.face, edge.p1()));
    if (side > kFlat) return LineKind::Valley;
    return side < -kFlat ? LineKind::Mountain : LineKind::Cut;
}

// The pixels a face is warped at, per face unit (kFaceSize across): the original's own density
// at the face's centre, at least one and at most the finest.
double warpScale(const SheetOriginals& sheet, const QTransform& faceToMain) {
    const PlacedPicture& placed = sheet.picture;
    if (placed.isEmpty() || placed.placement.isEmpty()) return 1.0;
    const QTransform toOriginal = faceToMain * placed.canvasToOriginal();
    const QPointF centre(kFaceSize / 2, kFaceSize / 2);
    const QPolygonF square = toOriginal.map(QPolygonF(QRectF(centre, QSizeF(1, 1))));
    double twiceArea = 0;
    for (qsizetype i = 0; i < square.size(); ++i) {
        const QPointF& a = square[i];
        const QPointF& b = square[(i + 1) % square.size()];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    const double density = std::sqrt(std::abs(twiceArea) / 2);
    const double finestPerSheetUnit =
        kFinestPixelsPerInch * kWidestSheetInches / std::max(1, sheet.sheetRaster.width());
    return std::clamp(density, 1.0, finestPerSheetUnit * kOutsideSide / kFaceSize);
}

}  // namespace

std::vector<QPolygonF> outsideTabs() {
    const std::array<OutsideFace, 6> f = outsideFaces();
    const auto r = [&](int face) { return f.at(static_cast<size_t>(face)).onSheet; };
    return {
        // The picture's piece: the left face's right edge, glued under the right face.
        tabOn(r(2).bottomRight(), r(2).topRight()),
        // The blank piece: its notch, then its six outer edges.
        tabOn(r(4).bottomLeft(), r(4).bottomRight()),
        tabOn(r(4).topRight(), r(4).topLeft()),
        tabOn(r(4).topLeft(), r(4).bottomLeft()),
        tabOn(r(3).topRight(), r(3).topLeft()),
        tabOn(r(3).bottomRight(), r(3).topRight()),
        tabOn(r(5).bottomRight(), r(5).topRight()),
        tabOn(r(5).bottomLeft(), r(5).bottomRight()),
    };
}

std::vector<page::SheetLine> outsideSheetLines() {
    const std::vector<Piece> pieces = netPieces();
    std::vector<page::SheetLine> lines;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const QPolygonF& outline = pieces[i].outline;
        for (qsizetype k = 0; k < outline.size(); ++k) {
            const QLineF edge(outline[k], outline[(k + 1) % outline.size()]);
            const Piece* across = nullptr;
            bool drawn = false;
            for (size_t j = 0; j < pieces.size() && !across; ++j) {
                const QPolygonF& other = pieces[j].outline;
                for (qsizetype m = 0; j != i && m < other.size(); ++m) {
                    if (sameEdge(edge, QLineF(other[m], other[(m + 1) % other.size()]))) {
                        across = &pieces[j];
                        drawn = j < i;
                        break;
                    }
                }
            }
            if (drawn) continue;
            LineKind kind = LineKind::Cut;
            if (across) {
                const Piece& face = pieces[i].face >= 0 ? pieces[i] : *across;
                const Piece* neighbour = pieces[i].face >= 0 && across->face >= 0
                                             ? across
                                             : meetingFace(pieces, face, edge);
                if (face.face >= 0 && neighbour) kind = foldKind(face, edge, *neighbour);
            }
            lines.push_back({edge, kind});
        }
    }
    return lines;
}

std::vector<page::SheetFill> outsideGlueAreas() {
    return page::glueFills(outsideTabs());
}

std::vector<page::SheetText> outsideGlueLabels(double twipsPerUnit) {
    return page::glueLabels(outsideTabs(), kGlueLabelTwips, twipsPerUnit);
}

QRectF outsideLegendArea() {
    // 62 pixels high, 8 above the sheet raster's bottom edge (the canvas inside its frame).
    const double bottom = kSheetCanvasHeight - 4 - 8;
    const QRectF left = outsideFaces().at(2).onSheet;
    return QRectF(QPointF(left.left(), bottom - 62), QPointF(left.left() + 360, bottom));
}

page::Legend outsideSheetLegend(double twipsPerUnit) {
    return page::layOutLegend(
        outsideLegendArea(),
        {{LineKind::Cut, QStringLiteral("切る")}, {LineKind::Mountain, QStringLiteral("山折り")}},
        twipsPerUnit);
}

page::SheetDrawing outsideSheetDrawingOf(const SheetOriginals& sheet) {
    page::SheetDrawing drawing;
    drawing.size = QSizeF(sheet.sheetRaster);
    if (sheet.sheetRaster.isEmpty()) return drawing;
    const bool photograph = sheet.picture.origin.photograph;
    const std::array<OutsideFace, 6> faces = outsideFaces();
    for (int face = 0; face < 3; ++face) {
        const QTransform toMain = outsideFaceToMain(face);
        // warpFace reads a face in pixel centres.
        FaceTransform transform{FaceSide::Left, "", kCentreToSquare * toMain * kSquareToCentre,
                                QTransform(), QTransform()};
        page::PictureSource source{
            warpFace(sheet, transform, warpScale(sheet, toMain)), {}, photograph};
        const QRectF square = faces.at(static_cast<size_t>(face)).onSheet;
        const double step = square.width() / source.image.width();
        page::SheetPicture piece;
        piece.imageToSheet = QTransform::fromScale(step, step) *
                             QTransform::fromTranslate(square.left(), square.top());
        piece.clip.addRect(square);
        piece.source = std::make_shared<const page::PictureSource>(std::move(source));
        drawing.pictures.push_back(std::move(piece));
    }
    const double twipsPerUnit = page::printedTwipsPerPixel(sheet.sheetRaster.width());
    const std::vector<page::SheetFill> fills = outsideGlueAreas();
    drawing.fills.insert(drawing.fills.end(), fills.begin(), fills.end());
    const std::vector<page::SheetText> labels = outsideGlueLabels(twipsPerUnit);
    drawing.texts.insert(drawing.texts.end(), labels.begin(), labels.end());
    const std::vector<page::SheetLine> lines = outsideSheetLines();
    drawing.lines.insert(drawing.lines.end(), lines.begin(), lines.end());
    const page::Legend legend = outsideSheetLegend(twipsPerUnit);
    drawing.lines.insert(drawing.lines.end(), legend.lines.begin(), legend.lines.end());
    drawing.texts.insert(drawing.texts.end(), legend.texts.begin(), legend.texts.end());
    return drawing;
}

std::vector<page::AssemblyStep> outsideAssemblySteps(const OutsideCornerModel& model,
                                                     QSize pictureSize) {
    std::vector<page::AssemblyStep> steps;
    for (const OutsideStep& step : kOutsideSteps) {
        const foldview::Scene scene = model.sceneTurned(0, step.fold);
        const foldview::Camera camera =
            step.fromEyePoint
                ? outsideEyeCamera()
                : foldview::filledCamera(
                      OutsideCornerModel::turnedCamera(scene, kStepTurnDegrees, pictureSize), scene,
                      pictureSize, OutsideCornerModel::kFrameMargin);
        steps.push_back(
            {foldview::renderScene(scene, camera, pictureSize), QString::fromUtf8(step.caption)});
    }
    return steps;
}

page::SharpPages outsideSharpPagesOf(const SheetOriginals& sheet) {
    page::SharpPages pages{{outsideSheetDrawingOf(sheet), sheet.sheetOuter}};
    if (sheet.sheetRaster.isEmpty()) return pages;
    const OutsideCornerModel model(sheet.picture);
    pages.push_back(
        {page::assemblyPage(page::kAssemblyArea, outsideAssemblySteps(model, kStepPictureSize)),
         page::kAssemblyArea});
    return pages;
}

QImage outsideScreenSheet(const SheetOriginals& sheet) {
    QImage image(sheet.sheetRaster, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    page::drawSheetDrawing(painter, outsideSheetDrawingOf(sheet),
                           QRectF(QPointF(0, 0), QSizeF(sheet.sheetRaster)), 1.0);
    painter.end();
    return image;
}

}  // namespace picturecraft::cubefold
