#pragma once

// Stereo-camera files: one file holding the two views of a stereo pair. The in-memory
// functions come first; the file function is a thin wrapper over them. Multi-picture files are
// also written (multiPictureBytes), and read back by the same splitter.
//
//   .mpo  multi-picture file: JPEG pictures one after another, the first carrying an index
//         (an APP2 "MPF" segment: a TIFF-style directory listing each picture's offset and
//         size). The first two pictures that are not preview copies are the views, leftmost
//         first. An index that is missing or points outside the file is not trusted: the
//         file is then scanned for whole JPEG pictures (SOI ... EOI), in file order.
//   .jps  side-by-side JPEG: one picture, the right eye's view on the left half (cross-eyed
//         order) unless the APP3 "_JPSJPS_" stereo descriptor says the left view comes first,
//         or that the views lie one over the other.
//
// Every view goes through readPictureBytes, so a damaged view, a view too large and a
// photograph's orientation tag are treated as for any picture.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include "picturefiles/picturefile.h"

namespace picturecraft {

enum class StereoKind {
    None,          // not a stereo-camera file by its name
    MultiPicture,  // .mpo
    SideBySide,    // .jps
};

// The kind by the name's ending, in any case: ".mpo", ".jps".
StereoKind stereoKindOfName(const QString& name);

struct StereoRead {
    QImage left;   // null unless ok(); opaque, as readPictureBytes hands out
    QImage right;  // the same
    // The first view's problem when a view could not be read; None with singleView when the
    // file was read but does not hold two views.
    PictureProblem problem = PictureProblem::None;
    bool singleView = false;

    bool ok() const { return problem == PictureProblem::None && !singleView; }
};

// Splits the bytes of a stereo file of `kind` into its left and right views. A kind of None
// reads the bytes as an ordinary picture: one view, so singleView.
StereoRead splitStereoBytes(const QByteArray& bytes, StereoKind kind);

// A multi-picture file (.mpo) of the views' JPEG pictures (each as encoded, from its SOI), one
// after another, leftmost first. The first carries the index of all of them (APP2 "MPF"), each
// its own attributes: a disparity view numbered from the left (1, 2, ...), the leftmost the
// base viewpoint and the representative picture, convergence 0 (parallel axes), the baseline
// unknown. Empty for fewer than two views or one that does not start as a JPEG picture.
QByteArray multiPictureBytes(const QList<QByteArray>& jpegViews);

// Reads the file and splits it by the kind its name says. CannotOpen when it cannot be read.
StereoRead readStereoFile(const QString& path);

}  // namespace picturecraft
