#pragma once

// What a document needs to know of a picture's file to store the picture compactly. The picture
// reader (picturefiles/picturefile.h) fills it in; a placed picture carries it to the documents.

#include <QByteArray>

namespace picturecraft {

struct PictureOrigin {
    // The file's own bytes when it is a JPEG decoded just as it is stored (no orientation tag
    // turned it), so that a PDF or SVG can embed them unchanged; empty otherwise. They share
    // the bytes read: keeping them costs no copy.
    QByteArray jpegBytes;
    // Decoded from a JPEG file, turned or not: a photograph already stored with losses, which a
    // document may store as a JPEG again.
    bool photograph = false;
};

}  // namespace picturecraft
