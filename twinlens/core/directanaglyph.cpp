#include "twinlens/core/directanaglyph.h"

#include <algorithm>
#include <vector>

#include "canvas/canvas.h"
#include "twinlens/core/slotfit.h"
#include "twinlens/core/twipscanvas.h"

namespace picturecraft::twinlens {

namespace {

// What a traced line holds besides a photograph's column (row) numbers.
constexpr QRgb kNoPicture = 0xFFFFFF;  // on its channel, where no photograph pixel lands
constexpr QRgb kNoChannel = 0xFFFFFE;  // on the composite, beyond the channel
constexpr QRgb kNotCopied = 0xFFFFFD;  // on the output, beyond the overlap copied
// Photographs with more columns or rows than there are numbers below those go stepwise.
constexpr int kMostNumbered = 0xFFFFFD;

// One of the two canvases XORed onto the black composite: a channel (its filter colour, and
// the photograph drawn over it by AND) or the spare (a colour alone, as large as the composite).
struct Layer {
    QRgb colour;
    QImage picture;  // null: the colour alone
    QSizeF canvas;   // twips
    QPointF shift;   // where the photograph's own canvas lies on the layer, twips
};

// A canvas or a picture one pixel thick, `extent` along the axis traced.
Canvas lineCanvas(double extent, QRgb background, bool vertical) {
    return vertical ? twipsCanvas(kTwipsPerPixel, extent, background)
                    : twipsCanvas(extent, kTwipsPerPixel, background);
}
QRectF lineRect(double start, double extent, bool vertical) {
    return vertical ? QRectF(0.0, start, kTwipsPerPixel, extent)
                    : QRectF(start, 0.0, extent, kTwipsPerPixel);
}
QPointF linePoint(double at, bool vertical) {
    return vertical ? QPointF(0.0, at) : QPointF(at, 0.0);
}

// A picture line whose pixels hold their own numbers.
QImage numberedLine(int count, bool vertical) {
    QImage line(vertical ? 1 : count, vertical ? count : 1, QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<QRgb*>(line.bits());
    const qsizetype step = vertical ? line.bytesPerLine() / qsizetype(sizeof(QRgb)) : 1;
    for (int i = 0; i < count; ++i) pixels[i * step] = QRgb(i) | 0xFF000000u;
    return line;
}

// Along one axis: the layer's photograph column (row) under each output pixel, kNoPicture,
// kNoChannel or kNotCopied; the same canvas operations as the procedure, on one line.
std::vector<QRgb> traced(const Layer& layer, double composite, double copyStart, double copyExtent,
                         bool vertical) {
    const double extent = vertical ? layer.canvas.height() : layer.canvas.width();
    Canvas onLayer = lineCanvas(extent, kNoPicture, vertical);
    if (!layer.picture.isNull()) {
        const int count = vertical ? layer.picture.height() : layer.picture.width();
        Canvas placed = lineCanvas(extent, kNoPicture, vertical);
        placed.drawScaled(numberedLine(count, vertical), lineRect(0.0, extent, vertical));
        const double shift = vertical ? layer.shift.y() : layer.shift.x();
        onLayer.drawUnscaled(placed, linePoint(shift, vertical), Combine::Replace);
    }
    Canvas onComposite = lineCanvas(composite, kNoChannel, vertical);
    onComposite.drawUnscaled(onLayer, linePoint(0.0, vertical), Combine::Replace);
    Canvas output = lineCanvas(copyExtent, kNotCopied, vertical);
    output.copyRect(onComposite, lineRect(copyStart, copyExtent, vertical),
                    linePoint(0.0, vertical));
    std::vector<QRgb> numbers(size_t(vertical ? output.rasterHeight() : output.rasterWidth()));
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = vertical ? output.pixel(0, int(i)) : output.pixel(int(i), 0);
    return numbers;
}

bool isNumber(QRgb traced) {
    return traced < kNotCopied;
}

// The picture as the scaled drawing reads it.
QImage asDrawn(const QImage& picture) {
    if (picture.isNull() || picture.format() == QImage::Format_RGB32 ||
        picture.format() == QImage::Format_ARGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

bool numberable(const QImage& picture) {
    return picture.width() < kMostNumbered && picture.height() < kMostNumbered;
}

// One axis of a layer as masks, so that the pixel a layer XORs onto the composite is
//     colour AND column.keep AND row.keep AND (photograph pixel OR column.white OR row.white)
// with no branch: keep is 0 beyond the layer (nothing XORed) and the colour's bits on it;
// white is all bits where no photograph pixel lands (the colour alone), 0 where one does.
struct AxisMasks {
    std::vector<QRgb> keep;
    std::vector<QRgb> white;
    std::vector<int> index;  // the photograph's column (row); 0 where none lands
};

AxisMasks masksOf(const std::vector<QRgb>& traced) {
    AxisMasks masks{std::vector<QRgb>(traced.size()), std::vector<QRgb>(traced.size()),
                    std::vector<int>(traced.size())};
    for (size_t i = 0; i < traced.size(); ++i) {
        masks.keep[i] = traced[i] == kNoChannel ? 0u : 0xFFFFFFu;
        masks.white[i] = isNumber(traced[i]) ? 0u : 0xFFFFFFu;
        masks.index[i] = isNumber(traced[i]) ? int(traced[i]) : 0;
    }
    return masks;
}

// A layer traced along both axes, with the picture its photograph pixels come from.
struct TracedLayer {
    AxisMasks columns;
    AxisMasks rows;
    QImage picture;  // as drawn; null for the colour alone
    QRgb colour;

    // The photograph's row under output row y (any row where none lands: white covers it).
    const QRgb* photographRow(int y) const {
        static const QRgb kNoPhotograph = 0;
        if (picture.isNull()) return &kNoPhotograph;
        return reinterpret_cast<const QRgb*>(picture.constScanLine(rows.index[size_t(y)]));
    }
};

TracedLayer tracedLayer(const Layer& layer, QSizeF composite, const QRectF& overlap) {
    return {masksOf(traced(layer, composite.width(), overlap.x(), overlap.width(), false)),
            masksOf(traced(layer, composite.height(), overlap.y(), overlap.height(), true)),
            asDrawn(layer.picture), layer.colour};
}

// The output beyond the overlap copied keeps the output canvas's own background.
void paintUncopied(QImage& output, const std::vector<QRgb>& columns,
                   const std::vector<QRgb>& rows) {
    const auto uncopied = [](const std::vector<QRgb>& line) {
        return std::find(line.begin(), line.end(), kNotCopied) != line.end();
    };
    if (!uncopied(columns) && !uncopied(rows)) return;
    const QRgb background = kButtonFace | 0xFF000000u;
    for (int y = 0; y < output.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < output.width(); ++x)
            if (rows[size_t(y)] == kNotCopied || columns[size_t(x)] == kNotCopied)
                to[x] = background;
    }
}

QImage composed(const Layer& a, const Layer& b, QSizeF composite, const QRectF& overlap) {
    const std::vector<QRgb> columns =
        traced(a, composite.width(), overlap.x(), overlap.width(), false);
    const std::vector<QRgb> rows =
        traced(a, composite.height(), overlap.y(), overlap.height(), true);
    if (columns.empty() || rows.empty()) return {};
    const TracedLayer first = tracedLayer(a, composite, overlap);
    const TracedLayer second = tracedLayer(b, composite, overlap);

    const int width = int(columns.size());
    QImage output(width, int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < output.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(output.scanLine(y));
        const QRgb keepA = first.colour & first.rows.keep[size_t(y)];
        const QRgb whiteA = first.rows.white[size_t(y)];
        const QRgb* fromA = first.photographRow(y);
        const QRgb keepB = second.colour & second.rows.keep[size_t(y)];
        const QRgb whiteB = second.rows.white[size_t(y)];
        const QRgb* fromB = second.photographRow(y);
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(x);
            const QRgb pixelA = keepA & first.columns.keep[i] &
                                (fromA[first.columns.index[i]] | first.columns.white[i] | whiteA);
            const QRgb pixelB = keepB & second.columns.keep[i] &
                                (fromB[second.columns.index[i]] | second.columns.white[i] | whiteB);
            to[x] = (pixelA ^ pixelB) | 0xFF000000u;
        }
    }
    paintUncopied(output, columns, rows);
    return output;
}

}  // namespace

std::optional<std::variant<QImage, AnaglyphJobError>> composeAnaglyphDirectly(
    const AnaglyphJob& job, AnaglyphJobShift& shift) {
    if (job.alignAuto || job.fullResolution || job.method != ColourMethod::Colour) return {};
    if (job.left.isNull() || (job.swap && job.right.isNull())) return {};
    const QImage& picture1 = job.swap ? job.right : job.left;
    const QImage& picture2 = job.swap ? job.left : job.right;
    if (!numberable(picture1) || !numberable(picture2)) return {};

    const QSizeF channel1 = fitSlot(picture1.width(), picture1.height()).channel;
    const QSizeF channel2 = picture2.isNull()
                                ? QSizeF(kDesignWidth, kDesignHeight)
                                : fitSlot(picture2.width(), picture2.height()).channel;
    if (!Anaglyph::offsetsReachable(job.shiftX, job.shiftY, channel1))
        return AnaglyphJobError{AnaglyphJobError::Kind::ShiftOffCanvas, channel1};
    shift.x = job.shiftX;
    shift.y = job.shiftY;

    const QSizeF composite(std::max(channel1.width(), channel2.width()),
                           std::max(channel1.height(), channel2.height()));
    const Layer left{kLeftFilter, picture1, channel1, QPointF(job.shiftX, job.shiftY)};
    const Layer right{rightFilterColour(job.glasses), picture2, channel2, QPointF()};
    const Layer spare{job.conversion == Conversion::LeftOnly ? kSpareCyan : kLeftFilter, QImage(),
                      composite, QPointF()};
    const QRectF overlap = Anaglyph::overlapOf(composite, job.shiftX, job.shiftY);
    QImage output;
    if (!overlap.isEmpty()) {
        switch (job.conversion) {
            case Conversion::Both:
                output = composed(left, right, composite, overlap);
                break;
            case Conversion::LeftOnly:
                output = composed(left, spare, composite, overlap);
                break;
            case Conversion::RightOnly:
                output = composed(right, spare, composite, overlap);
                break;
        }
    }
    if (output.isNull()) return AnaglyphJobError{AnaglyphJobError::Kind::NoPixel, {}};
    return output;
}

}  // namespace picturecraft::twinlens
