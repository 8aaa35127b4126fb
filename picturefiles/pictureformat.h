#pragma once

// The picture formats read and written here, as one table: the format is decided once, from a
// file's first bytes (pictureFormatOf), and everything else about it is looked up in its row.
//
//   format   signature (first bytes)        size from the header  check of a file cut short
//   Heif     "....ftyp" and a brand libheif decodes    (libheif's)           (libheif's)
//   Bitmap   "BM"                           bitmapAnnouncedSize   bitmapIsComplete
//   Jpeg     FF D8                          jpegAnnouncedSize     jpegIsComplete
//   Gif      "GIF8"                         gifAnnouncedSize      gifIsComplete
//   Png      89 "PNG"                       pngAnnouncedSize      (the decoder's own)
//   Tiff     "II*" 0, "MM" 0 "*", BigTIFF   tiffAnnouncedSize     tiffIsComplete
//   WebP     "RIFF" .... "WEBP"             webpAnnouncedSize     webpIsComplete
//
// A HEIF file is told by a box that comes after four bytes of size, so it is looked for first:
// a file that is a HEIF to libheif is read as one whatever its first bytes spell.

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include "picturefiles/picturefile.h"

namespace picturecraft {

enum class PictureFormat { Unknown, Heif, Bitmap, Jpeg, Gif, Png, Tiff, WebP };

// The format the first bytes name; Unknown when they name none of the table's.
PictureFormat pictureFormatOf(const QByteArray& bytes);

struct PictureFormatRow {
    PictureFormat format = PictureFormat::Unknown;
    // The decoder's name among Qt's image formats ("bmp", "jpeg", ...), and another name Qt may
    // give it ("jpg", "tif"; empty when none); "heif" for the format libheif reads.
    const char* name = "";
    const char* otherName = "";
    // False: the format is decoded by a library of its own (libheif), not by Qt's reader.
    bool throughQt = true;
    // The width and height the header announces (picturecheck.h); null when the header is left
    // to the format's own library.
    QSize (*announcedSize)(const QByteArray& bytes) = nullptr;
    // Whether the bytes hold every pixel the header promises (picturecheck.h); null when the
    // decoder fails by itself on missing or damaged data.
    bool (*isComplete)(const QByteArray& bytes) = nullptr;
    // Decodes bytes of this format. `reader` is Qt's reader over the bytes, set to this
    // format's decoder, which has told that it can read them (unused when not throughQt). The
    // picture comes back upright and opaque (picturefile.h).
    PictureRead (*decode)(const QByteArray& bytes, QImageReader& reader) = nullptr;
    // Writes a picture in this format; null where nothing is written in it as a single picture.
    QByteArray (*write)(const QImage& picture) = nullptr;
};

// The format's row; Unknown's row names nothing and has no functions.
const PictureFormatRow& pictureFormatRow(PictureFormat format);

// The row of the decoder Qt names `name` ("jpeg", "jpg", ...); Unknown's row for any other,
// and for a format not read through Qt (a HEIF plugin of Qt's is not taken).
const PictureFormatRow& pictureFormatNamed(const QByteArray& name);

// The width and height the header of the format the bytes name announces (its row's
// announcedSize), read without decoding; invalid when the bytes name none, the header leaves it
// to a library, or the header is cut short.
QSize announcedPictureSize(const QByteArray& bytes);

}  // namespace picturecraft
