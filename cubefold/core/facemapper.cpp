/*
 * Copies pixels from the main canvas into the three face canvases of a cube corner seen in
 * perspective. readFaceSizes fixes the sizes, projectFacePixel sends each face pixel through cube
 * coordinates, an isometric turn and a central projection, and faceSourcePixel tests and rounds
 * the result into a main-canvas pixel. mapFaceLiteral walks every face pixel and copies directly.
 * FaceMapper's table path runs the same walk once per set of sizes, stores raster offsets, and
 * then only copies 32-bit pixels. Each of the three faces keeps its own cached table between
 * calls.
 */
#include "cubefold/core/facemapper.h"

#include <cmath>

namespace picturecraft::cubefold {

namespace {

// The rotation into the view: an isometric turn whose depth axis is the cube's diagonal
// through the far corner.
struct ViewConstants {
    double cosA = std::cos(std::atan(std::sqrt(2.0)));              // 1/sqrt(3)
    double cosB = std::cos(std::atan(std::sqrt(5.0 / 4.0) / 0.5));  // 1/sqrt(6)
    double cosC = std::cos(std::atan(std::sqrt(2.0) / 2.0));        // sqrt(2/3)
    double cos45 = std::cos(degreesToRadians(45.0));                // a hair above 1/sqrt(2)
    double sqrt3 = std::sqrt(3.0);
};

// Pixels from one raster row to the next (a raster of the same size has the same stride).
int rasterStride(const QImage& raster) {
    // Divides the byte stride by the four bytes of a QRgb, so the raster is read as one 32-bit
    // word per pixel.
    return static_cast<int>(raster.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)));
}

const ViewConstants& viewConstants() {
    // A function-local static is built once, on first use, and C++ makes that first construction
    // thread-safe.
    static const ViewConstants constants;
    return constants;
}

struct CubePoint {
    Int16 p, q, r;
};

CubePoint cubePoint(FaceSide side, const FaceSizes& sizes, Int16 faceX, Int16 faceY) {
    switch (side) {
        case FaceSide::Left:
            return {sizes.faceWidth - faceX, 0, sizes.faceHeight - faceY};
        case FaceSide::Right:
            return {0, faceX, sizes.faceHeight - faceY};
        case FaceSide::Bottom:
            return {sizes.faceWidth - faceX, faceY, 0};
    }
    // Reached only for a value outside the three enumerators; the zero point is the far corner.
    return {};
}

}  // namespace

FaceSizes readFaceSizes(FaceSide side, const Canvas& mainCanvas, const Canvas& faceCanvas) {
    const Int16 mainHeight = rne(mainCanvas.height());
    const Int16 mainWidth = rne(mainCanvas.width());
    const bool outer = side == FaceSide::Bottom;
    const Int16 faceHeight = rne(outer ? faceCanvas.height() : faceCanvas.innerHeight());
    const Int16 faceWidth = rne(outer ? faceCanvas.width() : faceCanvas.innerWidth());
    return {mainWidth, mainHeight, faceWidth, faceHeight};
}

std::optional<QPointF> projectFacePixel(FaceSide side, const FaceSizes& sizes, Int16 faceX,
                                        Int16 faceY) {
    const ViewConstants& k = viewConstants();
    const CubePoint cube = cubePoint(side, sizes, faceX, faceY);
    const double p = cube.p.toDouble();
    const double q = cube.q.toDouble();
    const double r = cube.r.toDouble();

    // For the far corner, left face pixel (faceWidth, faceHeight), p = q = r = 0, so viewX, viewY
    // and viewZ are all 0 and the pixel lands at the centre of mainCanvas.
    const double viewZ = (k.cosA * r + k.cosA * p) + k.cosA * q;
    const double viewY = k.cosC * r + (-(p * k.cosB) - k.cosB * q);
    const double viewX = -(k.cos45 * p) + k.cos45 * q;

    const double eyeDistance = sizes.faceWidth.toDouble() * k.sqrt3;
    // The test is exact equality, which for a non-zero faceWidth leaves the division below finite.
    if (viewZ == eyeDistance) return std::nullopt;
    // The picture plane lies in front of the cube, at a tenth of the main width. For mainWidth 600
    // and faceWidth 296, planeDepth = −60 and eyeDistance ≈ 512.7, so at viewZ = 0 the scale is
    // −572.7 / −512.7 ≈ 1.117.
    const double planeDepth = (-sizes.mainWidth).toDouble() / 10.0;

    const double screenX = (viewX * (planeDepth - eyeDistance)) / (viewZ - eyeDistance);
    const double screenY = (viewY * (planeDepth - eyeDistance)) / (viewZ - eyeDistance);
    // Screen y grows upwards and raster y grows downwards, hence the subtraction.
    return QPointF(sizes.mainWidth.toDouble() / 2.0 + screenX,
                   sizes.mainHeight.toDouble() / 2.0 - screenY);
}

std::optional<QPoint> faceSourcePixel(FaceSide side, const FaceSizes& sizes, Int16 faceX,
                                      Int16 faceY) {
    const std::optional<QPointF> source = projectFacePixel(side, sizes, faceX, faceY);
    if (!source) return std::nullopt;
    const double row = source->y();
    // The negated form also rejects a NaN row, which fails both comparisons.
    if (!(row >= 0.0 && row <= sizes.mainHeight.toDouble())) return std::nullopt;
    const Int16 sourceX = rne(source->x());
    const Int16 sourceY = rne(row);
    // The bounds are inclusive, so a rounded value equal to mainWidth or mainHeight passes.
    if (sourceX < 0 || sourceX > sizes.mainWidth || sourceY < 0 || sourceY > sizes.mainHeight)
        return std::nullopt;
    return QPoint(sourceX.value(), sourceY.value());
}

void mapFaceLiteral(FaceSide side, const Canvas& mainCanvas, Canvas& faceCanvas) {
    const FaceSizes sizes = readFaceSizes(side, mainCanvas, faceCanvas);
    // The bounds are inclusive, so faceHeight + 1 rows of faceWidth + 1 pixels each are visited.
    for (Int16 faceY = 0; faceY <= sizes.faceHeight; ++faceY) {
        for (Int16 faceX = 0; faceX <= sizes.faceWidth; ++faceX) {
            const std::optional<QPoint> source = faceSourcePixel(side, sizes, faceX, faceY);
            if (source)
                faceCanvas.copyPixel(mainCanvas, source->x(), source->y(), faceX.value(),
                                     faceY.value());
        }
    }
}

void FaceMapper::MapLeftFace(const Canvas& mainCanvas, Canvas& faceCanvas) {
    mapFace(FaceSide::Left, mainCanvas, faceCanvas);
}

void FaceMapper::MapRightFace(const Canvas& mainCanvas, Canvas& faceCanvas) {
    mapFace(FaceSide::Right, mainCanvas, faceCanvas);
}

void FaceMapper::MapBottomFace(const Canvas& mainCanvas, Canvas& faceCanvas) {
    mapFace(FaceSide::Bottom, mainCanvas, faceCanvas);
}

void FaceMapper::mapFace(FaceSide side, const Canvas& mainCanvas, Canvas& faceCanvas) {
    if (path_ == MappingPath::Literal) {
        mapFaceLiteral(side, mainCanvas, faceCanvas);
        return;
    }
    const FaceSizes sizes = readFaceSizes(side, mainCanvas, faceCanvas);
    // Indexed by the FaceSide value 0, 1 or 2, so each face keeps its own cached table.
    std::optional<Table>& table = tables_[static_cast<size_t>(side)];
    // The table is rebuilt whenever the sizes or either raster size change, because its stored
    // offsets depend on both.
    if (!table || !fits(*table, sizes, mainCanvas, faceCanvas))
        table = build(side, sizes, mainCanvas, faceCanvas);
    apply(*table, mainCanvas, faceCanvas);
}

bool FaceMapper::fits(const Table& table, const FaceSizes& sizes, const Canvas& mainCanvas,
                      const Canvas& faceCanvas) {
    // Compares all four rounded sizes and both raster sizes; these are all the inputs that build
    // reads.
    return table.sizes.mainWidth == sizes.mainWidth && table.sizes.mainHeight == sizes.mainHeight &&
           table.sizes.faceWidth == sizes.faceWidth && table.sizes.faceHeight == sizes.faceHeight &&
           table.mainRaster == mainCanvas.raster().size() &&
           table.faceRaster == faceCanvas.raster().size();
}

FaceMapper::Table FaceMapper::build(FaceSide side, const FaceSizes& sizes, const Canvas& mainCanvas,
                                    const Canvas& faceCanvas) {
    Table table{sizes, mainCanvas.raster().size(), faceCanvas.raster().size(), {}};
    const int faceStride = rasterStride(faceCanvas.raster());
    const int sourceStride = rasterStride(mainCanvas.raster());
    for (Int16 faceY = 0; faceY <= sizes.faceHeight; ++faceY) {
        for (Int16 faceX = 0; faceX <= sizes.faceWidth; ++faceX) {
            // Skips face positions that faceCanvas.contains rejects, so every stored offset lies
            // inside the face raster.
            if (!faceCanvas.contains(faceX.value(), faceY.value())) continue;
            const std::optional<QPoint> source = faceSourcePixel(side, sizes, faceX, faceY);
            // The same containment test on the source keeps every stored source offset inside
            // mainCanvas.
            if (!source || !mainCanvas.contains(source->x(), source->y())) continue;
            // Offset = y · stride + x: with a stride of 300, pixel (5, 2) is stored as 605.
            table.copies.push_back({faceY.value() * faceStride + faceX.value(),
                                    source->y() * sourceStride + source->x()});
        }
    }
    return table;
}

void FaceMapper::apply(const Table& table, const Canvas& mainCanvas, Canvas& faceCanvas) {
    const auto* source = reinterpret_cast<const QRgb*>(mainCanvas.raster().constBits());
    auto* face = reinterpret_cast<QRgb*>(faceCanvas.raster().bits());
    // Sets the top byte, the alpha of a QRgb, to 0xFF, so every copied pixel is opaque.
    for (const Copy& copy : table.copies) face[copy.face] = source[copy.source] | 0xFF000000u;
}

}  // namespace picturecraft::cubefold
