#include "colourmethods.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace picturecraft::twinlens {

namespace {

constexpr QRgb kWhitePixel = 0xFFFFFFFFu;
constexpr QRgb kBlackPixel = 0xFF000000u;
constexpr QRgb kRedMask = 0x00FF0000u;

// The components a filter passes, as a mask of the pixel: cyan G and B, blue B, green G.
QRgb keptMask(int colorMode) {
    switch (colorMode) {
        case 1:
            return 0x000000FFu;
        case 2:
            return 0x0000FF00u;
        default:
            return 0x0000FFFFu;
    }
}

QRgb greyIn(int level, QRgb mask) {
    const auto y = static_cast<QRgb>(level);
    return ((y << 16) | (y << 8) | y) & mask;
}

// The sRGB curves as tables: 8-bit to linear light, and linear light in [0, 1] back to 8 bits
// by a table fine enough that every step of it moves the output by less than half a level.
constexpr int kEncodeSteps = 16384;

struct SrgbTables {
    std::array<float, 256> linear{};
    std::array<unsigned char, kEncodeSteps + 1> encoded{};
    SrgbTables() {
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            linear[i] =
                static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        for (int i = 0; i <= kEncodeSteps; ++i) {
            const double l = static_cast<double>(i) / kEncodeSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
            encoded[i] = static_cast<unsigned char>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
        }
    }
};

const SrgbTables& srgb() {
    static const SrgbTables tables;
    return tables;
}

// Dubois's least-squares red/cyan matrices; rows are the output red, green and blue.
constexpr float kLeftMatrix[3][3] = {
    {0.437f, 0.449f, 0.164f}, {-0.062f, -0.062f, -0.024f}, {-0.048f, -0.050f, -0.017f}};
constexpr float kRightMatrix[3][3] = {
    {-0.011f, -0.032f, -0.007f}, {0.377f, 0.761f, 0.009f}, {-0.026f, -0.093f, 1.234f}};

int encodeLinear(float value) {
    const float clipped = std::clamp(value, 0.0f, 1.0f);
    return srgb().encoded[static_cast<int>(clipped * kEncodeSteps + 0.5f)];
}

QRgb duboisPixel(QRgb left, QRgb right) {
    const auto& linear = srgb().linear;
    const float l[3] = {linear[qRed(left)], linear[qGreen(left)], linear[qBlue(left)]};
    const float r[3] = {linear[qRed(right)], linear[qGreen(right)], linear[qBlue(right)]};
    int out[3];
    for (int row = 0; row < 3; ++row) {
        const float* ml = kLeftMatrix[row];
        const float* mr = kRightMatrix[row];
        out[row] = encodeLinear(ml[0] * l[0] + ml[1] * l[1] + ml[2] * l[2] + mr[0] * r[0] +
                                mr[1] * r[1] + mr[2] * r[2]);
    }
    return qRgb(out[0], out[1], out[2]);
}

// The three pure methods: the left photograph's red part and the right one's kept part.
QRgb leftPart(ColourMethod method, QRgb left) {
    if (method == ColourMethod::Colour) return left & kRedMask;
    return static_cast<QRgb>(lumaOf(left)) << 16;
}

QRgb rightPart(ColourMethod method, QRgb mask, QRgb right) {
    if (method == ColourMethod::Grey) return greyIn(lumaOf(right), mask);
    return right & mask;
}

QRgb pixelAt(const QImage& picture, int x, int y) {
    if (x >= picture.width() || y >= picture.height()) return kBlackPixel;
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x];
}

}  // namespace

bool methodFitsGlasses(ColourMethod method, int colorMode) {
    return method != ColourMethod::Dubois || colorMode == 0;
}

int lumaOf(QRgb pixel) {
    return (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel) + 500) / 1000;
}

QRgb methodPixel(ColourMethod method, int colorMode, QRgb left, QRgb right) {
    if (method == ColourMethod::Dubois) return duboisPixel(left, right);
    return 0xFF000000u | leftPart(method, left) | rightPart(method, keptMask(colorMode), right);
}

void combineWithMethod(const QImage& left, const QImage& right, QImage& out, ColourMethod method,
                       int colorMode, MethodPart part) {
    const bool dubois = method == ColourMethod::Dubois;
    const QRgb mask = keptMask(colorMode);
    // The pure methods see the other eye's white through today's preview filters: cyan for the
    // left photograph alone, red for the right one alone.
    const QRgb whiteRight = dubois ? kWhitePixel : 0xFF00FFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb l = part == MethodPart::RightOnly ? kWhitePixel : pixelAt(left, x, y);
            const QRgb r = part == MethodPart::LeftOnly ? kWhitePixel : pixelAt(right, x, y);
            if (dubois) {
                row[x] = duboisPixel(l, r);
            } else {
                const QRgb rightBits = part == MethodPart::LeftOnly ? whiteRight & 0xFFFFu
                                                                    : rightPart(method, mask, r);
                row[x] = 0xFF000000u | leftPart(method, l) | rightBits;
            }
        }
    }
}

}  // namespace picturecraft::twinlens
