#pragma once

// HEIF pictures (the HEIC photographs phones take) through libheif, for the picture reader:
// Qt reads no HEIF. A HEIF file keeps each picture's size in its header and its turn and
// mirroring as transformations beside the coded data, so the size is checked before any
// decoding and the picture comes out the way the file says it is shown.

#include <QByteArray>

#include "picturefiles/picturefile.h"

namespace picturecraft {

// Whether the bytes start as a HEIF file of a kind libheif decodes (by its file-type box; a
// HEIC, or the AV1 kind), without reading further.
bool isHeifPicture(const QByteArray& bytes);

// Decodes the file's primary picture at its natural size, turned and mirrored as its
// transformations say, transparent areas laid on white. TooLarge when its header's size is
// beyond kMaxDecodedBytes (nothing is decoded then); Damaged when the file's structure or its
// coded data is broken or cut short.
PictureRead readHeifBytes(const QByteArray& bytes);

}  // namespace picturecraft
