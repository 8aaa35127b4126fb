// libpicturecraft-align.so: Twinlens's automatic alignment, measured with OpenCV. autoalign.cpp
// opens it on the first alignment and calls it through the plain entry points of
// autoalignentry.h.
//
// The measurement matches features between the two photographs (ORB, each match kept only when
// clearly better than the runner-up, so a repeating pattern gives none), and explains the
// vertical position of each match in photograph 1 by its position in photograph 2:
//
//   y1 = (d x2 + e y2 + f) / (g x2 + h y2 + 1)
//
// a vertical shift (f), a turn and a scale (d, e) and the keystones of a camera turned a little
// up or aside (g, h). Only the rows are fitted: the columns carry the depth, which stays. The
// matches that agree are chosen by OpenCV's RANSAC over the affine part (estimateAffine2D on
// the rows alone), then the whole row model is solved over them by least squares. The
// straightening applies the same turn and scale to the columns, keystones included, and moves
// nothing sideways at the frame's centre.
//
// The colours are compared where the two photographs overlap once photograph 2 is
// straightened and photograph 1 shifted onto it: each channel of photograph 2 takes the gain
// that brings its mean there to photograph 1's (found again after the levels that the gain
// pushes past 255 are held), and the gains are kept only where they lower the difference.

#include "twinlens/core/autoalignentry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

namespace picturecraft::twinlens {

namespace {

constexpr int kWorkingExtent = 1200;  // pixels: larger photographs are measured reduced
constexpr int kSmallestSide = 48;     // pixels: a smaller working picture decides nothing
constexpr int kFeatures = 2400;       // the most features kept per photograph
constexpr int kCandidates = 8000;     // ORB's strongest keypoints, spread over a grid
constexpr int kGridColumns = 8;
constexpr int kGridRows = 6;
constexpr float kBestToRunnerUp = 0.75f;  // a match's distance against the next best's
constexpr float kCloseDistance = 48.0f;   // bits of 256: a close partner, when unambiguous
constexpr int kLeastMatches = 24;         // fewer distinct matches decide nothing
constexpr double kLeastAgreeing = 0.4;    // the share of the matches that must agree
// Heights of frame 1: how far a match may lie off the affine rows (turn, scale, shift) and
// still agree; wide enough for a 2 % keystone at the corners.
constexpr double kAgreement = 0.012;
// Heights: a match agrees with the whole row model when this close, or within 3 spreads.
constexpr double kFinalAgreement = 0.004;
// What a hand-held pair may plausibly need; beyond, the matches are taken as disagreeing.
constexpr double kMostTurn = 8.0 * CV_PI / 180.0;
constexpr double kMostScaleChange = 0.12;
constexpr double kMostKeystone = 0.15;
constexpr double kMostShift = 0.15;  // heights
// Straightening is applied only where it moves a corner of the frame by more than this share of
// the height beyond the vertical shift alone (a pixel of a 480-pixel composite), and leaves
// the matches' vertical disparity no larger, in mean square and at the 95th percentile, than
// the vertical shift alone.
constexpr double kWorthwhileCorrection = 0.002;
constexpr size_t kLeastFineMatches = 24;
constexpr double kNearestShare = 0.03;  // the nearest part: the disparities' 3rd percentile
// Levels: a pair whose channels' means differ by no more keeps its colours.
constexpr double kEvenColour = 1.0;
constexpr int kGainRounds = 4;          // the gains found again over the levels they clip
constexpr double kOverlapMargin = 2.0;  // working pixels left out along the overlap's edge

cv::Mat wholeOf(const PictureCraftAlignPicture& picture) {
    return cv::Mat(picture.height, picture.width, CV_8UC4, const_cast<uchar*>(picture.pixels),
                   static_cast<size_t>(picture.stride));
}

// The photograph in grey, reduced by a whole factor to kWorkingExtent at most (a whole
// factor takes OpenCV's quick path of area averaging); the last columns and rows that do not
// make a whole working pixel are left out.
struct WorkingPicture {
    cv::Mat grey;
    int factor;  // the photograph's pixels to a working pixel, each way
};

WorkingPicture workingPicture(const PictureCraftAlignPicture& picture) {
    const int factor =
        (std::max(picture.width, picture.height) + kWorkingExtent - 1) / kWorkingExtent;
    const cv::Size reduced(picture.width / factor, picture.height / factor);
    const cv::Mat whole =
        wholeOf(picture)(cv::Rect(0, 0, reduced.width * factor, reduced.height * factor));
    cv::Mat grey;
    cv::cvtColor(whole, grey, cv::COLOR_BGRA2GRAY);
    if (factor == 1) return {grey, 1};
    cv::Mat working;
    cv::resize(grey, working, reduced, 0.0, 0.0, cv::INTER_AREA);
    return {working, factor};
}

struct Features {
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
};

// The strongest keypoints of each cell of a grid over the picture, so that the features
// cover the whole frame: the turn and the keystones show most at its edges.
std::vector<cv::KeyPoint> spreadOver(const std::vector<cv::KeyPoint>& candidates, cv::Size size) {
    std::vector<std::vector<cv::KeyPoint>> cells(size_t(kGridColumns * kGridRows));
    for (const cv::KeyPoint& point : candidates) {
        const int column =
            std::clamp(int(point.pt.x * kGridColumns / size.width), 0, kGridColumns - 1);
        const int row = std::clamp(int(point.pt.y * kGridRows / size.height), 0, kGridRows - 1);
        cells[size_t(row * kGridColumns + column)].push_back(point);
    }
    const size_t perCell = size_t(kFeatures / (kGridColumns * kGridRows));
    std::vector<cv::KeyPoint> kept;
    for (std::vector<cv::KeyPoint>& cell : cells) {
        const size_t count = std::min(perCell, cell.size());
        std::partial_sort(
            cell.begin(), cell.begin() + long(count), cell.end(),
            [](const cv::KeyPoint& a, const cv::KeyPoint& b) { return a.response > b.response; });
        kept.insert(kept.end(), cell.begin(), cell.begin() + long(count));
    }
    return kept;
}

Features featuresOf(const cv::Mat& grey) {
    static const cv::Ptr<cv::ORB> orb = cv::ORB::create(kCandidates);
    Features found;
    std::vector<cv::KeyPoint> candidates;
    orb->detect(grey, candidates);
    found.points = spreadOver(candidates, grey.size());
    orb->compute(grey, found.points, found.descriptors);
    return found;
}

// A match between the photographs, in normalised coordinates: frame pixels less frame 1's
// centre, over frame 1's height (the same for both, so that the model is a frame's own).
struct Match {
    cv::Point2d one;
    cv::Point2d two;
    bool fine;  // both found at full working scale, to the pixel (coarser scales round more)
};

// Each point of photograph 1 with its clearly best partner in photograph 2; a point of
// photograph 2 claimed twice is dropped. `ambiguous` counts the points whose close partner has
// a twin about as close: a pattern that repeats.
struct FoundMatches {
    std::vector<cv::DMatch> distinct;
    int ambiguous = 0;
};

FoundMatches distinctMatches(const Features& one, const Features& two) {
    FoundMatches found;
    if (one.descriptors.rows < 2 || two.descriptors.rows < 2) return found;
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> pairs;
    matcher.knnMatch(one.descriptors, two.descriptors, pairs, 2);
    const auto clear = [](const std::vector<cv::DMatch>& pair) {
        return pair.size() == 2 && pair[0].distance < kBestToRunnerUp * pair[1].distance;
    };
    std::vector<int> claims(static_cast<size_t>(two.descriptors.rows), 0);
    for (const auto& pair : pairs) {
        if (clear(pair))
            ++claims[static_cast<size_t>(pair[0].trainIdx)];
        else if (pair.size() == 2 && pair[0].distance <= kCloseDistance)
            ++found.ambiguous;
    }
    for (const auto& pair : pairs)
        if (clear(pair) && claims[static_cast<size_t>(pair[0].trainIdx)] == 1)
            found.distinct.push_back(pair[0]);
    return found;
}

// The matched keypoints of one photograph, each moved to its corner to a fraction of a pixel
// (a keypoint is found to the pixel, coarser scales rounding more); one that would move
// further than a pixel and a half stays where it was found.
std::vector<cv::Point2f> refinedPoints(const cv::Mat& grey, const Features& features,
                                       const std::vector<cv::DMatch>& matches, bool query) {
    std::vector<cv::Point2f> found;
    for (const cv::DMatch& match : matches)
        found.push_back(features.points[size_t(query ? match.queryIdx : match.trainIdx)].pt);
    std::vector<cv::Point2f> refined = found;
    cv::cornerSubPix(grey, refined, cv::Size(3, 3), cv::Size(-1, -1),
                     cv::TermCriteria(cv::TermCriteria::EPS + cv::TermCriteria::COUNT, 20, 0.01));
    for (size_t i = 0; i < found.size(); ++i)
        if (!(cv::norm(refined[i] - found[i]) <= 1.5)) refined[i] = found[i];
    return refined;
}

struct Normalisation {
    cv::Point2d centre;
    double height;
};

double percentile(std::vector<double> values, double share) {
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

PictureCraftAlignSpread spreadOf(const std::vector<double>& disparities, double unit) {
    std::vector<double> sizes;
    for (const double d : disparities) sizes.push_back(std::abs(d) * unit);
    return {percentile(sizes, 0.5), percentile(sizes, 0.95)};
}

// The row model y1 = (d x + e y + f) / (g x + h y + 1) over photograph 2's points.
struct RowModel {
    double d = 0.0, e = 1.0, f = 0.0, g = 0.0, h = 0.0;

    double denominator(const cv::Point2d& p) const { return g * p.x + h * p.y + 1.0; }
    double row(const cv::Point2d& p) const { return (d * p.x + e * p.y + f) / denominator(p); }
    // The columns turned and scaled as the rows are, nothing moved sideways at the centre.
    double column(const cv::Point2d& p) const { return (e * p.x - d * p.y) / denominator(p); }
    bool plausible() const {
        return std::abs(std::atan2(d, e)) <= kMostTurn &&
               std::abs(std::hypot(d, e) - 1.0) <= kMostScaleChange &&
               std::abs(g) <= kMostKeystone && std::abs(h) <= kMostKeystone &&
               std::abs(f) <= kMostShift && std::isfinite(d + e + f + g + h);
    }
};

// The matches that agree on the affine rows: OpenCV's RANSAC, fitting the rows alone (the
// target's columns are the source's own, so the column equation always holds).
std::vector<Match> agreeingOnRows(const std::vector<Match>& matches, RowModel& model) {
    std::vector<cv::Point2f> from;
    std::vector<cv::Point2f> to;
    for (const Match& m : matches) {
        from.emplace_back(float(m.two.x), float(m.two.y));
        to.emplace_back(float(m.two.x), float(m.one.y));
    }
    std::vector<uchar> inliers;
    const cv::Mat affine =
        cv::estimateAffine2D(from, to, inliers, cv::RANSAC, kAgreement, 4000, 0.999, 10);
    std::vector<Match> agreeing;
    if (affine.empty()) return agreeing;
    model = {affine.at<double>(1, 0), affine.at<double>(1, 1), affine.at<double>(1, 2), 0.0, 0.0};
    for (size_t i = 0; i < matches.size(); ++i)
        if (inliers[i]) agreeing.push_back(matches[i]);
    return agreeing;
}

// The whole row model over the matches, least squares (linear in its five numbers once each
// equation is multiplied by the denominator).
std::optional<RowModel> solveRows(const std::vector<Match>& matches) {
    cv::Mat a(int(matches.size()), 5, CV_64F);
    cv::Mat b(int(matches.size()), 1, CV_64F);
    for (int i = 0; i < a.rows; ++i) {
        const Match& m = matches[size_t(i)];
        double* row = a.ptr<double>(i);
        row[0] = m.two.x;
        row[1] = m.two.y;
        row[2] = 1.0;
        row[3] = -m.two.x * m.one.y;
        row[4] = -m.two.y * m.one.y;
        b.at<double>(i) = m.one.y;
    }
    cv::Mat solved;
    if (!cv::solve(a, b, solved, cv::DECOMP_SVD)) return std::nullopt;
    return RowModel{solved.at<double>(0), solved.at<double>(1), solved.at<double>(2),
                    solved.at<double>(3), solved.at<double>(4)};
}

std::vector<double> rowDisparities(const std::vector<Match>& matches, const RowModel& model) {
    std::vector<double> disparities;
    for (const Match& m : matches) disparities.push_back(model.row(m.two) - m.one.y);
    return disparities;
}

// The matches within the final agreement of the row model (a fixed share of the height, or
// three robust spreads where the matches are looser), and the model solved again on them.
std::optional<RowModel> refinedRows(std::vector<Match>& agreeing) {
    const std::optional<RowModel> first = solveRows(agreeing);
    if (!first) return std::nullopt;
    const std::vector<double> off = rowDisparities(agreeing, *first);
    std::vector<double> sizes;
    for (const double o : off) sizes.push_back(std::abs(o));
    const double limit = std::max(kFinalAgreement, 3.0 * 1.4826 * percentile(sizes, 0.5));
    std::vector<Match> kept;
    for (size_t i = 0; i < agreeing.size(); ++i)
        if (sizes[i] <= limit) kept.push_back(agreeing[i]);
    if (kept.size() < size_t(kLeastMatches)) return std::nullopt;
    agreeing = kept;
    return solveRows(agreeing);
}

double meanSquare(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double v : values) sum += v * v;
    return sum / double(values.size());
}

// How far the model moves the rows at the frame's corners (normalised, `reach` to each side of
// the centre) beyond the vertical shift alone (`shift`: photograph 2's rows below photograph
// 1's).
double largestCorrection(const RowModel& model, double shift, double reach) {
    double largest = 0.0;
    for (const double x : {-reach, reach})
        for (const double y : {-0.5, 0.5})
            largest = std::max(largest, std::abs(model.row({x, y}) - (y - shift)));
    return largest;
}

// Row-major homography of the model in normalised coordinates, then in frame pixels:
// N⁻¹ · M · N with N taking frame pixels to normalised coordinates.
void straighteningInFrames(const RowModel& m, const Normalisation& n, double out[9]) {
    const cv::Matx33d model(m.e, -m.d, 0.0, m.d, m.e, m.f, m.g, m.h, 1.0);
    const cv::Matx33d normalise(1.0 / n.height, 0.0, -n.centre.x / n.height, 0.0, 1.0 / n.height,
                                -n.centre.y / n.height, 0.0, 0.0, 1.0);
    cv::Matx33d frames = normalise.inv() * model * normalise;
    frames *= 1.0 / frames(2, 2);
    for (int i = 0; i < 9; ++i) out[i] = frames.val[i];
}

void identity(double out[9]) {
    for (int i = 0; i < 9; ++i) out[i] = i % 4 == 0 ? 1.0 : 0.0;
}

// The photograph in colour (blue, green, red, unused), reduced as workingPicture reduces it.
cv::Mat workingColour(const PictureCraftAlignPicture& picture, int factor) {
    const cv::Size reduced(picture.width / factor, picture.height / factor);
    const cv::Mat whole =
        wholeOf(picture)(cv::Rect(0, 0, reduced.width * factor, reduced.height * factor));
    if (factor == 1) return whole;
    cv::Mat working;
    cv::resize(whole, working, reduced, 0.0, 0.0, cv::INTER_AREA);
    return working;
}

// The table of a channel's levels multiplied by the gain, rounded, at most 255; one row for
// the four bytes of a pixel (blue, green, red, unused).
cv::Mat levelTable(const double gains[3]) {
    cv::Mat table(1, 256, CV_8UC4);
    for (int level = 0; level < 256; ++level) {
        cv::Vec4b& entry = table.at<cv::Vec4b>(level);
        for (int channel = 0; channel < 3; ++channel)
            entry[2 - channel] = cv::saturate_cast<uchar>(level * gains[channel]);
        entry[3] = uchar(level);
    }
    return table;
}

// The largest difference of the channels' means (levels).
double largestDifference(const cv::Scalar& one, const cv::Scalar& two) {
    return std::max(
        {std::abs(one[0] - two[0]), std::abs(one[1] - two[1]), std::abs(one[2] - two[2])});
}

// Working pixels, centred on whole numbers, to frame pixels.
cv::Matx33d workingToFrame(const PictureCraftAlignPicture& picture, PictureCraftAlignFrame frame,
                           int factor) {
    const double across = frame.width * factor / picture.width;
    const double down = frame.height * factor / picture.height;
    return {across, 0.0, 0.5 * across, 0.0, down, 0.5 * down, 0.0, 0.0, 1.0};
}

// Photograph 2's colours against photograph 1's where they overlap: photograph 2 straightened
// by the row-major homography (frame pixels) and photograph 1 moved by the shift onto it.
void matchColours(const PictureCraftAlignPicture& photograph1, PictureCraftAlignFrame frame1,
                  int factor1, const PictureCraftAlignPicture& photograph2,
                  PictureCraftAlignFrame frame2, int factor2, const double straightening[9],
                  cv::Point2d shift, PictureCraftAlignMeasurement& out) {
    for (double& gain : out.gains) gain = 1.0;
    out.matchesColour = 0;
    const cv::Mat colour1 = workingColour(photograph1, factor1);
    const cv::Mat colour2 = workingColour(photograph2, factor2);
    // Working pixel centres of photograph 1 to those of photograph 2, through the frames.
    const cv::Matx33d fromWorking1 = workingToFrame(photograph1, frame1, factor1);
    const cv::Matx33d fromWorking2 = workingToFrame(photograph2, frame2, factor2);
    const cv::Matx33d shifted(1.0, 0.0, shift.x, 0.0, 1.0, shift.y, 0.0, 0.0, 1.0);
    const cv::Matx33d oneToTwo =
        fromWorking2.inv() * cv::Matx33d(straightening).inv() * shifted * fromWorking1;
    cv::Mat onOne;
    cv::warpPerspective(colour2, onOne, oneToTwo, colour1.size(),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT);
    cv::Mat overlap;
    cv::warpPerspective(cv::Mat(colour2.size(), CV_8U, cv::Scalar(255)), overlap, oneToTwo,
                        colour1.size(), cv::INTER_NEAREST | cv::WARP_INVERSE_MAP,
                        cv::BORDER_CONSTANT);
    const int margin = int(kOverlapMargin);
    cv::erode(overlap, overlap,
              cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * margin + 1, 2 * margin + 1)),
              cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    if (cv::countNonZero(overlap) == 0) return;

    const cv::Scalar mean1 = cv::mean(colour1, overlap);
    const cv::Scalar mean2 = cv::mean(onOne, overlap);
    out.colourBefore = largestDifference(mean1, mean2);
    out.colourAfter = out.colourBefore;
    if (!(out.colourBefore > kEvenColour)) return;
    double gains[3] = {1.0, 1.0, 1.0};
    cv::Scalar matched = mean2;
    for (int round = 0; round < kGainRounds; ++round) {
        for (int channel = 0; channel < 3; ++channel) {
            const int at = 2 - channel;  // blue, green, red in memory
            if (matched[at] > 0.0) gains[channel] *= mean1[at] / matched[at];
        }
        cv::Mat levelled;
        cv::LUT(onOne, levelTable(gains), levelled);
        matched = cv::mean(levelled, overlap);
    }
    const double after = largestDifference(mean1, matched);
    if (!(after < out.colourBefore)) return;
    for (int channel = 0; channel < 3; ++channel) out.gains[channel] = gains[channel];
    out.matchesColour = 1;
    out.colourAfter = after;
}

int measure(const PictureCraftAlignPicture& photograph1, PictureCraftAlignFrame frame1,
            const PictureCraftAlignPicture& photograph2, PictureCraftAlignFrame frame2,
            PictureCraftAlignMeasurement& out) {
    if (!(frame1.width > 0 && frame1.height > 0 && frame2.width > 0 && frame2.height > 0))
        return PICTURECRAFT_ALIGN_TOO_FEW_MATCHES;
    const WorkingPicture working1 = workingPicture(photograph1);
    const WorkingPicture working2 = workingPicture(photograph2);
    const cv::Mat& grey1 = working1.grey;
    const cv::Mat& grey2 = working2.grey;
    if (std::min({grey1.cols, grey1.rows, grey2.cols, grey2.rows}) < kSmallestSide)
        return PICTURECRAFT_ALIGN_TOO_FEW_MATCHES;
    const Features features1 = featuresOf(grey1);
    const Features features2 = featuresOf(grey2);
    const FoundMatches matched = distinctMatches(features1, features2);
    const std::vector<cv::DMatch>& found = matched.distinct;
    if (found.size() < size_t(kLeastMatches))
        return matched.ambiguous >= kLeastMatches ? PICTURECRAFT_ALIGN_DISAGREEING
                                                  : PICTURECRAFT_ALIGN_TOO_FEW_MATCHES;

    const Normalisation norm{{frame1.width / 2.0, frame1.height / 2.0}, frame1.height};
    const cv::Point2d toFrame1(frame1.width * working1.factor / photograph1.width,
                               frame1.height * working1.factor / photograph1.height);
    const cv::Point2d toFrame2(frame2.width * working2.factor / photograph2.width,
                               frame2.height * working2.factor / photograph2.height);
    const std::vector<cv::Point2f> points1 = refinedPoints(grey1, features1, found, true);
    const std::vector<cv::Point2f> points2 = refinedPoints(grey2, features2, found, false);
    std::vector<Match> matches;
    for (size_t i = 0; i < found.size(); ++i) {
        const cv::DMatch& match = found[i];
        // Keypoints lie at pixel centres of the working picture.
        const cv::Point2f a = points1[i];
        const cv::Point2f b = points2[i];
        const cv::Point2d one((a.x + 0.5) * toFrame1.x, (a.y + 0.5) * toFrame1.y);
        const cv::Point2d two((b.x + 0.5) * toFrame2.x, (b.y + 0.5) * toFrame2.y);
        const bool fine = features1.points[size_t(match.queryIdx)].octave == 0 &&
                          features2.points[size_t(match.trainIdx)].octave == 0;
        matches.push_back(
            {(one - norm.centre) / norm.height, (two - norm.centre) / norm.height, fine});
    }

    RowModel affine;
    std::vector<Match> agreeing = agreeingOnRows(matches, affine);
    if (agreeing.size() < size_t(kLeastMatches) ||
        double(agreeing.size()) < kLeastAgreeing * double(matches.size()) || !affine.plausible())
        return PICTURECRAFT_ALIGN_DISAGREEING;
    const std::optional<RowModel> model = refinedRows(agreeing);
    if (!model || !model->plausible()) return PICTURECRAFT_ALIGN_DISAGREEING;

    // The spreads, the shifts and the depth, all over the same agreeing matches: the finest
    // where there are enough of them.
    std::vector<Match> measured;
    std::copy_if(agreeing.begin(), agreeing.end(), std::back_inserter(measured),
                 [](const Match& m) { return m.fine; });
    if (measured.size() < size_t(kLeastFineMatches)) measured = agreeing;
    const RowModel unmoved;
    const std::vector<double> asGiven = rowDisparities(measured, unmoved);
    const double verticalShift = percentile(asGiven, 0.5);
    std::vector<double> shifted;
    for (const double d : asGiven) shifted.push_back(d - verticalShift);
    const std::vector<double> straightened = rowDisparities(measured, *model);
    out.asGiven = spreadOf(asGiven, norm.height);
    out.shifted = spreadOf(shifted, norm.height);
    out.straightened = spreadOf(straightened, norm.height);
    const double reach = frame1.width / 2.0 / norm.height;
    out.straightens = largestCorrection(*model, verticalShift, reach) > kWorthwhileCorrection &&
                      meanSquare(straightened) <= meanSquare(shifted) &&
                      out.straightened.percentile95 <= out.shifted.percentile95;

    const RowModel& chosen = out.straightens ? *model : unmoved;
    std::vector<double> across;
    std::vector<double> down;
    for (const Match& m : measured) {
        across.push_back(chosen.column(m.two) - m.one.x);
        down.push_back(chosen.row(m.two) - m.one.y);
    }
    out.shiftX = percentile(across, kNearestShare) * norm.height;
    out.shiftY = percentile(down, 0.5) * norm.height;
    out.depth = (percentile(across, 1.0 - kNearestShare) - percentile(across, kNearestShare)) *
                norm.height / frame1.width;
    out.agreeing = int(agreeing.size());
    if (out.straightens)
        straighteningInFrames(*model, norm, out.straightening);
    else
        identity(out.straightening);
    matchColours(photograph1, frame1, working1.factor, photograph2, frame2, working2.factor,
                 out.straightening, {out.shiftX, out.shiftY}, out);
    return PICTURECRAFT_ALIGN_DECIDED;
}

void resample(const PictureCraftAlignPicture& picture, const double homography[9],
              const double gains[3], unsigned char* out) {
    const cv::Mat source = wholeOf(picture);
    cv::Mat target(picture.height, picture.width, CV_8UC4, out,
                   static_cast<size_t>(picture.stride));
    if (homography) {
        // The homography takes pixel x to x + 1 along; OpenCV's pixels are centred on whole
        // numbers.
        const cv::Matx33d toEdges(1.0, 0.0, 0.5, 0.0, 1.0, 0.5, 0.0, 0.0, 1.0);
        const cv::Matx33d toCentres(1.0, 0.0, -0.5, 0.0, 1.0, -0.5, 0.0, 0.0, 1.0);
        const cv::Matx33d transform = toCentres * cv::Matx33d(homography) * toEdges;
        cv::warpPerspective(source, target, transform, source.size(), cv::INTER_LINEAR,
                            cv::BORDER_REPLICATE);
    } else if (source.data != target.data) {
        source.copyTo(target);
    }
    if (gains) cv::LUT(target, levelTable(gains), target);
}

}  // namespace

}  // namespace picturecraft::twinlens

extern "C" {

__attribute__((visibility("default"))) int picturecraftAlignInterface(void) {
    return PICTURECRAFT_ALIGN_INTERFACE;
}

// No exception crosses the C boundary: one from OpenCV (a picture it cannot take, memory
// running out) is a pair that does not decide, or a picture not resampled.
__attribute__((visibility("default"))) int picturecraftAlignMeasure(
    const PictureCraftAlignPicture* photograph1, PictureCraftAlignFrame frame1,
    const PictureCraftAlignPicture* photograph2, PictureCraftAlignFrame frame2,
    PictureCraftAlignMeasurement* measurement) {
    try {
        PictureCraftAlignMeasurement found{};
        const int verdict =
            picturecraft::twinlens::measure(*photograph1, frame1, *photograph2, frame2, found);
        if (verdict == PICTURECRAFT_ALIGN_DECIDED) *measurement = found;
        return verdict;
    } catch (...) {
        return PICTURECRAFT_ALIGN_TOO_FEW_MATCHES;
    }
}

__attribute__((visibility("default"))) int picturecraftAlignResample(
    const PictureCraftAlignPicture* picture, const double homography[9], const double gains[3],
    unsigned char* out) {
    try {
        picturecraft::twinlens::resample(*picture, homography, gains, out);
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // extern "C"
