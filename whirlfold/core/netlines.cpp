/*
 * Builds the net's black line work on the backdrop from the sizes of the sheet and the backdrop.
 * NetMetrics::read derives H, W, F and every row, column and length once per drawing. Both entry
 * points then draw the sloping lattice lines first and the straight marks (separators, outline,
 * flap) after them, using the same metrics. DrawNetLines tests every pixel against the lattice
 * rows, while drawNetLinesFast writes each column's rows straight into the raster, clipped to its
 * size.
 */
#include "whirlfold/core/netlines.h"

#include <algorithm>
#include <cstring>

namespace picturecraft::whirlfold {

namespace {

constexpr QRgb kBlack = rgb(0, 0, 0);
constexpr int kJoinFlapWidth = 20;

// The product k·H is formed in Int16 before the division, so the 16-bit range is what limits H;
// e.g. H = 489 and k = 2 give ⌊978 / 5⌋ = 195.
Int16 floorFifths(Int16 sheetHeight, int k) {
    return Int16(static_cast<long long>(floorReal((Int16(k) * sheetHeight).toDouble() / 5.0)));
}

// Unlike floorFifths, the product is taken in long long; e.g. W = 424 gives columns 70, 212 and
// 353 for k = 1, 3 and 5.
Int16 separatorColumn(Int16 sheetWidth, int k) {
    const long long exact = static_cast<long long>(k) * sheetWidth.value();
    return Int16(static_cast<long long>(floorReal(static_cast<double>(exact) / 6.0)));
}

// The ten lattice lines, in the order they are tested: offsets from a = ⌊x/2⌋ for the
// falling lines, from b = ⌊−x/2⌋ for the rising ones.
struct LatticeRows {
    std::array<double, 10> rows;
};

// Every row is a whole number, since a, b and the g offsets are whole; e.g. x = 5 gives a = 2 and
// b = −3, and with H = 489 (g2 = 195) it gives rows such as 2, 197, −193 and 192, some of them off
// the sheet.
LatticeRows rowsOfColumn(const NetMetrics& net, double a, double b) {
    return {{a, a + net.g2.toDouble(), a + net.g4.toDouble(), a - net.g2.toDouble(),
             a - net.g4.toDouble(), b + net.g10.toDouble(), b + net.g2.toDouble(),
             b + net.g4.toDouble(), b + net.g6.toDouble(), b + net.g8.toDouble()}};
}

// Tests each of the (F+1)·(H+1) pixels against all ten rows by exact equality, so rows outside
// 0..H are never matched.
void drawSlopingLinesLiteral(const NetMetrics& net, Canvas& backdrop) {
    for (Int16 x = 0; x <= net.sheetFrameWidth; ++x) {
        for (Int16 y = 0; y <= net.sheetHeight; ++y) {
            const double a = floorReal(0.5 * x.toDouble());
            const double b = floorReal(0.5 * (-x).toDouble());
            for (const double row : rowsOfColumn(net, a, b).rows)
                if (y.toDouble() == row) backdrop.setPixel(x.value(), y.value(), kBlack);
        }
    }
}

void drawSlopingLinesFast(const NetMetrics& net, Canvas& backdrop) {
    const int lastColumn = std::min(net.sheetFrameWidth.value(), backdrop.rasterWidth() - 1);
    const int lastRow = std::min(net.sheetHeight.value(), backdrop.rasterHeight() - 1);
    QImage& raster = backdrop.raster();
    for (int x = 0; x <= lastColumn; ++x) {
        const double a = floorReal(0.5 * x);
        const double b = floorReal(0.5 * -x);
        for (const double row : rowsOfColumn(net, a, b).rows) {
            // Rows above the sheet, or past row H or the raster's last row, are skipped; int(row)
            // is exact because every row is whole.
            if (row < 0.0 || row > lastRow) continue;
            reinterpret_cast<QRgb*>(raster.scanLine(int(row)))[x] = kBlack | 0xFF000000u;
        }
    }
}

void drawStraightMark(Canvas& backdrop, int x0, int y0, int x1, int y1) {
    // Each straight mark sets its end point too, so it covers exactly the span it is named by
    // (a separator 0..yT, an edge 0..yE); most end points lie on a sloping line anyway.
    backdrop.drawLine(QPointF(x0, y0), QPointF(x1, y1), kBlack, LineEnd::Included);
}

void drawSeparators(const NetMetrics& net, Canvas& backdrop) {
    for (const Int16 column : net.separatorColumns)
        drawStraightMark(backdrop, column.value(), 0, column.value(), net.separatorLength.value());
}

// The left, right and top edges of the net.
void drawOutline(const NetMetrics& net, Canvas& backdrop) {
    const int w = net.sheetWidth.value();
    drawStraightMark(backdrop, 0, 0, 0, net.edgeLength.value());
    drawStraightMark(backdrop, w, 0, w, net.edgeLength.value());
    drawStraightMark(backdrop, 0, 0, w, 0);
}

// The joinFlap along the right edge: its slanting top corner, then its outer edge from the
// backdrop's top row.
void drawJoinFlap(const NetMetrics& net, Canvas& backdrop) {
    const int w = net.sheetWidth.value();
    // With W = 424 the slant runs from (424, 0) to (444, 20), where it meets the outer edge, which
    // itself starts at row 0.
    drawStraightMark(backdrop, w, 0, w + kJoinFlapWidth, kJoinFlapWidth);
    drawStraightMark(backdrop, w + kJoinFlapWidth, 0, w + kJoinFlapWidth, net.edgeLength.value());
}

void drawStraightMarks(const NetMetrics& net, Canvas& backdrop) {
    drawSeparators(net, backdrop);
    drawOutline(net, backdrop);
    drawJoinFlap(net, backdrop);
}

}  // namespace

NetMetrics NetMetrics::read(const Canvas& sheet, const Canvas& backdrop) {
    const Int16 h = rne(sheet.height());
    const Int16 w = rne(sheet.width());
    const Int16 f = rne(backdrop.width());
    const double fifth = h.toDouble() / 5.0;
    const double fourFifths = (Int16(4) * h).toDouble() / 5.0;
    // yT and yE round H/5 and 4H/5 half up by adding 0.5 before the floor; e.g. H = 489 gives yT =
    // ⌊98.3⌋ = 98 and yE = ⌊391.7⌋ = 391.
    return {h,
            w,
            f,
            floorFifths(h, 2),
            floorFifths(h, 4),
            floorFifths(h, 6),
            floorFifths(h, 8),
            floorFifths(h, 10),
            Int16(static_cast<long long>(floorReal(fifth + 0.5))),
            Int16(static_cast<long long>(floorReal(fourFifths + 0.5))),
            {separatorColumn(w, 1), separatorColumn(w, 3), separatorColumn(w, 5)}};
}

void CopySheetToBackdrop(const Canvas& sheet, Canvas& backdrop) {
    const int width = std::min(sheet.rasterWidth(), backdrop.rasterWidth());
    const int height = std::min(sheet.rasterHeight(), backdrop.rasterHeight());
    // Only the overlapping width and height are copied, row by row as width QRgb values each; with
    // no common width nothing is copied.
    if (width <= 0) return;
    QImage& to = backdrop.raster();
    for (int y = 0; y < height; ++y)
        std::memcpy(to.scanLine(y), sheet.raster().constScanLine(y), size_t(width) * sizeof(QRgb));
}

void DrawNetLines(const Canvas& sheet, Canvas& backdrop) {
    const NetMetrics net = NetMetrics::read(sheet, backdrop);
    drawSlopingLinesLiteral(net, backdrop);
    drawStraightMarks(net, backdrop);
}

void drawNetLinesFast(const Canvas& sheet, Canvas& backdrop) {
    const NetMetrics net = NetMetrics::read(sheet, backdrop);
    drawSlopingLinesFast(net, backdrop);
    drawStraightMarks(net, backdrop);
}

}  // namespace picturecraft::whirlfold
