#pragma once

// Whole files read and written under names kept as raw bytes.
//
// A name given on the command line is whatever bytes the shell passed: a name from an old disk
// may be Shift-JIS rather than UTF-8. A trip through QString drops the bytes that are not
// valid in the locale's encoding, so these functions take the name exactly as it came and
// hand it to the system unchanged. Errors are errno values (0: done).

#include <QByteArray>

#include "picturefiles/picturefile.h"

namespace picturecraft {

struct FileBytes {
    QByteArray bytes;  // the whole contents; empty unless error is 0
    int error = 0;     // errno of the call that failed; EFBIG beyond kMaxDecodedBytes
};

// Reads a file to its end: a regular file, a pipe or a device alike. A directory is EISDIR.
FileBytes readFileBytes(const QByteArray& name);

// Makes `bytes` the contents of `name`. Returns 0, or the errno of the call that failed.
//   a new name or an existing regular file: written completely to a new file beside it,
//     flushed to disk, then renamed over it; on failure the old file stays as it was and the
//     new one is removed. An existing file's permission bits are kept.
//   an existing device, FIFO or socket: opened and written straight through; never replaced.
//   a directory: EISDIR, nothing written.
//   a symbolic link: the rules above apply to the file it points at; the link stays a link.
int writeFileBytes(const QByteArray& name, const QByteArray& bytes);

// Whether two names are one file: the same device and inode when both exist, otherwise the
// same bytes.
bool isSameFile(const QByteArray& first, const QByteArray& second);

struct PictureFile {
    PictureRead read;
    int error = 0;  // with PictureProblem::CannotOpen: why, as an errno
};

// readFileBytes, then readPictureBytes. A file beyond kMaxDecodedBytes is TooLarge.
PictureFile readPictureFileBytes(const QByteArray& name);

// describePictureProblem's phrase, with the system's reason for CannotOpen:
// "cannot be opened (No such file or directory)".
QByteArray describePictureFile(const PictureFile& file);

// The system's text for an errno, as bytes in the locale's encoding.
QByteArray describeError(int error);

}  // namespace picturecraft
