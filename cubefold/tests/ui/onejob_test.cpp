// One job, every output: once a sheet has been made, each change of the job (the picture placed,
// the picture replaced, the paper) reaches the sheet window, the saved bitmap and PDF, the print
// and the open preview at once; each equals what a fresh start from that job makes, and the files
// equal what the command line writes for it.

#include <functional>
#include <memory>

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "cli/tests/inprocess.h"
#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "foldview/previewwindow.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/children.h"
#include "testsupport/pixels.h"
#include "testsupport/savedfiles.h"
#include "testsupport/sheetwindowoutputs.h"

namespace picturecraft::cubefold {
namespace {

using picturecraft::testing::childNamed;
using picturecraft::testing::expectSameOutputs;
using picturecraft::testing::fileBytes;
using picturecraft::testing::pdfWithoutDates;
using picturecraft::testing::SheetWindowOutputs;
using picturecraft::testing::sheetWindowOutputs;

struct Job {
    QString file;
    Placement placement;
    std::int16_t paperSize = 0;  // A4, the starting paper
    bool portrait = false;

    // Builds the arguments for cli::runCubefold that should reproduce this job into output; the
    // picture file is always the last argument, after every option.
    QStringList commandLine(const QString& output) const {
        QStringList args{QStringLiteral("-o"), output};
        // A fitted placement adds no --place option; otherwise the four values are written with up
        // to 17 significant digits, so the command line gets the doubles the window used, and
        // Placement{-0.08, 0.05, 1.25, -15} ends its option in ",1.25,-15".
        if (!placement.isFit())
            args << QStringLiteral("--place")
                 << QStringLiteral("%1,%2,%3,%4")
                        .arg(placement.dx, 0, 'g', 17)
                        .arg(placement.dy, 0, 'g', 17)
                        .arg(placement.zoom, 0, 'g', 17)
                        .arg(placement.turn, 0, 'g', 17);
        // Only a PDF output gets the paper options, so the bitmap run is given no paper and no
        // orientation at all.
        if (output.endsWith(QLatin1String(".pdf"))) {
            const char* const kWords[] = {"a4", "b5", "letter"};
            // paperSize indexes the word table directly, so 0 writes "--paper a4" and 1 writes
            // "--paper b5", matching what choosePaper puts into the window's paper settings.
            args << QStringLiteral("--paper") << QString::fromLatin1(kWords[paperSize]);
            if (portrait) args << QStringLiteral("--portrait");
        }
        return args << file;
    }
};

// The window under test is built once and carries every change through the steps, while
// expectOneResult builds a second window from job alone each time, so job must always be kept
// equal to what the first window holds.
class OneJobTest : public ::testing::Test {
  protected:
    // The picture must be saved before setUp opens it, and the preview can only be opened after
    // setUp converts, because its button belongs to the sheet window that the conversion creates.
    void SetUp() override {
        job.file = picture("room.png", picturecraft::testing::noisePicture(900, 700));
        setUp(window, platform);
        openPreview(window);
    }

    // A failed save is recorded as a test failure, but the path is still returned, so the caller
    // goes on with a file that may be absent.
    QString picture(const char* name, const QImage& image) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The answer must be queued before the menu action fires, because the scripted open dialog
    // takes it from openAnswers when the action runs.
    void open(MainWindow& w, ScriptedPlatform& p) const {
        p.openAnswers.push_back(job.file);
        childNamed<QAction>(w, QStringLiteral("menuopen"))->trigger();
    }

    // The job set up from the start: the picture, its placement, 変換, the paper.
    void setUp(MainWindow& w, ScriptedPlatform& p) const {
        open(w, p);
        // A fitted job places nothing, so a fresh window keeps the placement it gets from opening
        // the picture.
        if (!job.placement.isFit()) w.placePicture(job.placement, PlacedDrawing::Final);
        childNamed<QPushButton>(w, QStringLiteral("Command1"))->click();
        // Firing the first scripted timer finishes the conversion and creates the sheet window
        // that choosePaper and openPreview use; on a failure, ASSERT leaves only this helper, not
        // the test.
        ASSERT_TRUE(p.timers.at(0)->fire());
        choosePaper(w);
    }

    void choosePaper(MainWindow& w) const {
        // The paper is written straight into the sheet output's settings, bypassing the paper
        // dialog, so the sheet window must already exist.
        sheetout::PaperSettings& paper = w.sheetWindow()->sheetOutput().paperSettings();
        paper.paperSize = job.paperSize;
        paper.paperOrientation =
            job.portrait ? page::PaperOrientation::Portrait : page::PaperOrientation::Landscape;
    }

    static void openPreview(MainWindow& w) {
        childNamed<QPushButton>(*w.sheetWindow(), QStringLiteral("previewButton"))->click();
    }

    // Collects what sheetWindowOutputs gathers from the sheet output, the sheet canvas, the
    // preview and the platform, into the shared temporary folder; the tag, "now" or "fresh", keeps
    // the two windows apart.
    SheetWindowOutputs outputsOf(MainWindow& w, ScriptedPlatform& p, const QString& tag) {
        SheetWindow& sheet = *w.sheetWindow();
        return sheetWindowOutputs(sheet, sheet.sheetOutput(), sheet.canvases().sheet,
                                  sheet.previewWindow(), p, folder, tag);
    }

    void expectOneResult(const std::string& step) {
        SCOPED_TRACE(step);
        // The window under test is measured first, before a second MainWindow and its own files
        // exist.
        const SheetWindowOutputs now = outputsOf(window, platform, QStringLiteral("now"));
        // A platform of its own gives the fresh window an empty timer list, so timers.at(0) in
        // setUp is that window's own conversion.
        ScriptedPlatform freshPlatform;
        MainWindow fresh(freshPlatform, [] {});
        setUp(fresh, freshPlatform);
        openPreview(fresh);
        expectSameOutputs(now, outputsOf(fresh, freshPlatform, QStringLiteral("fresh")));

        // Each kind runs the command line in process for the same job, writing command.bmp or
        // command.pdf into the folder.
        for (const QString& kind : {QStringLiteral("bmp"), QStringLiteral("pdf")}) {
            const QString output = folder.filePath(QStringLiteral("command.") + kind);
            const cli::testing::InProcessRun run =
                cli::testing::runInProcess(cli::runCubefold, job.commandLine(output));
            ASSERT_EQ(run.code, cli::ExitCode::Success) << run.errors.toStdString();
            const QByteArray written = fileBytes(output);
            if (kind == QLatin1String("bmp"))
                EXPECT_TRUE(written == now.bitmap) << "the command line's bitmap";
            else
                EXPECT_TRUE(pdfWithoutDates(written) == now.pdf) << "the command line's PDF";
        }
    }

    // Members are built in order, so the platform exists before the window that takes it; job
    // starts fitted, on A4 landscape, and SetUp fills in its file.
    QTemporaryDir folder;
    ScriptedPlatform platform;
    MainWindow window{platform, [] {}};
    Job job;
};

TEST_F(OneJobTest, EveryOutputFollowsEachChangeOfTheJobInTurn) {
    // The first sheet is kept so that, after all the steps, the test can show that the sheet did
    // change.
    const QImage firstSheet = window.sheetWindow()->canvases().sheet.picture();
    const struct {
        std::string name;
        std::function<void()> change;
    } kSteps[] = {
        {"the picture placed",
         [&] {
             // Each step changes job and the window in the same way, so the fresh window and the
             // command line can follow it.
             job.placement = Placement{-0.08, 0.05, 1.25, -15};
             window.placePicture(job.placement, PlacedDrawing::Final);
         }},
        {"the picture replaced",
         [&] {
             job.file = picture("other.png", picturecraft::testing::noisePicture(600, 800, 7));
             // The job returns to the fit with the new picture, which is what the window is
             // expected to hold after it opens another file.
             job.placement = Placement();
             open(window, platform);
         }},
        {"the paper",
         [&] {
             // Index 1 of the paper table, so the command line gets "--paper b5 --portrait".
             job.paperSize = 1;
             job.portrait = true;
             choosePaper(window);
         }},
    };
    // The steps build on one another: the paper step still works on other.png at the fit.
    for (const auto& step : kSteps) {
        step.change();
        expectOneResult(step.name);
    }
    EXPECT_FALSE(window.sheetWindow()->canvases().sheet.picture() == firstSheet);
}

TEST_F(OneJobTest, TheSheetRedrawsWhileThePictureIsDragged) {
    const QImage before = window.sheetWindow()->canvases().sheet.picture();
    QWidget& view = *childNamed<QWidget>(window, "Picture1");
    // Press and move without a release, so the sheet must already change while the drag goes on.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(&view, QPoint(440, 320));
    EXPECT_FALSE(window.sheetWindow()->canvases().sheet.picture() == before) << "during the drag";
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(440, 320));
    // The placement is read back from the window after the release, because the numbers a drag
    // gives depend on the view's size.
    job.placement = window.mainPicture().placement();
    expectOneResult("after the drag");
}

TEST_F(OneJobTest, BackFromTheSheetIsReadyToConvertAgain) {
    // isVisibleTo is measured against the main window because the fixture never shows it, so plain
    // isVisible would be false.
    childNamed<QPushButton>(*window.sheetWindow(), QStringLiteral("Command1(1)"))->click();
    EXPECT_TRUE(childNamed<QPushButton>(window, QStringLiteral("Command1"))->isVisibleTo(&window));
    EXPECT_FALSE(childNamed<QWidget>(window, QStringLiteral("Label1"))->isVisibleTo(&window))
        << "no request to open a picture that is loaded";
}

}  // namespace
}  // namespace picturecraft::cubefold
