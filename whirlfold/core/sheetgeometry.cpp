/*
 * Holds the fourteen-row region table and the per-pixel arithmetic the mappers follow. For a sheet
 * pixel, scanBoxOf and inRegion decide whether a region claims it, and regionsAt lists the
 * claimants in painting order. sourceOfPixel carries the pixel through offsetUOf and offsetVOf,
 * the MapperFrame scale and the region's SourceFormula to a working-canvas point, which
 * withinCanvas bounds. SheetMetrics and MapperFrame are read from the canvases' rounded sizes
 * before any of this. Products of sizes are Int16, so an oversized canvas throws at the first step
 * that leaves 16 bits.
 */
#include "whirlfold/core/sheetgeometry.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace picturecraft::whirlfold {

namespace {

using Base = RegionTest::Base;
using Compare = RegionTest::Compare;
using UKind = OffsetU::Kind;

constexpr ScanBound kZero{ScanBound::Kind::Zero, 0, false};
constexpr ScanBound kWhole{ScanBound::Kind::Whole, 0, false};
constexpr ScanBound part(int multiple) {
    return {ScanBound::Kind::Part, multiple, false};
}
// partHalf adds 0.5 before rounding ties to even: for H = 497, partHalf(5) gives 497 + 0.5 =
// 497.5, which rounds to 498, one row past H; for H = 400, partHalf(2) gives 160.5, which rounds
// to 160.
constexpr ScanBound partHalf(int multiple) {
    return {ScanBound::Kind::Part, multiple, true};
}

constexpr OffsetU kU{UKind::Column, 0};
constexpr OffsetU kUMinusW{UKind::ColumnMinusWidth, 0};
// The region's anchor column is k·W ÷ 6; with W = 960, uSixths(2) anchors at column 320.
constexpr OffsetU uSixths(int k) {
    return {UKind::ColumnMinusSixths, k};
}

// Unset addends stay 0, and testValue stops at the first 0, so atLeast(A) compares a alone with
// the row.
constexpr RegionTest atLeast(Base base, int first = 0, int second = 0, int third = 0) {
    return {base, {first, second, third}, Compare::AtLeastRow};
}
constexpr RegionTest atMost(Base base, int first = 0, int second = 0, int third = 0) {
    return {base, {first, second, third}, Compare::AtMostRow};
}

using enum RegionTest::Base;
using enum SourceFormula;

// Each test reads as written: atLeast(A, -2, +2) is (a − h2) + h2 ≥ y; h2 + a is a + h2.
// clang-format off
constexpr std::array<Region, kRegionCount> kRegions{{
    {"MapRegion01", 0, kZero, partHalf(2), kZero, partHalf(1), kU, 1,
     {atMost(A), atLeast(B, +2)}, 2, Plain},
    {"MapRegion02", 0, kZero, partHalf(2), part(5), kWhole, kUMinusW, 1,
     {atLeast(FloorA, -4), atMost(FloorB, +6)}, 2, Plain},
    {"MapRegion03", 0, kZero, partHalf(2), part(1), part(3), uSixths(2), 1,
     {atLeast(A), atMost(B, +2), atMost(A, -2), atLeast(B, +4)}, 4, TurnA},
    {"MapRegion04", 0, kZero, part(2), part(3), partHalf(5), uSixths(4), 1,
     {atLeast(A, -2), atMost(B, +4), atMost(A, -4), atLeast(B, +6)}, 4, TurnB},
    {"MapRegion05", 1, part(2), partHalf(4), kZero, partHalf(1), kU, 2,
     {atMost(A, +2), atLeast(B, +2, +2)}, 2, Plain},
    {"MapRegion06", 1, part(2), partHalf(4), part(5), kWhole, kUMinusW, 2,
     {atLeast(FloorA, -4, +2), atMost(FloorB, +6, +2)}, 2, Plain},
    {"MapRegion07", 1, part(2), partHalf(4), part(1), part(3), uSixths(2), 2,
     {atLeast(A, +2), atMost(B, +2, +2), atMost(A, -2, +2), atLeast(B, +4, +2)}, 4, TurnA},
    {"MapRegion08", 1, part(2), partHalf(4), part(3), partHalf(5), uSixths(4), 2,
     {atLeast(A, -2, +2), atMost(B, +4, +2), atMost(A, -4, +2), atLeast(B, +6, +2)}, 4, TurnB},
    {"MapRegion09", 2, part(1), partHalf(3), kZero, partHalf(2), uSixths(1), 3,
     {atLeast(A, +2), atMost(B, +2), atMost(A, -2, +2), atLeast(B, +4)}, 4, TurnC},
    {"MapRegion10", 2, part(1), partHalf(3), part(2), partHalf(4), uSixths(3), 3,
     {atLeast(A), atMost(B, +4), atMost(A, -2), atLeast(B, +6)}, 4, HalfTurn},
    {"MapRegion11", 2, part(1), partHalf(3), part(4), kWhole, uSixths(5), 3,
     {atLeast(A, -2), atMost(B, +6), atMost(A, -4), atLeast(B, +8)}, 4, TurnD},
    {"MapRegion12", 3, part(3), partHalf(5), kZero, partHalf(2), uSixths(1), 4,
     {atLeast(A, +2, +2), atMost(B, +2, +2), atMost(A, -2, +2, +2), atLeast(B, +4, +2)}, 4, TurnC},
    {"MapRegion13", 3, part(3), partHalf(5), part(2), partHalf(4), uSixths(3), 4,
     {atLeast(A, +2), atMost(B, +4, +2), atMost(A, -2, +2), atLeast(B, +6, +2)}, 4, HalfTurn},
    {"MapRegion14", 3, part(3), partHalf(5), part(4), kWhole, uSixths(5), 4,
     {atLeast(A, -2, +2), atMost(B, +6, +2), atMost(A, -4, +2), atLeast(B, +8, +2)}, 4, TurnD},
}};
// clang-format on

// The chain of v after H − y.
constexpr std::array<int, 4> kOffsetVChain{-4, +2, -1, +2};

// k·H is multiplied in 16 bits before the division, so 8·H throws for H above 4095.
double fifth(Int16 sheetHeight, int k) {
    return (Int16(k) * sheetHeight).toDouble() / 5.0;
}

// d is 5.0 for rows and 6.0 for columns (scanBoxOf). With W = 1193, part(5) is 5965 / 6 = 994.17,
// which rounds to 994.
Int16 boundValue(const ScanBound& bound, Int16 whole, double divisor) {
    switch (bound.kind) {
        case ScanBound::Kind::Zero:
            return 0;
        case ScanBound::Kind::Whole:
            return whole;
        case ScanBound::Kind::Part: {
            const double part = (Int16(bound.multiple) * whole).toDouble() / divisor;
            return rne(bound.plusHalf ? part + 0.5 : part);
        }
    }
    // Reached only for a Kind value outside the three listed.
    return 0;
}

// Both bases are computed first. For x = 101, a = 50.5 and its floor is 50, while b = −50.5 and
// its floor is −51.
double baseValue(Base base, Int16 x) {
    const double a = 0.5 * x.toDouble();
    // x is negated as a double, so no 16-bit negation takes place.
    const double b = 0.5 * (-x.toDouble());
    switch (base) {
        case Base::A:
            return a;
        case Base::B:
            return b;
        case Base::FloorA:
            return floorReal(a);
        case Base::FloorB:
            return floorReal(b);
    }
    return a;
}

// A positive k adds hk and a negative k subtracts h(−k). A zero would reach fifths(0) and throw,
// which is why testValue stops at a 0 first.
double addSigned(double value, int signedFifths, const SheetMetrics& sheet) {
    return signedFifths > 0 ? value + sheet.fifths(signedFifths)
                            : value - sheet.fifths(-signedFifths);
}

}  // namespace

const std::array<Region, kRegionCount>& regionTable() {
    return kRegions;
}

// h1 divides H directly; the other constants go through fifth and its 16-bit product.
SheetMetrics SheetMetrics::fromSizes(Int16 sheetHeight, Int16 sheetWidth) {
    return {sheetHeight,
            sheetWidth,
            sheetHeight.toDouble() / 5.0,
            fifth(sheetHeight, 2),
            fifth(sheetHeight, 4),
            fifth(sheetHeight, 6),
            fifth(sheetHeight, 8)};
}

// Only 1, 2, 4, 6 and 8 have constants; any other k, including 0, throws logic_error.
double SheetMetrics::fifths(int k) const {
    switch (k) {
        case 1:
            return h1;
        case 2:
            return h2;
        case 4:
            return h4;
        case 6:
            return h6;
        case 8:
            return h8;
        default:
            throw std::logic_error("no named constant h" + std::to_string(k));
    }
}

// The sizes are rounded in the order ch, cw, H, W, so the first one outside 16 bits throws before
// the later ones are read.
MapperFrame MapperFrame::read(const Canvas& working, const Canvas& sheet) {
    const Int16 canvasHeight = rne(working.height());
    const Int16 canvasWidth = rne(working.width());
    const Int16 sheetHeight = rne(sheet.height());
    const Int16 sheetWidth = rne(sheet.width());
    const double rhombusWidth = sheetWidth.toDouble() / 3.0;
    // This guards only an exact zero, which happens when the sheet's width rounds to 0; the check
    // runs before SheetMetrics is built.
    if (rhombusWidth == 0.0) throw std::domain_error("division by zero: the sheet is 0 wide");
    const SheetMetrics metrics = SheetMetrics::fromSizes(sheetHeight, sheetWidth);
    // s is cw ÷ (W ÷ 3). With W = 960 and cw = 640, the rhombus width is 320 and s = 2.
    return {canvasHeight, canvasWidth, metrics, canvasWidth.toDouble() / rhombusWidth};
}

// For H = 400, MapRegion01's rows run from 0 to RNE(160.5) = 160.
ScanBox scanBoxOf(const Region& region, const SheetMetrics& sheet) {
    const Int16 h = sheet.sheetHeight;
    const Int16 w = sheet.sheetWidth;
    return {boundValue(region.firstRow, h, 5.0), boundValue(region.lastRow, h, 5.0),
            boundValue(region.firstColumn, w, 6.0), boundValue(region.lastColumn, w, 6.0)};
}

double testValue(const RegionTest& test, const SheetMetrics& sheet, Int16 x) {
    double value = baseValue(test.base, x);
    for (const int addend : test.addends) {
        // The addends apply left to right. For atLeast(B, +4, +2) with H = 400 and x = 100: −50 +
        // 320 + 160 = 430, and the test holds for y ≤ 430.
        if (addend == 0) break;
        value = addSigned(value, addend, sheet);
    }
    return value;
}

// Both comparisons include equality, so a pixel exactly on a region's edge passes the tests of
// both regions that meet there.
bool testHolds(const RegionTest& test, double value, Int16 y) {
    return test.compare == Compare::AtLeastRow ? value >= y.toDouble() : value <= y.toDouble();
}

bool inRegion(const Region& region, const SheetMetrics& sheet, Int16 x, Int16 y) {
    for (int i = 0; i < region.testCount; ++i) {
        const RegionTest& test = region.tests[size_t(i)];
        if (!testHolds(test, testValue(test, sheet, x), y)) return false;
    }
    return true;
}

// The cheap box check comes before the tests. Indices follow table order, so the last entry is the
// region whose colour stays, and an empty result marks an unpainted margin.
std::vector<int> regionsAt(const SheetMetrics& sheet, Int16 x, Int16 y) {
    std::vector<int> regions;
    for (int i = 0; i < kRegionCount; ++i) {
        const Region& region = kRegions[size_t(i)];
        const ScanBox box = scanBoxOf(region, sheet);
        const bool inBox =
            box.firstRow <= y && y <= box.lastRow && box.firstColumn <= x && x <= box.lastColumn;
        if (inBox && inRegion(region, sheet, x, y)) regions.push_back(i);
    }
    return regions;
}

double offsetUOf(const Region& region, const SheetMetrics& sheet, Int16 x) {
    switch (region.offsetU.kind) {
        case UKind::Column:
            return x.toDouble();
        case UKind::ColumnMinusWidth:
            // The difference is taken in 16 bits before it becomes a double.
            return (x - sheet.sheetWidth).toDouble();
        case UKind::ColumnMinusSixths:
            // The k·W product is Int16, then divided as a double; with k = 2, W = 960 and x = 400,
            // u = 400 − 320 = 80.
            return x.toDouble() -
                   (Int16(region.offsetU.sixths) * sheet.sheetWidth).toDouble() / 6.0;
    }
    return x.toDouble();
}

double offsetVOf(const Region& region, const SheetMetrics& sheet, Int16 y) {
    double v = (sheet.sheetHeight - y).toDouble();
    // The chain is −h4, +h2, −h1, +h2, cut after offsetVSteps. For MapRegion05 (two steps) with H
    // = 400 and y = 200: 200 − 320 + 160 = 40.
    for (int i = 0; i < region.offsetVSteps; ++i) v = addSigned(v, kOffsetVChain[size_t(i)], sheet);
    return v;
}

// Only HalfTurn negates u before scaling; the other formulas scale u and v alike.
double scaledUOf(const Region& region, const MapperFrame& frame, double offsetU) {
    return region.formula == SourceFormula::HalfTurn ? (-offsetU) * frame.mapScale
                                                     : offsetU * frame.mapScale;
}

double scaledVOf(const MapperFrame& frame, double offsetV) {
    return offsetV * frame.mapScale;
}

const TurnAngles& turnAngles() {
    // The lambda runs once on the first call, and later calls return the same object.
    static const TurnAngles angles = [] {
        const double a60 = (60.0 / 180.0) * kDecimalPi;
        const double a30 = (30.0 / 180.0) * kDecimalPi;
        return TurnAngles{std::cos(a60), std::sin(a60), std::cos(a30), std::sin(a30)};
    }();
    return angles;
}

// Each coordinate is built as a double in the bracketed order and then rounded into 16 bits, X
// before Y, so an out-of-range X throws before Y is computed.
SourcePoint sourcePointOf(SourceFormula formula, const MapperFrame& frame, double p, double q) {
    const double cw = frame.canvasWidth.toDouble();
    const double ch = frame.canvasHeight.toDouble();
    const auto [c60, s60, c30, s30] = turnAngles();
    switch (formula) {
        case SourceFormula::Plain:
            // The unturned rhombus is centred at cw/2 and a quarter of the canvas height; q is
            // subtracted because v grows upwards while canvas rows grow downwards.
            return {rne(cw / 2.0 + p), rne(ch / 4.0 + (-q))};
        case SourceFormula::HalfTurn:
            // The half-turned rhombus is centred three quarters down the canvas, with 3·ch taken
            // as a 16-bit product.
            return {rne(cw / 2.0 + p), rne((Int16(3) * frame.canvasHeight).toDouble() / 4.0 + q)};
        case SourceFormula::TurnA:
            // The four turned formulas mix p and q with the 60- and 30-degree cosines and sines,
            // then add cw/2 and ch/2 together with ±(ch·s60·c60)/2 or ±(ch·c60·c60)/2; only the
            // signs differ between TurnA, TurnB, TurnC and TurnD.
            return {rne(((((-p) * c60) + (q * c30)) + cw / 2.0) + (((ch * s60) * c60) / 2.0)),
                    rne((((q * s30) + (p * s60)) + (((ch * c60) * c60) / 2.0)) + ch / 2.0)};
        case SourceFormula::TurnB:
            return {rne(((((-p) * c60) - (q * c30)) + cw / 2.0) - (((ch * s60) * c60) / 2.0)),
                    rne(((((-p) * s60) + (q * s30)) + (((ch * c60) * c60) / 2.0)) + ch / 2.0)};
        case SourceFormula::TurnC:
            return {rne((((q * c30) + (p * c60)) + cw / 2.0) + (((ch * s60) * c60) / 2.0)),
                    rne((((p * s60) - (q * s30)) - (((ch * c60) * c60) / 2.0)) + ch / 2.0)};
        case SourceFormula::TurnD:
            return {rne((((p * c60) - (q * c30)) + cw / 2.0) - (((ch * s60) * c60) / 2.0)),
                    rne(((((-p) * s60) - (q * s30)) - (((ch * c60) * c60) / 2.0)) + ch / 2.0)};
    }
    return {0, 0};
}

// Both ends are inclusive, so X = cw and Y = ch still count as inside.
bool withinCanvas(const SourcePoint& source, const MapperFrame& frame) {
    return Int16(0) <= source.x && source.x <= frame.canvasWidth && Int16(0) <= source.y &&
           source.y <= frame.canvasHeight;
}

// Does not check that the pixel lies in the region or that the result falls inside the canvas;
// callers rely on inRegion and withinCanvas for that.
SourcePoint sourceOfPixel(const Region& region, const MapperFrame& frame, Int16 x, Int16 y) {
    const double u = offsetUOf(region, frame.sheet, x);
    const double v = offsetVOf(region, frame.sheet, y);
    return sourcePointOf(region.formula, frame, scaledUOf(region, frame, u), scaledVOf(frame, v));
}

}  // namespace picturecraft::whirlfold
