// "ほかの形で保存": the dialog of the forms, and each form written at full resolution through
// the save dialog of the platform.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "picturefiles/picturefile.h"
#include "picturefiles/stereofile.h"
#include "platform/scriptedplatform.h"
#include "testsupport/casename.h"
#include "testsupport/filesizelimit.h"
#include "twinlens/core/stereoformats.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/mainwindow.h"
#include "twinlens/ui/stereosavedialog.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::FileSizeLimit;
using picturecraft::testing::samePixels;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// written content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Photographs of 1282 x 1110 (2.3125 times the window's 554 x 480), pasted, converted and
// nudged one pixel right: the views are 1280 x 1110.
class StereoSaveTest : public ::testing::Test {
  protected:
    // The noise seeds differ so the two views differ. The checks later find views two pixels
    // narrower than the 1282-wide pastes.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform.clipboard = noisePicture(1282, 1110, 7u);
        trigger("mnupaste1");
        platform.clipboard = noisePicture(1282, 1110, 8u);
        trigger("mnupaste2");
        window.findChild<QPushButton*>(QStringLiteral("Command1(2)"))->click();
        window.findChild<QPushButton*>(QStringLiteral("Command3(1)"))->click();
    }
    void trigger(const char* name) {
        window.findChild<QAction*>(QString::fromUtf8(name))->trigger();
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // "ほかの形で保存" with the form chosen and ＯＫ pressed.
    StereoSaveDialog* saveAs(StereoLayout layout) {
        // Returns null and skips both clicks when the menu opened no dialog. The save path must be
        // queued in platform before the call.
        trigger("mnusaveother");
        StereoSaveDialog* dialog = window.stereoSaveDialog();
        if (!dialog) return nullptr;
        // The form is picked before ＯＫ, so what gets saved is the form clicked here, not the
        // dialog's earlier choice.
        dialog->formOption(layout)->click();
        dialog->okButton()->click();
        return dialog;
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    MainWindow window{platform};
};

// --- The dialog -----------------------------------------------------------------------------

TEST_F(StereoSaveTest, OffersTheFormsWithTheGifsDelay) {
    trigger("mnusaveother");
    StereoSaveDialog* dialog = window.stereoSaveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ほかの形で保存"));
    const struct {
        StereoLayout layout;
        const char* caption;
    } forms[] = {{StereoLayout::Parallel, "平行法の横ならび"},
                 {StereoLayout::Cross, "交差法の横ならび"},
                 {StereoLayout::MultiPicture, "MPO"},
                 {StereoLayout::WiggleGif, "うごくGIF"},
                 {StereoLayout::Anaglyph, "アナグリフ"}};
    // Five forms, named Option3(0) to Option3(4) in the listed order. Each click also checks that
    // only the wiggling GIF enables the delay box.
    for (int i = 0; i < 5; ++i) {
        QRadioButton* option = dialog->formOption(forms[i].layout);
        EXPECT_EQ(option->text(), QString::fromUtf8(forms[i].caption));
        EXPECT_EQ(option->objectName(), QStringLiteral("Option3(%1)").arg(i));
        EXPECT_TRUE(option->isEnabled());
        option->click();
        EXPECT_EQ(dialog->chosenLayout(), forms[i].layout);
        EXPECT_EQ(dialog->delayBox()->isEnabled(), forms[i].layout == StereoLayout::WiggleGif);
    }
    EXPECT_EQ(dialog->delayBox()->value(), kDefaultWiggleDelay);
    EXPECT_EQ(dialog->delayBox()->minimum(), kLeastWiggleDelay);
    EXPECT_EQ(dialog->delayBox()->maximum(), kMostWiggleDelay);
    // Stopping hides the dialog and must never reach the save dialog.
    dialog->stopButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(platform.saveRequests.empty()) << "やめる asks for no file";
}

// With only slot 1 filled, every two-view form is disabled and the anaglyph is checked in advance.
TEST(StereoSaveDialogAlone, WithOnePhotographOffersTheAnaglyphAlone) {
    ScriptedPlatform platform;
    MainWindow window{platform};
    platform.clipboard = noisePicture(640, 480, 3u);
    window.findChild<QAction*>(QStringLiteral("mnupaste1"))->trigger();
    window.findChild<QAction*>(QStringLiteral("mnusaveother"))->trigger();
    StereoSaveDialog* dialog = window.stereoSaveDialog();
    ASSERT_NE(dialog, nullptr);
    for (StereoLayout layout : {StereoLayout::Parallel, StereoLayout::Cross,
                                StereoLayout::MultiPicture, StereoLayout::WiggleGif})
        EXPECT_FALSE(dialog->formOption(layout)->isEnabled());
    EXPECT_TRUE(dialog->formOption(StereoLayout::Anaglyph)->isChecked());
    EXPECT_TRUE(
        window.findChild<QLabel*>(QStringLiteral("Label4"))->text().contains(u"絵１と絵２"));
}

// --- The forms written ------------------------------------------------------------------------

struct FormCase {
    std::string name;
    StereoLayout layout;
    // The name answered to the save dialog. The GIF row has no extension, and the folder must then
    // hold exactly that name.
    const char* file;
    // The filter string the save dialog must receive: the offered formats joined by bars.
    const char* filter;
    std::function<void(const QByteArray&, const StereoViews&)> check;
};

class StereoSaveForm : public StereoSaveTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(StereoSaveForm, WritesThePairInTheChosenForm) {
    const FormCase& c = GetParam();
    platform.saveAnswers.push_back(file(c.file));
    ASSERT_NE(saveAs(c.layout), nullptr);
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].filter, QString::fromUtf8(c.filter));
    EXPECT_EQ(platform.saveRequests[0].owner, &window);
    EXPECT_TRUE(platform.messages.empty());
    // The pointer is set busy once and restored once around the write.
    EXPECT_EQ(platform.pointerChanges, (std::vector<bool>{true, false}));
    // Exactly one file remains, named as answered, so no side file is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(c.file)});
    const StereoViews views = window.anaglyph().fullResolutionViews();
    // This guards the checks below, which rely on 1280 x 1110 views.
    ASSERT_EQ(views.left.size(), QSize(1280, 1110));
    c.check(fileBytes(file(c.file)), views);
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, StereoSaveForm,
    ::testing::Values(
        FormCase{"ParallelJpeg", StereoLayout::Parallel, "pair.jpg", "(*.jpg)|*.jpg|(*.png)|*.png",
                 [](const QByteArray& bytes, const StereoViews&) {
                     EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
                     // Parallel puts the two views side by side: 2 x 1280 = 2560 wide, 1110 high.
                     EXPECT_EQ(readPictureBytes(bytes).picture.size(), QSize(2560, 1110));
                 }},
        FormCase{"CrossPngIsLossless", StereoLayout::Cross, "pair.png",
                 "(*.jpg)|*.jpg|(*.png)|*.png",
                 [](const QByteArray& bytes, const StereoViews& views) {
                     // PNG keeps every pixel, so the file must match sideBySide of the same views
                     // exactly.
                     EXPECT_TRUE(samePixels(readPictureBytes(bytes).picture,
                                            sideBySide(views, StereoLayout::Cross)));
                 }},
        FormCase{"MultiPicture", StereoLayout::MultiPicture, "pair.mpo", "(*.mpo)|*.mpo",
                 [](const QByteArray& bytes, const StereoViews&) {
                     const StereoRead read = splitStereoBytes(bytes, StereoKind::MultiPicture);
                     ASSERT_TRUE(read.ok());
                     EXPECT_EQ(read.left.size(), QSize(1280, 1110));
                     EXPECT_EQ(read.right.size(), QSize(1280, 1110));
                 }},
        FormCase{"WiggleGifWithoutItsEnding", StereoLayout::WiggleGif, "wiggle", "(*.gif)|*.gif",
                 [](QByteArray bytes, const StereoViews&) {
                     EXPECT_TRUE(bytes.startsWith("GIF89a"));
                     QBuffer buffer(&bytes);
                     buffer.open(QIODevice::ReadOnly);
                     QImageReader reader(&buffer, "gif");
                     EXPECT_EQ(reader.imageCount(), 2);
                     // The frames are scaled down with the ratio kept: 1280 x 1110 becomes 1000 x
                     // 867, since 1110 x 1000 / 1280 is about 867.2.
                     EXPECT_EQ(reader.read().size(), QSize(1000, 867));
                     // After the first read, nextImageDelay gives the wait before the second
                     // frame.
                     EXPECT_EQ(reader.nextImageDelay(), kDefaultWiggleDelay);
                 }},
        FormCase{"AnaglyphAsSavedLarge", StereoLayout::Anaglyph, "anaglyph.png",
                 "(*.png)|*.png|(*.jpg)|*.jpg",
                 [](const QByteArray& bytes, const StereoViews& views) {
                     // The expected anaglyph is built from the full-resolution views, not from the
                     // window-sized thumbnails.
                     QImage expected(views.left.size(), QImage::Format_RGB32);
                     combineWithMethod(views.left, views.right, expected, ColourMethod::Colour,
                                       Glasses::RedCyan, MethodPart::Both);
                     EXPECT_TRUE(samePixels(readPictureBytes(bytes).picture, expected));
                 }}),
    ByCaseName());

// saveAs triggers the menu again and reuses the dialog, so the delay set here carries through. The
// second trigger checks that delay and form both persist.
TEST_F(StereoSaveTest, TheGifTakesTheDelayChosen) {
    trigger("mnusaveother");
    window.stereoSaveDialog()->delayBox()->setValue(400);
    platform.saveAnswers.push_back(file("wiggle.gif"));
    saveAs(StereoLayout::WiggleGif);
    QImageReader reader(file("wiggle.gif"));
    reader.read();
    EXPECT_EQ(reader.nextImageDelay(), 400);
    trigger("mnusaveother");
    EXPECT_EQ(window.stereoSaveDialog()->delayBox()->value(), 400) << "kept for the next time";
    EXPECT_EQ(window.stereoSaveDialog()->chosenLayout(), StereoLayout::WiggleGif);
}

TEST_F(StereoSaveTest, CancelWritesNothingAndSaysNothing) {
    // An empty answer is the save dialog cancelled: one request is made, with no file and no
    // message.
    platform.saveAnswers.push_back(QString());
    saveAs(StereoLayout::MultiPicture);
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StereoSaveTest, AFailedSaveSaysSoAndKeepsTheEarlierFile) {
    const QString path = file("pair.mpo");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier pair");
    earlier.close();
    platform.saveAnswers.push_back(path);
    {
        // The limit lasts only for this block, so only the save inside it runs under it.
        const FileSizeLimit limit(4096);
        saveAs(StereoLayout::MultiPicture);
    }
    // The earlier bytes are intact and pair.mpo is still the only file, so the failed write left
    // neither a partial target nor a side file.
    EXPECT_EQ(fileBytes(path), QByteArray("an earlier pair"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"pair.mpo"});
    ASSERT_EQ(platform.messages.size(), 1u);
    // Unlike the open refusals, the save message ends with the full path.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("保存できませんでした：") + path);
    EXPECT_EQ(platform.pointerChanges, (std::vector<bool>{true, false}));
}

}  // namespace
