// Stereo-camera files in the window: every way in fills both slots; a file that cannot be split
// says why and keeps both slots.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/scriptedplatform.h"
#include "testsupport/casename.h"
#include "testsupport/dragdrop.h"
#include "testsupport/stereofixtures.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/mainwindow.h"
#include "twinlens/ui/thumbnailview.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::dropOnto;
using picturecraft::testing::filesData;
using picturecraft::testing::jpegBytes;
using picturecraft::testing::multiPictureFile;
using picturecraft::testing::sideBySideFile;

namespace {

// The views: of different sizes, photograph 1's colour on the left, photograph 2's on the right.
const QSize kLeftSize(64, 48);
// This differs from kLeftSize, so a swapped or wrongly split pair shows up as a size mismatch.
const QSize kRightSize(80, 60);

// JPEG compression shifts solid colours a little, so each channel may differ by up to 4 from the
// expected value.
bool near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) <= 4 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 4 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 4;
}

// The cases' steps drive the window from outside the fixture, so its members are public.
class StereoFilesTest : public ::testing::Test {
  public:
    // Each case gets fresh files. pair.jps is two 64 x 48 halves whose split must yield photograph
    // 1's colour on the left, as the open cases check.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QByteArray left = jpegBytes(solidPicture(64, 48, kPhoto1));
        const QByteArray right = jpegBytes(solidPicture(80, 60, kPhoto2));
        const QByteArray pair = multiPictureFile({left, right});
        write("pair.mpo", pair);
        write("pair.jps",
              sideBySideFile(solidPicture(64, 48, kPhoto2), solidPicture(64, 48, kPhoto1)));
        // This file holds a single view, and the OneView refusal expects it.
        write("one.mpo", multiPictureFile({left}));
        // The file is cut by half the right view's byte count: with a 1000-byte right JPEG, the
        // last 500 bytes of the pair are gone.
        write("cut.mpo", pair.left(pair.size() - right.size() / 2));
        // These are text bytes under a side-by-side extension. gone.mpo, used by a refusal, is
        // never written.
        write("notes.jps", "no picture here");
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    void write(const char* name, const QByteArray& bytes) {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // The named control must exist, since the found child is dereferenced without a check.
    QWidget& control(const char* name) {
        return *window.findChild<QWidget*>(QString::fromUtf8(name));
    }
    // Slots are numbered 1 for the left view and 2 for the right.
    const PlacedPicture& slot(int number) const { return window.anaglyph().placedPicture(number); }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    MainWindow window{platform};
};

// --- Filling both slots ---------------------------------------------------------------------

struct OpenCase {
    std::string name;
    const char* file;
    // Drives the window one way: through a read button's dialog, through start-up arguments, or
    // through a drop.
    std::function<void(StereoFilesTest&, const QString&)> open;
    // A side-by-side file yields two equal halves, so its rows expect kLeftSize for both views.
    QSize leftSize, rightSize;
};

// Joins the shared fixture with a row type, so each table below gets its own parameterised suite
// on the same SetUp.
template <typename Row>
class StereoFilesTable : public StereoFilesTest, public ::testing::WithParamInterface<Row> {};
using StereoOpen = StereoFilesTable<OpenCase>;

// The path is queued before the click so the scripted platform answers the open dialog that the
// button raises.
void throughDialog(StereoFilesTest& test, const QString& path, const char* button) {
    test.platform.openAnswers.push_back(path);
    qobject_cast<QPushButton*>(&test.control(button))->click();
}

// Whichever button or drop target is used, the left view lands in slot 1 and the right view in
// slot 2.
TEST_P(StereoOpen, FillsBothSlotsLeftViewFirst) {
    const OpenCase& c = GetParam();
    c.open(*this, file(c.file));
    EXPECT_TRUE(platform.messages.empty());
    const PlacedPicture& left = slot(1);
    const PlacedPicture& right = slot(2);
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(right.isEmpty());
    EXPECT_EQ(left.original.size(), c.leftSize);
    EXPECT_EQ(right.original.size(), c.rightSize);
    // Checks the centre pixel of each view, e.g. (32, 24) for 64 x 48.
    EXPECT_TRUE(
        near(left.original.pixel(c.leftSize.width() / 2, c.leftSize.height() / 2), kPhoto1));
    EXPECT_TRUE(
        near(right.original.pixel(c.rightSize.width() / 2, c.rightSize.height() / 2), kPhoto2));
    for (const char* thumbnail : {"Image1", "Image2"})
        EXPECT_FALSE(qobject_cast<ThumbnailView*>(&control(thumbnail))->picture().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, StereoOpen,
    ::testing::Values(OpenCase{"MultiPictureThroughSlot1sDialog", "pair.mpo",
                               [](StereoFilesTest& test, const QString& p) {
                                   throughDialog(test, p, "Command1(0)");
                               },
                               kLeftSize, kRightSize},
                      OpenCase{"MultiPictureThroughSlot2sDialog", "pair.mpo",
                               [](StereoFilesTest& test, const QString& p) {
                                   // Even through slot 2's button, the left view still goes to
                                   // slot 1.
                                   throughDialog(test, p, "Command1(1)");
                               },
                               kLeftSize, kRightSize},
                      OpenCase{"SideBySideThroughSlot2sDialog", "pair.jps",
                               [](StereoFilesTest& test, const QString& p) {
                                   throughDialog(test, p, "Command1(1)");
                               },
                               kLeftSize, kLeftSize},
                      OpenCase{"MultiPictureNamedAtStartBeforeAnotherFile", "pair.mpo",
                               [](StereoFilesTest& test, const QString& p) {
                                   // one.mpo is named second, yet the expectations still demand
                                   // pair.mpo's views and no message at all.
                                   test.window.openFilesAtStart({p, test.file("one.mpo")});
                               },
                               kLeftSize, kRightSize},
                      OpenCase{"MultiPictureDroppedOnTheWindow", "pair.mpo",
                               [](StereoFilesTest& test, const QString& p) {
                                   // dropOnto reports whether the window accepted the drop.
                                   EXPECT_TRUE(dropOnto(test.window, filesData({p})));
                               },
                               kLeftSize, kRightSize},
                      OpenCase{"SideBySideDroppedOnThumbnail2", "pair.jps",
                               [](StereoFilesTest& test, const QString& p) {
                                   EXPECT_TRUE(dropOnto(test.control("Image2"), filesData({p})));
                               },
                               kLeftSize, kLeftSize}),
    ByCaseName());

// --- Refusing ---------------------------------------------------------------------------------

struct RefusalCase {
    std::string name;
    const char* file;
    const char* message;  // the lead before the file's name
};

using StereoRefusal = StereoFilesTable<RefusalCase>;

// Both slots are filled from pair.mpo first, so the assertions can show that a refused file leaves
// them untouched.
TEST_P(StereoRefusal, SaysWhyAndKeepsBothSlots) {
    const RefusalCase& c = GetParam();
    window.openFilesAtStart({file("pair.mpo")});
    const QImage left = slot(1).original;
    const QImage right = slot(2).original;
    throughDialog(*this, file(c.file), "Command1(1)");
    ASSERT_EQ(platform.messages.size(), 1u);
    // The lead is followed by the bare file name from the row, not the folder path that file()
    // builds.
    EXPECT_EQ(platform.messages[0].text, QString::fromUtf8(c.message) + QString::fromUtf8(c.file));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Twinlens"));
    // Equal cacheKey values show that the very same images remain, not just equal pixels.
    EXPECT_EQ(slot(1).original.cacheKey(), left.cacheKey());
    EXPECT_EQ(slot(2).original.cacheKey(), right.cacheKey());
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, StereoRefusal,
    ::testing::Values(RefusalCase{"OneView", "one.mpo", "左右の写真がそろっていません："},
                      RefusalCase{"CutShort", "cut.mpo", "ファイルが壊れています："},
                      RefusalCase{"NoPicture", "notes.jps", "絵のファイルではありません："},
                      RefusalCase{"Missing", "gone.mpo", "ファイルを開けませんでした："}),
    ByCaseName());

}  // namespace
