#include "whirlfold/core/sheettransforms.h"

#include <algorithm>

namespace picturecraft::whirlfold {

namespace {

// Where each region's rhombus sits on the lattice: its centre at (column·2H/5, row·H/5), and
// which of its two triangles it paints.
struct RhombusPlace {
    int column;
    int row;
    bool paintsLeft;
    bool paintsRight;
};

// In regionTable() order. The seam rhombus of slots 0 and 1 is centred on the left edge and
// on the right edge at once: MapRegion01/05 paint its right half, MapRegion02/06 its left.
constexpr std::array<RhombusPlace, kRegionCount> kRhombusPlaces{{
    {0, 1, false, true},  // MapRegion01
    {6, 1, true, false},  // MapRegion02
    {2, 1, true, true},   // MapRegion03
    {4, 1, true, true},   // MapRegion04
    {0, 3, false, true},  // MapRegion05
    {6, 3, true, false},  // MapRegion06
    {2, 3, true, true},   // MapRegion07
    {4, 3, true, true},   // MapRegion08
    {1, 2, true, true},   // MapRegion09
    {3, 2, true, true},   // MapRegion10
    {5, 2, true, true},   // MapRegion11
    {1, 4, true, true},   // MapRegion12
    {3, 4, true, true},   // MapRegion13
    {5, 4, true, true},   // MapRegion14
}};

// The lattice point (column·2H/5, row·H/5).
QPointF latticePoint(const SheetMetrics& sheet, double column, double row) {
    const double fifth = sheet.sheetHeight.toDouble() / 5.0;
    return {column * 2.0 * fifth, row * fifth};
}

// The source formula as an affine map (p, q) -> (X, Y) before rounding, with the constants
// the mappers use. QTransform(m11, m12, m21, m22, dx, dy) maps to
// (m11·p + m21·q + dx, m12·p + m22·q + dy).
QTransform formulaMap(SourceFormula formula, const MapperFrame& frame) {
    const auto [c60, s60, c30, s30] = turnAngles();
    const double cw = frame.canvasWidth.toDouble();
    const double ch = frame.canvasHeight.toDouble();
    const double across = ((ch * s60) * c60) / 2.0;
    const double down = ((ch * c60) * c60) / 2.0;
    switch (formula) {
        case SourceFormula::Plain:
            return QTransform(1.0, 0.0, 0.0, -1.0, cw / 2.0, ch / 4.0);
        case SourceFormula::HalfTurn:
            return QTransform(1.0, 0.0, 0.0, 1.0, cw / 2.0,
                              (Int16(3) * frame.canvasHeight).toDouble() / 4.0);
        case SourceFormula::TurnA:
            return QTransform(-c60, s60, c30, s30, cw / 2.0 + across, down + ch / 2.0);
        case SourceFormula::TurnB:
            return QTransform(-c60, -s60, -c30, s30, cw / 2.0 - across, down + ch / 2.0);
        case SourceFormula::TurnC:
            return QTransform(c60, s60, c30, -s30, cw / 2.0 + across, ch / 2.0 - down);
        case SourceFormula::TurnD:
            return QTransform(c60, -s60, -c30, -s30, cw / 2.0 - across, ch / 2.0 - down);
    }
    return QTransform();
}

// The upright base's top and bottom end, then the apex.
std::array<QPoint, 3> latticeCornersOf(int region, bool leftHalf) {
    const RhombusPlace& place = kRhombusPlaces[size_t(region)];
    const int side = leftHalf ? -1 : 1;
    return {QPoint(place.column, place.row - 1), QPoint(place.column, place.row + 1),
            QPoint(place.column + side, place.row)};
}

SheetTriangle triangleOf(int region, bool leftHalf, const MapperFrame& frame) {
    const RhombusPlace& place = kRhombusPlaces[size_t(region)];
    const SheetMetrics& sheet = frame.sheet;
    QPolygonF outline;
    for (const QPoint& corner : latticeCornersOf(region, leftHalf))
        outline << latticePoint(sheet, corner.x(), corner.y());
    const Region& r = regionTable()[size_t(region)];
    const QTransform sheetToCanvas = sheetToCanvasMap(r, frame);
    return {region,
            r.slot,
            leftHalf ? place.column - 1 : place.column,
            place.row - 1,
            leftHalf,
            outline,
            sheetToCanvas.inverted(),
            sheetToCanvas};
}

QPolygonF latticeTriangle(const SheetMetrics& sheet, std::array<std::array<int, 2>, 3> corners) {
    QPolygonF triangle;
    for (const auto& [column, row] : corners) triangle << latticePoint(sheet, column, row);
    return triangle;
}

// The part of the line y = slope·x + offset (slope ±1/2) inside the box 0..right, 0..bottom;
// an empty line when it misses the box.
QLineF clipSlopingLine(double slope, double offset, double right, double bottom) {
    const auto columnAt = [&](double y) { return (y - offset) / slope; };
    const double atTop = columnAt(0.0);
    const double atBottom = columnAt(bottom);
    const double first = std::max(0.0, std::min(atTop, atBottom));
    const double last = std::min(right, std::max(atTop, atBottom));
    if (first > last) return {};
    return {first, slope * first + offset, last, slope * last + offset};
}

}  // namespace

QTransform sheetToCanvasMap(const Region& region, const MapperFrame& frame) {
    // u = x + u0 and v = v0 − y, where u0 and v0 are the offsets of the sheet's origin.
    const double u0 = offsetUOf(region, frame.sheet, Int16(0));
    const double v0 = offsetVOf(region, frame.sheet, Int16(0));
    const QTransform toOffsets(1.0, 0.0, 0.0, -1.0, u0, v0);
    const double s = frame.mapScale;
    const double alongU = region.formula == SourceFormula::HalfTurn ? -s : s;
    const QTransform toScaled(alongU, 0.0, 0.0, s, 0.0, 0.0);
    return toOffsets * toScaled * formulaMap(region.formula, frame);
}

std::vector<SheetTriangle> sheetTriangles(const std::array<MapperFrame, 4>& frames) {
    std::vector<SheetTriangle> triangles;
    for (int region = 0; region < kRegionCount; ++region) {
        const RhombusPlace& place = kRhombusPlaces[size_t(region)];
        const MapperFrame& frame = frames[size_t(regionTable()[size_t(region)].slot)];
        if (place.paintsLeft) triangles.push_back(triangleOf(region, true, frame));
        if (place.paintsRight) triangles.push_back(triangleOf(region, false, frame));
    }
    return triangles;
}

std::vector<std::array<QPoint, 3>> sheetTriangleLattice() {
    std::vector<std::array<QPoint, 3>> triangles;
    for (int region = 0; region < kRegionCount; ++region) {
        const RhombusPlace& place = kRhombusPlaces[size_t(region)];
        if (place.paintsLeft) triangles.push_back(latticeCornersOf(region, true));
        if (place.paintsRight) triangles.push_back(latticeCornersOf(region, false));
    }
    return triangles;
}

std::vector<SheetTriangle> sheetTriangles(const WorkingCanvases& working, const Canvas& sheet) {
    std::array<MapperFrame, 4> frames{};
    for (size_t k = 0; k < frames.size(); ++k) frames[k] = MapperFrame::read(*working[k], sheet);
    return sheetTriangles(frames);
}

std::vector<QPolygonF> unpaintedMargins(const SheetMetrics& sheet) {
    // Corners as (column, row) on the lattice of 2H/5 across and H/5 down.
    return {latticeTriangle(sheet, {{{0, 0}, {2, 0}, {1, 1}}}),
            latticeTriangle(sheet, {{{2, 0}, {4, 0}, {3, 1}}}),
            latticeTriangle(sheet, {{{4, 0}, {6, 0}, {5, 1}}}),
            latticeTriangle(sheet, {{{1, 5}, {3, 5}, {2, 4}}}),
            latticeTriangle(sheet, {{{3, 5}, {5, 5}, {4, 4}}}),
            latticeTriangle(sheet, {{{0, 4}, {0, 5}, {1, 5}}}),
            latticeTriangle(sheet, {{{6, 4}, {6, 5}, {5, 5}}})};
}

std::vector<NetMark> netMarks(const NetMetrics& net) {
    const double right = net.sheetFrameWidth.toDouble() - 1.0;
    const double bottom = net.sheetHeight.toDouble();
    const double g2 = net.g2.toDouble();
    const double g4 = net.g4.toDouble();
    // The ten lattice lines as DrawNetLines tests them: y = x/2 + offset, then y = −x/2 + offset.
    const std::array<double, 5> falling{0.0, g2, g4, -g2, -g4};
    const std::array<double, 5> rising{net.g10.toDouble(), g2, g4, net.g6.toDouble(),
                                       net.g8.toDouble()};
    std::vector<NetMark> marks;
    const auto add = [&](NetMark::Kind kind, QLineF line) {
        if (!line.isNull()) marks.push_back({kind, line});
    };
    for (const double offset : falling)
        add(NetMark::Kind::SlopingLine, clipSlopingLine(0.5, offset, right, bottom));
    for (const double offset : rising)
        add(NetMark::Kind::SlopingLine, clipSlopingLine(-0.5, offset, right, bottom));

    const double separator = net.separatorLength.toDouble();
    for (const Int16 column : net.separatorColumns)
        add(NetMark::Kind::TopSeparator,
            QLineF(column.toDouble(), 0.0, column.toDouble(), separator));

    const double w = net.sheetWidth.toDouble();
    const double edge = net.edgeLength.toDouble();
    constexpr double kFlapWidth = 20.0;
    add(NetMark::Kind::Outline, QLineF(0.0, 0.0, 0.0, edge));
    add(NetMark::Kind::Outline, QLineF(w, 0.0, w, edge));
    add(NetMark::Kind::Outline, QLineF(0.0, 0.0, w, 0.0));
    add(NetMark::Kind::JoinFlap, QLineF(w, 0.0, w + kFlapWidth, kFlapWidth));
    add(NetMark::Kind::JoinFlap, QLineF(w + kFlapWidth, 0.0, w + kFlapWidth, edge));
    return marks;
}

}  // namespace picturecraft::whirlfold
