// "保存" and "印刷" at the photographs' own resolution: the save dialog's PNG and JPEG entries
// write the output enlarged, atomically; the print is the page "picturecraft twinlens -o
// OUT.pdf" writes, shown in the preview first.

#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "page/placement.h"
#include "picturefiles/picturefile.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/filesizelimit.h"
#include "testsupport/pixels.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/mainwindow.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::FileSizeLimit;

namespace {

// Files beyond `bytes` cannot be written while it lives (the write fails with EFBIG).
QByteArray fileBytes(const QString& path) {
    // Reads the whole file. A file that cannot be opened, such as one never written, gives an
    // empty array, which the comparisons below then reject.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Photographs of twice the window's size, converted and nudged one pixel right.
class FullResolutionMenusTest : public ::testing::Test {
  protected:
    // Fills both slots with distinct 1280 x 960 noise pictures through the scripted clipboard,
    // which is set anew before each paste. The conversion and one step right then give the 639 x
    // 480 composite that the saves enlarge.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        platform.clipboard = noisePicture(1280, 960, 7u);
        trigger("mnupaste1");
        platform.clipboard = noisePicture(1280, 960, 8u);
        trigger("mnupaste2");
        click("Command1(2)");
        click("Command3(1)");
    }
    // Looks up the control by its object name and fires it; the window's object names are the
    // test's only handles on its controls.
    void trigger(const char* name) {
        window.findChild<QAction*>(QString::fromUtf8(name))->trigger();
    }
    void click(const char* name) {
        window.findChild<QPushButton*>(QString::fromUtf8(name))->click();
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // These are declared before window, so the folder and the scripted platform exist when the
    // window is built on platform. Because members are destroyed in reverse order, they also
    // outlive the window.
    QTemporaryDir folder;
    ScriptedPlatform platform;
    MainWindow window{platform};
};

// The save dialog's entries: 0 the screen's bitmap, 1 PNG, 2 JPEG.
struct SavedCase {
    std::string name;
    const char* typed;
    int entry;
    const char* file;  // as written
    // format is the name passed to QImage::loadFromData, so a file written in the wrong kind fails
    // to load.
    const char* format;
};

class FullResolutionSave : public FullResolutionMenusTest,
                           public ::testing::WithParamInterface<SavedCase> {};

TEST_P(FullResolutionSave, WritesTheEnlargedOutputInTheKindAskedFor) {
    const SavedCase& c = GetParam();
    // The typed path and the chosen entry are queued before the menu fires, and the scripted save
    // dialog hands them out when it is asked.
    platform.saveAnswers.push_back(file(c.typed));
    platform.saveFilterAnswers.push_back(c.entry);
    trigger("mnusave");
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].owner, &window);
    EXPECT_TRUE(platform.messages.empty());
    const QByteArray bytes = fileBytes(file(c.file));
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(bytes, c.format)) << "written as " << c.format;
    // 1280 x 960 photographs over a 640 x 480 composite give a factor of two. The one-pixel nudge
    // leaves 639 columns, so the saved picture is 1278 x 960.
    EXPECT_EQ(saved.size(), QSize(1278, 960)) << "twice the window's 639 x 480";
    // Only the named file may remain in the folder, so the atomic write has left no temporary or
    // second file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(c.file)});
}

// A typed .JPG or .jpeg ending decides the kind whatever entry is chosen. A bare name gets the
// chosen entry's ending instead: .jpg for entry 2 and .png for entry 1.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, FullResolutionSave,
    ::testing::Values(
        SavedCase{"PngEntry", "anaglyph.png", 1, "anaglyph.png", "PNG"},
        SavedCase{"TypedJpgWinsOverTheBitmapEntry", "anaglyph.JPG", 0, "anaglyph.JPG", "JPG"},
        SavedCase{"TypedJpegWinsOverThePngEntry", "anaglyph.jpeg", 1, "anaglyph.jpeg", "JPG"},
        SavedCase{"BareNameTakesTheJpegEntrys", "anaglyph", 2, "anaglyph.jpg", "JPG"},
        SavedCase{"BareNameTakesThePngEntrys", "anaglyph", 1, "anaglyph.png", "PNG"}),
    ByCaseName());

// The bitmap entry still writes the screen's composite, 639 x 480.
TEST_F(FullResolutionMenusTest, TheBitmapEntryWritesTheScreensComposite) {
    // No entry is queued, so the dialog's first entry, the screen bitmap, applies and .bmp is
    // added to the bare name.
    platform.saveAnswers.push_back(file("screen"));
    trigger("mnusave");
    const QImage saved(file("screen.bmp"), "BMP");
    EXPECT_EQ(saved.size(), QSize(639, 480));
    // The bitmap is converted to RGB32 so that it compares with the on-screen output's pixels.
    EXPECT_TRUE(picturecraft::testing::samePixels(saved.convertToFormat(QImage::Format_RGB32),
                                                  window.anaglyph().output().picture()));
}

TEST_F(FullResolutionMenusTest, SaveKeepsTheLosslessPixels) {
    platform.saveAnswers.push_back(file("anaglyph.png"));
    trigger("mnusave");
    // enlarged(2) and CropOutput build the same doubled, cropped output the save should have
    // written, and the PNG must equal it exactly.
    Anaglyph enlarged = window.anaglyph().enlarged(2);
    ASSERT_TRUE(enlarged.CropOutput());
    EXPECT_TRUE(picturecraft::testing::samePixels(
        QImage(file("anaglyph.png")).convertToFormat(QImage::Format_RGB32),
        enlarged.output().picture()));
}

TEST_F(FullResolutionMenusTest, CancelWritesNothingAndSaysNothing) {
    // An empty answer is the scripted dialog's Cancel.
    platform.saveAnswers.push_back(QString());
    trigger("mnusave");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FullResolutionMenusTest, AFailedSaveSaysSoAndKeepsTheEarlierFile) {
    const QString path = file("anaglyph.png");
    // Writes an earlier file of known bytes at the target path.
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier anaglyph");
    earlier.close();
    platform.saveAnswers.push_back(path);
    {
        // The limit lives only in this block, so the checks afterwards run without it. A 1278 x
        // 960 noise PNG cannot fit in 4096 bytes, so this save fails.
        const FileSizeLimit limit(4096);
        trigger("mnusave");
    }
    // The earlier bytes survive and no stray file appears, so the failed write never touched the
    // target.
    EXPECT_EQ(fileBytes(path), QByteArray("an earlier anaglyph"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"anaglyph.png"});
    ASSERT_EQ(platform.messages.size(), 1u);
    // The message ends with the full path the user chose.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("保存できませんでした：") + path);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Twinlens"));
}

// The print is the enlarged output fitted and centred on the paper, as the command line's PDF
// places it (placeOnPage for the picture's size); the preview shows the page printed.
TEST_F(FullResolutionMenusTest, PrintShowsAndPrintsTheEnlargedOutputsPage) {
    auto log = std::make_shared<RecordingPrinter::Log>();
    // The preview's answer and the recording printer are both queued before the print runs, and
    // the print runs only when the paper dialog's OK is clicked.
    platform.previewAnswers.push_back(true);
    platform.answerPrinterWith(log);
    trigger("mnuprint");
    sheetout::PaperDialog* dialog = window.sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->okButton()->click();
    ASSERT_EQ(platform.previews.size(), 1u);
    // The paper and orientation codes reach both the preview request and the printer log
    // unchanged.
    EXPECT_EQ(platform.previews[0].request.paperCode, 9);
    EXPECT_EQ(platform.previews[0].request.orientationCode, 2);
    ASSERT_EQ(log->pages.size(), 1u);
    // Nothing is recorded as a separate drawing: the whole page arrives as one picture, and the
    // preview must show that same picture.
    EXPECT_TRUE(log->drawings.empty());
    EXPECT_EQ(log->paperCodes, std::vector<int>{9});
    EXPECT_EQ(log->orientationCodes, std::vector<int>{2});
    EXPECT_TRUE(log->ended);
    ASSERT_EQ(platform.previews[0].pages.size(), 1u);
    EXPECT_TRUE(picturecraft::testing::samePixels(platform.previews[0].pages[0], log->pages[0]))
        << "the preview is the page printed";

    // The page shows the enlarged output, reduced to the page's pixels, where it is placed.
    const QSize a4 = RecordingPrinter::portraitTwips(9).transposed();
    // The page size is portraitTwips(9) with width and height swapped. placeOnPage fits the 1278 x
    // 960 output onto it in twips.
    const QRectF placed = page::placeOnPage(page::PagePlacement::FittedAndCentred, a4.width(),
                                            a4.height(), 1278, 960);
    // 1440 twips make an inch, so twips times kDrawingDpi / 1440 gives page pixels.
    constexpr double kPixelsPerTwip = RecordingPrinter::kDrawingDpi / 1440.0;
    const QRect onPage(QPointF(placed.topLeft() * kPixelsPerTwip).toPoint(),
                       QSizeF(placed.size() * kPixelsPerTwip).toSize());
    Anaglyph enlarged = window.anaglyph().enlarged(2);
    ASSERT_TRUE(enlarged.CropOutput());
    // Compared coarsely: the photographs are noise, which any two reductions render apart.
    const QSize coarse(64, 48);
    // Both sides are shrunk to 64 x 48 with smooth scaling, which averages away the noise that
    // each reduction renders differently. A mean difference under 8 still shows the same picture
    // sits in the placed rectangle.
    const auto reduced = [&coarse](const QImage& image) {
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    EXPECT_LT(picturecraft::testing::meanAbsoluteDifference(reduced(log->pages[0].copy(onPage)),
                                                            reduced(enlarged.output().picture())),
              8.0);
    // The pixel three to the left of the placed rectangle, at its vertical middle, must be white;
    // the mask drops the alpha byte.
    EXPECT_EQ(log->pages[0].pixel(onPage.left() - 3, onPage.center().y()) & 0xFFFFFF, 0xFFFFFFu)
        << "white paper beside it";
}

}  // namespace
