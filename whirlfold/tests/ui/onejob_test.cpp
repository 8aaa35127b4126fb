// One job, every output: once a sheet has been made, each change of the job (a picture placed,
// the fit, a picture replaced, the paper) reaches the sheet window, the saved bitmap and PDF, the
// print and the open preview at once; each equals what a fresh start from that job makes, and
// the files equal what the command line writes for it.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QTest>

#include "cli/tests/inprocess.h"
#include "foldview/previewwindow.h"
#include "sheetout/paperdialog.h"
#include "testsupport/savedfiles.h"
#include "testsupport/sheetwindowoutputs.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

using picturecraft::testing::expectSameOutputs;
using picturecraft::testing::fileBytes;
using picturecraft::testing::pdfWithoutDates;
using picturecraft::testing::SheetWindowOutputs;
using picturecraft::testing::sheetWindowOutputs;

// What the job is, as a person sets it up in the window and as the command line is told it.
struct Job {
    // Indexed by the shown number: setUp clicks Command2 with this index, and commandLine writes
    // it plus one after --place.
    std::array<QString, kSlotCount> files;  // by the number shown; empty: no picture
    // A fit placement is skipped both by setUp and by the command line.
    std::array<Placement, kSlotCount> placements;
    // True selects option 1 of the picture-size dialog and adds --fit zoom.
    bool zoom = false;
    std::int16_t paperSize = 2;  // the paper dialog's option: B4, the starting paper
    bool portrait = false;

    // As an example, with zoom on, a placement at index 1, an output of x.pdf, paperSize 0 and
    // portrait, this gives -o x.pdf --fit zoom --place 2: followed by four numbers, then --paper
    // a4 --portrait and the four files.
    QStringList commandLine(const QString& output) const {
        QStringList args{QStringLiteral("-o"), output};
        if (zoom) args << QStringLiteral("--fit") << QStringLiteral("zoom");
        for (int k = 0; k < kSlotCount; ++k) {
            const Placement& p = placements.at(size_t(k));
            if (p.isFit()) continue;
            // Each number is written with 17 significant digits so that the double reads back
            // exactly; 0.1 becomes 0.10000000000000001.
            args << QStringLiteral("--place")
                 << QStringLiteral("%1:%2,%3,%4,%5")
                        .arg(k + 1)
                        .arg(p.dx, 0, 'g', 17)
                        .arg(p.dy, 0, 'g', 17)
                        .arg(p.zoom, 0, 'g', 17)
                        .arg(p.turn, 0, 'g', 17);
        }
        // Paper and orientation are passed only for a PDF; paperSize indexes kWords, so the
        // starting value 2 gives b4.
        if (output.endsWith(QLatin1String(".pdf"))) {
            const char* const kWords[] = {"a4", "b5", "b4", "a3", "letter"};
            args << QStringLiteral("--paper") << QString::fromLatin1(kWords[paperSize]);
            if (portrait) args << QStringLiteral("--portrait");
        }
        // An empty file becomes "-", which keeps every later file at its own number.
        for (const QString& file : files) args << (file.isEmpty() ? QStringLiteral("-") : file);
        return args;
    }
};

class OneJobTest : public WhirlfoldTest {
  protected:
    // Odd-numbered photos are 640×480 and even ones 360×500, so both shapes are in the job. The
    // preview is opened here so that every later change must also reach an open preview.
    void SetUp() override {
        for (int number = 1; number <= 4; ++number) {
            const QSize size = number % 2 ? QSize(640, 480) : QSize(360, 500);
            job.files.at(size_t(number - 1)) =
                writePicture(testPhoto(number, size), QStringLiteral("photo%1.bmp").arg(number));
        }
        setUp(window, platform);
        openPreview(window);
    }

    // The job set up from the start: the fit first, the pictures, their placements, the
    // paper, then 変換.
    void setUp(MainWindow& w, ScriptedPlatform& p) {
        // The fit is chosen before any picture is opened, and each file is queued as the scripted
        // open answer just before its button is clicked.
        if (job.zoom) w.pictureSizeDialog().option(1)->click();
        for (int place = 0; place < kSlotCount; ++place) {
            if (job.files.at(size_t(place)).isEmpty()) continue;
            p.openAnswers.push_back(job.files.at(size_t(place)));
            childNamed<QPushButton>(w, QStringLiteral("Command2(%1)").arg(place))->click();
        }
        for (int place = 0; place < kSlotCount; ++place)
            if (!job.placements.at(size_t(place)).isFit())
                w.placeSlot(slotAtPlace(place), job.placements.at(size_t(place)),
                            PlacedDrawing::Final);
        choosePaper(w);
        childNamed<QPushButton>(w, QStringLiteral("Command1"))->click();
        // After 変換 the platform's first recorded timer is fired, and it must report that it fired.
        ASSERT_TRUE(p.timers.at(0)->fire());
    }

    void choosePaper(MainWindow& w) const {
        // The paper is written straight into the sheet output's settings, not chosen through the
        // paper dialog.
        sheetout::PaperSettings& paper = w.sheetWindow().sheetOutput().paperSettings();
        paper.paperSize = job.paperSize;
        paper.paperOrientation =
            job.portrait ? page::PaperOrientation::Portrait : page::PaperOrientation::Landscape;
    }

    static void openPreview(MainWindow& w) {
        childNamed<QPushButton>(w.sheetWindow(), QStringLiteral("previewButton"))->click();
    }

    SheetWindowOutputs outputsOf(MainWindow& w, ScriptedPlatform& p, const QString& tag) {
        SheetWindow& sheet = w.sheetWindow();
        return sheetWindowOutputs(sheet, sheet.sheetOutput(), sheet.canvases().backdrop,
                                  sheet.previewWindow(), p, folder, tag);
    }

    // The window's outputs against a fresh start from the job and against the command line.
    void expectOneResult(const std::string& step) {
        SCOPED_TRACE(step);
        const SheetWindowOutputs now = outputsOf(window, platform, QStringLiteral("now"));
        // The fresh window has its own scripted platform and is built from the job as it now
        // stands, after every change so far.
        ScriptedPlatform freshPlatform;
        MainWindow fresh(freshPlatform, [] {});
        setUp(fresh, freshPlatform);
        openPreview(fresh);
        expectSameOutputs(now, outputsOf(fresh, freshPlatform, QStringLiteral("fresh")));

        for (const QString& kind : {QStringLiteral("bmp"), QStringLiteral("pdf")}) {
            const QString output = folder.filePath(QStringLiteral("command.") + kind);
            // Runs for both kinds: the bitmap must equal the window's byte for byte, and the PDF,
            // once passed through pdfWithoutDates, must equal the window's PDF.
            ASSERT_EQ(cli::testing::runInProcess(cli::runWhirlfold, job.commandLine(output)).code,
                      cli::ExitCode::Success);
            const QByteArray written = fileBytes(output);
            if (kind == QLatin1String("bmp"))
                EXPECT_TRUE(written == now.bitmap) << "the command line's bitmap";
            else
                EXPECT_TRUE(pdfWithoutDates(written) == now.pdf) << "the command line's PDF";
        }
    }

    Job job;
};

TEST_F(OneJobTest, EveryOutputFollowsEachChangeOfTheJobInTurn) {
    const QImage firstSheet = backdrop().picture();
    // The steps are cumulative: each changes the job and the window in the same way, so the last
    // check covers all four changes.
    const struct {
        std::string name;
        std::function<void()> change;
    } kSteps[] = {
        {"a picture placed",
         [&] {
             // At place 1: dx 0.1, dy -0.05, zoom 1.3 and turn 20, in the order commandLine writes
             // them.
             job.placements[1] = Placement{0.1, -0.05, 1.3, 20};
             window.placeSlot(slotAtPlace(1), job.placements[1], PlacedDrawing::Final);
         }},
        {"the fit",
         [&] {
             job.zoom = true;
             window.pictureSizeDialog().option(1)->click();
         }},
        {"a picture replaced",
         [&] {
             job.files[2] = writePicture(testPhoto(4, QSize(500, 500)), QStringLiteral("new.bmp"));
             openThrough(QStringLiteral("Command2(2)"), job.files[2]);
         }},
        {"the paper",
         [&] {
             // Index 0 gives a4 from kWords, turned to portrait.
             job.paperSize = 0;
             job.portrait = true;
             choosePaper(window);
         }},
    };
    for (const auto& step : kSteps) {
        step.change();
        expectOneResult(step.name);
    }
    EXPECT_FALSE(backdrop().picture() == firstSheet) << "the sheet has changed on screen";
}

TEST_F(OneJobTest, TheSheetRedrawsWhileAPictureIsDragged) {
    const QImage before = backdrop().picture();
    CanvasView& view = *thumbnailView(0);
    // Pressing at (60, 70) and moving to (90, 80) on slot 0's thumbnail must already redraw the
    // backdrop before the release.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(60, 70));
    QTest::mouseMove(&view, QPoint(90, 80));
    const QImage duringDrag = backdrop().picture();
    EXPECT_FALSE(duringDrag == before) << "during the drag";
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(90, 80));
    EXPECT_FALSE(backdrop().picture() == before);
    // The placement the drag left on slot 0 is copied into the job, so the fresh start and the
    // command line repeat it.
    job.placements[0] = window.pictureSlots().placement(0);
    expectOneResult("after the drag");
}

TEST_F(OneJobTest, BackFromTheSheetWithPicturesLoadedIsReadyToConvertAgain) {
    backButton()->click();
    EXPECT_FALSE(window.sheetWindow().isVisible());
    // With all four pictures loaded, 変換 must show and the request to open pictures must stay
    // hidden; isVisibleTo checks this against the main window.
    EXPECT_TRUE(convertButton()->isVisibleTo(&window));
    EXPECT_FALSE(statusLabel()->isVisibleTo(&window))
        << "no request to open pictures that are loaded: " << statusLabel()->text().toStdString();
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
