// libpicturecraft-align.so: Twinlens's automatic alignment, measured with OpenCV's core and
// imgproc. autoalign.cpp opens it on the first alignment and calls it through the plain entry
// point of autoalignentry.h; the method is described in autoalign.h.

#include "twinlens/core/autoalignentry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace picturecraft::twinlens {

namespace {

struct PixelShift {
    int dx = 0;
    int dy = 0;
};

constexpr int kSmallest = 32;            // pixels: a common part smaller than this decides nothing
constexpr int kWorkingExtent = 800;      // pixels: larger pictures are measured reduced to this
constexpr double kLeastTexture = 2.0;    // grey levels: the Laplacian's spread of a textured one
constexpr double kLeastResponse = 0.04;  // the whole pair's correlation peak
constexpr double kLeastTileResponse = 0.1;
constexpr int kTileColumns = 4;
constexpr int kTileRows = 3;

// The picture's top-left `size` in grey, as 32-bit floats.
cv::Mat greyOf(const PictureCraftAlignPicture& picture, cv::Size size) {
    const cv::Mat bgra(picture.height, picture.width, CV_8UC4, const_cast<uchar*>(picture.pixels),
                       static_cast<size_t>(picture.stride));
    cv::Mat grey;
    cv::cvtColor(bgra(cv::Rect(0, 0, size.width, size.height)), grey, cv::COLOR_BGRA2GRAY);
    cv::Mat floats;
    grey.convertTo(floats, CV_32F);
    return floats;
}

bool hasTexture(const cv::Mat& grey) {
    cv::Mat edges;
    cv::Laplacian(grey, edges, CV_32F);
    cv::Scalar mean;
    cv::Scalar spread;
    cv::meanStdDev(edges, mean, spread);
    return spread[0] >= kLeastTexture;
}

struct Correlation {
    cv::Point2d shift;
    double response = 0.0;
};

Correlation correlate(const cv::Mat& a, const cv::Mat& b) {
    cv::Mat window;
    cv::createHanningWindow(window, a.size(), CV_32F);
    Correlation found;
    found.shift = cv::phaseCorrelate(a, b, window, &found.response);
    return found;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Each tile of photograph 1 against the same part of photograph 2 moved by the whole pair's
// shift: that shift plus the tile's own, for every tile that agrees well enough.
std::vector<cv::Point2d> tileShifts(const cv::Mat& one, const cv::Mat& two, cv::Point whole) {
    std::vector<cv::Point2d> shifts;
    const int tileWidth = one.cols / kTileColumns;
    const int tileHeight = one.rows / kTileRows;
    if (tileWidth < kSmallest || tileHeight < kSmallest) return shifts;
    const cv::Rect inside(0, 0, two.cols, two.rows);
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            const cv::Rect tile(column * tileWidth, row * tileHeight, tileWidth, tileHeight);
            const cv::Rect moved = tile + whole;
            if ((moved & inside) != moved) continue;
            if (!hasTexture(one(tile))) continue;
            const Correlation local = correlate(one(tile), two(moved));
            if (local.response >= kLeastTileResponse)
                shifts.push_back(cv::Point2d(whole) + local.shift);
        }
    }
    return shifts;
}

std::optional<PixelShift> estimateShift(const PictureCraftAlignPicture& photograph1,
                                        const PictureCraftAlignPicture& photograph2) {
    const cv::Size common(std::min(photograph1.width, photograph2.width),
                          std::min(photograph1.height, photograph2.height));
    if (common.width < kSmallest || common.height < kSmallest) return std::nullopt;
    cv::Mat one = greyOf(photograph1, common);
    cv::Mat two = greyOf(photograph2, common);
    const double scale =
        std::max(1.0, static_cast<double>(std::max(common.width, common.height)) / kWorkingExtent);
    if (scale > 1.0) {
        const cv::Size reduced(static_cast<int>(std::lround(common.width / scale)),
                               static_cast<int>(std::lround(common.height / scale)));
        cv::resize(one, one, reduced, 0.0, 0.0, cv::INTER_AREA);
        cv::resize(two, two, reduced, 0.0, 0.0, cv::INTER_AREA);
    }
    if (!hasTexture(one) || !hasTexture(two)) return std::nullopt;
    const Correlation whole = correlate(one, two);
    if (whole.response < kLeastResponse) return std::nullopt;
    const cv::Point rounded(static_cast<int>(std::lround(whole.shift.x)),
                            static_cast<int>(std::lround(whole.shift.y)));
    cv::Point2d chosen = whole.shift;
    const std::vector<cv::Point2d> tiles = tileShifts(one, two, rounded);
    if (!tiles.empty()) {
        std::vector<double> across;
        std::vector<double> down;
        for (const cv::Point2d& shift : tiles) {
            across.push_back(shift.x);
            down.push_back(shift.y);
        }
        // The nearest part has the largest crossed disparity: photograph 1 moves furthest left.
        chosen = {*std::min_element(across.begin(), across.end()), median(down)};
    }
    return PixelShift{static_cast<int>(std::lround(chosen.x * scale)),
                      static_cast<int>(std::lround(chosen.y * scale))};
}

}  // namespace

}  // namespace picturecraft::twinlens

extern "C" {

__attribute__((visibility("default"))) int picturecraftAlignInterface(void) {
    return PICTURECRAFT_ALIGN_INTERFACE;
}

// No exception crosses the C boundary: one from OpenCV (a picture it cannot take, memory
// running out) is a pair that does not decide.
__attribute__((visibility("default"))) int picturecraftAlignEstimateShift(
    const PictureCraftAlignPicture* photograph1, const PictureCraftAlignPicture* photograph2,
    int* dx, int* dy) {
    try {
        const std::optional<picturecraft::twinlens::PixelShift> shift =
            picturecraft::twinlens::estimateShift(*photograph1, *photograph2);
        if (!shift) return 0;
        *dx = shift->dx;
        *dy = shift->dy;
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // extern "C"
