// picturecraft run as a user runs it: the real executable, started in a folder of pictures
// with its arguments as raw bytes, its standard error and exit code examined.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "testsupport/casename.h"
#include "testsupport/samplepictures.h"

namespace {

struct Outcome {
    int code = -1;
    QByteArray errors;  // everything on standard error
};

// Runs picturecraft in `folder` with `args` passed exactly as given.
Outcome runPicturecraft(const QByteArray& folder, const QByteArrayList& args) {
    // Everything the child needs is made before the fork: it only redirects and executes.
    std::vector<char*> argv{const_cast<char*>(PICTURECRAFT_EXECUTABLE)};
    for (const QByteArray& arg : args) argv.push_back(const_cast<char*>(arg.constData()));
    argv.push_back(nullptr);
    int errorPipe[2];
    if (::pipe(errorPipe) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(errorPipe[1], STDERR_FILENO);
        if (::chdir(folder.constData()) == 0) ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errorPipe[1]);
    Outcome run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(errorPipe[0], buffer, sizeof buffer)) > 0;)
        run.errors.append(buffer, got);
    ::close(errorPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isCharacterDevice(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

QImage noisePicture(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    quint32 state = 2463534242u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            picture.setPixel(x, y, state | 0xFF000000u);
        }
    return picture;
}

// One subcommand's good run: OPTIONS -o {out} [--] {in} OTHERS. {in} is in.bmp unless a test
// puts another name there.
struct Command {
    const char* name;
    QByteArrayList options;  // the subcommand's name first
    QByteArrayList others;   // pictures after {in}
};

// "「写真」.bmp" in Shift-JIS: not valid UTF-8.
const QByteArray kShiftJisName = "\x81\x75\x8e\xca\x90\x5e\x81\x76.bmp";

class PicturecraftTest : public ::testing::TestWithParam<Command> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(noisePicture(64, 48).save(path("in.bmp"), "BMP"));
        ASSERT_TRUE(noisePicture(40, 30).mirrored().save(path("in.png"), "PNG"));
        QFile notes(path("notes.bmp"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("no picture here");
        notes.close();
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        ASSERT_EQ(run("ref.bmp", "in.bmp").code, 0);
        reference = contents(path("ref.bmp"));
        ASSERT_GT(reference.size(), 54);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QByteArray raw(const QByteArray& name) const {
        return QFile::encodeName(folder.path()) + '/' + name;
    }

    // The subcommand with `out` after -o and `in` as the first picture; `extra` goes before
    // -o, and `endOptions` puts "--" before the pictures.
    Outcome run(const QByteArray& out, const QByteArray& in, const QByteArrayList& extra = {},
                bool endOptions = false) {
        QByteArrayList args = GetParam().options + extra;
        args << "-o" << out;
        if (endOptions) args << "--";
        args << in << GetParam().others;
        return runPicturecraft(QFile::encodeName(folder.path()), args);
    }

    QTemporaryDir folder;
    QByteArray reference;  // the good run's output
};

// A failure reports exactly one line that names the file.
::testing::AssertionResult oneLineNaming(const Outcome& run, const QByteArray& name,
                                         const QByteArray& reason) {
    if (run.errors.count('\n') != 1 || !run.errors.endsWith('\n'))
        return ::testing::AssertionFailure() << "not one line: " << run.errors.toStdString();
    if (!run.errors.contains("'" + name + "'") || !run.errors.contains(reason))
        return ::testing::AssertionFailure()
               << "no '" << name.toStdString() << "' and " << reason.toStdString() << " in "
               << run.errors.toStdString();
    return ::testing::AssertionSuccess();
}

TEST_P(PicturecraftTest, AGoodRunPrintsNothing) {
    const Outcome good = run("out.bmp", "in.bmp");
    EXPECT_EQ(good.code, 0);
    EXPECT_TRUE(good.errors.isEmpty()) << good.errors.toStdString();
    EXPECT_EQ(contents(path("out.bmp")), reference);
}

// A desktop platform asked for with no display used to abort every command, --help included.
// The command needs no display: the same file, stating 96 dpi, comes out without one.
TEST_P(PicturecraftTest, NeedsNoDisplayWhateverThePlatformSays) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("DISPLAY");
    const Outcome good = run("out.bmp", "in.bmp");
    qputenv("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty()) qputenv("DISPLAY", display);
    EXPECT_EQ(good.code, 0);
    EXPECT_TRUE(good.errors.isEmpty()) << good.errors.toStdString();
    const QByteArray written = contents(path("out.bmp"));
    EXPECT_EQ(written, reference);
    ASSERT_GE(written.size(), 46);
    EXPECT_EQ(qFromLittleEndian<qint32>(written.constData() + 38), 3780) << "dots per metre";
}

TEST_P(PicturecraftTest, DevNullStaysADevice) {
    ASSERT_TRUE(isCharacterDevice("/dev/null"));
    const Outcome toNull = run("/dev/null", "in.bmp");
    EXPECT_EQ(toNull.code, 0) << toNull.errors.toStdString();
    EXPECT_TRUE(toNull.errors.isEmpty());
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
}

TEST_P(PicturecraftTest, AFifoIsWrittenThroughToItsReader) {
    ASSERT_EQ(::mkfifo(raw("pipe").constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile fifo(path("pipe"));
        if (fifo.open(QIODevice::ReadOnly)) received = fifo.readAll();
    });
    const Outcome toFifo = run("pipe", "in.bmp");
    reader.join();
    EXPECT_EQ(toFifo.code, 0) << toFifo.errors.toStdString();
    EXPECT_EQ(received, reference);
    struct stat status {};
    ASSERT_EQ(::lstat(raw("pipe").constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_P(PicturecraftTest, ASymlinkKeepsPointingAtTheNewFile) {
    ASSERT_EQ(::symlink("sub/target.bmp", raw("link.bmp").constData()), 0);
    const Outcome throughLink = run("link.bmp", "in.bmp");
    EXPECT_EQ(throughLink.code, 0) << throughLink.errors.toStdString();
    EXPECT_TRUE(QFileInfo(path("link.bmp")).isSymLink());
    EXPECT_EQ(contents(path("sub/target.bmp")), reference);
    EXPECT_EQ(QDir(path("sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("target.bmp")})
        << "no temporary file left";
}

TEST_P(PicturecraftTest, AFolderAsOutputIsAnError) {
    const Outcome toFolder = run("sub", "in.bmp");
    EXPECT_EQ(toFolder.code, 1);
    EXPECT_TRUE(oneLineNaming(toFolder, "sub", "Is a directory"));
    EXPECT_TRUE(QFileInfo(path("sub")).isDir());
}

TEST_P(PicturecraftTest, AnOutputThatIsAnInputIsRefused) {
    const QByteArray before = contents(path("in.bmp"));
    for (const QByteArray& sameFile : {QByteArray("in.bmp"), QByteArray("./sub/../in.bmp")}) {
        const Outcome onItself = run(sameFile, "in.bmp");
        EXPECT_EQ(onItself.code, 2) << sameFile.toStdString();
        EXPECT_TRUE(onItself.errors.contains("is the same file as"))
            << onItself.errors.toStdString();
    }
    EXPECT_EQ(contents(path("in.bmp")), before);
}

TEST_P(PicturecraftTest, ARepeatedOutputIsAUsageError) {
    const Outcome twice = run("out.bmp", "in.bmp", {"-o", "other.bmp"});
    EXPECT_EQ(twice.code, 2);
    EXPECT_TRUE(twice.errors.contains("-o given twice")) << twice.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("out.bmp")));
    EXPECT_FALSE(QFile::exists(path("other.bmp")));
}

TEST_P(PicturecraftTest, DoubleDashEndsTheOptions) {
    ASSERT_TRUE(QFile::copy(path("in.bmp"), path("-x")));
    EXPECT_EQ(run("out.bmp", "-x").code, 2) << "without --, -x is an unknown option";
    const Outcome afterDashes = run("out.bmp", "-x", {}, true);
    EXPECT_EQ(afterDashes.code, 0) << afterDashes.errors.toStdString();
    EXPECT_EQ(contents(path("out.bmp")), reference);
}

TEST_P(PicturecraftTest, AShiftJisNameIsOpenedAndWrittenAsGiven) {
    ASSERT_EQ(::link(raw("in.bmp").constData(), raw(kShiftJisName).constData()), 0);
    const QByteArray output = "\x8f\x6f\x97\xcd" + kShiftJisName;  // "出力" + the name
    const Outcome sjis = run(output, kShiftJisName);
    EXPECT_EQ(sjis.code, 0) << sjis.errors.toStdString();
    const int fd = ::open(raw(output).constData(), O_RDONLY);
    ASSERT_GE(fd, 0) << "no file under the exact name";
    QFile written;
    ASSERT_TRUE(written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(written.readAll(), reference);
}

struct BadInput {
    const char* name;
    const char* file;
    const char* reason;
};

TEST_P(PicturecraftTest, ABadPictureIsNamedInOneLineAndNothingIsWritten) {
    const BadInput cases[] = {
        {"missing", "missing.bmp", "cannot be opened (No such file or directory)"},
        {"not_a_picture", "notes.bmp", "is not a picture"},
        {"a_folder", "sub", "cannot be opened (Is a directory)"},
        {"shift_jis_missing", "\x8e\xca.bmp", "cannot be opened (No such file or directory)"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome bad = run("out.bmp", c.file);
        EXPECT_EQ(bad.code, 1);
        EXPECT_TRUE(oneLineNaming(bad, c.file, c.reason));
        EXPECT_FALSE(QFile::exists(path("out.bmp")));
    }
}

// A picture cut short (a download that stopped) used to be drawn with leftover memory in its
// missing rows. Every damaged sample is refused, the same way on a second run.
TEST_P(PicturecraftTest, ADamagedPictureIsRefusedTheSameWayEveryTime) {
    for (const picturecraft::testing::DamagedPicture& damaged :
         picturecraft::testing::damagedPictures()) {
        SCOPED_TRACE(damaged.name);
        const QByteArray name = QByteArray::fromStdString(damaged.name) + damaged.suffix;
        QFile file(path(name.constData()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged.bytes);
        file.close();
        const Outcome first = run("out.bmp", name);
        EXPECT_EQ(first.code, 1);
        EXPECT_TRUE(oneLineNaming(first, name, "is damaged or incomplete")) << first.errors.data();
        EXPECT_FALSE(QFile::exists(path("out.bmp")));
        const Outcome second = run("out.bmp", name);
        EXPECT_EQ(second.code, first.code);
        EXPECT_EQ(second.errors, first.errors);
    }
}

// A 12-bit TIFF is whole, of a kind not read: it is named as such in one line, libtiff's own
// messages kept off the standard error. A 16-bit one is read, in silence.
TEST_P(PicturecraftTest, ATiffOfAKindNotReadIsSaidSoInOneLine) {
    const QString tiffs = QStringLiteral(PICTURECRAFT_TEST_DATA "/tiff/");
    ASSERT_TRUE(QFile::copy(tiffs + "grey12.tif", path("grey12.tif")));
    ASSERT_TRUE(QFile::copy(tiffs + "rgb16.tif", path("rgb16.tif")));
    const Outcome unread = run("out.bmp", "grey12.tif");
    EXPECT_EQ(unread.code, 1);
    EXPECT_TRUE(oneLineNaming(unread, "grey12.tif", "is a kind of TIFF that is not supported"));
    EXPECT_FALSE(QFile::exists(path("out.bmp")));
    const Outcome read = run("out.bmp", "rgb16.tif");
    EXPECT_EQ(read.code, 0);
    EXPECT_EQ(read.errors, QByteArray());
}

INSTANTIATE_TEST_SUITE_P(
    Picturecraft, PicturecraftTest,
    ::testing::Values(
        Command{"whirlfold", {"whirlfold"}, {"in.png", "-", "in.bmp"}},
        Command{"cubefold", {"cubefold"}, {}},
        Command{"twinlens_with_a_png_photograph_2", {"twinlens", "--shift", "30,15"}, {"in.png"}}),
    picturecraft::ByCaseName());

}  // namespace

namespace {

// The sharp outputs set words on the paper (the legend, "のりしろ"): the process, which runs no
// GUI application, must draw them as the programs do, into every kind of file.
TEST(PicturecraftSharpOutput, SetsTheSheetsWordsWithoutAGuiApplication) {
    QTemporaryDir folder;
    ASSERT_TRUE(noisePicture(64, 48).save(folder.filePath(QStringLiteral("in.bmp")), "BMP"));
    const QByteArray dir = QFile::encodeName(folder.path());
    const std::vector<QByteArrayList> commands = {
        {"whirlfold", "--dpi", "100", "-o", "w.png", "in.bmp", "in.bmp", "-", "-"},
        {"whirlfold", "-o", "w.pdf", "in.bmp", "-", "-", "-"},
        {"whirlfold", "-o", "w.svg", "in.bmp", "-", "-", "-"},
        {"cubefold", "--dpi", "100", "-o", "c.png", "in.bmp"},
        {"cubefold", "-o", "c.pdf", "in.bmp"},
    };
    for (const QByteArrayList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome outcome = runPicturecraft(dir, args);
        EXPECT_EQ(outcome.code, 0) << outcome.errors.toStdString();
        EXPECT_GT(
            QFileInfo(folder.filePath(QString::fromUtf8(args.at(args.indexOf("-o") + 1)))).size(),
            0);
    }
}

}  // namespace
