// One preview frame at 800 x 600: a ring-like band of 24 triangles textured with four
// 12-megapixel photographs, their textures prepared once (as a window does per load), and the
// preparation of one such texture on its own.

#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "foldview/renderer.h"

namespace {

using namespace picturecraft::foldview;

// A 4000 x 3000 picture with smooth gradients and sharp detail, like a photograph.
QImage photoLike(int seed) {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb((x / 16 + seed * 60) & 0xFF, (y / 12) & 0xFF, ((x ^ y) >> 3) & 0xFF);
    }
    return picture;
}

// A hexagonal band seen from above at an angle: six outer quads (two triangles each) and two
// hexagonal caps of six triangles, 24 triangles, the pictures taken in turn.
Scene bandScene(const std::vector<QImage>& textures) {
    Scene scene;
    scene.textures = textures;
    constexpr int kSides = 6;
    const auto at = [](int i, double z) {
        const double a = 2 * std::numbers::pi * i / kSides;
        return Vec3{3 * std::cos(a), 3 * std::sin(a), z};
    };
    for (int i = 0; i < kSides; ++i) {
        const int t = i % static_cast<int>(textures.size());
        const double w = textures[static_cast<size_t>(t)].width();
        const double h = textures[static_cast<size_t>(t)].height();
        const Vec3 a = at(i, 1), b = at(i, -1), c = at(i + 1, -1), d = at(i + 1, 1);
        scene.faces.push_back({{a, b, c}, {QPointF(0, 0), QPointF(0, h), QPointF(w, h)}, t});
        scene.faces.push_back({{a, c, d}, {QPointF(0, 0), QPointF(w, h), QPointF(w, 0)}, t});
        const QPointF mid(w / 2, h / 2);
        scene.faces.push_back({{Vec3{0, 0, 1}, a, d}, {mid, QPointF(0, 0), QPointF(w, 0)}, t});
        scene.faces.push_back({{Vec3{0, 0, -1}, c, b}, {mid, QPointF(w, h), QPointF(0, h)}, t});
    }
    return scene;
}

void BM_PreviewFrame800x600(benchmark::State& state) {
    std::vector<QImage> textures;
    for (int i = 0; i < 4; ++i) textures.push_back(prepareTexture(photoLike(i)).image);
    const Scene scene = bandScene(textures);
    Camera camera;
    camera.eye = {0, -9, 6};
    camera.target = {0, 0, 0};
    camera.up = {0, 0, 1};
    QImage frame(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        camera.orbit(1, 0);
        QPainter painter(&frame);
        drawScene(painter, frame.size(), scene, camera);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PreviewFrame800x600)->Unit(benchmark::kMillisecond);

void BM_PrepareTexture12Megapixels(benchmark::State& state) {
    const QImage photo = photoLike(0);
    for (auto _ : state) benchmark::DoNotOptimize(prepareTexture(photo).image.constBits());
}
BENCHMARK(BM_PrepareTexture12Megapixels)->Unit(benchmark::kMillisecond);

}  // namespace
