#pragma once

// Whether picture bytes hold every pixel their header promises.
//
// The platform's decoders hand out a BMP cut short, or a GIF or JPEG that stops early, as if
// it were whole, with the missing rows left as whatever the decoder's memory held. These
// checks walk the file's own structure (no pixels are decoded) and say whether the data
// reaches as far as the header says it must.

#include <QByteArray>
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

// The width and height a BMP, GIF, JPEG or PNG header announces, read without decoding, so a
// decompression bomb is refused before anything is allocated. Invalid when the bytes are none
// of these or the header is cut short.
QSize announcedPictureSize(const QByteArray& bytes);

}  // namespace picturecraft
