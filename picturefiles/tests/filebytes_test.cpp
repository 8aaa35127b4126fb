#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "picturefiles/filebytes.h"
#include "testsupport/casename.h"

using namespace picturecraft;

namespace {

class FileBytesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QByteArray name(const char* file) const {
        return QFile::encodeName(folder.path()) + '/' + file;
    }
    QStringList entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    static mode_t modeOf(const QByteArray& file) {
        struct stat status {};
        return ::stat(file.constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    QTemporaryDir folder;
};

TEST_F(FileBytesTest, ANewFileTakesTheUsualPermissions) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(writeFileBytes(name("new.bmp"), "new"), 0);
    EXPECT_EQ(readFileBytes(name("new.bmp")).bytes, QByteArray("new"));
    EXPECT_EQ(modeOf(name("new.bmp")), 0666 & ~mask);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("new.bmp")});
}

TEST_F(FileBytesTest, AReplacedFileKeepsItsPermissions) {
    ASSERT_EQ(writeFileBytes(name("old.bmp"), "old"), 0);
    ASSERT_EQ(::chmod(name("old.bmp").constData(), 0640), 0);
    ASSERT_EQ(writeFileBytes(name("old.bmp"), "replaced"), 0);
    EXPECT_EQ(readFileBytes(name("old.bmp")).bytes, QByteArray("replaced"));
    EXPECT_EQ(modeOf(name("old.bmp")), mode_t(0640));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("old.bmp")});
}

TEST_F(FileBytesTest, ALinkToNothingYetCreatesItsTarget) {
    ASSERT_EQ(::symlink("made.bmp", name("link.bmp").constData()), 0);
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
    ASSERT_EQ(::mkfifo(name("pipe").constData(), 0600), 0);
    const QByteArray sent(200000, 'p');  // more than one read
    std::thread writer([&] {
        QFile fifo(QFile::decodeName(name("pipe")));
        if (fifo.open(QIODevice::WriteOnly)) fifo.write(sent);
    });
    const FileBytes received = readFileBytes(name("pipe"));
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

class SameFileTest : public FileBytesTest, public ::testing::WithParamInterface<SameFileCase> {};

// a.bmp and b.bmp are two files; hard.bmp is a second name of a.bmp, soft.bmp a link to it.
TEST_P(SameFileTest, ComparesFilesNotNames) {
    ASSERT_EQ(writeFileBytes(name("a.bmp"), "a"), 0);
    ASSERT_EQ(writeFileBytes(name("b.bmp"), "a"), 0);
    ASSERT_EQ(::link(name("a.bmp").constData(), name("hard.bmp").constData()), 0);
    ASSERT_EQ(::symlink("a.bmp", name("soft.bmp").constData()), 0);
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
