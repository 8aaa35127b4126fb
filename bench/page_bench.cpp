// The sharp sheets as printed and exported at 600 dpi: Whirlfold on JIS B4 landscape from four
// 12-megapixel pictures, rasterised and as a PDF page; Cubefold on A4 landscape from one. The
// pictures are made in memory (decoding is not measured) and the slots filled beforehand, as
// the program has them when the print starts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "cubefold/core/sharpsheet.h"
#include "page/sharpdocument.h"
#include "page/sharppage.h"
#include "whirlfold/core/sharpsheet.h"
#include "whirlfold/core/sheetjob.h"

namespace {

using namespace picturecraft;

constexpr int kDpi = 600;
const page::Paper kB4 = page::paperOfSize(QPageSize::JisB4).value();
const page::Paper kA4 = page::paperOfSize(QPageSize::A4).value();
constexpr page::PaperOrientation kLandscape = page::PaperOrientation::Landscape;

// A 12-megapixel photograph stand-in: smooth colour fields, with a little sensor noise unless
// `smooth`, so that a lossless encoder finds about as much to keep as in a photograph.
QImage twelveMegapixels(int seed, bool smooth = false) {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    std::uint32_t noise = 2463534242u + std::uint32_t(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int n = smooth ? 0 : int(noise % 7) - 3;
            row[x] = qRgb(int(128 + 90 * std::sin(x / 150.0 + seed)) + n,
                          int(128 + 90 * std::cos(y / 120.0 - seed)) + n, (x + y) / 30 + n);
        }
    }
    return picture;
}

page::SharpPage whirlfoldSheet(const whirlfold::SheetOriginals& sharp) {
    return {whirlfold::sheetDrawingOf(sharp), sharp.backdropOuter};
}

page::SharpPage cubefoldSheet(const cubefold::SheetOriginals& sharp) {
    return {cubefold::sheetDrawingOf(sharp), sharp.sheetOuter};
}

// `onePicture`: the same photograph in all four slots.
whirlfold::SheetOriginals fourPictureSheet(bool smooth = false, bool onePicture = false) {
    whirlfold::SheetJob job;
    for (int number = 0; number < 4; ++number)
        job.picturesByNumber.at(size_t(number)) = twelveMegapixels(onePicture ? 0 : number, smooth);
    return whirlfold::runSheetOriginalsJob(job);
}

void BM_WhirlfoldSharpRasterB4At600Dpi(benchmark::State& state) {
    const whirlfold::SheetOriginals sharp = fourPictureSheet();
    const page::SharpPage sheet = whirlfoldSheet(sharp);
    for (auto _ : state) {
        const QImage raster = page::sharpSheetRaster(sheet, page::PagePlacement::AcrossTheWidth,
                                                     kB4, kLandscape, kDpi);
        benchmark::DoNotOptimize(raster.constBits());
        state.counters["pixels"] = double(raster.width()) * raster.height();
    }
}
BENCHMARK(BM_WhirlfoldSharpRasterB4At600Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument 1: pictures without noise (as a lossless encoder likes them best); 2: one
// photograph in all four slots.
void BM_WhirlfoldSharpPdfB4(benchmark::State& state) {
    const whirlfold::SheetOriginals sharp =
        fourPictureSheet(state.range(0) == 1, state.range(0) == 2);
    const page::SharpPage sheet = whirlfoldSheet(sharp);
    for (auto _ : state) {
        const QByteArray pdf =
            page::sharpPagesPdf({sheet}, page::PagePlacement::AcrossTheWidth, kB4, kLandscape);
        benchmark::DoNotOptimize(pdf.constData());
        state.counters["bytes"] = double(pdf.size());
    }
}
BENCHMARK(BM_WhirlfoldSharpPdfB4)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The SVG of the same sheet: its bytes, and the longest attribute (a picture's data: URI).
void BM_WhirlfoldSharpSvgB4(benchmark::State& state) {
    const page::SharpPage sheet = whirlfoldSheet(fourPictureSheet());
    for (auto _ : state) {
        const QByteArray svg =
            page::sharpSheetSvg(sheet, page::PagePlacement::AcrossTheWidth, kB4, kLandscape,
                                page::layerLabelsOf(page::Program::Whirlfold));
        benchmark::DoNotOptimize(svg.constData());
        qsizetype longest = 0;
        for (qsizetype at = svg.indexOf("base64,"); at >= 0; at = svg.indexOf("base64,", at + 1))
            longest = std::max(longest, svg.indexOf('"', at) - at);
        state.counters["bytes"] = double(svg.size());
        state.counters["longest_uri"] = double(longest);
    }
}
BENCHMARK(BM_WhirlfoldSharpSvgB4)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sharp print of the same sheet as a 1200 dpi printer's job (the PDF a print to file
// spools): the bytes sent.
void BM_WhirlfoldSharpPrintJobB4(benchmark::State& state) {
    const page::SharpPage sheet = whirlfoldSheet(fourPictureSheet());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.pdf"));
    for (auto _ : state) {
        {
            QPdfWriter writer(path);
            writer.setResolution(1200);
            writer.setPageSize(QPageSize(QPageSize::JisB4));
            writer.setPageOrientation(QPageLayout::Landscape);
            writer.setPageMargins(QMarginsF());
            QPainter painter(&writer);
            const double twipsPerDot = 1440.0 / writer.resolution();
            painter.scale(1 / twipsPerDot, 1 / twipsPerDot);
            page::drawDocumentPage(
                painter, sheet,
                page::documentPage(sheet, page::PagePlacement::AcrossTheWidth, kB4, kLandscape));
        }
        state.counters["bytes"] = double(QFileInfo(path).size());
    }
}
BENCHMARK(BM_WhirlfoldSharpPrintJobB4)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CubefoldSharpRasterA4At600Dpi(benchmark::State& state) {
    const cubefold::SheetOriginals sharp =
        cubefold::makeSheetOriginals(twelveMegapixels(7), cubefold::FitMode::Contain);
    const page::SharpPage sheet = cubefoldSheet(sharp);
    for (auto _ : state) {
        const QImage raster = page::sharpSheetRaster(sheet, page::PagePlacement::AcrossTheWidth,
                                                     kA4, kLandscape, kDpi);
        benchmark::DoNotOptimize(raster.constBits());
    }
}
BENCHMARK(BM_CubefoldSharpRasterA4At600Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CubefoldSharpPdfA4(benchmark::State& state) {
    const cubefold::SheetOriginals sharp =
        cubefold::makeSheetOriginals(twelveMegapixels(7), cubefold::FitMode::Contain);
    const page::SharpPage sheet = cubefoldSheet(sharp);
    for (auto _ : state) {
        const QByteArray pdf =
            page::sharpPagesPdf({sheet}, page::PagePlacement::AcrossTheWidth, kA4, kLandscape);
        benchmark::DoNotOptimize(pdf.constData());
        state.counters["bytes"] = double(pdf.size());
    }
}
BENCHMARK(BM_CubefoldSharpPdfA4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
