#include "page/legend.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace picturecraft::page {

namespace {

// A text's box around its baseline, in heights: the glyphs rise this far above it and hang
// this far below it.
constexpr double kAscent = 0.88;
constexpr double kDescent = 0.12;
// Free paper kept round a label, in heights.
constexpr double kLabelMargin = 0.2;
// A legend row is this many caption heights high; the gap between a sample and its caption
// and between columns, in caption heights.
constexpr double kRowHeight = 1.6;
constexpr double kCaptionGap = 0.6;
constexpr double kColumnGap = 1.5;
// Candidate centres per side of the area's bounding box when a label looks for its place.
constexpr int kLabelGrid = 24;

bool isFullWidth(QChar c) {
    return c.unicode() >= 0x2E80;
}

QPointF centroidOf(const QPolygonF& polygon) {
    QPointF sum;
    for (const QPointF& p : polygon) sum += p;
    return polygon.isEmpty() ? sum : sum / double(polygon.size());
}

// The text box of `size` centred on `centre` with its margin, inside the convex `area`.
bool boxFits(const QPolygonF& area, QPointF centre, QSizeF size) {
    const QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                     size.height());
    for (const QPointF& corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (!area.containsPoint(corner, Qt::OddEvenFill)) return false;
    return true;
}

// The largest caption height (sheet units) that lets `entries` fit `area` in `columns`.
double captionHeightFor(const QRectF& area, const std::vector<LegendEntry>& entries, int columns,
                        double sample) {
    const int rows = int((entries.size() + size_t(columns) - 1) / size_t(columns));
    double widest = 0;  // the longest caption's width per unit of height
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, estimatedTextWidth(entry.caption, 1.0));
    const double byHeight = area.height() / (rows * kRowHeight);
    // columns · (sample + (gap + widest)·h) + (columns − 1)·columnGap·h <= width
    const double perColumnText = kCaptionGap + widest;
    const double byWidth =
        (area.width() - columns * sample) / (columns * perColumnText + (columns - 1) * kColumnGap);
    return std::min(byHeight, byWidth);
}

// The centre nearest the area's own where a box of `size` fits inside the convex `area`.
std::optional<QPointF> placeFor(const QPolygonF& area, QSizeF size) {
    const QPointF centre = centroidOf(area);
    const QRectF bounds = area.boundingRect();
    std::optional<QPointF> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    const auto consider = [&](QPointF candidate) {
        const double distance = QLineF(candidate, centre).length();
        if (distance < bestDistance && boxFits(area, candidate, size))
            best = candidate, bestDistance = distance;
    };
    consider(centre);
    for (int j = 0; j <= kLabelGrid; ++j)
        for (int i = 0; i <= kLabelGrid; ++i)
            consider(QPointF(bounds.left() + bounds.width() * i / kLabelGrid,
                             bounds.top() + bounds.height() * j / kLabelGrid));
    return best;
}

}  // namespace

double estimatedTextWidth(const QString& text, double height) {
    double width = 0;
    for (const QChar c : text) width += isFullWidth(c) ? height : 0.6 * height;
    return width;
}

Legend layOutLegend(const QRectF& area, const std::vector<LegendEntry>& entries,
                    double twipsPerUnit) {
    Legend legend;
    if (entries.empty() || !(twipsPerUnit > 0) || area.isEmpty()) return legend;
    const double sample = kSampleTwips / twipsPerUnit;
    const double largest = kLegendTextTwips / twipsPerUnit;
    int columns = 1;
    double height = 0;
    for (int c = 1; c <= int(entries.size()); ++c) {
        const double h = std::min(largest, captionHeightFor(area, entries, c, sample));
        // More columns only when they give larger captions.
        if (h > height * 1.0001) columns = c, height = h;
    }
    if (height * twipsPerUnit < kLeastLegendTextTwips) return legend;

    double widest = 0;
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, estimatedTextWidth(entry.caption, height));
    const double columnWidth = sample + kCaptionGap * height + widest + kColumnGap * height;
    const double rowHeight = kRowHeight * height;
    for (size_t i = 0; i < entries.size(); ++i) {
        const double left = area.left() + double(i % size_t(columns)) * columnWidth;
        const double top = area.top() + double(i / size_t(columns)) * rowHeight;
        // The caption's glyphs centred in the row, the sample at their middle.
        const double baseline = top + rowHeight / 2 + (kAscent - kDescent) * height / 2;
        const double middle = baseline - (kAscent - kDescent) * height / 2;
        legend.lines.push_back({QLineF(left, middle, left + sample, middle), entries[i].kind});
        legend.texts.push_back({entries[i].caption,
                                QPointF(left + sample + kCaptionGap * height, baseline),
                                height * twipsPerUnit});
    }
    return legend;
}

std::vector<SheetText> labelInside(const QPolygonF& area, const QString& text, double height,
                                   double twipsPerUnit) {
    if (!(twipsPerUnit > 0) || area.size() < 3 || text.isEmpty()) return {};
    const double h = height / twipsPerUnit;
    const double margin = 2 * kLabelMargin * h;
    const double across = estimatedTextWidth(text, h);
    if (const auto centre =
            placeFor(area, QSizeF(across + margin, (kAscent + kDescent) * h + margin)))
        return {{text,
                 QPointF(centre->x() - across / 2, centre->y() + (kAscent - kDescent) * h / 2),
                 height}};
    const double down = text.size() * h;
    const auto centre = placeFor(area, QSizeF(h + margin, down + margin));
    if (!centre) return {};
    std::vector<SheetText> column;
    for (qsizetype i = 0; i < text.size(); ++i)
        column.push_back({text.mid(i, 1),
                          QPointF(centre->x() - h / 2, centre->y() - down / 2 + (i + kAscent) * h),
                          height});
    return column;
}

std::vector<SheetFill> glueFills(const std::vector<QPolygonF>& areas) {
    std::vector<SheetFill> fills;
    for (const QPolygonF& area : areas) {
        QPainterPath path;
        path.addPolygon(area);
        path.closeSubpath();
        fills.push_back({path, kGlueTint});
    }
    return fills;
}

std::vector<SheetText> glueLabels(const std::vector<QPolygonF>& areas, double height,
                                  double twipsPerUnit) {
    std::vector<SheetText> labels;
    for (const QPolygonF& area : areas) {
        const std::vector<SheetText> words =
            labelInside(area, QStringLiteral("のりしろ"), height, twipsPerUnit);
        labels.insert(labels.end(), words.begin(), words.end());
    }
    return labels;
}

}  // namespace picturecraft::page
