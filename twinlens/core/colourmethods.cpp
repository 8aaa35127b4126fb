#include "twinlens/core/colourmethods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picturecraft::twinlens {

namespace {

constexpr QRgb kWhitePixel = 0xFFFFFFFFu;
constexpr QRgb kBlackPixel = 0xFF000000u;
constexpr QRgb kRedMask = 0x00FF0000u;

// The components a filter passes, as a mask of the pixel: cyan G and B, blue B, green G.
QRgb keptMask(Glasses glasses) {
    switch (glasses) {
        case Glasses::RedBlue:
            return 0x000000FFu;
        case Glasses::RedGreen:
            return 0x0000FF00u;
        case Glasses::RedCyan:
            break;
    }
    return 0x0000FFFFu;
}

QRgb greyIn(int level, QRgb mask) {
    const auto y = static_cast<QRgb>(level);
    return ((y << 16) | (y << 8) | y) & mask;
}

// The sRGB curves as tables: 8-bit to linear light, and linear light in [0, 1] back to 8 bits
// by a table fine enough that every step of it moves the output by less than half a level.
// Dubois's matrices are folded into the decoding: for each component of each eye, its
// contribution to the output's red, green and blue (and a fourth lane, unused, so that a sum
// of six is four-wide arithmetic), in fixed point: 1.0 is kEncodeSteps << kFraction.
constexpr int kEncodeSteps = 16384;
constexpr int kFraction = 6;

// Dubois's least-squares red/cyan matrices; rows are the output red, green and blue.
constexpr double kLeftMatrix[3][3] = {
    {0.437, 0.449, 0.164}, {-0.062, -0.062, -0.024}, {-0.048, -0.050, -0.017}};
constexpr double kRightMatrix[3][3] = {
    {-0.011, -0.032, -0.007}, {0.377, 0.761, 0.009}, {-0.026, -0.093, 1.234}};

// Four 32-bit lanes added at once.
using Contribution = std::int32_t __attribute__((vector_size(16)));

std::int32_t fixedPoint(double value) {
    return static_cast<std::int32_t>(std::lround(value * (kEncodeSteps << kFraction)));
}

struct DuboisTables {
    // [eye * 3 + component][8-bit level]
    std::array<std::array<Contribution, 256>, 6> contribution{};
    std::array<unsigned char, kEncodeSteps + 1> encoded{};
    DuboisTables() {
        for (int level = 0; level < 256; ++level) {
            const double c = level / 255.0;
            const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            for (int component = 0; component < 3; ++component) {
                for (int row = 0; row < 3; ++row) {
                    contribution[component][level][row] =
                        fixedPoint(kLeftMatrix[row][component] * linear);
                    contribution[3 + component][level][row] =
                        fixedPoint(kRightMatrix[row][component] * linear);
                }
            }
        }
        for (int i = 0; i <= kEncodeSteps; ++i) {
            const double l = static_cast<double>(i) / kEncodeSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
            encoded[i] = static_cast<unsigned char>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
        }
    }
};

const DuboisTables& duboisTables() {
    static const DuboisTables tables;
    return tables;
}

QRgb duboisPixel(const DuboisTables& tables, QRgb left, QRgb right) {
    const auto& t = tables.contribution;
    const Contribution sum = t[0][qRed(left)] + t[1][qGreen(left)] + t[2][qBlue(left)] +
                             t[3][qRed(right)] + t[4][qGreen(right)] + t[5][qBlue(right)];
    int out[3];
    for (int row = 0; row < 3; ++row) {
        const std::int32_t clipped = std::clamp(sum[row], 0, kEncodeSteps << kFraction);
        out[row] = tables.encoded[(clipped + (1 << (kFraction - 1))) >> kFraction];
    }
    return qRgb(out[0], out[1], out[2]);
}

// Y from tables of each component's share (in thousandths, the half for rounding in blue's).
struct LumaTables {
    std::array<int, 256> red{};
    std::array<int, 256> green{};
    std::array<int, 256> blue{};
    LumaTables() {
        for (int level = 0; level < 256; ++level) {
            red[level] = 299 * level;
            green[level] = 587 * level;
            blue[level] = 114 * level + 500;
        }
    }
    int operator()(QRgb pixel) const {
        return (red[qRed(pixel)] + green[qGreen(pixel)] + blue[qBlue(pixel)]) / 1000;
    }
};

const LumaTables& lumaTables() {
    static const LumaTables tables;
    return tables;
}

// The three pure methods: the left photograph's red part and the right one's kept part.
template <ColourMethod method>
QRgb purePixel(const LumaTables& luma, QRgb mask, QRgb left, QRgb right) {
    if constexpr (method == ColourMethod::Colour) {
        return 0xFF000000u | (left & kRedMask) | (right & mask);
    } else if constexpr (method == ColourMethod::HalfColour) {
        return 0xFF000000u | static_cast<QRgb>(luma(left)) << 16 | (right & mask);
    } else {
        return 0xFF000000u | static_cast<QRgb>(luma(left)) << 16 | greyIn(luma(right), mask);
    }
}

// One row of a picture, `width` pixels, black where the picture has none.
void rowOf(const QImage& picture, int y, int width, QRgb* row) {
    int x = 0;
    if (y < picture.height()) {
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (const int end = std::min(width, picture.width()); x < end; ++x) row[x] = source[x];
    }
    std::fill(row + x, row + width, kBlackPixel);
}

template <ColourMethod method>
void combineRow(const QRgb* left, const QRgb* right, QRgb* out, int width, QRgb mask) {
    if constexpr (method == ColourMethod::Dubois) {
        const DuboisTables& tables = duboisTables();
        for (int x = 0; x < width; ++x) out[x] = duboisPixel(tables, left[x], right[x]);
    } else {
        const LumaTables& luma = lumaTables();
        for (int x = 0; x < width; ++x) out[x] = purePixel<method>(luma, mask, left[x], right[x]);
    }
}

template <ColourMethod method>
void combineRows(const QImage& left, const QImage& right, QImage& out, QRgb mask, MethodPart part) {
    const int width = out.width();
    // The previews put white before the other eye; photograph 1 alone sees it through a cyan
    // filter whatever the glasses, as the plain anaglyph's spare canvas does.
    const QRgb keptMask = part == MethodPart::LeftOnly ? 0x0000FFFFu : mask;
    std::vector<QRgb> leftRow(width, kWhitePixel);
    std::vector<QRgb> rightRow(width, kWhitePixel);
    for (int y = 0; y < out.height(); ++y) {
        if (part != MethodPart::RightOnly) rowOf(left, y, width, leftRow.data());
        if (part != MethodPart::LeftOnly) rowOf(right, y, width, rightRow.data());
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        combineRow<method>(leftRow.data(), rightRow.data(), row, width, keptMask);
    }
}

}  // namespace

bool methodFitsGlasses(ColourMethod method, Glasses glasses) {
    return method != ColourMethod::Dubois || glasses == Glasses::RedCyan;
}

int lumaOf(QRgb pixel) {
    return lumaTables()(pixel);
}

QRgb methodPixel(ColourMethod method, Glasses glasses, QRgb left, QRgb right) {
    const QRgb mask = keptMask(glasses);
    switch (method) {
        case ColourMethod::HalfColour:
            return purePixel<ColourMethod::HalfColour>(lumaTables(), mask, left, right);
        case ColourMethod::Grey:
            return purePixel<ColourMethod::Grey>(lumaTables(), mask, left, right);
        case ColourMethod::Dubois:
            return duboisPixel(duboisTables(), left, right);
        case ColourMethod::Colour:
            break;
    }
    return purePixel<ColourMethod::Colour>(lumaTables(), mask, left, right);
}

void combineWithMethod(const QImage& left, const QImage& right, QImage& out, ColourMethod method,
                       Glasses glasses, MethodPart part) {
    const QRgb mask = keptMask(glasses);
    switch (method) {
        case ColourMethod::HalfColour:
            return combineRows<ColourMethod::HalfColour>(left, right, out, mask, part);
        case ColourMethod::Grey:
            return combineRows<ColourMethod::Grey>(left, right, out, mask, part);
        case ColourMethod::Dubois:
            return combineRows<ColourMethod::Dubois>(left, right, out, mask, part);
        case ColourMethod::Colour:
            break;
    }
    combineRows<ColourMethod::Colour>(left, right, out, mask, part);
}

}  // namespace picturecraft::twinlens
