/*
 * Drives SheetOutput::PrintSheet over a scripted platform and checks what reaches the printer: the
 * paper and orientation codes, the target rectangle, the picture drawn, whether the document
 * ended, and the busy pointer's changes. SampleProgram wires a sample profile to a plain canvas.
 * Twinlens wires the Twinlens profile to a crop step that fills its output canvas only when called
 * and records when that happened. A RecordingPrinter log, shared with the platform's printer
 * answer, collects the printer's calls, while FailingPrinter reports failure from drawing or from
 * ending the page. A cancelled dialog, a failing printer and a failing crop all end without a
 * message.
 */
#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "canvas/numbers.h"
#include "platform/scriptedplatform.h"
#include "sheetout/sheetout.h"
#include "sheetout/tests/sampleprofiles.h"
#include "testsupport/casename.h"

using namespace picturecraft;
using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using enum picturecraft::page::PaperOrientation;
using namespace picturecraft::sheetout::samples;

namespace {

constexpr double kTwipTolerance = 0.01;

// A printer whose drawing or page fails, for the silent-failure paths.
class FailingPrinter : public Printer {
  public:
    enum class Fails { Drawing, Page };
    // drawings points at a counter owned by the test, so the count can be read after PrintSheet
    // returns, whatever becomes of the printer object.
    FailingPrinter(Fails fails, int* drawings) : fails_(fails), drawings_(drawings) {}
    void setPaperCode(int) override {}
    void setOrientationCode(int) override {}
    // The page is a fixed A4 landscape page; the codes sent are ignored, so the size never
    // changes.
    int pageWidthTwips() const override { return 16838; }
    int pageHeightTwips() const override { return 11906; }
    // Every drawing attempt is counted, and drawing fails only when the printer is built with
    // Fails::Drawing.
    bool drawPicture(const QImage&, const QRectF&) override {
        ++*drawings_;
        return fails_ != Fails::Drawing;
    }
    // Fails::Page makes only the end of the document fail, after a drawing that succeeded.
    bool endDocument() override { return fails_ != Fails::Page; }

  private:
    Fails fails_;
    int* drawings_;
};

// One program's sheet output over a scripted platform and a canvas of its own.
struct SampleProgram {
    // The first lambda hands PrintSheet the canvas as it is at each call, so changes made after
    // construction are what gets printed; the second slot stays empty.
    explicit SampleProgram(Sample sample, Canvas initial = Canvas(200, 100))
        : canvas(std::move(initial)),
          output(sampleProfile(sample), platform,
                 SheetSource{[this]() -> const Canvas& { return canvas; },
                             {},
                             [this] { ++sheetWindowShown; }}) {}

    ScriptedPlatform platform;
    Canvas canvas;
    int sheetWindowShown = 0;
    // This must stay declared after platform and canvas, because members are built in declaration
    // order and its construction uses both.
    SheetOutput output;
    // The platform's printer answer writes into this log, and the test reads the printer's calls
    // from here.
    std::shared_ptr<RecordingPrinter::Log> log = std::make_shared<RecordingPrinter::Log>();
};

// Twinlens: the printed canvas is the output canvas, which CropOutput fills on demand.
struct Twinlens {
    // The second slot runs CropOutput and reports success; what is printed is outputCanvas as it
    // stands when the first lambda is called.
    Twinlens()
        : output(sampleProfile(Sample::Twinlens), platform,
                 SheetSource{[this]() -> const Canvas& { return outputCanvas; },
                             [this] {
                                 CropOutput();
                                 return true;
                             },
                             {}}) {}

    // Records whether the pointer was busy and how many printer dialogs had been requested at the
    // moment of the crop, then throws if cropFails is set; otherwise it turns the output into a
    // 9600 x 7200 twip red picture.
    void CropOutput() {
        croppedWhileBusy = platform.busy;
        printerAskedBeforeCrop = platform.printerRequests;
        if (cropFails) throw OverflowError();
        outputCanvas.resize(9600, 7200);
        outputCanvas.fillBox(QRectF(0, 0, 9600, 7200), rgb(200, 0, 0));
        ++crops;
    }

    ScriptedPlatform platform;
    // The canvas starts at 1500 x 1500 twips, so a 640 x 480 pixel drawing can only come from the
    // crop.
    Canvas outputCanvas{1500, 1500, CanvasUnit::Twips};
    SheetOutput output;
    std::shared_ptr<RecordingPrinter::Log> log = std::make_shared<RecordingPrinter::Log>();
    int crops = 0;
    bool cropFails = false;
    bool croppedWhileBusy = false;
    // The value −1 marks a crop that never ran.
    int printerAskedBeforeCrop = -1;
};

}  // namespace

TEST(PrintSheet, WhirlfoldDrawsATwoToOneSheetAcrossNinetyPercentOfA4Landscape) {
    SampleProgram whirlfold(Sample::Whirlfold);
    // Size index 0 is A4 in Whirlfold's list.
    whirlfold.output.paperSettings() = {0, Landscape};
    whirlfold.platform.answerPrinterWith(whirlfold.log);
    whirlfold.output.PrintSheet();

    ASSERT_EQ(whirlfold.log->drawings.size(), 1u);
    const RecordingPrinter::Drawing& drawing = whirlfold.log->drawings.front();
    // 15154.2 is 0.9 × 16838 and 7577.1 is half of it for the 200 x 100 canvas, placed at a 0.05
    // twip offset.
    EXPECT_NEAR(drawing.target.left(), 0.05, 1e-6);
    EXPECT_NEAR(drawing.target.top(), 0.05, 1e-6);
    EXPECT_NEAR(drawing.target.width(), 15154.2, kTwipTolerance);
    EXPECT_NEAR(drawing.target.height(), 7577.1, kTwipTolerance);
    EXPECT_EQ(drawing.picture, whirlfold.canvas.picture());
    EXPECT_TRUE(whirlfold.log->ended);
    // Whirlfold's profile leaves busyWhilePrinting false, so the pointer is never touched.
    EXPECT_TRUE(whirlfold.platform.pointerChanges.empty());
}

TEST(PrintSheet, SheetMakersPrintWhatIsOnTheCanvasNow) {
    SampleProgram cubefold(Sample::Cubefold,
                           Canvas(120, 80, CanvasUnit::Pixels, CanvasEdge::SunkenFrame));
    // This is painted after construction, and the drawing must carry the change.
    cubefold.canvas.fillBox(QRectF(0, 0, 10, 10), rgb(0, 0, 255));
    cubefold.platform.answerPrinterWith(cubefold.log);
    cubefold.output.PrintSheet();

    // The expected height is 80 × (15154.2 / 120) = 10102.8 twips.
    ASSERT_EQ(cubefold.log->drawings.size(), 1u);
    EXPECT_EQ(cubefold.log->drawings.front().picture, cubefold.canvas.picture());
    // The canvas's outer size gives the ratio: 120 x 80 on A4 landscape.
    EXPECT_NEAR(cubefold.log->drawings.front().target.height(), 80 * (15154.2 / 120),
                kTwipTolerance);
}

TEST(PrintSheet, TwinlensCropsWhileBusyThenFitsTheOutputToTheHeightAndCentresIt) {
    Twinlens twinlens;
    twinlens.platform.answerPrinterWith(twinlens.log);
    twinlens.output.PrintSheet();

    EXPECT_EQ(twinlens.crops, 1);
    EXPECT_TRUE(twinlens.croppedWhileBusy);
    // One printer dialog was requested before the crop ran: the dialog comes first and the crop
    // after it.
    EXPECT_EQ(twinlens.printerAskedBeforeCrop, 1);
    // The pointer is set busy once and returned to normal once.
    EXPECT_EQ(twinlens.platform.pointerChanges, (std::vector<bool>{true, false}));
    // Code 9 is A4 and code 2 is landscape, the settings this output starts with, since the test
    // changes none.
    EXPECT_EQ(twinlens.log->paperCodes, std::vector<int>{9});
    EXPECT_EQ(twinlens.log->orientationCodes, std::vector<int>{2});

    ASSERT_EQ(twinlens.log->drawings.size(), 1u);
    const RecordingPrinter::Drawing& drawing = twinlens.log->drawings.front();
    // 640 x 480 pixels for 9600 x 7200 twips is 15 twips to a pixel.
    EXPECT_EQ(drawing.picture.size(), QSize(640, 480));  // the cropped output, not the old one
    // These are the same numbers as the fitted placement test: 0.75 is taller than the box's
    // 0.707, so the height is fitted and the picture centred.
    EXPECT_NEAR(drawing.target.width(), 14287.2, kTwipTolerance);
    EXPECT_NEAR(drawing.target.height(), 10715.4, kTwipTolerance);
    EXPECT_NEAR(drawing.target.left(), 1275.4, kTwipTolerance);
    EXPECT_NEAR(drawing.target.top(), 595.3, kTwipTolerance);
    EXPECT_TRUE(twinlens.log->ended);
}

// One row holds the settings given, the codes expected in order, and the page width the printer
// reports once those codes are applied; a target 0.9 of that width shows the page was read after
// the codes were sent.
struct CodeCase {
    const char* name;
    Sample sample;
    PaperSettings settings;
    std::vector<int> paperCodes;
    std::vector<int> orientationCodes;
    int pageWidth;  // twips, the printer starting at A4 portrait
};

class PrintSheetCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(PrintSheetCodeTest, SendsThePaperAndOrientationCodesAndReadsThePageAfterThem) {
    SampleProgram program(GetParam().sample);
    program.output.paperSettings() = GetParam().settings;
    program.platform.answerPrinterWith(program.log);
    program.output.PrintSheet();

    EXPECT_EQ(program.log->paperCodes, GetParam().paperCodes);
    EXPECT_EQ(program.log->orientationCodes, GetParam().orientationCodes);
    ASSERT_EQ(program.log->drawings.size(), 1u);
    EXPECT_NEAR(program.log->drawings.front().target.width(), GetParam().pageWidth * 0.9,
                kTwipTolerance);
}

// 23811, 14571 and 10319 twips are the widths of A3 landscape, B4 portrait or B5 landscape, and B5
// portrait. An unknown size sends no paper code but still sends the orientation, leaving the
// printer's A4 portrait width of 11906. For Cubefold, index 3 lies beyond its three papers and
// sends B5. The 2:1 canvas is wide, so Twinlens's fitted picture also fills the box width.
INSTANTIATE_TEST_SUITE_P(
    Sheetout, PrintSheetCodeTest,
    testing::Values(
        CodeCase{"whirlfold_a3_sends_8", Sample::Whirlfold, {3, Landscape}, {8}, {2}, 23811},
        CodeCase{"whirlfold_b4_portrait_sends_12_and_1",
                 Sample::Whirlfold,
                 {2, Portrait},
                 {12},
                 {1},
                 14571},
        CodeCase{"whirlfold_unknown_size_keeps_the_printers_paper",
                 Sample::Whirlfold,
                 {7, Portrait},
                 {},
                 {1},
                 11906},
        CodeCase{"cubefold_b5_sends_13", Sample::Cubefold, {1, Landscape}, {13}, {2}, 14571},
        CodeCase{"cubefold_a3_index_sends_13", Sample::Cubefold, {3, Portrait}, {13}, {1}, 10319},
        CodeCase{"twinlens_b5_portrait", Sample::Twinlens, {1, Portrait}, {13}, {1}, 10319}),
    ByCaseName());

class PrintSheetCancelTest : public testing::TestWithParam<Sample> {};

TEST_P(PrintSheetCancelTest, CancelledPrinterDialogPrintsNothingAndKeepsTheSettings) {
    ScriptedPlatform platform;
    Canvas canvas(200, 100);
    int crops = 0;
    SheetOutput output(
        sampleProfile(GetParam()), platform,
        SheetSource{[&]() -> const Canvas& { return canvas; }, [&] { return ++crops > 0; }, {}});
    // These settings differ from the starting ones, to show that a cancel leaves them as set.
    output.paperSettings() = {1, Portrait};
    output.PrintSheet();  // no printer answer: Cancel

    // There is exactly one printer dialog; after Cancel the step in the source's second slot never
    // runs and the busy pointer is never set.
    EXPECT_EQ(platform.printerRequests, 1);
    EXPECT_EQ(crops, 0);
    EXPECT_TRUE(platform.pointerChanges.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(output.paperSettings().paperSize, 1);
    EXPECT_EQ(output.paperSettings().paperOrientation, Portrait);
}

INSTANTIATE_TEST_SUITE_P(Sheetout, PrintSheetCancelTest,
                         testing::Values(Sample::Whirlfold, Sample::Cubefold, Sample::Twinlens),
                         BySampleName());

struct FailureCase {
    const char* name;
    Sample sample;
    FailingPrinter::Fails fails;
};

class PrintSheetFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(PrintSheetFailureTest, PrinterErrorEndsSilentlyWithTheNormalPointer) {
    ScriptedPlatform platform;
    Canvas canvas(200, 100);
    int drawings = 0;
    const FailingPrinter::Fails fails = GetParam().fails;
    // The queued answer makes the dialog's OK yield a FailingPrinter wired to this test's counter.
    platform.printerAnswers.push_back([&]() -> std::unique_ptr<Printer> {
        return std::make_unique<FailingPrinter>(fails, &drawings);
    });
    SheetOutput output(sampleProfile(GetParam().sample), platform,
                       SheetSource{[&]() -> const Canvas& { return canvas; }, {}, {}});
    output.PrintSheet();

    // One drawing was attempted in every row, so each failure comes during printing, not before
    // it.
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(platform.messages.empty());
    // busy is false after the failure, Twinlens included, which sets it while printing.
    EXPECT_FALSE(platform.busy);
}

INSTANTIATE_TEST_SUITE_P(
    Sheetout, PrintSheetFailureTest,
    testing::Values(
        FailureCase{"whirlfold_drawing_fails", Sample::Whirlfold, FailingPrinter::Fails::Drawing},
        FailureCase{"cubefold_page_fails", Sample::Cubefold, FailingPrinter::Fails::Page},
        FailureCase{"twinlens_drawing_fails", Sample::Twinlens, FailingPrinter::Fails::Drawing},
        FailureCase{"twinlens_page_fails", Sample::Twinlens, FailingPrinter::Fails::Page}),
    ByCaseName());

TEST(PrintSheet, TwinlensCropThatFailsEndsWithoutAPageAndRestoresThePointer) {
    Twinlens twinlens;
    // CropOutput throws OverflowError before it touches the canvas.
    twinlens.cropFails = true;
    twinlens.platform.answerPrinterWith(twinlens.log);
    // PrintSheet absorbs the exception: nothing is drawn, the document never ends, and the pointer
    // that went busy returns to normal.
    EXPECT_NO_THROW(twinlens.output.PrintSheet());

    EXPECT_TRUE(twinlens.log->drawings.empty());
    EXPECT_FALSE(twinlens.log->ended);
    EXPECT_EQ(twinlens.platform.pointerChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(twinlens.platform.messages.empty());
}
