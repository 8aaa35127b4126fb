/*
 * Tests writing, reading and comparing files by byte-string path against a fresh QTemporaryDir per
 * test. The fixture builds paths inside that folder and lists everything in it, hidden entries
 * included, so each test can show that a write left no stray file behind. Cases cover kept and
 * default permissions, writing through a dangling symbolic link, errno values on failure, reading
 * a FIFO to its end, a folder read as a picture, and which name pairs count as one file.
 */
#include <cerrno>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "picturefiles/filebytes.h"
#include "testsupport/casename.h"

using namespace picturecraft;

namespace {

class FileBytesTest : public ::testing::Test {
  protected:
    // Asserting here ends the test before any path is built from an invalid folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QByteArray name(const char* file) const {
        // name("") gives the folder path with a trailing slash, which the failure test uses to get
        // EISDIR.
        return QFile::encodeName(folder.path()) + '/' + file;
    }
    QStringList entries() const {
        // Hidden and System are included so a leftover dot-file or special file would also appear
        // in the list.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The permission bits as the owner's, the group's and the others' octal digits.
    static int modeOf(const QByteArray& file) {
        const int bits = int(QFile::permissions(QFile::decodeName(file)));
        // Qt's flags keep the owner's bits at 12 to 14, the current user's at 8 to 10, the group's
        // at 4 to 6 and the others' at 0 to 2; the user's are skipped. For ReadOwner, WriteOwner,
        // ReadUser, WriteUser and ReadGroup (0x6640) this gives 6, 4 and 0, so 0640.
        return (bits >> 12 & 7) << 6 | (bits >> 4 & 7) << 3 | (bits & 7);
    }
    // A second name of the same file, a FIFO: made by the system's own commands, which the
    // toolkit has no call for.
    static bool systemMakes(const QString& command, const QStringList& arguments) {
        // QProcess::execute returns a negative value when the command cannot start, so that also
        // counts as failure.
        return QProcess::execute(command, arguments) == 0;
    }
    QTemporaryDir folder;
};

// The permissions of any new file: those the toolkit gives a file it creates (0666 less the
// umask).
TEST_F(FileBytesTest, ANewFileTakesTheUsualPermissions) {
    // A file made by QFile gives the reference permissions; it is removed before the final
    // listing.
    QFile usual(QFile::decodeName(name("usual")));
    ASSERT_TRUE(usual.open(QIODevice::WriteOnly));
    usual.close();
    ASSERT_EQ(writeFileBytes(name("new.bmp"), "new"), 0);
    EXPECT_EQ(readFileBytes(name("new.bmp")).bytes, QByteArray("new"));
    EXPECT_EQ(modeOf(name("new.bmp")), modeOf(name("usual")));
    EXPECT_EQ(modeOf(name("new.bmp")) & 0111, 0) << "no file is made executable";
    ASSERT_TRUE(usual.remove());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("new.bmp")});
}

TEST_F(FileBytesTest, AReplacedFileKeepsItsPermissions) {
    ASSERT_EQ(writeFileBytes(name("old.bmp"), "old"), 0);
    ASSERT_TRUE(QFile::setPermissions(QFile::decodeName(name("old.bmp")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                          QFile::WriteUser | QFile::ReadGroup));  // 0640
    ASSERT_EQ(writeFileBytes(name("old.bmp"), "replaced"), 0);
    EXPECT_EQ(readFileBytes(name("old.bmp")).bytes, QByteArray("replaced"));
    EXPECT_EQ(modeOf(name("old.bmp")), 0640);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("old.bmp")});
}

TEST_F(FileBytesTest, ALinkToNothingYetCreatesItsTarget) {
    // The relative target resolves inside the folder, so writing through the link must create
    // made.bmp and leave the link in place.
    ASSERT_TRUE(QFile::link(QStringLiteral("made.bmp"), QFile::decodeName(name("link.bmp"))));
    ASSERT_EQ(writeFileBytes(name("link.bmp"), "made"), 0);
    EXPECT_TRUE(QFileInfo(QFile::decodeName(name("link.bmp"))).isSymLink());
    EXPECT_EQ(readFileBytes(name("made.bmp")).bytes, QByteArray("made"));
}

TEST_F(FileBytesTest, AFailedWriteLeavesNothingBehind) {
    EXPECT_EQ(writeFileBytes(name("no-such-folder/out.bmp"), "x"), ENOENT);
    EXPECT_EQ(writeFileBytes(name(""), "x"), EISDIR);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileBytesTest, AFifoIsReadToItsEnd) {
    ASSERT_TRUE(systemMakes(QStringLiteral("mkfifo"), {QFile::decodeName(name("pipe"))}));
    const QByteArray sent(200000, 'p');  // more than one read
    // Opening a FIFO for writing blocks until a reader opens it, so the writer needs its own
    // thread; the file closes when the lambda ends, which lets the read reach its end.
    std::thread writer([&] {
        QFile fifo(QFile::decodeName(name("pipe")));
        if (fifo.open(QIODevice::WriteOnly)) fifo.write(sent);
    });
    const FileBytes received = readFileBytes(name("pipe"));
    // Joining only after the read returns, since the writer may still be waiting on the pipe until
    // then.
    writer.join();
    EXPECT_EQ(received.error, 0);
    EXPECT_EQ(received.bytes, sent);
}

TEST_F(FileBytesTest, AFolderIsNoPicture) {
    const PictureFile file = readPictureFileBytes(QFile::encodeName(folder.path()));
    EXPECT_EQ(file.read.problem, PictureProblem::CannotOpen);
    EXPECT_EQ(file.error, EISDIR);
    EXPECT_EQ(describePictureFile(file), QByteArray("cannot be opened (Is a directory)"));
}

struct SameFileCase {
    const char* name;
    const char* first;
    const char* second;
    bool same;
};

// Deriving from the fixture gives every case its own empty folder.
class SameFileTest : public FileBytesTest, public ::testing::WithParamInterface<SameFileCase> {};

// a.bmp and b.bmp are two files; hard.bmp is a second name of a.bmp, soft.bmp a link to it.
TEST_P(SameFileTest, ComparesFilesNotNames) {
    ASSERT_EQ(writeFileBytes(name("a.bmp"), "a"), 0);
    // Identical contents, so a comparison of bytes would wrongly call a.bmp and b.bmp the same
    // file.
    ASSERT_EQ(writeFileBytes(name("b.bmp"), "a"), 0);
    ASSERT_TRUE(systemMakes(QStringLiteral("ln"), {QFile::decodeName(name("a.bmp")),
                                                   QFile::decodeName(name("hard.bmp"))}));
    ASSERT_TRUE(QFile::link(QStringLiteral("a.bmp"), QFile::decodeName(name("soft.bmp"))));
    const SameFileCase& c = GetParam();
    EXPECT_EQ(isSameFile(name(c.first), name(c.second)), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    FileBytes, SameFileTest,
    ::testing::Values(SameFileCase{"one_name", "a.bmp", "a.bmp", true},
                      SameFileCase{"two_files_alike", "a.bmp", "b.bmp", false},
                      SameFileCase{"a_hard_link", "a.bmp", "hard.bmp", true},
                      SameFileCase{"a_symbolic_link", "soft.bmp", "a.bmp", true},
                      SameFileCase{"a_longer_way", "a.bmp", "./a.bmp", true},
                      SameFileCase{"one_name_not_there_yet", "new.bmp", "new.bmp", true},
                      SameFileCase{"a_file_and_a_new_name", "a.bmp", "new.bmp", false}),
    ByCaseName());

}  // namespace
