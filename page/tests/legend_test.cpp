// The legend's layout and the labels inside glue areas: everything inside the free paper it was
// given, at a size that reads, or nothing.

#include <gtest/gtest.h>

#include <set>

#include "page/legend.h"
#include "testsupport/casename.h"

using namespace picturecraft::page;

namespace {

// One entry for each of the four line kinds; the legend must return its lines and texts in this
// same order.
const std::vector<LegendEntry> kEntries{{LineKind::Cut, "きる"},
                                        {LineKind::Mountain, "やまおり"},
                                        {LineKind::Valley, "たにおり"},
                                        {LineKind::BothWays, "どちらにもおる"}};

// A caption's box (sheet units) as the layout reckons it.
QRectF captionBox(const SheetText& text, double twipsPerUnit) {
    // Twips over twips per unit give sheet units: 160 twips at 12 per unit is about 13.3 units
    // high, and the box's top is taken 0.88 of that above the baseline.
    const double h = text.height / twipsPerUnit;
    return {QPointF(text.at.x(), text.at.y() - 0.88 * h),
            QSizeF(estimatedTextWidth(text.text, h), h)};
}

struct LegendCase {
    const char* name;
    QRectF area;
    double twipsPerUnit;
    int columns;  // 0: no room for the legend
};

class LegendLayout : public ::testing::TestWithParam<LegendCase> {};

// With no room nothing at all is laid out; otherwise every entry keeps its kind and caption, a
// text size within the legend's bounds, and a sample line and caption box inside the area.
TEST_P(LegendLayout, EveryEntryLiesInsideTheAreaInItsColumns) {
    const LegendCase& c = GetParam();
    const Legend legend = layOutLegend(c.area, kEntries, c.twipsPerUnit);
    if (c.columns == 0) {
        EXPECT_TRUE(legend.lines.empty());
        EXPECT_TRUE(legend.texts.empty());
        return;
    }
    ASSERT_EQ(legend.lines.size(), kEntries.size());
    ASSERT_EQ(legend.texts.size(), kEntries.size());
    // A margin of 1e-9 lets points computed to lie on the area's edge count as inside despite
    // rounding.
    const QRectF inside = c.area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    std::set<double> lefts;
    for (size_t i = 0; i < kEntries.size(); ++i) {
        EXPECT_EQ(legend.lines[i].kind, kEntries[i].kind);
        EXPECT_EQ(legend.texts[i].text, kEntries[i].caption);
        EXPECT_LE(legend.texts[i].height, kLegendTextTwips);
        EXPECT_GE(legend.texts[i].height, kLeastLegendTextTwips);
        // The sample's length in units times twips per unit must come to kSampleTwips, so it
        // prints the same length at any scale.
        EXPECT_NEAR(legend.lines[i].line.length() * c.twipsPerUnit, kSampleTwips, 1e-6);
        EXPECT_TRUE(inside.contains(legend.lines[i].line.p1()) &&
                    inside.contains(legend.lines[i].line.p2()))
            << i;
        EXPECT_TRUE(inside.contains(captionBox(legend.texts[i], c.twipsPerUnit))) << i;
        EXPECT_LT(legend.lines[i].line.x2(), legend.texts[i].at.x()) << "sample left of caption";
        // Entries in one column share a line start, so the distinct starts count the columns.
        lefts.insert(legend.lines[i].line.x1());
    }
    EXPECT_EQ(int(lefts.size()), c.columns);
}

// The cases go from a tall area that stacks all four entries to a thin strip that sets them side
// by side, and one too small for even the least text size.
INSTANTIATE_TEST_SUITE_P(
    Legend, LegendLayout,
    ::testing::Values(LegendCase{"tall_area_one_column", QRectF(10, 20, 200, 120), 10.0, 1},
                      LegendCase{"wide_low_area_two_columns", QRectF(0, 0, 400, 40), 10.0, 2},
                      LegendCase{"long_strip_four_columns", QRectF(0, 0, 1200, 18), 10.0, 4},
                      LegendCase{"too_small_for_any_caption", QRectF(0, 0, 60, 20), 10.0, 0}),
    picturecraft::ByCaseName());

// A label goes where it fits: across in a wide triangle, downwards in a narrow strip, nowhere
// in an area too small; every character's box inside the area.
struct LabelCase {
    const char* name;
    QPolygonF area;
    double twipsPerUnit;
    int pieces;  // 1: across, 4: one per character downwards, 0: none
};

class GlueLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(GlueLabel, SitsInsideTheAreaOrNowhere) {
    const LabelCase& c = GetParam();
    // The label is asked for at 160 twips high, and every piece must keep that height rather than
    // shrink to fit.
    const std::vector<SheetText> label = labelInside(c.area, "のりしろ", 160, c.twipsPerUnit);
    ASSERT_EQ(int(label.size()), c.pieces);
    QString words;
    for (const SheetText& piece : label) {
        words += piece.text;
        EXPECT_EQ(piece.height, 160);
        const QRectF box = captionBox(piece, c.twipsPerUnit);
        // Checking the four corners of each piece's box against the polygon keeps every character
        // within the area.
        for (const QPointF& corner :
             {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            EXPECT_TRUE(c.area.containsPoint(corner, Qt::OddEvenFill))
                << corner.x() << ", " << corner.y();
    }
    // Joined in order, the pieces spell the whole label, or nothing when none is placed.
    EXPECT_EQ(words, c.pieces > 0 ? QStringLiteral("のりしろ") : QString());
    for (size_t i = 1; i < label.size(); ++i)
        EXPECT_GT(label[i].at.y(), label[i - 1].at.y()) << "written downwards";
}

// At 2 twips per unit a 160-twip text is 80 units high, too tall for the 200 by 100 triangle; at
// 12 it is about 13.3 and fits across.
INSTANTIATE_TEST_SUITE_P(
    Legend, GlueLabel,
    ::testing::Values(LabelCase{"across_a_wide_triangle", QPolygonF({{0, 0}, {200, 0}, {200, 100}}),
                                12.0, 1},
                      LabelCase{"downwards_on_a_narrow_strip",
                                QPolygonF({{0, 0}, {20, 20}, {20, 380}, {0, 400}}), 12.0, 4},
                      LabelCase{"nowhere_when_printed_too_small",
                                QPolygonF({{0, 0}, {200, 0}, {200, 100}}), 2.0, 0}),
    picturecraft::ByCaseName());

// The four kinds look different on paper.
TEST(LineKinds, EachKindHasItsOwnPattern) {
    // Cut is the only solid kind; each other pattern alternates dash and gap so has an even
    // length, and a failed set insertion catches two kinds sharing one pattern.
    EXPECT_TRUE(dashPattern(LineKind::Cut).empty());
    std::set<std::vector<double>> patterns;
    for (const LineKind kind : {LineKind::Mountain, LineKind::Valley, LineKind::BothWays}) {
        EXPECT_EQ(dashPattern(kind).size() % 2, 0u);
        EXPECT_TRUE(patterns.insert(dashPattern(kind)).second);
    }
}

}  // namespace
