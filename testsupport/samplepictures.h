#pragma once

// Small picture files made in code, whole and damaged, for the tests of every loading path.
// Each whole file decodes to the same gradient (see gradientPixel), so a test can check what
// came in; each damaged one is a whole file cut short or pointing past its end.

#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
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

struct DamagedPicture {
    std::string name;  // a test-name fragment: "rgb24_cut_half"
    QByteArray bytes;
    const char* suffix;  // ".bmp", ".gif", ".jpg"
};

// Writes `bytes` as the file `name` in `folder` and returns its path.
QString writeSampleFile(const QString& folder, const QString& name, const QByteArray& bytes);

// The damaged picture's file name: its name and suffix ("rgb24_cut_half.bmp").
QString fileNameOf(const DamagedPicture& damaged);

// Whole sample files cut at several points (just past the header, half-way, 8 bytes short),
// and a bitmap whose pixel data offset lies past the end of the file.
std::vector<DamagedPicture> damagedPictures();

}  // namespace picturecraft::testing
