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

// --- The process's own streams and memory (the command line's set-up) -------------------------

inline constexpr int kStandardOutput = 1;  // the descriptors as the process is given them
inline constexpr int kStandardError = 2;

// Writes `bytes` to the descriptor at once, with no buffer between: usable before anything else
// is set up and inside a message handler. What cannot be written is dropped.
void writeToDescriptor(int descriptor, const QByteArray& bytes);

// Points standard error at the null device, so that what libraries print there themselves
// (libpng's errors) reaches no one, and returns a copy of the descriptor standard error was,
// for the program's own reports (closed when a program starts another). Returns kStandardError,
// left as it was, when that cannot be done.
int silenceStandardError();

// Buffers smaller than `bytes` are taken from the heap, never from a mapping of their own: a
// dropped buffer's pages then serve the next one instead of being unmapped, mapped and faulted
// in again.
void keepBuffersInTheHeapBelow(int bytes);

// A smaller limit on the size of every file this process writes, while in scope, so that a
// write runs out of room part way as on a full disc (without filling one). The signal a write
// past the limit raises is ignored meanwhile: the write fails with EFBIG instead of ending the
// process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    quint64 savedSoft_ = 0;  // the limits as they were, restored at the end of the scope
    quint64 savedHard_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace picturecraft
