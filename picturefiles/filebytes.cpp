#include "picturefiles/filebytes.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include <QRandomGenerator>

namespace picturecraft {

namespace {

constexpr qsizetype kReadChunk = 1 << 16;
constexpr int kMaxLinkHops = 40;  // as the kernel's own limit on a path
constexpr int kMaxTemporaryTries = 100;

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now; 0 or the errno of close (a delayed write error shows here).
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

int readToEnd(int fd, QByteArray& bytes) {
    for (;;) {
        if (bytes.size() > kMaxDecodedBytes) return EFBIG;
        const qsizetype used = bytes.size();
        // Into the room already reserved, else another chunk.
        const qsizetype room = bytes.capacity() > used ? bytes.capacity() - used : kReadChunk;
        bytes.resize(used + room);
        const ssize_t got = ::read(fd, bytes.data() + used, size_t(room));
        if (got < 0 && errno == EINTR) {
            bytes.resize(used);
            continue;
        }
        if (got < 0) return errno;
        bytes.resize(used + got);
        if (got == 0) return 0;
    }
}

int writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        data += written;
        left -= written;
    }
    return 0;
}

// "a/b/" of "a/b/c", empty for a name without a folder.
QByteArray folderOf(const QByteArray& name) {
    return name.left(name.lastIndexOf('/') + 1);
}

int readLink(const QByteArray& name, QByteArray& link) {
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink(name.constData(), buffer.data(), buffer.size());
        if (length < 0) return errno;
        if (length < buffer.size()) {
            link = buffer.left(length);
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Follows symbolic links from `name` to the name of what they finally point at, which need
// not exist yet. A name that cannot be examined is left for the write to report.
int resolveLinks(const QByteArray& name, QByteArray& target) {
    target = name;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(target.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
        QByteArray link;
        if (const int error = readLink(target, link)) return error;
        target = link.startsWith('/') ? link : folderOf(target) + link;
    }
    return ELOOP;
}

// Opens a new, empty file beside `target` under a name no one else uses. The permission bits
// are those of any new file (0666 less the umask).
int createTemporaryBeside(const QByteArray& target, QByteArray& temporary, int& fd) {
    for (int attempt = 0; attempt < kMaxTemporaryTries; ++attempt) {
        temporary = folderOf(target) + ".picturecraft-" +
                    QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int fillAndFlush(int fd, const QByteArray& bytes, std::optional<mode_t> keepMode) {
    if (keepMode && ::fchmod(fd, *keepMode) != 0) return errno;
    if (const int error = writeAll(fd, bytes)) return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The whole new contents go to a file beside the target, which is then renamed over it, so
// the target is never seen half written.
int replaceAtomically(const QByteArray& target, const QByteArray& bytes,
                      std::optional<mode_t> keepMode) {
    QByteArray temporary;
    int fd = -1;
    if (const int error = createTemporaryBeside(target, temporary, fd)) return error;
    Descriptor file(fd);
    int error = fillAndFlush(file.get(), bytes, keepMode);
    const int closeError = file.close();
    if (error == 0) error = closeError;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.constData());
    return error;
}

// Devices, FIFOs and sockets are written where they are: replacing one would put a regular
// file in the place of the node.
int writeThrough(const QByteArray& target, const QByteArray& bytes) {
    Descriptor file(::open(target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return errno;
    const int error = writeAll(file.get(), bytes);
    const int closeError = file.close();
    return error != 0 ? error : closeError;
}

}  // namespace

FileBytes readFileBytes(const QByteArray& name) {
    Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return {{}, errno};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return {{}, errno};
    if (S_ISDIR(status.st_mode)) return {{}, EISDIR};
    FileBytes result;
    // A regular file's bytes in one allocation (one byte more, to see the end at once); the
    // size is only a hint, since the file may change while it is read.
    if (S_ISREG(status.st_mode) && status.st_size > 0 && status.st_size < kMaxDecodedBytes)
        result.bytes.reserve(qsizetype(status.st_size) + 1);
    result.error = readToEnd(file.get(), result.bytes);
    if (result.error != 0) result.bytes.clear();
    return result;
}

int writeFileBytes(const QByteArray& name, const QByteArray& bytes) {
    QByteArray target;
    if (const int error = resolveLinks(name, target)) return error;
    struct stat status {};
    if (::stat(target.constData(), &status) != 0) {
        if (errno != ENOENT) return errno;
        return replaceAtomically(target, bytes, std::nullopt);
    }
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (S_ISREG(status.st_mode)) return replaceAtomically(target, bytes, status.st_mode & 07777);
    return writeThrough(target, bytes);
}

bool isSameFile(const QByteArray& first, const QByteArray& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(first.constData(), &a) == 0 && ::stat(second.constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return first == second;
}

PictureFile readPictureFileBytes(const QByteArray& name) {
    const FileBytes file = readFileBytes(name);
    if (file.error == EFBIG) return {{QImage(), PictureProblem::TooLarge}, 0};
    if (file.error != 0) return {{QImage(), PictureProblem::CannotOpen}, file.error};
    return {readPictureBytes(file.bytes), 0};
}

QByteArray describePictureFile(const PictureFile& file) {
    QByteArray text = describePictureProblem(file.read.problem).toUtf8();
    if (file.read.problem == PictureProblem::CannotOpen && file.error != 0)
        text += " (" + describeError(file.error) + ")";
    return text;
}

QByteArray describeError(int error) {
    return QByteArray(std::strerror(error));
}

void writeToDescriptor(int descriptor, const QByteArray& bytes) {
    [[maybe_unused]] const ssize_t written = ::write(descriptor, bytes.constData(), bytes.size());
}

int silenceStandardError() {
    int reports = kStandardError;
    const int copy = ::fcntl(kStandardError, F_DUPFD_CLOEXEC, 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (copy >= 0 && null >= 0 && ::dup2(null, kStandardError) >= 0) {
        reports = copy;
    } else if (copy >= 0) {
        ::close(copy);
    }
    if (null >= 0) ::close(null);
    return reports;
}

void keepBuffersInTheHeapBelow(int bytes) {
    mallopt(M_MMAP_THRESHOLD, bytes);
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    savedSoft_ = saved.rlim_cur;
    savedHard_ = saved.rlim_max;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit saved{rlim_t(savedSoft_), rlim_t(savedHard_)};
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace picturecraft
