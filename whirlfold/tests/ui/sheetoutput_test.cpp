// The sheet's way out: the sheet window's save and print items, and the command line, which
// must write the very file the program's save writes for the same pictures.

#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>

#include "cli/tests/inprocess.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

// Returns an empty array when the file cannot be opened, so a missing output fails the non-empty
// checks.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Runs `picturecraft whirlfold` in-process; `errors` receives what it printed on stderr.
int runCommand(const QStringList& args, QString* errors = nullptr) {
    // Runs the command in this process and hands back its exit code and, if asked, its stderr
    // text.
    const cli::testing::InProcessRun run = cli::testing::runInProcess(cli::runWhirlfold, args);
    if (errors) *errors = run.errors;
    return static_cast<int>(run.code);
}

class SheetOutputTest : public WhirlfoldTest {
  protected:
    // Conversion finishes only when the scripted timer fires, so the click alone leaves no sheet.
    void convert() {
        convertButton()->click();
        timer().fire();
    }
};

// The save name has no extension; the test expects "sheet.bmp" holding the backdrop pixel for
// pixel at 1223 x 500.
TEST_F(SheetOutputTest, SaveWritesTheWholeBackdropAsABitmap) {
    openThrough(QStringLiteral("Command2(0)"),
                writePicture(testPhoto(1), QStringLiteral("one.bmp")));
    convert();
    platform.saveAnswers.push_back(folder.filePath(QStringLiteral("sheet")));
    sheetAction(QStringLiteral("mnusave"))->trigger();
    const QImage written(folder.filePath(QStringLiteral("sheet.bmp")), "BMP");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(1223, 500));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
              window.sheetWindow().canvases().backdrop.picture());
}

// No picture is loaded and no save answer is queued; the test expects one save request and an
// empty folder.
TEST_F(SheetOutputTest, CancelledSaveWritesNothing) {
    convert();
    sheetAction(QStringLiteral("mnusave"))->trigger();
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(SheetOutputTest, PrintItemShowsThePaperDialogWithB4Landscape) {
    convert();
    sheetAction(QStringLiteral("mnuprint"))->trigger();
    sheetout::PaperDialog* dialog = window.sheetWindow().sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(platform.printerRequests, 0);
    // The radio buttons are found by object name; B4 and landscape must be checked when the dialog
    // first opens.
    auto* b4 = dialog->findChild<QRadioButton*>(QStringLiteral("Option1(2)"));
    auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("Option2(0)"));
    ASSERT_NE(b4, nullptr);
    ASSERT_NE(landscape, nullptr);
    EXPECT_TRUE(b4->isChecked());
    EXPECT_TRUE(landscape->isChecked());
}

// The one print: the sharp sheet (and the assembly steps) through the preview, not the screen's
// raster.
TEST_F(SheetOutputTest, OkInThePaperDialogPrintsTheSharpPagesAndShowsTheSheetAgain) {
    openThrough(QStringLiteral("Command2(0)"),
                writePicture(testPhoto(1), QStringLiteral("one.bmp")));
    convert();
    auto log = std::make_shared<RecordingPrinter::Log>();
    platform.previewAnswers.push_back(true);
    platform.answerPrinterWith(log);
    sheetAction(QStringLiteral("mnuprint"))->trigger();
    // The sheet window is hidden before OK so the final check proves the print shows it again.
    window.sheetWindow().hide();
    sheetout::PaperDialog* dialog = window.sheetWindow().sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    ASSERT_EQ(platform.previews.size(), 1u);
    EXPECT_TRUE(log->drawings.empty()) << "the screen's raster is not printed";
    ASSERT_EQ(log->pages.size(), 2u);
    EXPECT_EQ(log->paperCodes, std::vector<int>{12});
    EXPECT_EQ(log->orientationCodes, std::vector<int>{2});
    EXPECT_TRUE(log->ended);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window.sheetWindow().isVisible());
}

// Records which widget owns each request: the open from the main window, the save from the sheet
// window, the printer from the paper dialog.
TEST_F(SheetOutputTest, DialogsBelongToTheWindowTheyAreOpenedFrom) {
    window.show();
    button(QStringLiteral("Command2(0)"))->click();
    convert();
    sheetAction(QStringLiteral("mnusave"))->trigger();
    sheetAction(QStringLiteral("mnuprint"))->trigger();
    sheetout::PaperDialog* dialog = window.sheetWindow().sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    platform.previewAnswers.push_back(true);
    dialog->okButton()->click();
    EXPECT_EQ(platform.openRequests.at(0).owner, &window);
    EXPECT_EQ(platform.saveRequests.at(0).owner, &window.sheetWindow());
    EXPECT_EQ(platform.printerOwners, std::vector<QWidget*>{dialog});
}

// The name feeds ByCaseName for the test's name; numbers are the pictures' shown numbers, counting
// from 1.
struct SameFileRow {
    std::string name;
    FitMode mode;
    std::vector<int> numbers;  // the pictures given, by the number shown
};

class SaveAndCommandLineTest : public SheetOutputTest,
                               public ::testing::WithParamInterface<SameFileRow> {};

TEST_P(SaveAndCommandLineTest, WriteByteIdenticalSheets) {
    const SameFileRow& row = GetParam();
    QStringList args{QStringLiteral("-o"), folder.filePath(QStringLiteral("command.bmp"))};
    // Zoom is set on both sides: the --fit option for the command and the picture-size dialog's
    // option 1 for the program.
    if (row.mode == FitMode::Zoom) {
        args << QStringLiteral("--fit") << QStringLiteral("zoom");
        window.pictureSizeDialog().option(1)->click();
    }
    // "-" stands for an empty slot; the command always takes four positional pictures.
    QStringList pictures{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                         QStringLiteral("-")};
    for (const int number : row.numbers) {
        // Odd numbers get a 640 x 480 landscape, even ones a 360 x 500 portrait, so both shapes
        // are fitted.
        const QSize size = number % 2 ? QSize(640, 480) : QSize(360, 500);
        const QString path =
            writePicture(testPhoto(number, size), QStringLiteral("photo%1.bmp").arg(number));
        pictures[number - 1] = path;
        openThrough(QStringLiteral("Command2(%1)").arg(number - 1), path);
    }
    convert();
    const QString saved = folder.filePath(QStringLiteral("saved.bmp"));
    platform.saveAnswers.push_back(saved);
    window.sheetWindow().findChild<QAction*>(QStringLiteral("mnusave"))->trigger();

    // The options come before the four pictures, and args[1] stays the command's output path.
    ASSERT_EQ(runCommand(args + pictures), 0);
    const QByteArray fromProgram = readAll(saved);
    ASSERT_FALSE(fromProgram.isEmpty());
    // The two files must match byte for byte, not only in pixels.
    EXPECT_TRUE(fromProgram == readAll(args[1])) << "the two bitmaps differ";
}

// The save's PNG entry writes the sharp sheet as "picturecraft whirlfold -o x.png" does: the
// same pictures, paper and resolution give the same file. A name typed with ".png" is a PNG
// whichever entry is chosen.
TEST_F(SheetOutputTest, SaveAsPngWritesWhatTheCommandLineWrites) {
    // Filter answer 0 is the BMP entry, yet the name typed ends in ".png", so a PNG is expected.
    const QString path = writePicture(testPhoto(1, QSize(640, 480)), QStringLiteral("photo1.bmp"));
    openThrough(QStringLiteral("Command2(0)"), path);
    convert();
    const QString saved = folder.filePath(QStringLiteral("saved.png"));
    platform.saveAnswers.push_back(saved);
    platform.saveFilterAnswers.push_back(0);
    sheetAction(QStringLiteral("mnusave"))->trigger();

    const QString command = folder.filePath(QStringLiteral("command.png"));
    ASSERT_EQ(runCommand({QStringLiteral("-o"), command, path, QStringLiteral("-"),
                          QStringLiteral("-"), QStringLiteral("-")}),
              0);
    const QByteArray fromProgram = readAll(saved);
    // Every PNG file begins with the byte 0x89 followed by "PNG".
    ASSERT_TRUE(fromProgram.startsWith("\x89PNG"));
    EXPECT_TRUE(fromProgram == readAll(command)) << "the two PNG files differ";
    EXPECT_TRUE(platform.messages.empty());
}

// The third row leaves slots 2 and 4 empty, passed to the command as "-".
const SameFileRow kSameFileRows[] = {
    {"four_pictures_wide", FitMode::Wide, {1, 2, 3, 4}},
    {"four_pictures_zoom", FitMode::Zoom, {1, 2, 3, 4}},
    {"pictures_1_and_3_with_empty_slots", FitMode::Wide, {1, 3}},
};

INSTANTIATE_TEST_SUITE_P(Pictures, SaveAndCommandLineTest, ::testing::ValuesIn(kSameFileRows),
                         ByCaseName());

// Uses no window, only the command and a temporary folder of its own.
class CommandLineTest : public ::testing::Test {
  protected:
    // Writes the first test photo as a BMP under the given name, whatever extension the name has.
    QString picture(const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(testPhoto(1).save(path, "BMP"));
        return path;
    }
    QString output() const { return folder.filePath(QStringLiteral("sheet.bmp")); }
    QTemporaryDir folder;
};

// An unreadable picture gives exit code 1, one line on stderr naming its path, and no output file.
TEST_F(CommandLineTest, UnreadablePictureFailsNamingItAndWritesNothing) {
    const QString good = picture(QStringLiteral("good.bmp"));
    const QString missing = folder.filePath(QStringLiteral("missing.jpg"));
    QString errors;
    EXPECT_EQ(runCommand({QStringLiteral("-o"), output(), good, missing, QStringLiteral("-"),
                          QStringLiteral("-")},
                         &errors),
              1);
    EXPECT_EQ(errors.count(u'\n'), 1);
    EXPECT_TRUE(errors.contains(missing)) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(output()));
}

// With --fit none a 421 x 487 picture is placed as it is; the test reads one sheet pixel it
// expects to show the picture's exact fill colour.
TEST_F(CommandLineTest, UnscaledPicturesConvertWithoutResampling) {
    QImage prepared(421, 487, QImage::Format_RGB32);
    prepared.fill(qRgb(0x30, 0x60, 0x90));
    const QString path = folder.filePath(QStringLiteral("prepared.bmp"));
    ASSERT_TRUE(prepared.save(path, "BMP"));
    ASSERT_EQ(
        runCommand({QStringLiteral("--fit"), QStringLiteral("none"), QStringLiteral("-o"), output(),
                    path, QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}),
        0);
    const QImage sheet(output());
    EXPECT_EQ(sheet.size(), QSize(1223, 500));
    EXPECT_EQ(sheet.pixel(398, 99) & 0xFFFFFFu, 0x306090u);
}

struct UsageRow {
    std::string name;
    QStringList args;
};

class CommandLineUsageTest : public CommandLineTest,
                             public ::testing::WithParamInterface<UsageRow> {};

// Each row must exit with code 2 and print something on stderr.
TEST_P(CommandLineUsageTest, IsAUsageError) {
    QString errors;
    EXPECT_EQ(runCommand(GetParam().args, &errors), 2);
    EXPECT_FALSE(errors.isEmpty());
}

// Covers a missing -o, three or five pictures, an unknown fit, options without their value and an
// unknown option.
const UsageRow kUsageRows[] = {
    {"no_output", {"a.bmp", "b.bmp", "c.bmp", "d.bmp"}},
    {"three_pictures", {"-o", "s.bmp", "a.bmp", "b.bmp", "c.bmp"}},
    {"five_pictures", {"-o", "s.bmp", "a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}},
    {"unknown_fit", {"--fit", "stretch", "-o", "s.bmp", "-", "-", "-", "-"}},
    {"fit_without_value", {"-o", "s.bmp", "-", "-", "-", "-", "--fit"}},
    {"output_without_name", {"-", "-", "-", "-", "-o"}},
    {"unknown_option", {"--colour", "-o", "s.bmp", "-", "-", "-", "-"}},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineUsageTest, ::testing::ValuesIn(kUsageRows),
                         ByCaseName());

// The drawing area is 421 x 487, and the usage text must state that size for pictures passed with
// --fit none.
TEST(CommandLineHelpTest, TellsTheDrawingAreaForUnscaledPictures) {
    EXPECT_EQ(workingDrawingArea(), QSize(421, 487));
    EXPECT_TRUE(cli::whirlfoldUsage().contains(QStringLiteral("421 x 487 pixels")));
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
