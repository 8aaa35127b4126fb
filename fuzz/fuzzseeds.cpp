/*
 * Builds each fuzz target's starting inputs in memory, in the byte layout that target reads.
 * seedsFor picks a builder by the target's name. The picture seeds come from the test samples, the
 * damaged pictures and every readable file in testData/mutation-seeds. The other seeds come from
 * canvasBytes, photographBytes or small lambdas that lay out sizes, kinds and patterned pixel
 * bytes. Each builder returns its seeds in a fixed order under fixed names, and only the picture
 * seeds read files.
 */
#include "fuzz/fuzzseeds.h"

#include <algorithm>

#include <QDir>
#include <QFile>

#include "testsupport/samplepictures.h"
#include "testsupport/stereofixtures.h"

namespace picturecraft::fuzz {

namespace {

using testing::BitmapKind;

// The bytes that the entry functions read as a canvas: width, height, edge (0 none, 1 flat,
// 2 sunken), background and one byte per raster pixel, here a pattern seeded by `shade`.
QByteArray canvasBytes(int width, int height, int edge, int shade) {
    QByteArray bytes;
    bytes.append(char(width)).append(char(height)).append(char(edge)).append(char(shade));
    // An edge of kind 1 or 2 takes that many pixels off each side, so only the raster inside it
    // gets bytes.
    const int border = edge == 0 ? 0 : edge;
    // For example, canvasBytes(10, 12, 1, 0) gives 8 * 10 = 80 pixel bytes after its four header
    // bytes, 84 in all. std::max keeps a canvas narrower than its edges at zero pixels instead of
    // a negative count.
    const int pixels = std::max(width - 2 * border, 0) * std::max(height - 2 * border, 0);
    // The step of 37 makes neighbouring pixels differ; & 0xFF keeps every value in one byte.
    for (int i = 0; i < pixels; ++i) bytes.append(char((shade + i * 37) & 0xFF));
    return bytes;
}

// A photograph as the Twinlens target reads it: width, height and one byte per pixel.
QByteArray photographBytes(int width, int height, int shade) {
    QByteArray bytes;
    bytes.append(char(width)).append(char(height));
    // A photograph has no edge, so 8 by 6 gives 48 pixel bytes after the two size bytes.
    for (int i = 0; i < width * height; ++i) bytes.append(char((shade + i * 53) & 0xFF));
    return bytes;
}

std::vector<Seed> pictureSeeds(const QString& testData) {
    // Every bitmap kind is written at the same 7 by 5 size, so these seeds differ only in how the
    // pixels are stored.
    const std::pair<const char*, BitmapKind> bitmaps[] = {
        {"rgb24_bitmap", BitmapKind::Rgb24},       {"rgb32_bitmap", BitmapKind::Rgb32},
        {"palette8_bitmap", BitmapKind::Palette8}, {"mono1_bitmap", BitmapKind::Mono1},
        {"rgb565_bitmap", BitmapKind::Rgb565},     {"rle8_bitmap", BitmapKind::Rle8},
    };
    std::vector<Seed> seeds;
    for (const auto& [name, kind] : bitmaps)
        seeds.push_back({name, testing::bitmapBytes(kind, 7, 5)});
    seeds.push_back({"gif", testing::gifBytes(6, 4)});
    seeds.push_back({"transparent_gif", testing::gifBytes(6, 4, 3)});
    seeds.push_back({"jpeg", testing::jpegBytes(9, 7)});
    seeds.push_back({"turned_jpeg", testing::withOrientation(testing::jpegBytes(9, 7), 6)});
    seeds.push_back({"png", testing::pngBytes(testing::gradientImage(5, 3))});
    // Filled at alpha 128, so the clip art is half transparent and reaches the paths for pictures
    // that are not opaque. It is used for the transparent HEIC, WebP and TIFF seeds and inside the
    // animated WebP.
    QImage clipArt(6, 4, QImage::Format_ARGB32);
    clipArt.fill(qRgba(200, 40, 10, 128));
    seeds.push_back({"heic", testing::heicBytes(testing::gradientImage(8, 6))});
    seeds.push_back({"turned_heic", testing::heicBytes(testing::gradientImage(8, 6), 6)});
    seeds.push_back({"transparent_heic", testing::heicBytes(clipArt)});
    seeds.push_back({"webp", testing::webpBytes(testing::gradientImage(7, 5))});
    seeds.push_back({"lossy_webp", testing::lossyWebpBytes(testing::gradientImage(7, 5))});
    seeds.push_back({"turned_webp", testing::webpBytes(testing::gradientImage(7, 5), 6)});
    seeds.push_back({"transparent_webp", testing::webpBytes(clipArt)});
    seeds.push_back(
        {"animated_webp", testing::animatedWebpBytes(QSize(7, 5), clipArt.copy(0, 0, 4, 2),
                                                     QPoint(2, 2), testing::gradientImage(7, 5))});
    seeds.push_back({"tiff", testing::tiffBytes(testing::gradientImage(7, 5))});
    seeds.push_back({"turned_tiff", testing::tiffBytes(testing::gradientImage(7, 5), 6)});
    seeds.push_back({"transparent_tiff", testing::tiffBytes(clipArt)});
    for (const testing::DamagedPicture& damaged : testing::damagedPictures())
        seeds.push_back({"damaged_" + damaged.name, damaged.bytes});
    // A missing folder lists no files and adds no seeds.
    const QDir folder(testData + QStringLiteral("/mutation-seeds"));
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
        QFile seedFile(folder.filePath(file));
        // A file that cannot be opened is skipped without a message.
        if (seedFile.open(QIODevice::ReadOnly))
            seeds.push_back({"mutation_seed_" + QString(file).replace('.', '_').toStdString(),
                             seedFile.readAll()});
    }
    return seeds;
}

std::vector<Seed> whirlfoldSeeds() {
    QByteArray proportions;
    // Four working canvases of 10 by 12 with flat edges, at shades 0, 64, 128 and 192, and then
    // the sheet and the backdrop without edges.
    for (int slot = 0; slot < 4; ++slot) proportions += canvasBytes(10, 12, 1, slot * 64);
    proportions += canvasBytes(40, 17, 0, 255) + canvasBytes(43, 18, 0, 128);
    QByteArray edges;
    // slot % 3 gives edge kinds 0, 1, 2, 0 across widths 7 to 10, so every edge kind is met at
    // more than one size.
    for (int slot = 0; slot < 4; ++slot) edges += canvasBytes(7 + slot, 9, slot % 3, slot * 50);
    edges += canvasBytes(29, 12, 2, 9) + canvasBytes(33, 14, 1, 200);
    return {{"empty", {}}, {"program_proportions", proportions}, {"every_edge", edges}};
}

std::vector<Seed> cubefoldSeeds() {
    // Five canvases make one conversion.
    const QByteArray program = canvasBytes(24, 15, 2, 17) + canvasBytes(8, 8, 0, 255) +
                               canvasBytes(8, 8, 0, 255) + canvasBytes(8, 8, 0, 255) +
                               canvasBytes(32, 21, 2, 200);
    // Five more canvases at other sizes follow in the same input. The target converts twice, so
    // this second size has to build its own tables.
    const QByteArray resized = canvasBytes(13, 20, 1, 90) + canvasBytes(11, 5, 1, 3) +
                               canvasBytes(6, 9, 2, 4) + canvasBytes(9, 9, 0, 5) +
                               canvasBytes(48, 40, 0, 6);
    return {{"empty", {}}, {"program_then_resized", program + resized}};
}

std::vector<Seed> twinlensSeeds() {
    // Operations: 0 load 1, 1 load 2, 2 paste 1, 3 paste 2, 4 colour option, 5 arrow,
    // 6 convert both, 7 left only, 8 right only, 9 clear 1, 10 clear 2, 11 crop, 12 colour
    // method, 13 swap, 14 automatic alignment.
    QByteArray session;
    // Each operation is one byte. A load or a paste is followed by its photograph's bytes. These
    // two loads differ in orientation, 8 by 6 and 6 by 8.
    session.append(char(0)).append(photographBytes(8, 6, 1));
    session.append(char(1)).append(photographBytes(6, 8, 2));
    session.append(char(6)).append(char(5)).append(char(1)).append(char(5)).append(char(7));
    session.append(char(6)).append(char(11)).append(char(4)).append(char(1)).append(char(8));
    session.append(char(7)).append(char(5)).append(char(4)).append(char(11));
    QByteArray pasted;
    pasted.append(char(2)).append(photographBytes(3, 3, 7));
    // A photograph of one row, 8 by 1, pasted as photograph 2.
    pasted.append(char(3)).append(photographBytes(8, 1, 9));
    pasted.append(char(5)).append(char(2)).append(char(6)).append(char(10)).append(char(6));
    pasted.append(char(11)).append(char(9)).append(char(5)).append(char(0)).append(char(11));
    QByteArray methods;
    methods.append(char(0)).append(photographBytes(8, 8, 3));
    methods.append(char(1)).append(photographBytes(8, 8, 4));
    // Both photographs are loaded at 8 by 8 and then aligned automatically (14). The colour method
    // (12) and the swap (13) follow.
    methods.append(char(14)).append(char(12)).append(char(1)).append(char(6));
    methods.append(char(12)).append(char(3)).append(char(4)).append(char(2)).append(char(12));
    methods.append(char(3)).append(char(13)).append(char(6)).append(char(11));
    return {{"empty", {}},
            {"loaded_session", session},
            {"pasted_session", pasted},
            {"methods_alignment_swap", methods}};
}

// The first byte is the kind of photograph 1 (0 noise, 1 flat, 2 stripes, 3 tiled, 4 a line,
// 5 extreme, 6 a hand-held pair); the bytes after it its size and seed, then photograph 2's
// kind and its own (or, for a hand-held pair, the shift, turn and scale of the copy).
std::vector<Seed> alignSeeds() {
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray made;
        // Values above 127 are stored through char, and the byte keeps the same bits.
        for (const int value : values) made.append(char(value));
        return made;
    };
    // The names say what each seed covers: a hand-held pair, noise with a flat picture, stripes, a
    // tiled pattern, and a line with an extreme picture.
    return {{"hand_held_pair", bytes({6, 159, 119, 7, 4, 14, 6, 50, 4})},
            {"noise_and_flat", bytes({0, 120, 90, 3, 1, 120, 90, 0, 77})},
            {"stripes", bytes({2, 150, 100, 9, 5, 2, 150, 100, 9, 3})},
            {"tiled", bytes({3, 159, 119, 5, 16, 16, 3, 159, 119, 5, 16, 16})},
            {"a_line_and_an_extreme", bytes({4, 0, 0, 1, 255, 1, 0, 5, 0, 0, 2, 200, 0, 3, 1})}};
}

// Each seed's first byte is the kind the target splits it as: 0 none, 1 .mpo, 2 .jps.
std::vector<Seed> stereoSeeds() {
    const QImage left = testing::gradientImage(12, 8);
    // The right view is the left one mirrored horizontally, so the two views differ pixel for
    // pixel.
    QImage right = left.mirrored(true, false);
    const QByteArray leftJpeg = testing::jpegBytes(left);
    const QByteArray rightJpeg = testing::jpegBytes(right);
    const auto kind = [](int number) { return QByteArray(1, char(number)); };
    return {
        {"multi_picture", kind(1) + testing::multiPictureFile({leftJpeg, rightJpeg})},
        {"multi_picture_little_endian",
         kind(1) + testing::multiPictureFile({leftJpeg, rightJpeg}, false)},
        {"multi_picture_unindexed", kind(1) + leftJpeg + rightJpeg},
        {"multi_picture_turned",
         kind(1) + testing::multiPictureFile({testing::withOrientation(leftJpeg, 6),
                                              testing::withOrientation(rightJpeg, 6)})},
        {"side_by_side", kind(2) + testing::sideBySideFile(left, right)},
        {"side_by_side_left_first",
         kind(2) + testing::sideBySideFile(left, right, testing::kJpsLeftFirst)},
        {"side_by_side_cross_eyed",
         kind(2) + testing::sideBySideFile(left, right, testing::kJpsCrossEyed)},
        {"ordinary_picture", kind(0) + leftJpeg},
    };
}

// Each seed: width - 1, height - 1, the delay in tens of milliseconds, 1 for any colour (three
// bytes a pixel) or 0 for few (one byte), then the left view's pixels and the right view's.
std::vector<Seed> stereoWriteSeeds() {
    const auto pair = [](int width, int height, int delay, bool anyColour) {
        QByteArray bytes;
        bytes.append(char(width - 1)).append(char(height - 1)).append(char(delay));
        bytes.append(char(anyColour ? 1 : 0));
        const int perPixel = anyColour ? 3 : 1;
        // Both views' pixels follow the four header bytes: 2 * 6 * 4 = 48 bytes for few_colours,
        // and 2 * 20 * 16 * 3 = 1920 for any_colour.
        for (int i = 0; i < 2 * width * height * perPixel; ++i) bytes.append(char((i * 53) & 0xFF));
        return bytes;
    };
    return {{"empty", {}},
            {"few_colours", pair(6, 4, 15, false)},
            {"any_colour", pair(20, 16, 40, true)},
            {"one_pixel", pair(1, 1, 0, true)}};
}

}  // namespace

// The names here must match those in fuzzTargets().
std::vector<Seed> seedsFor(const std::string& target, const QString& testData) {
    if (target == "picture_fit") return pictureSeeds(testData);
    if (target == "whirlfold_sheet") return whirlfoldSeeds();
    if (target == "cubefold_sheet") return cubefoldSeeds();
    if (target == "twinlens_composite") return twinlensSeeds();
    if (target == "twinlens_align") return alignSeeds();
    if (target == "stereo_split") return stereoSeeds();
    if (target == "stereo_write") return stereoWriteSeeds();
    // An unknown name gets no seeds, so that target starts from an empty corpus.
    return {};
}

}  // namespace picturecraft::fuzz
