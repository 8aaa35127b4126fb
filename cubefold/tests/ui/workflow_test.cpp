/*
 * Drives the Cubefold main window the way a person would, with file dialogs, messages, printers
 * and the conversion timer answered by a ScriptedPlatform instead of real ones. Each test shows a
 * fresh MainWindow, opens pictures through the menu or by dropping files, presses Convert and
 * fires the scripted tick. It then checks the widgets, the canvases, and what the platform
 * recorded: dialog setups, messages and printer calls. Expected rasters are rebuilt with the same
 * core drawing calls (drawMainPicture, makeSheet), so the tests compare whole pictures rather than
 * sampled pixels. The parameterised suites close or quit from either window and count calls to the
 * quit callback.
 */
#include <memory>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cli/tests/inprocess.h"
#include "cubefold/core/picturefit.h"
#include "cubefold/core/sheetjob.h"
#include "cubefold/tests/core/codedpicture.h"
#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "picturefiles/picturefile.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/dragdrop.h"
#include "testsupport/pixels.h"
#include "testsupport/quitting.h"
#include "testsupport/samplepictures.h"
#include "widgets/canvasview.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::cubefold::testing::codedPicture;

namespace {

// Both texts are compared for exact equality with the label's text, so they must match the
// window's strings character for character.
const QString kOpenPrompt = QStringLiteral("ファイルから絵を開いてください");
const QString kWaitNotice = QStringLiteral("ちょっと待ってね");

// Builds a 16 x 16 pixel checkerboard: a cell is odd when (x/16 + y/16) is odd and takes colour a,
// otherwise b. For example, pixel (20, 3) gives 1 + 0 = 1 and is a, while (0, 0) is b. The hard
// edges make any shift or rescale show up in a whole-raster comparison.
QImage stripes(int width, int height, QRgb a, QRgb b) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, ((x / 16 + y / 16) % 2 ? a : b));
    return picture;
}

// True only when the white pixel count equals width times height, i.e. nothing but white has been
// drawn; used for "no picture yet".
bool allWhite(const Canvas& canvas) {
    return picturecraft::testing::countPixels(canvas, rgb(255, 255, 255)) ==
           canvas.rasterWidth() * canvas.rasterHeight();
}

}  // namespace

// The program as a person drives it: the main window shown, dialogs and the timer scripted.
class CubefoldWorkflow : public ::testing::Test {
  protected:
    // The quit callback only counts, so closing a window never stops the test's event loop and
    // tests can check quits_ afterwards.
    void SetUp() override {
        mainWindow_ = std::make_unique<MainWindow>(platform_, [this] { ++quits_; });
        mainWindow_->show();
    }

    // Writes into the fixture's temporary directory, and QImage::save picks the format from the
    // extension; a failed save is reported but the path is still returned.
    QString savedPicture(const char* name, const QImage& picture) {
        const QString path = dir_.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    // The file exists and opens but holds plain text under a .jpg name, so the read fails on
    // decoding rather than on opening; compare gone.bmp, which does not exist at all.
    QString brokenFile() {
        const QString path = dir_.filePath(QStringLiteral("broken.jpg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no picture");
        return path;
    }

    // The answer is queued before the menu item fires because the scripted platform hands out
    // queued answers when the dialog is asked; std::nullopt answers like a cancelled dialog.
    void open(const std::optional<QString>& answer) {
        platform_.openAnswers.push_back(answer);
        mainWindow_->findChild<QAction*>(QStringLiteral("menuopen"))->trigger();
    }
    // Asserting visibility first keeps a test from pressing Convert in a state where a person
    // could not see it. As with any gtest helper, a failed ASSERT returns only from this helper.
    void clickConvert() {
        ASSERT_TRUE(convert()->isVisible());
        convert()->click();
    }
    // One click followed by exactly one fired tick, so the sheet window exists afterwards.
    void convertAndTick() {
        clickConvert();
        ASSERT_TRUE(timer().fire());
    }

    // Widgets are found by object name on every call, so the names Command1 and Label1 are part of
    // what the window must keep.
    QPushButton* convert() const {
        return mainWindow_->findChild<QPushButton*>(QStringLiteral("Command1"));
    }
    QLabel* label() const { return mainWindow_->findChild<QLabel*>(QStringLiteral("Label1")); }
    // at(0) is the first timer the platform created; it throws if the window created none.
    ScriptedTimer& timer() const { return *platform_.timers.at(0); }
    // Dereferences sheetWindow() unchecked, so it is only valid after a tick has created the sheet
    // window.
    QImage sheet() const { return mainWindow_->sheetWindow()->sheetCanvas().picture(); }

    // After a successful load the label is hidden but already holds the wait notice, and Convert
    // is showing.
    void expectPictureLoaded() const {
        EXPECT_TRUE(convert()->isVisible());
        EXPECT_FALSE(label()->isVisible());
        EXPECT_EQ(label()->text(), kWaitNotice);
    }

    // Members are destroyed in reverse order, so mainWindow_, which holds a reference to
    // platform_, goes before platform_ and before the directory holding its files.
    QTemporaryDir dir_;
    ScriptedPlatform platform_;
    int quits_ = 0;
    std::unique_ptr<MainWindow> mainWindow_;
};

// Interval 0 is the stopped timer; no sheet window exists until the first tick, and the main
// canvas starts all white.
TEST_F(CubefoldWorkflow, StartsWithTheOpenPromptAndNoConvert) {
    EXPECT_EQ(mainWindow_->windowTitle(), QStringLiteral("Cubefold"));
    EXPECT_FALSE(convert()->isVisible());
    EXPECT_TRUE(label()->isVisible());
    EXPECT_EQ(label()->text(), kOpenPrompt);
    EXPECT_EQ(timer().interval(), 0);
    EXPECT_EQ(mainWindow_->sheetWindow(), nullptr);
    EXPECT_TRUE(mainWindow_->pictureFile().isEmpty());
    EXPECT_TRUE(allWhite(mainWindow_->mainCanvas()));
}

// Opens twice, once with a file and once cancelled, so both dialog setups are recorded. The second
// must start in the folder of the picture just opened, with a trailing slash.
TEST_F(CubefoldWorkflow, OpenDialogIsSetUpAfreshEachTime) {
    open(savedPicture("a.png", stripes(80, 60, rgb(255, 0, 0), rgb(0, 0, 255))));
    open(std::nullopt);
    ASSERT_EQ(platform_.openRequests.size(), 2u);
    // In the pictures folder, then where the last picture came from.
    EXPECT_EQ(platform_.openRequests[0].initialFolder,
              sheetout::standardDialogFolder(sheetout::DialogUse::Open));
    EXPECT_EQ(platform_.openRequests[1].initialFolder, dir_.path() + "/");
    for (const FileDialogSetup& setup : platform_.openRequests) {
        // Every kind read comes first and is the one chosen; the old filter follows.
        EXPECT_EQ(setup.filter, QStringLiteral("絵ファイル（すべて）|*.bmp;*.jpg;*.jpeg;*.jpe;*."
                                               "gif;*.png;*.heic;*.heif;*.webp;*.tif;*.tiff"
                                               "|絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif"));
        EXPECT_TRUE(setup.fileName.isEmpty());
        EXPECT_TRUE(setup.cancelIsFailure);
        EXPECT_EQ(setup.filterIndex, 0);
        EXPECT_FALSE(setup.askOverwrite);
    }
}

// A cancelled first open changes nothing: no file name, no Convert, prompt still showing.
TEST_F(CubefoldWorkflow, CancelAtStartKeepsConvertAbsent) {
    open(std::nullopt);
    EXPECT_FALSE(convert()->isVisible());
    EXPECT_TRUE(label()->isVisible());
    EXPECT_EQ(label()->text(), kOpenPrompt);
    EXPECT_TRUE(mainWindow_->pictureFile().isEmpty());
}

// The expected canvas is drawn from the same picture on a fresh main canvas, so any difference in
// fitting or placement shows in the raster comparison.
TEST_F(CubefoldWorkflow, LoadingFitsThePictureAndOffersConvert) {
    const QImage picture = stripes(800, 400, rgb(255, 0, 0), rgb(0, 0, 255));
    const QString path = savedPicture("wide.png", picture);
    open(path);
    expectPictureLoaded();
    EXPECT_EQ(mainWindow_->pictureFile(), path);
    Canvas expected = makeMainCanvas();
    drawMainPicture(picture, expected);
    EXPECT_EQ(mainWindow_->mainCanvas().picture(), expected.picture());
}

// placed is a reference, so the later checks read the window's current state after each failed
// open rather than a copy taken here.
TEST_F(CubefoldWorkflow, TheMainPictureKeepsTheOpenedOriginalAndItsPlace) {
    EXPECT_TRUE(mainWindow_->mainPicture().placedPicture().isEmpty());
    const QImage picture = stripes(800, 400, rgb(255, 0, 0), rgb(0, 0, 255));
    open(savedPicture("wide.png", picture));
    const PlacedPicture& placed = mainWindow_->mainPicture().placedPicture();
    EXPECT_EQ(placed.original, picture);
    EXPECT_EQ(placed.placement, mainPicturePlacement(picture.size(), mainWindow_->mainCanvas()));
    // Pins the placement's top edge for this 800 x 400 picture to within 0.005.
    EXPECT_NEAR(placed.placement.top(), 104.985, 0.005);

    // A failed open keeps the picture on the canvas, and with it the original.
    open(brokenFile());
    EXPECT_EQ(placed.original, picture);
    open(dir_.filePath(QStringLiteral("gone.bmp")));
    EXPECT_EQ(placed.original, picture);
}

// The click alone shows the wait notice and arms the timer at 1000 ms; no sheet exists until the
// tick.
TEST_F(CubefoldWorkflow, ConvertShowsTheWaitNoticeAtOnceAndTheSheetAfterTheTick) {
    const QImage picture = codedPicture(640, 480);
    open(savedPicture("room.png", picture));
    clickConvert();
    EXPECT_FALSE(convert()->isVisible());
    EXPECT_TRUE(label()->isVisible());
    EXPECT_EQ(label()->text(), kWaitNotice);
    EXPECT_EQ(timer().interval(), 1000);
    EXPECT_EQ(mainWindow_->sheetWindow(), nullptr);

    // intervals() records every setInterval call, so {1000, 0} shows the tick disarmed the timer
    // before doing its work, and a second fire finds nothing due.
    ASSERT_TRUE(timer().fire());
    EXPECT_EQ(timer().intervals(), (std::vector<int>{1000, 0}));
    EXPECT_FALSE(timer().fire()) << "one tick per Convert click";
    ASSERT_NE(mainWindow_->sheetWindow(), nullptr);
    EXPECT_TRUE(mainWindow_->sheetWindow()->isVisible());
    EXPECT_EQ(sheet(), makeSheet(picture, FitMode::Contain));
    // The wait is over: the main window under the sheet is ready to convert again.
    EXPECT_TRUE(mainWindow_->isVisible());
    EXPECT_TRUE(convert()->isVisible());
    EXPECT_FALSE(label()->isVisible());
}

// Command1(1) is the sheet window's back button. The second conversion must reuse the same
// SheetWindow object and give an identical raster.
TEST_F(CubefoldWorkflow, BackThenConvertGivesTheSameSheet) {
    open(savedPicture("room.png", codedPicture(300, 500)));
    convertAndTick();
    const QImage first = sheet();
    SheetWindow* sheetWindow = mainWindow_->sheetWindow();
    sheetWindow->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
    EXPECT_FALSE(sheetWindow->isVisible());
    EXPECT_TRUE(mainWindow_->isVisible());
    EXPECT_TRUE(convert()->isVisible());
    EXPECT_FALSE(label()->isVisible()) << "the picture is loaded: no request to open one";

    convertAndTick();
    EXPECT_EQ(mainWindow_->sheetWindow(), sheetWindow);
    EXPECT_TRUE(sheetWindow->isVisible());
    EXPECT_EQ(sheet(), first);
}

// A new picture can be opened while the sheet is up; the sheet keeps showing until the next
// Convert and tick redraw it from the second picture.
TEST_F(CubefoldWorkflow, ASecondPictureReplacesTheFirst) {
    open(savedPicture("first.png", stripes(500, 500, rgb(255, 0, 0), rgb(255, 255, 0))));
    convertAndTick();
    const QImage second = stripes(900, 300, rgb(0, 128, 0), rgb(0, 0, 0));
    open(savedPicture("second.png", second));
    expectPictureLoaded();
    EXPECT_TRUE(mainWindow_->sheetWindow()->isVisible()) << "the sheet window stays open";
    Canvas expected = makeMainCanvas();
    drawMainPicture(second, expected);
    EXPECT_EQ(mainWindow_->mainCanvas().picture(), expected.picture());

    convertAndTick();
    EXPECT_EQ(sheet(), makeSheet(second, FitMode::Contain));
}

// Checks every field of the one message, including that the main window owns it, and that Convert
// still converts the picture loaded before.
TEST_F(CubefoldWorkflow, AFileThatIsNoPictureIsNamedAndTheLoadedPictureStays) {
    const QImage good = stripes(200, 100, rgb(255, 0, 0), rgb(0, 0, 255));
    open(savedPicture("good.png", good));
    const QImage before = mainWindow_->mainCanvas().picture();
    open(brokenFile());
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("絵のファイルではありません：broken.jpg"));
    EXPECT_EQ(platform_.messages[0].title, QStringLiteral("Cubefold"));
    EXPECT_EQ(platform_.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(platform_.messages[0].owner, mainWindow_.get());
    EXPECT_EQ(mainWindow_->mainCanvas().picture(), before);
    expectPictureLoaded();
    convertAndTick();
    EXPECT_EQ(sheet(), makeSheet(good, FitMode::Contain));
}

// A picture cut short used to be drawn with leftover memory in its missing rows.
TEST_F(CubefoldWorkflow, ADamagedPictureIsRefusedAndTheLoadedPictureStays) {
    // Each damaged sample is opened twice, with messages cleared each time, so a refused file must
    // give the same single message on a repeat attempt and never touch the canvas.
    const QImage good = stripes(200, 100, rgb(255, 0, 0), rgb(0, 0, 255));
    open(savedPicture("good.png", good));
    const QImage before = mainWindow_->mainCanvas().picture();
    for (const picturecraft::testing::DamagedPicture& damaged :
         picturecraft::testing::damagedPictures()) {
        SCOPED_TRACE(damaged.name);
        const QString name = picturecraft::testing::fileNameOf(damaged);
        const QString path =
            picturecraft::testing::writeSampleFile(dir_.path(), name, damaged.bytes);
        for (int attempt = 0; attempt < 2; ++attempt) {
            platform_.messages.clear();
            open(path);
            ASSERT_EQ(platform_.messages.size(), 1u);
            EXPECT_EQ(platform_.messages[0].text,
                      QStringLiteral("ファイルが壊れています：") + name);
            EXPECT_EQ(mainWindow_->mainCanvas().picture(), before);
        }
    }
    expectPictureLoaded();
    convertAndTick();
    EXPECT_EQ(sheet(), makeSheet(good, FitMode::Contain));
}

// Clip-art with a transparent background is drawn on white paper, not black.
TEST_F(CubefoldWorkflow, TransparentAreasOfAPictureAreWhite) {
    // The left half stays fully transparent and the right half is opaque blue; the expected sheet
    // is built from an RGB32 copy with white in place of the transparent half.
    QImage clipArt(300, 200, QImage::Format_ARGB32);
    clipArt.fill(Qt::transparent);
    for (int y = 0; y < 200; ++y)
        for (int x = 150; x < 300; ++x) clipArt.setPixel(x, y, qRgba(0, 0, 200, 255));
    open(savedPicture("clipart.png", clipArt));
    QImage onPaper(300, 200, QImage::Format_RGB32);
    onPaper.fill(Qt::white);
    for (int y = 0; y < 200; ++y)
        for (int x = 150; x < 300; ++x) onPaper.setPixel(x, y, qRgb(0, 0, 200));
    convertAndTick();
    EXPECT_EQ(sheet(), makeSheet(onPaper, FitMode::Contain));
}

// A missing file names itself in the message and leaves the start state as it was: white canvas,
// prompt, no Convert.
TEST_F(CubefoldWorkflow, AMissingFileAtStartIsNamedAndConvertStaysAbsent) {
    open(dir_.filePath(QStringLiteral("gone.bmp")));
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, QStringLiteral("ファイルを開けませんでした：gone.bmp"));
    EXPECT_TRUE(allWhite(mainWindow_->mainCanvas()));
    EXPECT_FALSE(convert()->isVisible());
    EXPECT_TRUE(label()->isVisible());
    EXPECT_EQ(label()->text(), kOpenPrompt);
}

// duringDialog runs while the open dialog is up, and fire() returning false there means the due
// tick is held back. processEvents() then delivers it, and the sheet shows the second picture, so
// conversion reads the canvas at tick time, not at click time.
TEST_F(CubefoldWorkflow, ATickDueUnderTheOpenDialogWaitsForItThenConvertsTheNewPicture) {
    open(savedPicture("first.png", stripes(500, 500, rgb(255, 0, 0), rgb(255, 255, 0))));
    clickConvert();
    platform_.duringDialog = [this] { EXPECT_FALSE(timer().fire()); };
    const QImage second = stripes(300, 200, rgb(0, 128, 0), rgb(0, 0, 0));
    open(savedPicture("second.png", second));
    EXPECT_EQ(mainWindow_->sheetWindow(), nullptr) << "no sheet over the dialog";
    QCoreApplication::processEvents();
    ASSERT_NE(mainWindow_->sheetWindow(), nullptr);
    EXPECT_TRUE(mainWindow_->sheetWindow()->isVisible());
    EXPECT_EQ(sheet(), makeSheet(second, FitMode::Contain));
}

// The open dialog belongs to the main window, the save dialog to the sheet window, and the printer
// to the paper dialog.
TEST_F(CubefoldWorkflow, SaveAndPrintDialogsBelongToTheSheetWindow) {
    open(savedPicture("room.png", codedPicture(64, 64)));
    convertAndTick();
    SheetWindow* sheetWindow = mainWindow_->sheetWindow();
    sheetWindow->findChild<QAction*>(QStringLiteral("mnusave"))->trigger();
    sheetWindow->findChild<QAction*>(QStringLiteral("mnuprint"))->trigger();
    sheetout::PaperDialog* dialog = sheetWindow->sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    platform_.previewAnswers.push_back(true);
    dialog->okButton()->click();
    EXPECT_EQ(platform_.openRequests.at(0).owner, mainWindow_.get());
    EXPECT_EQ(platform_.saveRequests.at(0).owner, sheetWindow);
    EXPECT_EQ(platform_.printerOwners, std::vector<QWidget*>{dialog});
}

// No extension is typed, so the saved file gets .bmp; its bytes must equal those of the command
// line run in-process with --fit contain on the same picture.
TEST_F(CubefoldWorkflow, SavingWritesTheSameBytesAsTheCommandLine) {
    const QString picture = savedPicture("room.png", codedPicture(1000, 700));
    open(picture);
    convertAndTick();
    // A name without an extension is given the bitmap's, the entry chosen first.
    platform_.saveAnswers.push_back(dir_.filePath(QStringLiteral("saved sheet")));
    const QString saved = dir_.filePath(QStringLiteral("saved sheet.bmp"));
    mainWindow_->sheetWindow()->findChild<QAction*>(QStringLiteral("mnusave"))->trigger();
    ASSERT_EQ(platform_.saveRequests.size(), 1u);
    const FileDialogSetup& setup = platform_.saveRequests[0];
    EXPECT_EQ(setup.filter,
              QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf|(*.svg)|*.svg"));
    EXPECT_EQ(setup.filterIndex, 0);
    EXPECT_TRUE(setup.askOverwrite);
    EXPECT_TRUE(setup.cancelIsFailure);
    EXPECT_TRUE(setup.fileName.isEmpty());

    const QString fromCommandLine = dir_.filePath(QStringLiteral("cli.bmp"));
    const cli::testing::InProcessRun run = cli::testing::runInProcess(
        cli::runCubefold, {"--fit", "contain", "-o", fromCommandLine, picture});
    ASSERT_EQ(run.code, cli::ExitCode::Success) << run.errors.toStdString();
    QFile a(saved), b(fromCommandLine);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray savedBytes = a.readAll();
    EXPECT_FALSE(savedBytes.isEmpty());
    EXPECT_EQ(savedBytes, b.readAll());
}

// No save answer is queued, so the dialog ends without a file; the directory must still hold only
// room.png and no message may appear.
TEST_F(CubefoldWorkflow, CancellingTheSaveDialogWritesNothing) {
    open(savedPicture("room.png", codedPicture(100, 100)));
    convertAndTick();
    mainWindow_->sheetWindow()->findChild<QAction*>(QStringLiteral("mnusave"))->trigger();
    EXPECT_EQ(platform_.saveRequests.size(), 1u);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);  // only the picture
    EXPECT_TRUE(platform_.messages.empty());
}

// The one print: the sharp sheet and its assembly steps through the preview, not the screen's
// raster.
TEST_F(CubefoldWorkflow, PrintingPutsTheSheetOnA4LandscapeAndShowsTheSheetAgain) {
    // The recording printer's log captures paper and orientation codes, raster drawings and pages.
    // The sheet window is hidden before OK so the test can see that printing shows it again.
    open(savedPicture("room.png", codedPicture(640, 480)));
    convertAndTick();
    SheetWindow* sheetWindow = mainWindow_->sheetWindow();
    auto log = std::make_shared<RecordingPrinter::Log>();
    platform_.previewAnswers.push_back(true);
    platform_.answerPrinterWith(log);
    sheetWindow->findChild<QAction*>(QStringLiteral("mnuprint"))->trigger();
    sheetout::PaperDialog* dialog = sheetWindow->sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(platform_.printerRequests, 0) << "the print item only shows the paper dialog";
    sheetWindow->hide();

    dialog->okButton()->click();
    ASSERT_EQ(platform_.previews.size(), 1u);
    EXPECT_EQ(platform_.previews[0].request.paperCode, 9);
    EXPECT_EQ(platform_.printerRequests, 1);
    EXPECT_EQ(log->paperCodes, (std::vector<int>{9}));
    EXPECT_EQ(log->orientationCodes, (std::vector<int>{2}));
    EXPECT_TRUE(log->drawings.empty()) << "the screen's raster is not printed";
    EXPECT_EQ(log->pages.size(), 2u) << "the sheet, then the assembly steps";
    EXPECT_TRUE(log->ended);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(sheetWindow->isVisible());
}

// Stopping the paper dialog never asks for a printer and shows the hidden sheet window again.
TEST_F(CubefoldWorkflow, StoppingThePaperDialogPrintsNothingAndShowsTheSheetAgain) {
    open(savedPicture("room.png", codedPicture(64, 64)));
    convertAndTick();
    SheetWindow* sheetWindow = mainWindow_->sheetWindow();
    sheetWindow->findChild<QAction*>(QStringLiteral("mnuprint"))->trigger();
    sheetout::PaperDialog* dialog = sheetWindow->sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    sheetWindow->hide();
    dialog->stopButton()->click();
    EXPECT_EQ(platform_.printerRequests, 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(sheetWindow->isVisible());
}

// One row per window to close; name becomes the test case's name through ByCaseName.
struct CloseCase {
    const char* name;
    bool closeSheetWindow;
};

class CubefoldClose : public CubefoldWorkflow, public ::testing::WithParamInterface<CloseCase> {};

// Either close must call the quit callback exactly once and leave no visible window right away,
// without the event loop having to run.
TEST_P(CubefoldClose, EndsTheProgramAtOnce) {
    open(savedPicture("p.png", stripes(100, 100, rgb(1, 2, 3), rgb(200, 200, 200))));
    convertAndTick();
    ASSERT_TRUE(mainWindow_->sheetWindow()->isVisible());
    QWidget* window = GetParam().closeSheetWindow
                          ? static_cast<QWidget*>(mainWindow_->sheetWindow())
                          : static_cast<QWidget*>(mainWindow_.get());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(picturecraft::testing::visibleWindows(), QStringList()) << "before the loop ends";
}

INSTANTIATE_TEST_SUITE_P(
    CubefoldWorkflow, CubefoldClose,
    ::testing::Values(CloseCase{"closing_the_main_window_while_the_sheet_is_open", false},
                      CloseCase{"closing_the_sheet_window", true}),
    ByCaseName());

// The label's font must let the widest of the two texts fit the label's width in pixels.
TEST_F(CubefoldWorkflow, BothMessagesFitTheMessageLine) {
    const QFontMetrics metrics(label()->font());
    for (const QString& text : {kOpenPrompt, kWaitNotice})
        EXPECT_LE(metrics.horizontalAdvance(text), label()->width()) << text.toStdString();
}

// Closing the main window with no picture loaded still calls quit once.
TEST_F(CubefoldWorkflow, ClosingTheMainWindowAtStartEndsTheProgram) {
    EXPECT_TRUE(mainWindow_->close());
    EXPECT_EQ(quits_, 1);
}

// One row per way of quitting; there is no row for closing the sheet window here.
struct QuitRow {
    const char* name;
    bool fromSheet;  // asked in the sheet window, else in the main window
    picturecraft::testing::QuitWay way;
};

// Cubefold with the program's own quit, counted: the event loop ends.
class CubefoldQuit : public CubefoldWorkflow, public ::testing::WithParamInterface<QuitRow> {
  protected:
    // Replaces the base SetUp, so this window's quit callback also ends the application's event
    // loop, which exitStatusAfterQuitting waits on.
    void SetUp() override {
        mainWindow_ = std::make_unique<MainWindow>(platform_, [this] {
            ++quits_;
            QApplication::quit();
        });
        mainWindow_->show();
    }
};

// 終了 in either window's file menu, Ctrl+Q there, or closing the window: the program ends with
// status 0 and no window (the sheet, the placing window) stays on screen.
TEST_P(CubefoldQuit, EndsTheProgramWithStatusZeroAndNoWindowLeft) {
    using namespace picturecraft::testing;
    // mnuichi opens a third window, so three are visible before quitting and none afterwards.
    open(savedPicture("p.png", stripes(100, 100, rgb(1, 2, 3), rgb(200, 200, 200))));
    convertAndTick();
    mainWindow_->show();
    mainWindow_->findChild<QAction*>(QStringLiteral("mnuichi"))->trigger();
    ASSERT_EQ(visibleWindows().size(), 3);
    QWidget& asked = GetParam().fromSheet ? static_cast<QWidget&>(*mainWindow_->sheetWindow())
                                          : static_cast<QWidget&>(*mainWindow_);
    expectQuitItem(asked, QStringLiteral("終了"));
    EXPECT_EQ(exitStatusAfterQuitting(asked, GetParam().way, quits_), 0);
    EXPECT_GE(quits_, 1);
    EXPECT_EQ(visibleWindows(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    CubefoldWorkflow, CubefoldQuit,
    ::testing::Values(
        QuitRow{"quit_item_in_the_main_window", false, picturecraft::testing::QuitWay::Item},
        QuitRow{"ctrl_q_in_the_main_window", false, picturecraft::testing::QuitWay::Key},
        QuitRow{"closing_the_main_window", false, picturecraft::testing::QuitWay::Close},
        QuitRow{"quit_item_in_the_sheet_window", true, picturecraft::testing::QuitWay::Item},
        QuitRow{"ctrl_q_in_the_sheet_window", true, picturecraft::testing::QuitWay::Key}),
    ByCaseName());

// --- Drag and drop onto the picture -------------------------------------------------------

using picturecraft::testing::dragEnters;
using picturecraft::testing::dropOnto;
using picturecraft::testing::filesData;

// Adds access to the picture view, which is the only widget that takes drops.
class CubefoldDrop : public CubefoldWorkflow {
  protected:
    CanvasView& pictureView() const {
        return *mainWindow_->findChild<CanvasView*>(QStringLiteral("Picture1"));
    }
};

// Dropping a file loads it like the open dialog does, yet never opens the dialog.
TEST_F(CubefoldDrop, ADroppedFileFillsThePictureAsOpenDoes) {
    const QImage picture = stripes(800, 400, rgb(255, 0, 0), rgb(0, 0, 255));
    const QString path = savedPicture("wide.png", picture);
    EXPECT_TRUE(dropOnto(pictureView(), filesData({path})));
    EXPECT_TRUE(platform_.openRequests.empty()) << "no open dialog";
    EXPECT_EQ(mainWindow_->pictureFile(), path);
    expectPictureLoaded();
    Canvas expected = makeMainCanvas();
    drawMainPicture(picture, expected);
    EXPECT_EQ(mainWindow_->mainCanvas().picture(), expected.picture());
}

// Only the first of several dropped files is read.
TEST_F(CubefoldDrop, OfSeveralFilesTheFirstIsTaken) {
    const QImage first = stripes(300, 200, rgb(0, 128, 0), rgb(0, 0, 0));
    const QString firstPath = savedPicture("first.png", first);
    const QString secondPath = savedPicture("second.png", codedPicture(200, 300));
    EXPECT_TRUE(dropOnto(pictureView(), filesData({firstPath, secondPath})));
    EXPECT_EQ(mainWindow_->pictureFile(), firstPath);
    EXPECT_EQ(mainWindow_->mainPicture().placedPicture().original, first);
}

// Each unreadable path is opened through the menu first, and that message becomes the expected
// text for the drop of the same path.
TEST_F(CubefoldDrop, AnUnreadableFileSaysWhatOpenSaysAndKeepsThePicture) {
    open(savedPicture("good.png", stripes(200, 100, rgb(255, 0, 0), rgb(0, 0, 255))));
    const QImage before = mainWindow_->mainCanvas().picture();
    for (const QString& path : {brokenFile(), dir_.filePath(QStringLiteral("gone.bmp"))}) {
        SCOPED_TRACE(path.toStdString());
        platform_.messages.clear();
        open(path);
        ASSERT_EQ(platform_.messages.size(), 1u);
        const ScriptedPlatform::Message opened = platform_.messages[0];

        platform_.messages.clear();
        EXPECT_TRUE(dropOnto(pictureView(), filesData({path})));
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_EQ(platform_.messages[0].text, opened.text);
        EXPECT_EQ(platform_.messages[0].title, QStringLiteral("Cubefold"));
        EXPECT_EQ(platform_.messages[0].owner, mainWindow_.get());
        EXPECT_EQ(mainWindow_->mainCanvas().picture(), before);
        expectPictureLoaded();
    }
}

// The program has no paste, so a picture dragged out of a page is refused like text.
TEST_F(CubefoldDrop, PicturesAndTextAreRefused) {
    // Image data and plain text must both be refused at drag-enter, so nothing is drawn on the
    // canvas.
    const std::unique_ptr<QMimeData> image(
        picturecraft::testing::pictureData(stripes(40, 30, rgb(255, 0, 0), rgb(0, 0, 255))));
    const std::unique_ptr<QMimeData> text(picturecraft::testing::textData("wide.png"));
    EXPECT_FALSE(dragEnters(pictureView(), *image));
    EXPECT_FALSE(dragEnters(pictureView(), *text));
    EXPECT_FALSE(convert()->acceptDrops()) << "only the picture takes drops";
    EXPECT_TRUE(allWhite(mainWindow_->mainCanvas()));
}
