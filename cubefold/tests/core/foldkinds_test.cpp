// The net's lines with their kinds, checked against the folded corner and against the lines
// whose fold is known from the paper model; the glue tabs, their labels and the legend.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "cubefold/core/composesheet.h"
#include "cubefold/core/cornermodel.h"
#include "cubefold/core/facetransforms.h"
#include "cubefold/core/foldkinds.h"
#include "cubefold/core/sheetlayout.h"
#include "testsupport/casename.h"
#include "testsupport/sheetitemspicture.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using page::LineKind;
using page::SheetLine;

namespace {

// One sheet pixel on A4 landscape, the sheet 90 % of the page wide.
constexpr double kA4TwipsPerPixel = 0.9 * 16838.0 / 977.0;

double distanceToSegment(QPointF p, const QLineF& s) {
    const QPointF d = s.p2() - s.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, s.p1() + t * d).length();
}

std::optional<SheetLine> lineThrough(const std::vector<SheetLine>& lines, QPointF p) {
    for (const SheetLine& line : lines)
        if (distanceToSegment(p, line.line) <= 0.5) return line;
    return std::nullopt;
}

struct KnownLine {
    const char* name;
    QPoint layoutPoint;  // a point on the line, in the layout area
    LineKind kind;
};

// Every edge where the paper folds into the box is a valley seen from the printed side (the
// box's inside); the rest is cut.
const KnownLine kKnownLines[] = {
    {"fold_between_left_and_right_face", {328, 180}, LineKind::Valley},
    {"fold_between_left_and_bottom_face", {180, 328}, LineKind::Valley},
    {"seam_tab_of_bottom_face_under_right_face", {328, 470}, LineKind::Valley},
    {"left_face_tab_onto_the_wall", {32, 180}, LineKind::Valley},
    {"bottom_face_lower_tab_onto_the_wall", {180, 624}, LineKind::Valley},
    {"right_face_tab_onto_the_wall", {624, 180}, LineKind::Valley},
    {"wall_to_lid", {850, 368}, LineKind::Valley},
    {"lid_to_other_wall", {672, 540}, LineKind::Valley},
    {"blank_tab_under_the_wall", {500, 368}, LineKind::Valley},
    {"right_face_bottom_edge", {480, 328}, LineKind::Cut},
    {"left_face_top_edge", {180, 32}, LineKind::Cut},
    {"tab_outer_edge", {0, 180}, LineKind::Cut},
    {"hole_at_the_eye_corner", {696, 344}, LineKind::Cut},
    {"lid_long_side", {820, 516}, LineKind::Cut},
};

class CubefoldKnownLine : public ::testing::TestWithParam<KnownLine> {};

TEST_P(CubefoldKnownLine, HasItsKind) {
    const QPointF p(GetParam().layoutPoint.x(), GetParam().layoutPoint.y() - kLayoutShift);
    const std::optional<SheetLine> line = lineThrough(sheetLines(), p);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Cubefold, CubefoldKnownLine, ::testing::ValuesIn(kKnownLines),
                         ByCaseName());

// The folds between the picture faces against the corner itself: the left face's plane and
// the right and bottom faces' centres in front of its printed side, the side the picture is
// seen from (the eye point's).
TEST(CubefoldFoldKinds, FaceFoldsMatchTheCorner) {
    const foldview::Scene corner = CornerModel(PlacedPicture{}).sceneTurned(0, 1);
    const foldview::Camera eye = CornerModel::eyeCamera();
    const size_t perSide = 2 * CornerModel::kGrid * CornerModel::kGrid + 2;
    const auto& left = corner.faces.front().corners;
    const foldview::Vec3 normal = cross(left[1] - left[0], left[2] - left[0]);
    EXPECT_GT(dot(normal, eye.eye - left[0]), 0) << "the printed side faces the eye";
    for (const size_t side : {size_t(1), size_t(2)}) {
        const auto& face = corner.faces[side * perSide + perSide / 2].corners;
        const foldview::Vec3 centre = (face[0] + face[1] + face[2]) / 3.0;
        EXPECT_GT(dot(normal, centre - left[0]), 0) << side;
    }
    EXPECT_EQ(lineThrough(sheetLines(), QPointF(328, 150))->kind, LineKind::Valley);
    EXPECT_EQ(lineThrough(sheetLines(), QPointF(150, 298))->kind, LineKind::Valley);
}

// Nothing the outline draws is lost: every point of every segment lies on a line; each edge
// is one line.
TEST(CubefoldFoldKinds, EverySegmentOfTheOutlineIsOnALine) {
    const std::vector<SheetLine> lines = sheetLines();
    for (const OutlineSegment& segment : netOutline())
        for (int i = 0; i <= 16; ++i)
            EXPECT_TRUE(lineThrough(lines, segment.line.pointAt(i / 16.0))) << segment.index;
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(lines[i].line == lines[j].line ||
                         lines[i].line == QLineF(lines[j].line.p2(), lines[j].line.p1()))
                << i << " repeats " << j;
}

// Six tabs, each tinted and labelled on A4 (downwards on the upright ones); the legend's three
// kinds off the net.
TEST(CubefoldFoldKinds, GlueTabsAndLegend) {
    const std::vector<page::SheetFill> tabs = glueAreas();
    ASSERT_EQ(tabs.size(), 6u);
    const std::vector<page::SheetText> labels = glueLabels(kA4TwipsPerPixel);
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_GT(tabs[i].colour.lightness(), 200);
        QString words;  // across on the wide tabs, downwards on the narrow ones
        for (const page::SheetText& label : labels)
            if (tabs[i].area.contains(label.at)) words += label.text;
        EXPECT_EQ(words, QStringLiteral("のりしろ")) << i;
    }
    const page::Legend legend = sheetLegend(kA4TwipsPerPixel);
    ASSERT_EQ(legend.texts.size(), 3u);
    EXPECT_EQ(legend.texts[0].text, QStringLiteral("切る"));
    EXPECT_EQ(legend.texts[1].text, QStringLiteral("山折り"));
    EXPECT_EQ(legend.texts[2].text, QStringLiteral("谷折り"));
    EXPECT_EQ(legend.lines[1].kind, LineKind::Mountain);
    const QRectF area = legendArea();
    EXPECT_TRUE(QRectF(0, 0, kSheetCanvasWidth - 4, kSheetCanvasHeight - 4).contains(area));
    for (const SheetLine& line : sheetLines()) {
        QPainterPath path(line.line.p1());
        path.lineTo(line.line.p2());
        EXPECT_FALSE(path.intersects(area)) << line.line.x1() << ", " << line.line.y1();
    }
}

// The lines, tabs, labels and legend over the start-up sheet, for a person to look at:
// mountains red dash-dot, valleys blue dashed.
TEST(CubefoldFoldKinds, PictureToLookAt) {
    const QString folder = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "set PICTURECRAFT_GRAB_DIR to write the picture";
    SheetCanvases canvases;
    ComposeSheet(canvases.faces, canvases.sheet);
    const page::Legend legend = sheetLegend(kA4TwipsPerPixel);
    std::vector<SheetLine> lines = sheetLines();
    lines.insert(lines.end(), legend.lines.begin(), legend.lines.end());
    std::vector<page::SheetText> texts = glueLabels(kA4TwipsPerPixel);
    texts.insert(texts.end(), legend.texts.begin(), legend.texts.end());
    const QImage picture = picturecraft::testing::sheetItemsPicture(
        canvases.sheet.raster(), glueAreas(), lines, texts, 1.5, kA4TwipsPerPixel);
    EXPECT_TRUE(picture.save(folder + "/cubefold-foldkinds.png"));
}

}  // namespace
