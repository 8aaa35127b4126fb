#pragma once

// Reading pictures and writing bitmaps. The in-memory functions come first; the file
// functions are thin wrappers over them.
//
// A picture comes back fully defined or not at all: a file whose pixel data is incomplete or
// inconsistent with its header is reported as Damaged, never handed out half decoded. Every
// picture handed out is opaque: transparent areas are laid on white (paper), so a clip-art
// picture prints as it looks.

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "canvas/pictureorigin.h"

namespace picturecraft {

// Why a picture could not be had.
enum class PictureProblem {
    None,         // read
    CannotOpen,   // the file is missing or cannot be opened for reading
    NotAPicture,  // the bytes are no picture format that can be decoded
    Damaged,      // a known format whose data is incomplete or inconsistent
    TooLarge,     // more decoded pixels than kMaxDecodedBytes allows
    // A whole TIFF of a kind no decoder here reads (12-bit samples, 16-bit Lab, a compression
    // libtiff was built without).
    UnsupportedTiff,
};

// The most decoded pixel memory one picture may take (a 48-megapixel photograph takes about
// 192 MB; beyond this a file is taken for a decompression bomb).
inline constexpr qint64 kMaxDecodedBytes = qint64(1) << 30;

struct PictureRead {
    QImage picture;  // null unless problem is None; opaque
    PictureProblem problem = PictureProblem::None;
    PictureOrigin origin{};

    bool ok() const { return problem == PictureProblem::None; }
};

// Decodes picture bytes (BMP, JPEG, GIF, PNG, HEIC/HEIF, WebP, TIFF and BigTIFF) at their
// natural size, a TIFF at 8 bits a channel whatever its depth (tiffpicture.h); any other
// format is NotAPicture. A photograph whose orientation tag (EXIF in a JPEG, TIFF or
// WebP; the file's transformations in a HEIF) says the camera was turned comes back turned the
// right way up (a quarter turn swaps its width and height). An animated GIF or WebP gives its
// first frame.
PictureRead readPictureBytes(const QByteArray& bytes);

// Reads and decodes a picture file.
PictureRead readPictureFile(const QString& path);

// The name endings of the picture files readPictureBytes reads, lower case, without the dot:
// "bmp", "jpg", "jpeg", "jpe", "gif", "png", "heic", "heif", "webp", "tif", "tiff".
const QStringList& pictureFileSuffixes();

// A short English phrase for the command line: "cannot be opened", "is not a picture",
// "is damaged or incomplete", "is too large", "is a kind of TIFF that is not supported".
// Empty for None.
QString describePictureProblem(PictureProblem problem);

// The picture laid on white paper: transparent and half-transparent areas take the paper's
// colour; an opaque picture comes back as it is.
QImage layOnPaper(const QImage& picture);

// readPictureFile's picture, or nullopt on any problem.
std::optional<QImage> decodePictureFile(const QString& path);

// The resolution every written bitmap states: 96 dpi (3780 dots per metre, rounded as Qt
// rounds 96 / 0.0254).
inline constexpr int kBitmapDotsPerMeter = 3780;

// The picture as 24-bit Windows bitmap bytes, stating kBitmapDotsPerMeter.
QByteArray encodeBitmap(const QImage& picture);

// Writes the picture as a 24-bit Windows bitmap under exactly `path` (no extension added).
// The file is written completely beside the destination first and then moved into place, so
// a failed write leaves an existing file as it was. Returns false when the write failed.
bool writeBitmapFile(const QImage& picture, const QString& path);

}  // namespace picturecraft
