/*
 * Tests the paper dialog that each program's SheetOutput opens. The tests cover its starting
 * selection, its window kind and size, and how option and button clicks update the output's paper
 * settings. They also cover when printing and the sheet-window callback happen relative to hiding,
 * and what closing, reactivation and destroying the output do. PaperDialogTest builds one
 * SheetOutput per program over a ScriptedPlatform and counts sheet-window showings. The placement
 * test checks centring on the opening window and clamping to its screen. The layout test compares
 * each control's geometry with a twip table divided by 15.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "canvas/canvas.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "sheetout/sheetout.h"
#include "sheetout/tests/sampleprofiles.h"
#include "testsupport/casename.h"

using namespace picturecraft;
using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using enum picturecraft::page::PaperOrientation;
using namespace picturecraft::sheetout::samples;

namespace {

// The three sample programs that every PaperDialogTest case runs against.
const auto kAllPrograms = testing::Values(Sample::Whirlfold, Sample::Cubefold, Sample::Twinlens);

// One program with its sheet output, a printed canvas and a count of sheet-window showings.
class PaperDialogTest : public testing::TestWithParam<Sample> {
  protected:
    // shown_ and onSheetWindow_ are declared before output_, so they exist when the callback is
    // built. Twinlens gets an empty callback, so shown_ stays 0 for it.
    PaperDialogTest()
        : output_(sampleProfile(GetParam()), platform_,
                  SheetSource{[this]() -> const Canvas& { return canvas_; },
                              {},
                              sheetWindow() ? std::function<void()>([this] { sheetWindowShown(); })
                                            : std::function<void()>()}) {}

    // Counts each showing and lets a test check the state at that exact moment.
    void sheetWindowShown() {
        ++shown_;
        if (onSheetWindow_) onSheetWindow_();
    }

    bool sheetWindow() const { return GetParam() != Sample::Twinlens; }

    // Returns the dialog the output now holds. This may be null, after a failed expectation.
    PaperDialog* open() {
        output_.showPaperDialog();
        PaperDialog* dialog = output_.paperDialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    // Clicks near the left end, where an option button's circle and a push button's face are.
    static void click(QAbstractButton* button) {
        // An ASSERT inside a helper returns only from the helper, so the test carries on after a
        // null button.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Collects the captions of every checked option in both frames. This gives two captions when
    // each frame has a selection, and one when a frame has none.
    static QStringList checked(PaperDialog* dialog) {
        QStringList captions;
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
            if (option->isChecked()) captions << option->text();
        }
        return captions;
    }

    ScriptedPlatform platform_;
    Canvas canvas_{200, 100};
    int shown_ = 0;
    std::function<void()> onSheetWindow_;
    SheetOutput output_;
    std::shared_ptr<RecordingPrinter::Log> log_ = std::make_shared<RecordingPrinter::Log>();
};

}  // namespace

TEST_P(PaperDialogTest, FirstOpeningSelectsTheStartingSizeAndLandscape) {
    PaperDialog* dialog = open();
    // Whirlfold starts on Ｂ４ and the others on Ａ４, all in landscape (横長).
    const QString size = GetParam() == Sample::Whirlfold ? "Ｂ４" : "Ａ４";
    EXPECT_EQ(checked(dialog), (QStringList{size, "横長"}));
}

TEST_P(PaperDialogTest, IsAModelessSizableTopLevelWindowCaptionedWithTheProgramsName) {
    PaperDialog* dialog = open();
    EXPECT_EQ(dialog->objectName(), "Form3");
    EXPECT_EQ(dialog->windowTitle(), sampleProfile(GetParam()).programName);
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_NE(dialog->minimumSize(), dialog->maximumSize());
    // Three or four papers take the tall dialog; Whirlfold's fifth makes it one option taller.
    const QSize client = GetParam() == Sample::Whirlfold ? QSize(370, 327) : QSize(370, 303);
    EXPECT_EQ(dialog->size(), client);
}

TEST_P(PaperDialogTest, OptionClickStoresItsIndexAtOnce) {
    PaperDialog* dialog = open();
    click(dialog->sizeOption(1));
    EXPECT_EQ(output_.paperSettings().paperSize, 1);
    click(dialog->orientationOption(Portrait));
    EXPECT_EQ(output_.paperSettings().paperOrientation, Portrait);
    click(dialog->orientationOption(Landscape));
    EXPECT_EQ(output_.paperSettings().paperOrientation, Landscape);
    // Clicking options stores their index immediately and never asks for a printer.
    EXPECT_EQ(platform_.printerRequests, 0);
}

TEST_P(PaperDialogTest, PortraitThenStopHidesAndStaysInForceForTheNextOpeningAndPrint) {
    PaperDialog* dialog = open();
    click(dialog->orientationOption(Portrait));
    click(dialog->stopButton());

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(platform_.printerRequests, 0);
    // Stop prints nothing, yet programs that have a sheet window still show it once.
    EXPECT_EQ(shown_, sheetWindow() ? 1 : 0);
    EXPECT_EQ(output_.paperSettings().paperOrientation, Portrait);

    // Stop only hides the dialog, so the next opening returns the same window with portrait still
    // selected.
    EXPECT_EQ(open(), dialog);
    EXPECT_TRUE(dialog->orientationOption(Portrait)->isChecked());
    EXPECT_FALSE(dialog->orientationOption(Landscape)->isChecked());

    platform_.answerPrinterWith(log_);
    click(dialog->okButton());
    // Portrait is recorded as orientation code 1 here, and landscape as 2 below.
    EXPECT_EQ(log_->orientationCodes, std::vector<int>{1});
    ASSERT_EQ(log_->drawings.size(), 1u);
}

TEST_P(PaperDialogTest, OkPrintsToItsEndWithTheSettingsInForceThenHides) {
    PaperDialog* dialog = open();
    bool visibleWhilePrinting = false;
    // Records visibility at the moment the printer is requested, to show the dialog stays up while
    // printing.
    platform_.printerAnswers.push_back([&]() -> std::unique_ptr<Printer> {
        visibleWhilePrinting = dialog->isVisible();
        return std::make_unique<RecordingPrinter>(log_);
    });
    bool printedBeforeSheetWindow = false;
    bool hiddenBeforeSheetWindow = false;
    // For Twinlens this never runs, so both flags stay false; that is why they are compared with
    // sheetWindow().
    onSheetWindow_ = [&] {
        printedBeforeSheetWindow = log_->ended;
        hiddenBeforeSheetWindow = !dialog->isVisible();
    };
    click(dialog->okButton());

    EXPECT_TRUE(visibleWhilePrinting);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(log_->ended);
    const int paperCode = GetParam() == Sample::Whirlfold ? 12 : 9;
    // Whirlfold's starting size records paper code 12; the other programs' starting size records
    // 9.
    EXPECT_EQ(log_->paperCodes, std::vector<int>{paperCode});
    EXPECT_EQ(log_->orientationCodes, std::vector<int>{2});
    EXPECT_EQ(shown_, sheetWindow() ? 1 : 0);
    EXPECT_EQ(printedBeforeSheetWindow, sheetWindow());
    EXPECT_EQ(hiddenBeforeSheetWindow, sheetWindow());
}

TEST_P(PaperDialogTest, OkWithACancelledPrinterDialogStillHides) {
    PaperDialog* dialog = open();
    // No printer answer is queued. The test expects one printer request and the dialog hidden
    // regardless.
    click(dialog->okButton());
    EXPECT_EQ(platform_.printerRequests, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(shown_, sheetWindow() ? 1 : 0);
}

TEST_P(PaperDialogTest, CloseBoxPrintsNothingKeepsTheSettingsAndTheNextOpeningRebuilds) {
    PaperDialog* dialog = open();
    const QPointer<PaperDialog> first(dialog);
    click(dialog->sizeOption(1));
    click(dialog->orientationOption(Portrait));
    dialog->close();
    // The output forgets the dialog immediately. Deletion is deferred, though, so the posted
    // deletions must be delivered before the QPointer reads null.
    EXPECT_EQ(output_.paperDialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    EXPECT_EQ(platform_.printerRequests, 0);
    EXPECT_EQ(shown_, 0);
    EXPECT_EQ(output_.paperSettings().paperSize, 1);
    EXPECT_EQ(output_.paperSettings().paperOrientation, Portrait);

    PaperDialog* rebuilt = open();
    // The rebuilt dialog selects the stored settings: index 1 (Ｂ５) and portrait.
    EXPECT_EQ(checked(rebuilt), (QStringList{"Ｂ５", "たて長"}));
}

TEST_P(PaperDialogTest, ActivationSelectsTheOptionsFromTheSettingsAgain) {
    PaperDialog* dialog = open();
    // The settings are changed behind the dialog; a WindowActivate event makes it select options
    // from them again.
    output_.paperSettings() = {1, Portrait};
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(dialog, &activate);
    EXPECT_EQ(checked(dialog), (QStringList{"Ｂ５", "たて長"}));
}

TEST_P(PaperDialogTest, ShowingAnOpenDialogKeepsTheSameWindow) {
    PaperDialog* dialog = open();
    EXPECT_EQ(open(), dialog);
    // Seven options means 5 sizes and 2 orientations; five means 3 and 2. Reopening must not add a
    // second set of options.
    EXPECT_EQ(dialog->findChildren<QRadioButton*>().size(),
              GetParam() == Sample::Whirlfold ? 7 : 5);
}

TEST_P(PaperDialogTest, PushButtonsAreFilledWithTheirColours) {
    PaperDialog* dialog = open();
    const QImage ok = dialog->okButton()->grab().toImage();
    const QImage stop = dialog->stopButton()->grab().toImage();
    // Inside the raised edge, left of the caption.
    EXPECT_EQ(ok.pixel(6, ok.height() / 2) & 0xFFFFFF, 0xC0FFFFu);
    EXPECT_EQ(stop.pixel(6, stop.height() / 2) & 0xFFFFFF, 0xFFC0FFu);
    // A grab is saved only when the variable names a folder, for looking at by eye; the test does
    // not depend on it.
    if (const QByteArray folder = qgetenv("PICTURECRAFT_GRAB_DIR"); !folder.isEmpty()) {
        dialog->grab().save(QString::fromLocal8Bit(folder) + "/form3-" +
                            sampleProfile(GetParam()).programName.toLower() + ".png");
    }
}

TEST_P(PaperDialogTest, OutOfRangeSettingsSelectNoButtonInThatFrame) {
    // No program's size list reaches index 5 (Whirlfold's last is 4), so the size frame has no
    // checked option while orientation still shows landscape.
    output_.paperSettings() = {5, Landscape};
    PaperDialog* dialog = open();
    EXPECT_EQ(checked(dialog), QStringList{"横長"});
}

TEST_P(PaperDialogTest, DestroyingTheSheetOutputTakesTheDialogWithIt) {
    // The dialog has no parent widget, yet it must be destroyed with the output. The QPointer
    // going null shows this.
    auto output =
        std::make_unique<SheetOutput>(sampleProfile(GetParam()), platform_, SheetSource{});
    output->showPaperDialog();
    const QPointer<PaperDialog> dialog(output->paperDialog());
    ASSERT_FALSE(dialog.isNull());
    output.reset();
    EXPECT_TRUE(dialog.isNull());
}

INSTANTIATE_TEST_SUITE_P(Sheetout, PaperDialogTest, kAllPrograms, BySampleName());

// The dialog opens centred on the window whose menu opened it, each time it opens, and wholly on
// that window's screen even when the window lies mostly off it.
TEST(PaperDialogPlacement, OpensCentredOnItsWindowWhollyOnTheScreen) {
    ScriptedPlatform platform;
    const Canvas canvas(10, 10);
    QWidget window;
    window.setGeometry(200, 150, 782, 577);
    window.show();
    SheetOutput output(
        sampleProfile(Sample::Whirlfold), platform,
        SheetSource{[&canvas]() -> const Canvas& { return canvas; }, {}, {}, &window});
    output.showPaperDialog();
    PaperDialog* dialog = output.paperDialog();
    ASSERT_NE(dialog, nullptr);
    // The frame centres may differ by at most one pixel in total, which allows for rounding odd
    // sizes.
    EXPECT_LE(
        (dialog->frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 1);

    // Stop hides the dialog, so the next showPaperDialog places it again rather than leaving it
    // where it was.
    dialog->stopButton()->click();
    const QRect screen = window.screen()->availableGeometry();
    // This leaves only 100 pixels of the window on the screen, so centring on it would push the
    // dialog past the bottom-right edge.
    window.move(screen.right() - 100, screen.bottom() - 100);
    output.showPaperDialog();
    EXPECT_TRUE(screen.contains(dialog->frameGeometry()));
    // The dialog is clamped flush against the available area's bottom-right corner.
    EXPECT_EQ(dialog->frameGeometry().bottomRight(), screen.bottomRight());
}

// The controls' placements in twips, as laid out; the window shows them at 15 twips a pixel.
struct ControlRow {
    // Placement is in twips, and container is the parent widget's objectName.
    const char* name;
    const char* kind;
    const char* caption;
    const char* container;
    int left, top, width, height;
};

struct LayoutCase {
    const char* name;
    Sample sample;
    std::vector<ControlRow> controls;
};

// Cubefold and Twinlens: three sizes in the tall dialog.
std::vector<ControlRow> plainControls() {
    // Dividing by 15 gives pixels: Frame1's 600, 480, 2295, 1935 becomes 40, 32, 153, 129.
    return {{"Frame1", "QGroupBox", "紙の大きさ", "Form3", 600, 480, 2295, 1935},
            {"Option1(0)", "QRadioButton", "Ａ４", "Frame1", 480, 360, 1455, 255},
            {"Option1(1)", "QRadioButton", "Ｂ５", "Frame1", 480, 720, 1455, 255},
            {"Option1(2)", "QRadioButton", "レター", "Frame1", 480, 1080, 1455, 255},
            {"Frame2", "QGroupBox", "紙の向き", "Form3", 600, 2760, 2295, 1215},
            {"Option2(0)", "QRadioButton", "横長", "Frame2", 480, 360, 1215, 375},
            {"Option2(1)", "QRadioButton", "たて長", "Frame2", 480, 720, 1215, 375},
            {"Command1(0)", "QPushButton", "ＯＫ", "Form3", 4200, 3120, 1095, 495},
            {"Command1(1)", "QPushButton", "やめる", "Form3", 4200, 3840, 1095, 495}};
}

class PaperDialogLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PaperDialogLayoutTest, ControlsSitWhereTheTwipTableSays) {
    PaperSettings settings;
    PaperDialog dialog(sampleProfile(GetParam().sample), settings, {});
    int controls = 0;
    for (const ControlRow& row : GetParam().controls) {
        SCOPED_TRACE(row.name);
        auto* widget = dialog.findChild<QWidget*>(row.name);
        ASSERT_NE(widget, nullptr);
        ++controls;
        EXPECT_TRUE(widget->inherits(row.kind));
        EXPECT_EQ(widget->parentWidget()->objectName(), row.container);
        // Integer division truncates, for example 1455 / 15 = 97 and 255 / 15 = 17.
        EXPECT_EQ(widget->geometry(),
                  QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(frame->title(), QString::fromUtf8(row.caption));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
        }
    }
    // The buttons and frames found must number exactly the table's rows, so an extra control fails
    // the test.
    EXPECT_EQ(
        dialog.findChildren<QAbstractButton*>().size() + dialog.findChildren<QGroupBox*>().size(),
        static_cast<qsizetype>(controls));
}

INSTANTIATE_TEST_SUITE_P(
    Sheetout, PaperDialogLayoutTest,
    testing::Values(
        LayoutCase{"whirlfold",
                   Sample::Whirlfold,
                   {{"Frame1", "QGroupBox", "紙の大きさ", "Form3", 600, 480, 2295, 2295},
                    {"Option1(0)", "QRadioButton", "Ａ４", "Frame1", 480, 360, 1455, 255},
                    {"Option1(1)", "QRadioButton", "Ｂ５", "Frame1", 480, 720, 1455, 255},
                    {"Option1(2)", "QRadioButton", "Ｂ４", "Frame1", 480, 1080, 1455, 255},
                    {"Option1(3)", "QRadioButton", "Ａ３", "Frame1", 480, 1440, 1455, 255},
                    {"Option1(4)", "QRadioButton", "レター", "Frame1", 480, 1800, 1455, 255},
                    {"Frame2", "QGroupBox", "紙の向き", "Form3", 600, 3120, 2295, 1215},
                    {"Option2(0)", "QRadioButton", "横長", "Frame2", 480, 360, 1215, 375},
                    {"Option2(1)", "QRadioButton", "たて長", "Frame2", 480, 720, 1215, 375},
                    {"Command1(0)", "QPushButton", "ＯＫ", "Form3", 4200, 3480, 1095, 495},
                    {"Command1(1)", "QPushButton", "やめる", "Form3", 4200, 4200, 1095, 495}}},
        LayoutCase{"cubefold", Sample::Cubefold, plainControls()},
        LayoutCase{"twinlens", Sample::Twinlens, plainControls()}),
    ByCaseName());
