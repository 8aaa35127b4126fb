/*
 * Exercises SheetOutput::SaveSheet and the dialog-folder helpers against real files in temporary
 * folders, with the platform's save answers and message answers queued in advance. Under each
 * sample profile the canvas is written as a 24-bit bitmap, and a bare name gets the .bmp
 * extension. An existing file is either replaced or asked about first, and a failed write is
 * reported in the program's own voice while the earlier file stays byte for byte. FileSizeLimit
 * makes a large write fail. The folder the save and open dialogs start in is remembered per
 * program and per use, read back by a new SheetOutput, and given up once that folder is removed.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "canvas/canvas.h"
#include "picturefiles/picturefile.h"
#include "platform/scriptedplatform.h"
#include "sheetout/sheetout.h"
#include "sheetout/tests/sampleprofiles.h"
#include "testsupport/filesizelimit.h"

using namespace picturecraft;
using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using namespace picturecraft::sheetout::samples;
using picturecraft::testing::FileSizeLimit;

namespace {

// A file that cannot be opened reads as empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A canvas whose every pixel differs from its neighbours, so a shifted, flipped or
// colour-swapped file shows.
Canvas patternCanvas(int width, int height, int seed = 0) {
    // For example, pixel (4, 2) with seed 0 is rgb(4 × 37, 2 × 53, 4 × 2) = rgb(148, 106, 8).
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            canvas.setPixel(
                x, y, rgb((x * 37 + seed) % 256, (y * 53 + seed) % 256, (x * y + 11 * seed) % 256));
        }
    }
    return canvas;
}

// Files are written only while the limit is in force: a write beyond it fails like a full disk.
class SaveSheetTest : public ::testing::TestWithParam<Sample> {
  protected:
    // canvas_ and platform_ are declared before output_, so both exist when it is built; the
    // lambda reads canvas_ at each save, so assigning a new pattern changes what the next save
    // writes.
    SaveSheetTest()
        : output_(sampleProfile(GetParam()), platform_,
                  SheetSource{[this]() -> const Canvas& { return canvas_; }, {}, {}}) {}

    // Queues the name the dialog will answer with, then saves; each call asks the dialog once.
    bool save(const QString& name) {
        platform_.saveAnswers.push_back(name);
        return output_.SaveSheet();
    }

    // Whirlfold's message is in hiragana and the others' in kanji, and both end with the full
    // path.
    QString failureText(const QString& path) const {
        return (GetParam() == Sample::Whirlfold ? QStringLiteral("ほぞんできませんでした：")
                                                : QStringLiteral("保存できませんでした：")) +
               path;
    }

    // QTemporaryDir removes the folder with the fixture, along with every file saved into it.
    QTemporaryDir folder_;
    ScriptedPlatform platform_;
    Canvas canvas_ = patternCanvas(13, 7);
    SheetOutput output_;
};

}  // namespace

TEST_P(SaveSheetTest, WritesA24BitBitmapEqualToTheCanvasPixelForPixel) {
    const QString path = folder_.filePath("sheet.bmp");
    EXPECT_TRUE(save(path));

    const QByteArray bytes = fileBytes(path);
    // 54 bytes is the 14-byte file header plus the 40-byte info header; bits per pixel sit
    // little-endian at bytes 28 and 29.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8,
              24);  // bits per pixel
    QImage read;
    ASSERT_TRUE(read.loadFromData(bytes, "BMP"));
    ASSERT_EQ(read.size(), QSize(13, 7));
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 13; ++x) {
            // Only the low 24 bits are compared, leaving out the alpha that QImage adds.
            ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, canvas_.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(platform_.messages.empty());
}

TEST_P(SaveSheetTest, ANameWithoutAnExtensionIsGivenTheBitmaps) {
    EXPECT_TRUE(save(folder_.filePath("sheet")));
    // There is exactly one file, so nothing was also written under the bare name.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"sheet.bmp"});
    EXPECT_TRUE(QImage::fromData(fileBytes(folder_.filePath("sheet.bmp")), "BMP").size() ==
                QSize(13, 7));
}

// The dialog starts in the documents folder, then where the last save went.
TEST_P(SaveSheetTest, DialogIsSetUpTheSameWayEveryTimeInTheFolderLastSavedTo) {
    save(folder_.filePath("first.bmp"));
    save(folder_.filePath("second.bmp"));
    ASSERT_EQ(platform_.saveRequests.size(), 2u);
    EXPECT_EQ(platform_.saveRequests[0].initialFolder, standardDialogFolder(DialogUse::Save));
    // The second request starts where the first save went, with a trailing separator.
    EXPECT_EQ(platform_.saveRequests[1].initialFolder, folder_.path() + "/");
    // Whirlfold and Cubefold ask before replacing and report Cancel as a failure; Twinlens does
    // neither.
    const bool sheetMaker = GetParam() != Sample::Twinlens;
    for (const FileDialogSetup& setup : platform_.saveRequests) {
        EXPECT_EQ(setup.filter, "(*.bmp)|*.bmp");
        EXPECT_EQ(setup.filterIndex, 0);
        EXPECT_EQ(setup.fileName, "");
        EXPECT_EQ(setup.askOverwrite, sheetMaker);
        EXPECT_EQ(setup.cancelIsFailure, sheetMaker);
    }
}

TEST_P(SaveSheetTest, ReplacesAnEarlierFile) {
    const QString path = folder_.filePath("sheet.bmp");
    canvas_ = patternCanvas(5, 4, 1);
    ASSERT_TRUE(save(path));
    canvas_ = patternCanvas(13, 7, 2);
    ASSERT_TRUE(save(path));
    // The file matches the bitmap encoding of the current canvas, not the first 5 x 4 one.
    EXPECT_EQ(fileBytes(path), encodeBitmap(canvas_.picture()));
    // The single entry shows the replacement leaves no other file behind in the folder.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"sheet.bmp"});
}

TEST_P(SaveSheetTest, CancelWritesNothingAndShowsNothing) {
    // No answer scripted: Whirlfold and Cubefold get Cancel as such, Twinlens an empty name.
    EXPECT_FALSE(output_.SaveSheet());
    ASSERT_EQ(platform_.saveRequests.size(), 1u);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).isEmpty());
    // The executable's folder gets no bitmap either.
    EXPECT_TRUE(QDir(ProgramFolder()).entryList({"*.bmp"}, QDir::Files).isEmpty());
}

// The dialog asks about the name as typed; a name the save gives its extension is asked about
// here, where the program asks before replacing: Cancel keeps the earlier file.
TEST_P(SaveSheetTest, ATakenNameGivenItsExtensionIsAskedAboutWhereTheProgramAsks) {
    const QString path = folder_.filePath("sheet.bmp");
    canvas_ = patternCanvas(5, 4, 1);
    ASSERT_TRUE(save(path));
    const QByteArray earlier = fileBytes(path);
    canvas_ = patternCanvas(13, 7, 2);
    const bool asks = GetParam() != Sample::Twinlens;

    // "sheet" gets .bmp and so meets the file saved above. With no message answer queued, the
    // question gets Cancel, so the asking programs return false and keep the earlier bytes, while
    // Twinlens writes over the file.
    EXPECT_EQ(save(folder_.filePath("sheet")), !asks) << "Cancel ends the save";
    EXPECT_EQ(fileBytes(path) == earlier, asks);
    if (asks) {
        ASSERT_EQ(platform_.messages.size(), 1u);
        // The question ends with the full name after its extension was added, not with the name
        // typed.
        EXPECT_EQ(platform_.messages[0].text,
                  sampleProfile(GetParam()).voice.replaceQuestion + path);
        EXPECT_EQ(platform_.messages[0].buttons, MessageButtons::OkCancel);
        // The queued Ok lets the second try replace the file after asking once more.
        platform_.messageAnswers.push_back(MessageAnswer::Ok);
        EXPECT_TRUE(save(folder_.filePath("sheet")));
        EXPECT_EQ(platform_.messages.size(), 2u);
    } else {
        EXPECT_TRUE(platform_.messages.empty());
    }
    EXPECT_EQ(fileBytes(path), encodeBitmap(canvas_.picture()));
}

TEST_P(SaveSheetTest, FailedWriteLeavesTheEarlierFileByteIdenticalAndSaysSo) {
    const QString path = folder_.filePath("sheet.bmp");
    canvas_ = patternCanvas(5, 4, 1);
    ASSERT_TRUE(save(path));
    const QByteArray before = fileBytes(path);

    // 200 x 200 at 3 bytes a pixel is 120000 bytes of pixels, well past a limit of the earlier
    // file's size plus 1000.
    canvas_ = patternCanvas(200, 200, 2);  // 120 kB, far above the limit
    {
        // The limit lasts for this block only, so the checks below read files normally.
        const FileSizeLimit limit(before.size() + 1000);
        EXPECT_FALSE(save(path));
    }
    // The earlier file is byte for byte as before, and no partial or extra file remains beside it.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"sheet.bmp"});
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, failureText(path));
    // The message's title is the program's name, and it offers Ok alone.
    EXPECT_EQ(platform_.messages[0].title, sampleProfile(GetParam()).programName);
    EXPECT_EQ(platform_.messages[0].buttons, MessageButtons::Ok);
}

TEST_P(SaveSheetTest, NameThatCannotBeWrittenSaysSo) {
    const QString intoMissingFolder = folder_.filePath("no such folder/sheet.bmp");
    EXPECT_FALSE(save(intoMissingFolder));
    const QString aFolder = folder_.filePath("taken.bmp");
    // A folder is named like the bitmap: writing to it must fail and leave it a folder.
    ASSERT_TRUE(QDir().mkdir(aFolder));
    EXPECT_FALSE(save(aFolder));
    EXPECT_TRUE(QFileInfo(aFolder).isDir());

    // There is one message per failure, each with the path as given.
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[0].text, failureText(intoMissingFolder));
    EXPECT_EQ(platform_.messages[1].text, failureText(aFolder));
}

INSTANTIATE_TEST_SUITE_P(Sheetout, SaveSheetTest,
                         ::testing::Values(Sample::Whirlfold, Sample::Cubefold, Sample::Twinlens),
                         BySampleName());

TEST(SaveSheet, CubefoldSavesTheRasterInsideTheFrame) {
    ScriptedPlatform platform;
    // 24 x 14 is the outer size including the sunken frame; the saved raster is only the 20 x 10
    // inside it.
    Canvas canvas(24, 14, CanvasUnit::Pixels, CanvasEdge::SunkenFrame, rgb(10, 20, 30));
    canvas.clear();
    // Pixel (0, 0) of the canvas is the raster's first pixel inside the frame, and it lands at (0,
    // 0) in the file.
    canvas.setPixel(0, 0, rgb(255, 0, 0));
    SheetOutput output(sampleProfile(Sample::Cubefold), platform,
                       SheetSource{[&]() -> const Canvas& { return canvas; }, {}, {}});
    QTemporaryDir folder;
    platform.saveAnswers.push_back(folder.filePath("net.bmp"));
    ASSERT_TRUE(output.SaveSheet());
    const QImage read(folder.filePath("net.bmp"), "BMP");
    ASSERT_EQ(read.size(), QSize(20, 10));
    EXPECT_EQ(read.pixel(0, 0) & 0xFFFFFF, rgb(255, 0, 0));
    // The opposite corner keeps the colour the canvas was built with, which clear() left there.
    EXPECT_EQ(read.pixel(19, 9) & 0xFFFFFF, rgb(10, 20, 30));
}

// What the dialogs were last left in is the program's own, kept apart for open and save, and
// outlives the window: a new SheetOutput (as after a restart) reads it again. A remembered
// folder since removed gives way to the standard one.
TEST(DialogFolders, RememberOpenAndSaveApartPerProgramAcrossARestart) {
    QTemporaryDir saved, opened;
    // A non-ASCII folder name checks that the remembered path keeps its characters.
    const QString subfolder = saved.filePath(QStringLiteral("シート"));
    ASSERT_TRUE(QDir().mkpath(subfolder));
    const Canvas canvas = patternCanvas(4, 3);
    // Each call builds and drops its own platform and SheetOutput, like a program run that ends.
    const auto firstRun = [&](const QString& path) {
        ScriptedPlatform platform;
        SheetOutput output(sampleProfile(Sample::Cubefold), platform,
                           SheetSource{[&]() -> const Canvas& { return canvas; }, {}, {}});
        platform.saveAnswers.push_back(path);
        EXPECT_TRUE(output.SaveSheet());
    };
    // Before the first run nothing that still exists is remembered for Cubefold's save, so the
    // standard folder is given.
    EXPECT_EQ(dialogFolder(QStringLiteral("Cubefold"), DialogUse::Save),
              standardDialogFolder(DialogUse::Save));
    firstRun(subfolder + QStringLiteral("/net"));
    // Open is remembered from a file's path, and the folder it lies in is kept, not the file.
    rememberDialogFolder(QStringLiteral("Cubefold"), DialogUse::Open,
                         opened.filePath(QStringLiteral("cat.jpg")));

    ScriptedPlatform platform;
    SheetOutput restarted(sampleProfile(Sample::Cubefold), platform,
                          SheetSource{[&]() -> const Canvas& { return canvas; }, {}, {}});
    // No answer is queued, so this save is cancelled; only the folder it started in matters.
    restarted.SaveSheet();
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].initialFolder, subfolder + "/");
    EXPECT_EQ(dialogFolder(QStringLiteral("Cubefold"), DialogUse::Open), opened.path() + "/");
    // Whirlfold's save folder is unaffected by Cubefold's saves.
    EXPECT_EQ(dialogFolder(QStringLiteral("Whirlfold"), DialogUse::Save),
              standardDialogFolder(DialogUse::Save))
        << "another program's folders are its own";

    ASSERT_TRUE(QDir(subfolder).removeRecursively());
    // Once the remembered folder is gone, the standard save folder comes back.
    EXPECT_EQ(dialogFolder(QStringLiteral("Cubefold"), DialogUse::Save),
              standardDialogFolder(DialogUse::Save));
}

// The open dialog every window asks through: its first filter entry, no name, Cancel as no
// answer, starting in the program's open folder; the folder of a chosen file is the next start,
// a cancelled dialog leaves it.
TEST(DialogFolders, APictureToOpenStartsInTheOpenFolderAndRemembersWhereOneWasChosen) {
    const QString program = QStringLiteral("Twinlens");
    const QString filter = QStringLiteral("絵ファイル|*.bmp;*.jpg");
    QTemporaryDir chosenFolder;
    QWidget owner;
    std::vector<FileDialogSetup> asked;
    std::optional<QString> answer;
    // Records every setup the dialog is given and answers with whatever answer holds at that
    // moment.
    const OpenFileQuestion ask = [&](const FileDialogSetup& setup) {
        asked.push_back(setup);
        return answer;
    };

    // answer is empty, so the dialog returns nothing, as a Cancel would.
    EXPECT_EQ(askPictureToOpen(program, filter, &owner, ask), std::nullopt);
    answer = chosenFolder.filePath(QStringLiteral("left.jpg"));
    EXPECT_EQ(askPictureToOpen(program, filter, &owner, ask), answer);
    // The third call starts where the second one chose; its result is not needed.
    askPictureToOpen(program, filter, &owner, ask);

    ASSERT_EQ(asked.size(), 3u);
    for (const FileDialogSetup& setup : asked) {
        EXPECT_EQ(setup.filter, filter);
        EXPECT_EQ(setup.filterIndex, 0);
        EXPECT_TRUE(setup.fileName.isEmpty());
        EXPECT_TRUE(setup.cancelIsFailure);
        EXPECT_EQ(setup.owner, &owner);
    }
    EXPECT_EQ(asked[0].initialFolder, standardDialogFolder(DialogUse::Open));
    EXPECT_EQ(asked[1].initialFolder, standardDialogFolder(DialogUse::Open))
        << "a cancelled dialog remembers nothing";
    // This is the folder of left.jpg, with a trailing separator.
    EXPECT_EQ(asked[2].initialFolder, chosenFolder.path() + "/");
}
