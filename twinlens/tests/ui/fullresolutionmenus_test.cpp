// "大きいまま保存" and "きれいに印刷": the output at the photographs' own resolution, saved
// atomically and printed where "印刷" places the window's output.

#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "canvas/picturefile.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/filesizelimit.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/mainwindow.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::FileSizeLimit;

namespace {

// Files beyond `bytes` cannot be written while it lives (the write fails with EFBIG).
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Photographs of twice the window's size, converted and nudged one pixel right.
class FullResolutionMenusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform.clipboard = noisePicture(1280, 960, 7u);
        trigger("mnupaste1");
        platform.clipboard = noisePicture(1280, 960, 8u);
        trigger("mnupaste2");
        click("Command1(2)");
        click("Command3(1)");
    }
    void trigger(const char* name) {
        window.findChild<QAction*>(QString::fromUtf8(name))->trigger();
    }
    void click(const char* name) {
        window.findChild<QPushButton*>(QString::fromUtf8(name))->click();
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    MainWindow window{platform};
};

struct SavedCase {
    std::string name;
    const char* file;
    const char* format;
};

class FullResolutionSave : public FullResolutionMenusTest,
                           public ::testing::WithParamInterface<SavedCase> {};

TEST_P(FullResolutionSave, WritesTheEnlargedOutputInTheNamedFormat) {
    const SavedCase& c = GetParam();
    platform.saveAnswers.push_back(file(c.file));
    trigger("mnusavelarge");
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].filter, QStringLiteral("(*.png)|*.png|(*.jpg)|*.jpg"));
    EXPECT_EQ(platform.saveRequests[0].owner, &window);
    EXPECT_TRUE(platform.messages.empty());
    const QByteArray bytes = fileBytes(file(c.file));
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(bytes, c.format)) << "written as " << c.format;
    EXPECT_EQ(saved.size(), QSize(1278, 960)) << "twice the window's 639 x 480";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(c.file)});
}

INSTANTIATE_TEST_SUITE_P(Twinlens, FullResolutionSave,
                         ::testing::Values(SavedCase{"Png", "anaglyph.png", "PNG"},
                                           SavedCase{"Jpeg", "anaglyph.JPG", "JPG"},
                                           SavedCase{"AnyOtherNameIsPng", "anaglyph", "PNG"}),
                         ByCaseName());

TEST_F(FullResolutionMenusTest, SaveKeepsTheLosslessPixels) {
    platform.saveAnswers.push_back(file("anaglyph.png"));
    trigger("mnusavelarge");
    Anaglyph enlarged = window.anaglyph().enlarged(2);
    ASSERT_TRUE(enlarged.CropOutput());
    EXPECT_TRUE(picturecraft::testing::samePixels(
        QImage(file("anaglyph.png")).convertToFormat(QImage::Format_RGB32),
        enlarged.output().picture()));
}

TEST_F(FullResolutionMenusTest, CancelWritesNothingAndSaysNothing) {
    platform.saveAnswers.push_back(QString());
    trigger("mnusavelarge");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FullResolutionMenusTest, AFailedSaveSaysSoAndKeepsTheEarlierFile) {
    const QString path = file("anaglyph.png");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier anaglyph");
    earlier.close();
    platform.saveAnswers.push_back(path);
    {
        const FileSizeLimit limit(4096);
        trigger("mnusavelarge");
    }
    EXPECT_EQ(fileBytes(path), QByteArray("an earlier anaglyph"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"anaglyph.png"});
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("保存できませんでした：") + path);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Twinlens"));
}

// Both prints on the same paper: the sharp one draws the enlarged output into the rectangle
// "印刷" gives the window's output.
TEST_F(FullResolutionMenusTest, PrintPlacesTheEnlargedOutputWherePrintPlacesTheWindows) {
    auto ordinary = std::make_shared<RecordingPrinter::Log>();
    platform.answerPrinterWith(ordinary);
    trigger("mnuprint");
    window.sheetOutput().paperDialog()->okButton()->click();
    auto sharp = std::make_shared<RecordingPrinter::Log>();
    platform.answerPrinterWith(sharp);
    trigger("mnuprintsharp");
    sheetout::PaperDialog* dialog = window.fullResolutionOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->okButton()->click();
    ASSERT_EQ(ordinary->drawings.size(), 1u);
    ASSERT_EQ(sharp->drawings.size(), 1u);
    EXPECT_EQ(ordinary->drawings[0].picture.size(), QSize(639, 480));
    EXPECT_EQ(sharp->drawings[0].picture.size(), QSize(1278, 960));
    EXPECT_EQ(sharp->drawings[0].target, ordinary->drawings[0].target);
    EXPECT_EQ(sharp->paperCodes, ordinary->paperCodes);
    EXPECT_EQ(sharp->orientationCodes, ordinary->orientationCodes);
    EXPECT_TRUE(sharp->ended);
}

}  // namespace
