#pragma once

// TIFF pictures through libtiff, for the picture reader, beside Qt's TIFF plugin (which runs on
// the same libtiff). The plugin decodes the 8-bit kinds as it always has; libtiff's own RGBA
// reader decodes the 16-bit ones (scanners' and photo editors' RGB, grey and RGBA, in strips or
// tiles, in one plane or one per colour), which the plugin misreads when they lie in planes,
// and any kind the plugin fails on that libtiff reads. Whatever neither reads is a kind not
// supported, never a damaged file.

#include <optional>

#include <QByteArray>
#include <QImage>

namespace picturecraft {

// What libtiff makes of a TIFF's first directory (the picture shown), before any decoding.
struct TiffKind {
    bool directoryRead = false;  // false: the directory is broken, the file damaged
    bool deep = false;           // samples of 16 bits (whole numbers): decoded by libtiff here
    // libtiff's RGBA reader decodes this kind: its sample size, colour space, planes and
    // compression (12-bit samples, 16-bit Lab or a compression libtiff lacks: it does not).
    bool rgbaReadable = false;
};

// The kind of a TIFF or BigTIFF file whose structure is whole (tiffIsComplete); without libtiff
// every kind is left to the plugin. Opening libtiff the first time also stops its messages on
// the standard error (the plugin's among them): the reader names every problem itself.
TiffKind tiffKindOf(const QByteArray& bytes);

// A TIFF picture as stored, before its orientation tag is applied.
struct StoredTiff {
    QImage picture;       // premultiplied 8-bit RGBA, rows as stored
    int orientation = 1;  // the orientation tag, 1 to 8 (as EXIF's): 1 when missing or invalid
};

// Decodes the first directory through libtiff's RGBA reader, 8 bits a channel by its
// conversions: a 16-bit colour sample v becomes the nearest 8-bit value, (v + 128) / 257, a
// 16-bit grey sample its high byte, v >> 8; unassociated alpha is premultiplied.
// nullopt when the kind is not rgbaReadable, the data is damaged, or the picture is larger
// than kMaxDecodedBytes.
std::optional<StoredTiff> readTiffThroughLibtiff(const QByteArray& bytes);

}  // namespace picturecraft
