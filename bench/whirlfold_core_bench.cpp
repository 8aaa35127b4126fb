// One whole Whirlfold conversion (fourteen mappers, the copy to the backdrop, the net lines) at
// the start-up sizes: a 1193 x 497 sheet from four 423.4864 x 489 working canvases.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include <QBuffer>
#include <QImage>

#include "canvas/canvas.h"
#include "foldview/renderer.h"
#include "picturefiles/picturefile.h"
#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/ringmodel.h"
#include "whirlfold/core/sheetconversion.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/core/sheettransforms.h"

namespace {

using picturecraft::Canvas;
using picturecraft::CanvasEdge;
using picturecraft::CanvasUnit;
using picturecraft::whirlfold::WorkingCanvases;

struct StartUpCanvases {
    std::array<std::unique_ptr<Canvas>, 4> working;
    Canvas sheet{1193, 497};
    Canvas backdrop{1223, 500};

    StartUpCanvases() {
        for (int k = 0; k < 4; ++k) {
            auto canvas =
                std::make_unique<Canvas>(423.4864, 489, CanvasUnit::Pixels, CanvasEdge::FlatBorder);
            for (int y = 0; y < canvas->rasterHeight(); ++y)
                for (int x = 0; x < canvas->rasterWidth(); ++x)
                    canvas->setPixel(x, y, picturecraft::rgb(x & 0xFF, y & 0xFF, 64 * k));
            working[size_t(k)] = std::move(canvas);
        }
    }
    WorkingCanvases view() const {
        return {working[0].get(), working[1].get(), working[2].get(), working[3].get()};
    }
};

void BM_ConvertSheetLiteral(benchmark::State& state) {
    StartUpCanvases canvases;
    for (auto _ : state) {
        picturecraft::whirlfold::convertSheetLiteral(canvases.view(), canvases.sheet,
                                                     canvases.backdrop);
        benchmark::DoNotOptimize(canvases.backdrop.raster().constBits());
    }
}
BENCHMARK(BM_ConvertSheetLiteral)->Unit(benchmark::kMillisecond);

void BM_ConvertSheetFast(benchmark::State& state) {
    StartUpCanvases canvases;
    for (auto _ : state) {
        picturecraft::whirlfold::convertSheet(canvases.view(), canvases.sheet, canvases.backdrop);
        benchmark::DoNotOptimize(canvases.backdrop.raster().constBits());
    }
}
BENCHMARK(BM_ConvertSheetFast)->Unit(benchmark::kMillisecond);

// A phone's 48-megapixel photograph (8000 x 6000) as JPEG bytes: a smooth scene with fine
// texture, so the file is about as large as a camera's.
QByteArray phonePhotographJpeg() {
    QImage photograph(8000, 6000, QImage::Format_RGB32);
    for (int y = 0; y < photograph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photograph.scanLine(y));
        for (int x = 0; x < photograph.width(); ++x)
            line[x] = qRgb(x / 32 % 256, y / 24 % 256, (x * 7 + y * 13) % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photograph.save(&buffer, "JPEG", 90);
    return bytes;
}

// Opening that photograph into picture 1: decoding, the checks, and the slot's fill.
void BM_OpenPhonePhotographIntoSlot(benchmark::State& state) {
    using namespace picturecraft::whirlfold;
    const QByteArray jpeg = phonePhotographJpeg();
    PictureSlots pictureSlots;
    pictureSlots.sizeForStartup(0);
    for (auto _ : state) {
        const bool filled = pictureSlots.FillSlot(
            0, PictureSource::File,
            [&jpeg] {
                picturecraft::PictureRead read = picturecraft::readPictureBytes(jpeg);
                return read.ok() ? std::optional<QImage>(read.picture) : std::nullopt;
            },
            FitMode::Wide);
        if (!filled) state.SkipWithError("the photograph did not load");
        benchmark::DoNotOptimize(pictureSlots.working(0).raster().constBits());
    }
}
BENCHMARK(BM_OpenPhonePhotographIntoSlot)->Unit(benchmark::kMillisecond)->Iterations(5);

// The folded ring from four 12-megapixel photographs (4000 x 3000), loaded once as the program
// loads them (the textures prepared once per load), then per frame:
//   BM_RingScene: the model at a phase (the geometry and the faces handed to the renderer);
//   BM_RingFrame: that and one 800 x 600 frame drawn from above, as the preview draws it.
QImage twelveMegapixelPhotograph(int k) {
    QImage photograph(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photograph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photograph.scanLine(y));
        for (int x = 0; x < photograph.width(); ++x)
            line[x] = qRgb(x / 16 % 256, y / 12 % 256, (x * 7 + y * 13 + 64 * k) % 256);
    }
    return photograph;
}

picturecraft::whirlfold::SheetJob twelveMegapixelJob() {
    picturecraft::whirlfold::SheetJob job;
    for (int k = 0; k < 4; ++k) job.picturesByNumber[size_t(k)] = twelveMegapixelPhotograph(k);
    return job;
}

const picturecraft::whirlfold::RingModel& twelveMegapixelRing() {
    static const picturecraft::whirlfold::RingModel model =
        picturecraft::whirlfold::ringModelOf(twelveMegapixelJob());
    return model;
}

void BM_RingScene(benchmark::State& state) {
    const auto& model = twelveMegapixelRing();
    double phase = 0;
    for (auto _ : state) {
        const picturecraft::foldview::Scene scene = model.sceneAt(phase, 1);
        benchmark::DoNotOptimize(scene.faces.data());
        phase = std::fmod(phase + 0.013, 1.0);
    }
}
BENCHMARK(BM_RingScene)->Unit(benchmark::kMicrosecond);

void BM_RingFrame(benchmark::State& state) {
    const auto& model = twelveMegapixelRing();
    const picturecraft::foldview::Camera camera = model.startCamera();
    double phase = 0;
    for (auto _ : state) {
        const QImage frame =
            picturecraft::foldview::renderScene(model.sceneAt(phase, 1), camera, {800, 600});
        benchmark::DoNotOptimize(frame.constBits());
        phase = std::fmod(phase + 0.013, 1.0);
    }
}
BENCHMARK(BM_RingFrame)->Unit(benchmark::kMillisecond);

// One step of dragging a 12-megapixel photograph about in its slot: the placement moved a
// little, the working canvas and the thumbnail drawn again from the reduced copy (made at the
// first step, before the measuring), zoomed and turned so that every pixel is resampled.
void BM_DragStep(benchmark::State& state) {
    using namespace picturecraft::whirlfold;
    PictureSlots pictureSlots;
    pictureSlots.sizeForStartup(0);
    const QImage photograph = twelveMegapixelPhotograph(0);
    pictureSlots.FillSlot(
        0, PictureSource::File, [&] { return std::optional<QImage>(photograph); }, FitMode::Wide);
    picturecraft::Placement placement{0, 0, 1.3, 12};
    pictureSlots.setPlacement(0, placement, picturecraft::PlacedDrawing::Draft);
    for (auto _ : state) {
        placement.dx = std::fmod(placement.dx + 0.003, 0.3);
        pictureSlots.setPlacement(0, placement, picturecraft::PlacedDrawing::Draft);
        benchmark::DoNotOptimize(pictureSlots.working(0).raster().constBits());
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

// The same step as the sheet window follows it once a sheet has been made: the working canvas
// drawn again from the reduced copy, then the whole sheet mapped again from the four slots.
void BM_DragStepWithSheet(benchmark::State& state) {
    using namespace picturecraft::whirlfold;
    LoadedJob loaded = loadJob(twelveMegapixelJob());
    PictureSlots& pictureSlots = loaded.pictureSlots;
    SheetCanvases& canvases = loaded.canvases;
    picturecraft::Placement placement{0, 0, 1.3, 12};
    pictureSlots.setPlacement(0, placement, picturecraft::PlacedDrawing::Draft);
    for (auto _ : state) {
        placement.dx = std::fmod(placement.dx + 0.003, 0.3);
        pictureSlots.setPlacement(0, placement, picturecraft::PlacedDrawing::Draft);
        convertSheet(pictureSlots.workingCanvases(), canvases.sheet, canvases.backdrop);
        benchmark::DoNotOptimize(canvases.backdrop.raster().constBits());
    }
}
BENCHMARK(BM_DragStepWithSheet)->Unit(benchmark::kMillisecond);

// The drag's end: the same drawn from the full 12-megapixel original.
void BM_DragEnd(benchmark::State& state) {
    using namespace picturecraft::whirlfold;
    PictureSlots pictureSlots;
    pictureSlots.sizeForStartup(0);
    const QImage photograph = twelveMegapixelPhotograph(0);
    pictureSlots.FillSlot(
        0, PictureSource::File, [&] { return std::optional<QImage>(photograph); }, FitMode::Wide);
    picturecraft::Placement placement{0, 0, 1.3, 12};
    for (auto _ : state) {
        placement.dx = std::fmod(placement.dx + 0.003, 0.3);
        pictureSlots.setPlacement(0, placement, picturecraft::PlacedDrawing::Final);
        benchmark::DoNotOptimize(pictureSlots.working(0).raster().constBits());
    }
}
BENCHMARK(BM_DragEnd)->Unit(benchmark::kMillisecond);

// The open preview following a drag step: the ring's texture points placed anew and one
// 800 x 600 frame drawn.
void BM_PreviewFollowsPlacement(benchmark::State& state) {
    using namespace picturecraft::whirlfold;
    const LoadedJob loaded = loadJob(twelveMegapixelJob());
    std::array<picturecraft::PlacedPicture, 4> pictures;
    for (int slot = 0; slot < kSlotCount; ++slot)
        pictures[size_t(slot)] = loaded.pictureSlots.placedPicture(slot);
    RingModel model(pictures,
                    sheetTriangles(loaded.pictureSlots.workingCanvases(), loaded.canvases.sheet));
    const picturecraft::foldview::Camera camera = model.startCamera();
    pictures[0].userPlacement = {0, 0, 1.3, 12};
    for (auto _ : state) {
        pictures[0].userPlacement.dx = std::fmod(pictures[0].userPlacement.dx + 0.003, 0.3);
        model.followPlacements(pictures);
        const QImage frame =
            picturecraft::foldview::renderScene(model.sceneAt(0.3, 1), camera, {800, 600});
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PreviewFollowsPlacement)->Unit(benchmark::kMillisecond);

}  // namespace
