// The net's lines with their kinds, checked against the folded ring and against a few lines
// whose fold is known from the paper model; the glue areas, their labels and the legend.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "testsupport/casename.h"
#include "testsupport/samplepictures.h"
#include "testsupport/sheetitemspicture.h"
#include "whirlfold/core/foldedring.h"
#include "whirlfold/core/foldkinds.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/core/sheettransforms.h"
#include "whirlfold/tests/core/codedcanvases.h"

using namespace picturecraft;
using namespace picturecraft::whirlfold;
using page::LineKind;
using page::SheetLine;

namespace {

// One backdrop pixel on A4 landscape, the start-up sheet 90 % of the page wide.
constexpr double kA4TwipsPerPixel = 0.9 * 16838.0 / 1223.0;

NetMetrics netOfHeight(int height) {
    const whirlfold::testing::SheetPair canvases(height);
    return NetMetrics::read(canvases.sheet, canvases.backdrop);
}

// The lattice point (column·2H/5, row·H/5), in sheet pixels.
QPointF latticePixel(const NetMetrics& net, double column, double row) {
    const double fifth = net.sheetHeight.toDouble() / 5.0;
    return {column * 2.0 * fifth, row * fifth};
}

double distanceToSegment(QPointF p, const QLineF& s) {
    const QPointF d = s.p2() - s.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, s.p1() + t * d).length();
}

// The line through `p` (within the marks' distance from the lattice), if one is.
std::optional<SheetLine> lineThrough(const std::vector<SheetLine>& lines, QPointF p) {
    for (const SheetLine& line : lines)
        if (distanceToSegment(p, line.line) <= 1.5) return line;
    return std::nullopt;
}

// The ring face over a sheet point (lattice units), found on the sheet's own triangles.
std::optional<int> faceAt(QPointF lattice) {
    const auto triangles = sheetTriangleLattice();
    for (size_t i = 0; i < triangles.size(); ++i) {
        QPolygonF outline;
        for (const QPoint& c : triangles[i]) outline << QPointF(c);
        if (outline.containsPoint(lattice, Qt::OddEvenFill)) return int(i);
    }
    return std::nullopt;
}

struct KnownLine {
    const char* name;
    QPointF from, to;  // lattice (column, row)
    LineKind kind;
};

struct SheetSize {
    const char* name;
    int sheetHeight;
};

class FoldKindsTest : public ::testing::TestWithParam<SheetSize> {};

// Lines whose fold follows from how the paper ring is made: the printed side is outside, so
// the folds inside a tetrahedron and the tabs tucked into it are mountains; the hinges between
// tetrahedra, and the flap that closes the ring on hinge 0, turn both ways; the net's edges,
// the separators and the bottom zigzag are cut.
TEST_P(FoldKindsTest, KnownLinesHaveTheirKinds) {
    const NetMetrics net = netOfHeight(GetParam().sheetHeight);
    const std::vector<SheetLine> lines = sheetLines(net);
    const double w = net.sheetWidth.toDouble();
    const double flapRight = w + 20.0;
    const double edge = net.edgeLength.toDouble();
    const KnownLine known[] = {
        {"fold_between_bands_0_and_1", {0, 2}, {1, 1}, LineKind::Mountain},
        {"fold_between_bands_2_and_3", {3, 3}, {4, 4}, LineKind::Mountain},
        {"tab_of_column_0", {0, 0}, {1, 1}, LineKind::Mountain},
        {"tab_of_column_5", {5, 1}, {6, 0}, LineKind::Mountain},
        {"hinge_1_upper", {1, 1}, {1, 3}, LineKind::BothWays},
        {"hinge_4_lower", {4, 2}, {4, 4}, LineKind::BothWays},
        {"flap_fold", {6, 0}, {6, 2}, LineKind::BothWays},
        {"left_edge", {0, 2}, {0, 4}, LineKind::Cut},
        {"separator", {3, 0}, {3, 1}, LineKind::Cut},
        {"top_edge", {1, 0}, {2, 0}, LineKind::Cut},
        {"bottom_zigzag", {2, 4}, {3, 5}, LineKind::Cut},
    };
    for (const KnownLine& line : known) {
        SCOPED_TRACE(line.name);
        for (const double t : {0.25, 0.5, 0.75}) {
            const QPointF p = latticePixel(net, line.from.x() + t * (line.to.x() - line.from.x()),
                                           line.from.y() + t * (line.to.y() - line.from.y()));
            const std::optional<SheetLine> found = lineThrough(lines, p);
            ASSERT_TRUE(found) << "no line at " << p.x() << ", " << p.y();
            EXPECT_EQ(found->kind, line.kind);
        }
    }
    const std::optional<SheetLine> flapOuter = lineThrough(lines, QPointF(flapRight, edge / 2));
    ASSERT_TRUE(flapOuter);
    EXPECT_EQ(flapOuter->kind, LineKind::Cut);
    EXPECT_FALSE(lineThrough(lines, QPointF(w + 10.0, latticePixel(net, 6, 2).y() + 5.0)))
        << "a sloping line runs on across the flap";
}

// Whether the ring turns `b` in front of `a`'s printed side, behind it, or both over a turn, at
// phases the lines were not computed at.
LineKind foldOnTheRing(int a, int b) {
    bool inFront = false, behind = false;
    for (int k = 0; k < 97; ++k) {
        const std::vector<RingFace> ring = foldedRing((k + 0.5) / 97);
        const RingFace& fa = ring[size_t(a)];
        const Vec3 u = (fa.corners[1] - fa.corners[0]);
        const Vec3 v = (fa.corners[2] - fa.corners[0]);
        const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        double most = 0;  // b's far corner: the one farthest from a's plane
        for (const Vec3& c : ring[size_t(b)].corners) {
            const Vec3 d = (c - fa.corners[0]);
            const double side = n.x * d.x + n.y * d.y + n.z * d.z;
            if (std::abs(side) > std::abs(most)) most = side;
        }
        inFront = inFront || most > 1e-9;
        behind = behind || most < -1e-9;
    }
    return inFront && behind ? LineKind::BothWays : inFront ? LineKind::Valley : LineKind::Mountain;
}

// Each fold between two triangles against the ring itself: along every line, the triangles on
// either side (found on the sheet) and their fold measured on the ring.
TEST_P(FoldKindsTest, EachFoldBetweenTwoTrianglesMatchesTheRing) {
    const NetMetrics net = netOfHeight(GetParam().sheetHeight);
    const double fifth = net.sheetHeight.toDouble() / 5.0;
    std::set<std::pair<int, int>> checked;
    for (const SheetLine& line : sheetLines(net)) {
        const QPointF normal = QPointF(-line.line.dy(), line.line.dx()) / line.line.length();
        for (int i = 0; i < 32; ++i) {
            const QPointF p = line.line.pointAt((i + 0.5) / 32);
            const QPointF lattice(p.x() / (2 * fifth), p.y() / fifth);
            const QPointF nearest(std::round(lattice.x()), std::round(lattice.y()));
            if (QLineF(latticePixel(net, nearest.x(), nearest.y()), p).length() < 6) continue;
            const QPointF step(normal.x() * 3.0 / (2 * fifth), normal.y() * 3.0 / fifth);
            const std::optional<int> a = faceAt(lattice + step);
            const std::optional<int> b = faceAt(lattice - step);
            if (!a || !b) continue;  // a tab or the flap: its partner is across the tetrahedron
            EXPECT_NE(line.kind, LineKind::Cut);
            EXPECT_EQ(line.kind, foldOnTheRing(*a, *b)) << "at " << p.x() << ", " << p.y();
            checked.insert(std::minmax(*a, *b));
        }
    }
    EXPECT_EQ(checked.size(), 3u * 6 + 2 * 5) << "three folds in each column, five hinges";
}

// Nothing the line work marks on the net is lost: every point of every mark left of the flap
// lies on a line; the upright lines between triangles are hinges.
TEST_P(FoldKindsTest, EveryMarkOnTheNetIsALine) {
    const NetMetrics net = netOfHeight(GetParam().sheetHeight);
    const std::vector<SheetLine> lines = sheetLines(net);
    for (const NetMark& mark : netMarks(net)) {
        for (int i = 0; i <= 64; ++i) {
            const QPointF p = mark.line.pointAt(i / 64.0);
            if (p.x() > net.sheetWidth.toDouble() + 0.5 && mark.kind != NetMark::Kind::JoinFlap)
                continue;
            ASSERT_TRUE(lineThrough(lines, p)) << p.x() << ", " << p.y();
        }
    }
    for (const SheetLine& line : lines) {
        if (line.line.dx() == 0 && line.kind != LineKind::Cut) {
            EXPECT_EQ(line.kind, LineKind::BothWays) << line.line.x1();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Whirlfold, FoldKindsTest,
                         ::testing::Values(SheetSize{"sheet_400_high", 400},
                                           SheetSize{"start_up_sheet_497_high", 497},
                                           SheetSize{"sheet_621_high", 621}),
                         ByCaseName());

// The words inside each area, read in order.
QString wordsIn(const QPainterPath& area, const std::vector<page::SheetText>& labels) {
    QString words;
    for (const page::SheetText& label : labels)
        if (area.contains(label.at)) words += label.text;
    return words;
}

// Seven glue areas (six tabs, the flap), each lightly tinted and labelled "のりしろ" on A4: the
// tabs across, the narrow flap downwards.
TEST(FoldKinds, GlueAreasAreTintedAndLabelledWhereTheLabelFits) {
    const NetMetrics net = netOfHeight(497);
    const std::vector<page::SheetFill> areas = glueAreas(net);
    ASSERT_EQ(areas.size(), 7u);
    const std::vector<page::SheetText> labels = glueLabels(net, kA4TwipsPerPixel);
    for (const page::SheetFill& area : areas) {
        EXPECT_GT(area.colour.lightness(), 200) << "prints lightly";
        EXPECT_NE(area.colour, QColor(Qt::white));
        EXPECT_EQ(wordsIn(area.area, labels), QStringLiteral("のりしろ"));
    }
    EXPECT_EQ(labels.size(), 6u + 4u);
    EXPECT_TRUE(glueLabels(net, kA4TwipsPerPixel / 8).empty()) << "the sheet printed too small";
}

// The legend's four kinds and captions, in free paper that no line of the net crosses.
TEST(FoldKinds, LegendLiesOffTheNet) {
    const NetMetrics net = netOfHeight(497);
    const page::Legend legend = sheetLegend(net, kA4TwipsPerPixel);
    ASSERT_EQ(legend.texts.size(), 4u);
    const QStringList captions{"きる", "やまおり", "たにおり", "どちらにもおる"};
    const LineKind kinds[] = {LineKind::Cut, LineKind::Mountain, LineKind::Valley,
                              LineKind::BothWays};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(legend.texts[i].text, captions[int(i)]);
        EXPECT_EQ(legend.lines[i].kind, kinds[i]);
    }
    for (const QRectF& area : legendAreas(net)) {
        for (const SheetLine& line : sheetLines(net)) {
            QPainterPath path(line.line.p1());
            path.lineTo(line.line.p2());
            EXPECT_FALSE(path.intersects(area)) << line.line.x1() << ", " << line.line.y1();
        }
    }
}

}  // namespace

namespace {

// The lines, glue areas, labels and legend over the start-up sheet of the sample pictures, for a
// person to look at: mountains red dash-dot, valleys blue dashed, hinges green dotted.
TEST(FoldKinds, PictureToLookAt) {
    const QString folder = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "set PICTURECRAFT_GRAB_DIR to write the picture";
    SheetJob job;
    for (QImage& picture : job.picturesByNumber)
        picture = picturecraft::testing::gradientImage(640, 480);
    const QImage backdrop = runSheetJob(job);
    const NetMetrics net = netOfHeight(497);
    const page::Legend legend = sheetLegend(net, kA4TwipsPerPixel);
    std::vector<SheetLine> lines = sheetLines(net);
    lines.insert(lines.end(), legend.lines.begin(), legend.lines.end());
    std::vector<page::SheetText> texts = glueLabels(net, kA4TwipsPerPixel);
    texts.insert(texts.end(), legend.texts.begin(), legend.texts.end());
    const QImage picture = picturecraft::testing::sheetItemsPicture(backdrop, glueAreas(net), lines,
                                                                    texts, 2.0, kA4TwipsPerPixel);
    EXPECT_TRUE(picture.save(folder + "/whirlfold-foldkinds.png"));
}

}  // namespace
