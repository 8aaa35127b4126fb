// The loader of the alignment module (autoalignentry.h): opened once, on the first
// alignment, from where moduleload/runtimelibrary.h finds it (the executable's own folder, else
// the installed module folder).

#include "twinlens/core/autoalign.h"

#include <QFile>
#include <QStringList>

#include "moduleload/runtimelibrary.h"
#include "twinlens/core/autoalignentry.h"

namespace picturecraft::twinlens {

namespace {

using InterfaceEntry = int (*)();
using MeasureEntry = int (*)(const PictureCraftAlignPicture*, PictureCraftAlignFrame,
                             const PictureCraftAlignPicture*, PictureCraftAlignFrame,
                             PictureCraftAlignMeasurement*);
using ResampleEntry = int (*)(const PictureCraftAlignPicture*, const double*, const double*,
                              unsigned char*);

// The module's entry points, or why there are none.
struct AlignModule {
    // These two are set together or both left null; `problem` is empty exactly when they are set.
    MeasureEntry measure = nullptr;
    ResampleEntry resample = nullptr;
    QString problem;
};

// The entry points of the module; one that does not answer with this build's interface is
// refused.
AlignModule openModule() {
    const RuntimeLibrary library =
        RuntimeLibrary::module(QStringLiteral(PICTURECRAFT_ALIGN_MODULE));
    if (!library.isOpen()) return {nullptr, nullptr, library.problem()};
    const auto interface = library.function<InterfaceEntry>("picturecraftAlignInterface");
    const auto measure = library.function<MeasureEntry>("picturecraftAlignMeasure");
    const auto resample = library.function<ResampleEntry>("picturecraftAlignResample");
    // The three lookups must all succeed, and the interface number must match, before either entry
    // point is kept. The short-circuit ensures `interface` is only called once it has been found
    // non-null.
    if (!interface || !measure || !resample || interface() != PICTURECRAFT_ALIGN_INTERFACE)
        return {
            nullptr, nullptr,
            QStringLiteral(PICTURECRAFT_ALIGN_MODULE " is not this version's alignment module")};
    return {measure, resample, {}};
}

// The function-local static opens the module on the first call only. C++ makes that initialisation
// run once even across threads. A failure is cached too, so every later call sees the same
// problem.
const AlignModule& alignModule() {
    static const AlignModule module = openModule();
    return module;
}

// The descriptor only borrows the image's bits, so the QImage must outlive every use of it. This
// is why measurePair and resampledPicture keep their converted images as locals.
PictureCraftAlignPicture entryPicture(const QImage& rgb32) {
    return {rgb32.constBits(), rgb32.width(), rgb32.height(), rgb32.bytesPerLine()};
}

VerticalSpread spreadOf(const PictureCraftAlignSpread& spread) {
    return {spread.median, spread.percentile95};
}

// A row-major homography as a QTransform, which keeps its matrix by columns.
QTransform transformOf(const double h[9]) {
    // QTransform multiplies row vectors, so its matrix is the transpose of the row-major one. For
    // example, the translation h[2] and h[5] become m31 and m32, its dx and dy.
    return QTransform(h[0], h[3], h[6], h[1], h[4], h[7], h[2], h[5], h[8]);
}

// Any answer that is not recognised, not only TOO_FEW_MATCHES, ends as TooFewMatches.
PairVerdict verdictOf(int answer) {
    switch (answer) {
        case PICTURECRAFT_ALIGN_DECIDED:
            return PairVerdict::Decided;
        case PICTURECRAFT_ALIGN_DISAGREEING:
            return PairVerdict::Disagreeing;
        default:
            return PairVerdict::TooFewMatches;
    }
}

}  // namespace

std::optional<QString> alignmentModuleProblem() {
    const AlignModule& module = alignModule();
    // Checking `measure` alone is enough, because openModule sets both entry points together.
    if (module.measure) return std::nullopt;
    return module.problem;
}

PairMeasure measurePair(const QImage& photograph1, QSizeF frame1, const QImage& photograph2,
                        QSizeF frame2) {
    const AlignModule& module = alignModule();
    // The default measure carries the verdict NoModule.
    if (!module.measure) return {};
    // The module reads BGRX memory as Format_RGB32 lays it out, so both photographs are converted
    // whatever their format.
    const QImage one = photograph1.convertToFormat(QImage::Format_RGB32);
    const QImage two = photograph2.convertToFormat(QImage::Format_RGB32);
    const PictureCraftAlignPicture entryOne = entryPicture(one);
    const PictureCraftAlignPicture entryTwo = entryPicture(two);
    PictureCraftAlignMeasurement found{};
    PairMeasure measured;
    measured.verdict =
        verdictOf(module.measure(&entryOne, {frame1.width(), frame1.height()}, &entryTwo,
                                 {frame2.width(), frame2.height()}, &found));
    // An undecided pair keeps the defaults: identity straightening, zero shift and gains of 1.
    if (measured.verdict != PairVerdict::Decided) return measured;
    measured.straightening = transformOf(found.straightening);
    measured.straightens = found.straightens != 0;
    measured.shift = QPointF(found.shiftX, found.shiftY);
    measured.depth = found.depth;
    measured.asGiven = spreadOf(found.asGiven);
    measured.shifted = spreadOf(found.shifted);
    measured.straightened = spreadOf(found.straightened);
    measured.agreeing = found.agreeing;
    measured.matchesColour = found.matchesColour != 0;
    // The gains are copied only when they are offered, so otherwise they stay 1, 1, 1 as the
    // header promises.
    if (measured.matchesColour) measured.gains = {found.gains[0], found.gains[1], found.gains[2]};
    measured.colourBefore = found.colourBefore;
    measured.colourAfter = found.colourAfter;
    return measured;
}

QImage resampledPicture(const QImage& picture, const std::optional<QTransform>& transform,
                        const std::optional<ColourGains>& gains) {
    const AlignModule& module = alignModule();
    if (!module.resample || picture.isNull()) return QImage();
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(source.size(), QImage::Format_RGB32);
    // The module is given a single stride that serves both the source and `out`. The result must
    // therefore lay out its rows exactly like the source, and a failed allocation is refused here
    // too.
    if (result.isNull() || result.bytesPerLine() != source.bytesPerLine()) return QImage();
    const QTransform t = transform.value_or(QTransform());
    // This undoes transformOf, turning QTransform's transposed matrix back into row-major order;
    // for instance m31 (dx) goes to h[2].
    const std::array<double, 9> h = {t.m11(), t.m21(), t.m31(), t.m12(), t.m22(),
                                     t.m32(), t.m13(), t.m23(), t.m33()};
    const PictureCraftAlignPicture entry = entryPicture(source);
    // A null homography or null gains tells the module to leave the positions or the levels alone.
    // A separate output buffer is always passed, so resampling through a homography is allowed.
    if (!module.resample(&entry, transform ? h.data() : nullptr, gains ? gains->data() : nullptr,
                         result.bits()))
        return QImage();
    return result;
}

}  // namespace picturecraft::twinlens
