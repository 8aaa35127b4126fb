#pragma once

// Small picture files made in code, whole and damaged, for the tests of every loading path.
// Each whole file decodes to the same gradient (see gradientPixel), so a test can check what
// came in; each damaged one is a whole file cut short or pointing past its end.

#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace picturecraft::testing {

// The kinds of Windows bitmap the decoder meets in the wild.
enum class BitmapKind { Rgb24, Rgb32, Palette8, Mono1, Rgb565, Rle8 };

// The colour of the sample gradient at (x, y): distinct per pixel in a small picture.
QRgb gradientPixel(int x, int y);

QImage gradientImage(int width, int height);

// A bitmap of `kind` whose pixels are the gradient (palette kinds hold the nearest entries of
// a fixed palette; Mono1 is a checkerboard of black and white).
QByteArray bitmapBytes(BitmapKind kind, int width, int height);

// A GIF of the gradient through a 256-colour palette; transparentIndex >= 0 makes that
// palette entry transparent and the picture's left half use it.
QByteArray gifBytes(int width, int height, int transparentIndex = -1);

QByteArray jpegBytes(int width, int height);
// The JPEG with an APP1 segment right after its start-of-image marker: "Exif\0\0", then a
// big-endian TIFF header and one directory holding the orientation tag (1 upright, 3 upside
// down, 6 and 8 turned a quarter).
QByteArray withOrientation(const QByteArray& jpeg, int orientation);
QByteArray pngBytes(const QImage& picture);

// A HEIC of the picture, coded by libheif's HEVC encoder: lossy, so colours come back close
// rather than exact; an alpha channel is kept. `orientation` (an EXIF value, 1 to 8) becomes
// the file's turn and mirror transformations, as a phone stores a photograph taken turned.
QByteArray heicBytes(const QImage& picture, int orientation = 1);
// A lossless WebP of the picture as Qt writes it; an orientation other than 1 wraps it in the
// extended format with an EXIF chunk giving it.
QByteArray webpBytes(const QImage& picture, int orientation = 1);
// A lossy WebP (VP8) of the picture, as Qt writes it at quality 80.
QByteArray lossyWebpBytes(const QImage& picture);
// An animated WebP on a canvas of `canvas`: `first` at `offset` as the first frame, then
// `second` over the whole canvas.
QByteArray animatedWebpBytes(const QSize& canvas, const QImage& first, const QPoint& offset,
                             const QImage& second);
// A TIFF of the picture as Qt writes it (uncompressed strips), with the orientation tag.
QByteArray tiffBytes(const QImage& picture, int orientation = 1);

// A little-endian TIFF (as Qt writes one) whose first directory's entry `tag` has its last
// value changed by `change`, its type kept: 256 and 257 the width and height, 279 the strips'
// byte counts.
QByteArray withTiffValue(QByteArray tiff, int tag, const std::function<quint32(quint32)>& change);

struct DamagedPicture {
    std::string name;  // a test-name fragment: "rgb24_cut_half"
    QByteArray bytes;
    const char* suffix;  // ".bmp", ".gif", ".jpg", ".heic", ".webp", ".tif"
};

// Writes `bytes` as the file `name` in `folder` and returns its path.
QString writeSampleFile(const QString& folder, const QString& name, const QByteArray& bytes);

// The damaged picture's file name: its name and suffix ("rgb24_cut_half.bmp").
QString fileNameOf(const DamagedPicture& damaged);

// Whole sample files of every kind read cut at several points (just past the header, half-way,
// 8 bytes short), a bitmap whose pixel data offset lies past the end of the file, a TIFF
// whose last strip does and an animated WebP whose first frame reaches past the canvas.
std::vector<DamagedPicture> damagedPictures();

}  // namespace picturecraft::testing
