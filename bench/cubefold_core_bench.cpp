// One Cubefold conversion: the three face mappers and ComposeSheet, the literal per-pixel
// procedure beside the table path the program uses; and frames of the folded corner's preview.

#include <cmath>

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "cubefold/core/conversion.h"
#include "cubefold/core/cornermodel.h"
#include "cubefold/core/mainpicture.h"
#include "cubefold/core/picturefit.h"
#include "cubefold/core/sheetlayout.h"
#include "foldview/renderer.h"

namespace {

using namespace picturecraft;
using namespace picturecraft::cubefold;

Canvas patternedMainCanvas() {
    Canvas mainCanvas = makeMainCanvas();
    for (int y = 0; y < mainCanvas.rasterHeight(); ++y)
        for (int x = 0; x < mainCanvas.rasterWidth(); ++x)
            mainCanvas.setPixel(x, y, rgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    return mainCanvas;
}

void convert(benchmark::State& state, MappingPath path) {
    const Canvas mainCanvas = patternedMainCanvas();
    SheetCanvases sheet;
    Conversion conversion(path);
    conversion.run(mainCanvas, sheet);  // the table path builds its tables once, here
    for (auto _ : state) {
        conversion.run(mainCanvas, sheet);
        benchmark::DoNotOptimize(sheet.sheet.raster().constBits());
    }
}

void BM_ConversionLiteral(benchmark::State& state) {
    convert(state, MappingPath::Literal);
}
void BM_ConversionTable(benchmark::State& state) {
    convert(state, MappingPath::Table);
}

// The first conversion of a run with the table path: the tables are built, then applied.
void BM_FirstConversionTable(benchmark::State& state) {
    const Canvas mainCanvas = patternedMainCanvas();
    SheetCanvases sheet;
    for (auto _ : state) {
        Conversion conversion(MappingPath::Table);
        conversion.run(mainCanvas, sheet);
        benchmark::DoNotOptimize(sheet.sheet.raster().constBits());
    }
}

// The corner of a 12-megapixel picture, its texture prepared once (as the preview's model does).
CornerModel photoCorner() {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x / 16) & 0xFF, (y / 12) & 0xFF, ((x ^ y) >> 3) & 0xFF));
    return CornerModel(PlacedPicture{photo, mainPicturePlacement(photo.size(), makeMainCanvas())});
}

// One frame of the folded corner's preview at 800 x 600, turned 40 degrees.
void BM_CornerPreviewFrame800x600(benchmark::State& state) {
    const CornerModel corner = photoCorner();
    foldview::Camera camera = CornerModel::eyeCamera();
    camera.orbit(40, 0);
    QImage frame(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        foldview::drawScene(painter, frame.size(), corner.sceneAt(0.1, 1), camera);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// One update of the preview as its view paints it at the size it has in Cubefold's preview
// window (1033 x 780, as measured on a desktop): the scene at the next phase of the turning,
// framed, drawn. The argument is the fold in quarters (0 the flat sheet, 4 the corner).
constexpr QSize kPreviewViewSize(1011, 730);
void BM_CornerPreviewUpdateInItsWindow(benchmark::State& state) {
    const CornerModel corner = photoCorner();
    const double fold = static_cast<double>(state.range(0)) / 4;
    QImage frame(kPreviewViewSize, QImage::Format_ARGB32_Premultiplied);
    double phase = 0;
    for (auto _ : state) {
        phase = std::fmod(phase + 0.01, 1.0);
        QPainter painter(&frame);
        const foldview::Scene scene = corner.sceneAt(phase, fold);
        foldview::drawScene(painter, frame.size(), scene,
                            corner.cameraFor(corner.startCamera(), scene, frame.size()));
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

QImage twelveMegapixelPhoto() {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x / 16) & 0xFF, (y / 12) & 0xFF, ((x ^ y) >> 3) & 0xFF));
    return photo;
}

// One step of dragging a 12-megapixel picture about on mainCanvas: drawn again from the
// reduced copy (made at the first step, before the measuring), zoomed and turned.
void BM_DragStep(benchmark::State& state) {
    MainPicture main;
    main.draw(twelveMegapixelPhoto());
    Placement placement{0, 0, 1.3, 12};
    main.setPlacement(placement, PlacedDrawing::Draft);
    for (auto _ : state) {
        placement.dx = std::fmod(placement.dx + 0.003, 0.3);
        main.setPlacement(placement, PlacedDrawing::Draft);
        benchmark::DoNotOptimize(main.canvas().raster().constBits());
    }
}

// The same step as the sheet window follows it once a sheet has been made: mainCanvas drawn
// again from the reduced copy, then the three faces mapped and the sheet composed again.
void BM_DragStepWithSheet(benchmark::State& state) {
    MainPicture main;
    main.draw(twelveMegapixelPhoto());
    SheetCanvases sheet;
    Conversion conversion;
    Placement placement{0, 0, 1.3, 12};
    main.setPlacement(placement, PlacedDrawing::Draft);
    conversion.run(main.canvas(), sheet);
    for (auto _ : state) {
        placement.dx = std::fmod(placement.dx + 0.003, 0.3);
        main.setPlacement(placement, PlacedDrawing::Draft);
        conversion.run(main.canvas(), sheet);
        benchmark::DoNotOptimize(sheet.sheet.raster().constBits());
    }
}

// The open preview following a drag step: the corner made again from the reduced copy as
// placed, and one 800 x 600 frame drawn.
void BM_CornerPreviewFollowsPlacement(benchmark::State& state) {
    MainPicture main;
    main.draw(twelveMegapixelPhoto());
    PlacedPicture placed = main.placedPicture();
    placed.original = draftCopyOf(placed.original);
    placed.userPlacement = {0, 0, 1.3, 12};
    const foldview::Camera camera = CornerModel::eyeCamera();
    for (auto _ : state) {
        placed.userPlacement.dx = std::fmod(placed.userPlacement.dx + 0.003, 0.3);
        const QImage frame =
            foldview::renderScene(CornerModel(placed).sceneTurned(0, 1), camera, {800, 600});
        benchmark::DoNotOptimize(frame.constBits());
    }
}

}  // namespace

BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepWithSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CornerPreviewFollowsPlacement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CornerPreviewFrame800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CornerPreviewUpdateInItsWindow)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstConversionTable)->Unit(benchmark::kMillisecond);
