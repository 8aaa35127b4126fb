// Twinlens: the conversion, the arrow pad and the stereo forms, on the sizes a person meets.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "picturefiles/picturefile.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/anaglyphjob.h"
#include "twinlens/core/autoalign.h"
#include "twinlens/core/colourmethods.h"
#include "twinlens/core/stereoformats.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;

namespace {

QImage gradientPicture(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return picture;
}

// QImage needs an application object for its image plugins.
QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "twinlens_core_bench";
    static char* argv[] = {name, nullptr};
    // No window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// "変換・合成" with both photographs 640 x 480 pixels on 640 x 480 channels, photograph 2
// pasted (redrawn from holder 2: raster operations only).
void BM_ConvertAndCombinePasted(benchmark::State& state) {
    application();
    Anaglyph anaglyph;
    anaglyph.PastePicture1(gradientPicture(640, 480));
    anaglyph.PastePicture2(gradientPicture(640, 480));
    for (auto _ : state) {
        anaglyph.convert(Conversion::Both);
        benchmark::DoNotOptimize(anaglyph.composite().raster().constBits());
    }
}
BENCHMARK(BM_ConvertAndCombinePasted)->Unit(benchmark::kMicrosecond);

// The same with photograph 2 opened from a bitmap file as the window opens it (the picture
// reader decodes it once), then drawn from the slot's copy at every conversion.
void BM_ConvertAndCombineFromFile(benchmark::State& state) {
    application();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("right.bmp"));
    gradientPicture(640, 480).save(path, "BMP");
    Anaglyph anaglyph;
    anaglyph.PastePicture1(gradientPicture(640, 480));
    anaglyph.loadPicture2(readPictureFile(path).picture);
    for (auto _ : state) {
        anaglyph.convert(Conversion::Both);
        benchmark::DoNotOptimize(anaglyph.composite().raster().constBits());
    }
}
BENCHMARK(BM_ConvertAndCombineFromFile)->Unit(benchmark::kMicrosecond);

// The command line's job for a 640 x 480 pair, "変換・合成" with a shift, on a fresh anaglyph.
void BM_AnaglyphJob(benchmark::State& state) {
    application();
    AnaglyphJob job;
    job.left = gradientPicture(640, 480);
    job.right = gradientPicture(640, 480).mirrored(true, false);
    job.shiftX = 90;
    job.shiftY = -30;
    for (auto _ : state) {
        AnaglyphJobShift shift;
        auto made = runAnaglyphJob(job, shift);
        benchmark::DoNotOptimize(std::get<QImage>(made).constBits());
    }
}
BENCHMARK(BM_AnaglyphJob)->Unit(benchmark::kMicrosecond);

// One arrow press with a 6000 x 4000 photograph 1 (scaled once at the paste).
void BM_ArrowPressLargePhotograph(benchmark::State& state) {
    application();
    Anaglyph anaglyph;
    anaglyph.PastePicture1(gradientPicture(6000, 4000));
    anaglyph.PastePicture2(gradientPicture(640, 480));
    bool right = true;
    for (auto _ : state) {
        anaglyph.nudge(right ? ArrowButton::Right : ArrowButton::Left);
        right = !right;
        benchmark::DoNotOptimize(anaglyph.composite().raster().constBits());
    }
}
BENCHMARK(BM_ArrowPressLargePhotograph)->Unit(benchmark::kMicrosecond);

// For comparison: what a press would cost if it scaled the large photograph every time.
void BM_ArrowPressScalingEveryTime(benchmark::State& state) {
    application();
    const QImage photograph = gradientPicture(6000, 4000);
    Canvas channel(9600, 6400, CanvasUnit::Twips);
    int offset = 0;
    for (auto _ : state) {
        channel.raster().fill(qRgb(255, 0, 0));
        offset = offset == 0 ? 15 : 0;
        channel.drawScaled(photograph, QRectF(offset, 0, 9600, 6400), Combine::And);
        benchmark::DoNotOptimize(channel.raster().constBits());
    }
}
BENCHMARK(BM_ArrowPressScalingEveryTime)->Unit(benchmark::kMicrosecond);

// Each colour method on 640 x 480 channels: the composite of "変換・合成" after the channels.
void BM_ColourMethod(benchmark::State& state) {
    const auto method = static_cast<ColourMethod>(state.range(0));
    const QImage left = gradientPicture(640, 480);
    const QImage right = gradientPicture(640, 480).mirrored(true, false);
    QImage out(640, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        combineWithMethod(left, right, out, method, Glasses::RedCyan, MethodPart::Both);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_ColourMethod)->ArgName("method")->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// A hand-held 12-megapixel pair (4000 x 3000) made from a real photograph: the second shot
// turned 2 degrees, 2 % larger, lowered 45 pixels and moved 120 to the left.
struct TwelveMegapixelPair {
    QImage one;
    QImage two;
};

const TwelveMegapixelPair& twelveMegapixelPair() {
    static const TwelveMegapixelPair pair = [] {
        application();
        const std::optional<QImage> photograph = decodePictureFile(
            QStringLiteral(PICTURECRAFT_TEST_DATA) + QStringLiteral("/pictures/cat-photo.jpg"));
        const QImage one =
            photograph->scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage two(one.size(), QImage::Format_RGB32);
        two.fill(qRgb(128, 128, 128));
        QPainter painter(&two);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(2000.0 - 120.0, 1500.0 + 45.0);
        painter.rotate(2.0);
        painter.scale(1.02, 1.02);
        painter.drawImage(QPointF(-2000.0, -1500.0), one);
        painter.end();
        return TwelveMegapixelPair{one.convertToFormat(QImage::Format_RGB32), two};
    }();
    return pair;
}

// "自動"'s measurement of the pair as decoded (the pictures already in memory).
void BM_MeasureTwelveMegapixels(benchmark::State& state) {
    const TwelveMegapixelPair& pair = twelveMegapixelPair();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            measurePair(pair.one, QSizeF(640, 480), pair.two, QSizeF(640, 480)));
}
BENCHMARK(BM_MeasureTwelveMegapixels)->Unit(benchmark::kMillisecond);

// The measurement and photograph 2 resampled at full resolution by the straightening: all
// that "自動" adds to a 12-megapixel pair before the channels are drawn.
void BM_StraightenTwelveMegapixels(benchmark::State& state) {
    const TwelveMegapixelPair& pair = twelveMegapixelPair();
    for (auto _ : state) {
        const PairMeasure measured =
            measurePair(pair.one, QSizeF(640, 480), pair.two, QSizeF(640, 480));
        const QTransform toFrame = QTransform::fromScale(640.0 / 4000.0, 480.0 / 3000.0);
        benchmark::DoNotOptimize(
            resampledPicture(pair.two, toFrame * measured.straightening * toFrame.inverted()));
    }
}
BENCHMARK(BM_StraightenTwelveMegapixels)->Unit(benchmark::kMillisecond);

// "自動" in the window with the pair loaded: measured, photograph 2 straightened, its channel
// drawn again and the composite made again. Each press starts from the pair as loaded.
void BM_AlignButtonTwelveMegapixels(benchmark::State& state) {
    const TwelveMegapixelPair& pair = twelveMegapixelPair();
    Anaglyph loaded;
    loaded.loadPicture1(pair.one);
    loaded.loadPicture2(pair.two);
    for (auto _ : state) {
        state.PauseTiming();
        Anaglyph anaglyph = loaded;
        state.ResumeTiming();
        anaglyph.alignAutomatically();
        benchmark::DoNotOptimize(anaglyph.composite().raster().constBits());
    }
}
BENCHMARK(BM_AlignButtonTwelveMegapixels)->Unit(benchmark::kMillisecond);

}  // namespace

// The output at full resolution of a 12-megapixel pair (4000 x 3000, factor 6.25: its own size),
// converted and nudged, from the photographs already decoded: the enlarged copy made, its
// channels and composite drawn, and the output cropped. Peak memory: run under
// `/usr/bin/time -v` with --benchmark_filter=BM_FullResolution.
void BM_FullResolutionOutput12Megapixels(benchmark::State& state) {
    application();
    Anaglyph anaglyph;
    anaglyph.loadPicture1(gradientPicture(4000, 3000));
    anaglyph.loadPicture2(gradientPicture(4000, 3000).mirrored(true, false));
    anaglyph.convert(Conversion::Both);
    anaglyph.nudge(ArrowButton::RightRight);
    for (auto _ : state) {
        Anaglyph enlarged = anaglyph.enlarged(anaglyph.fullResolutionFactor());
        enlarged.CropOutput();
        benchmark::DoNotOptimize(enlarged.output().raster().constBits());
    }
}
BENCHMARK(BM_FullResolutionOutput12Megapixels)->Unit(benchmark::kMillisecond);

// The two views of the same 12-megapixel pair at full resolution (4000 x 3000 less the shift),
// then each form written from them: what "ほかの形で保存" and `-o OUT.mpo|.gif|.jpg` cost after
// the photographs are decoded. The wiggle GIF is reduced to 1000 pixels wide first.
void BM_StereoForms12Megapixels(benchmark::State& state) {
    application();
    Anaglyph anaglyph;
    anaglyph.loadPicture1(gradientPicture(4000, 3000));
    anaglyph.loadPicture2(gradientPicture(4000, 3000).mirrored(true, false));
    anaglyph.nudge(ArrowButton::RightRight);
    const auto layout = static_cast<StereoLayout>(state.range(0));
    for (auto _ : state) {
        const StereoViews views = anaglyph.fullResolutionViews();
        const QByteArray bytes = layout == StereoLayout::Anaglyph
                                     ? QByteArray()
                                     : encodeStereoViews(views, layout, QStringLiteral("pair.jpg"));
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_StereoForms12Megapixels)
    ->ArgName("form")
    ->Arg(int(StereoLayout::Anaglyph))  // the views alone
    ->Arg(int(StereoLayout::Parallel))
    ->Arg(int(StereoLayout::MultiPicture))
    ->Arg(int(StereoLayout::WiggleGif))
    ->Unit(benchmark::kMillisecond);
