// Whole-canvas raster operations at the sizes the programs use.

#include <benchmark/benchmark.h>

#include "canvas/canvas.h"

using picturecraft::Canvas;
using picturecraft::CanvasUnit;
using picturecraft::Combine;
using picturecraft::rgb;

// The photograph is made and filled before the loop, so each iteration times drawScaled resampling
// the 6000 x 4000 picture onto the channel with Combine::And, not the image setup.
static void BM_DrawScaledLargePicture(benchmark::State& state) {
    QImage photograph(6000, 4000, QImage::Format_RGB32);
    photograph.fill(rgb(200, 100, 50));
    Canvas channel(9600, 6400, CanvasUnit::Twips);
    for (auto _ : state) {
        // The target rectangle is the canvas's own 9600 x 6400 twips, so the picture is stretched
        // over the whole channel.
        channel.drawScaled(photograph, QRectF(0, 0, 9600, 6400), Combine::And);
        // Reading the raster's bits through DoNotOptimize keeps the otherwise unused drawing from
        // being optimised away.
        benchmark::DoNotOptimize(channel.raster().constBits());
    }
}
BENCHMARK(BM_DrawScaledLargePicture)->Unit(benchmark::kMillisecond);

static void BM_XorWholeCanvas(benchmark::State& state) {
    Canvas left(9600, 7200, CanvasUnit::Twips, picturecraft::CanvasEdge::None, rgb(255, 0, 0));
    Canvas composite(9600, 7200, CanvasUnit::Twips);
    for (auto _ : state) {
        composite.drawUnscaled(left, QPointF(0, 0), Combine::Xor);
        benchmark::DoNotOptimize(composite.raster().constBits());
    }
}
BENCHMARK(BM_XorWholeCanvas)->Unit(benchmark::kMicrosecond);
