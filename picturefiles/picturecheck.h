#pragma once

// Whether picture bytes hold every pixel their header promises.
//
// The platform's decoders hand out a BMP cut short, a GIF or JPEG that stops early, or a TIFF
// whose strips run past its end as if it were whole, with the missing rows left as whatever the
// decoder's memory held. These checks walk the file's own structure (no pixels are decoded)
// and say whether the data reaches as far as the header says it must.

#include <QByteArray>
#include <QRect>
#include <QSize>

namespace picturecraft {

// A Windows bitmap: the header is whole, the pixel data starts inside the file, and the file
// holds every row (uncompressed and bit-field bitmaps) or its run-length data reaches the end
// of the bitmap (RLE8, RLE4).
bool bitmapIsComplete(const QByteArray& bytes);

// A GIF: the first image (the one shown) is whole: its descriptor, colour table and every
// data block are present, and its compressed data yields every pixel of the image.
bool gifIsComplete(const QByteArray& bytes);

// A JPEG: every segment is whole and the file reaches its end-of-image marker after at least
// one scan. Errors inside the compressed data of a whole file are not looked for: the decoder
// still produces every pixel, and the picture shows the damage where it lies.
bool jpegIsComplete(const QByteArray& bytes);

// A WebP: the file holds every byte its RIFF header counts, every chunk inside is whole, and
// one of them is a picture (a still image's VP8 or VP8L data, or an animation's frame); an
// animation's first frame lies inside the canvas, its image of the frame's size.
bool webpIsComplete(const QByteArray& bytes);

// Whether the bytes start with a TIFF header: a classic TIFF's (byte order, 42) or a BigTIFF's
// (byte order, 43, 64-bit offsets).
bool isTiffFile(const QByteArray& bytes);

// A TIFF or BigTIFF: the first directory (the picture shown) is whole, and every strip or tile
// it lists lies inside the file.
bool tiffIsComplete(const QByteArray& bytes);

// The orientation a WebP's EXIF chunk gives (the EXIF values 1 to 8: 1 upright, 3 upside
// down, 6 and 8 turned a quarter, 2, 4, 5 and 7 mirrored); 1 when it gives none.
int webpOrientation(const QByteArray& bytes);

// Where an animated WebP's first frame lies on its canvas; null for a still picture.
QRect webpFirstFrame(const QByteArray& bytes);

// The width and height a picture's header announces, read without decoding, so that a
// decompression bomb is refused before anything is allocated; invalid when the bytes are not of
// that format or the header is cut short. One for each format whose header tells its size
// (pictureformat.h's table): a BMP (a top-down bitmap's height without its sign), GIF (the
// logical screen), PNG, JPEG (the first frame), WebP (its canvas) and TIFF or BigTIFF (the
// first directory).
QSize bitmapAnnouncedSize(const QByteArray& bytes);
QSize gifAnnouncedSize(const QByteArray& bytes);
QSize pngAnnouncedSize(const QByteArray& bytes);
QSize jpegAnnouncedSize(const QByteArray& bytes);
QSize webpAnnouncedSize(const QByteArray& bytes);
QSize tiffAnnouncedSize(const QByteArray& bytes);

}  // namespace picturecraft
