// The sheet window's one print and one save: "いんさつ" prints the sheet drawn from the slots'
// pictures through the paper dialog, the preview and the printer dialog; "名前をつけて　ほぞん"
// writes it as a PDF page when that entry is chosen.

#include <gtest/gtest.h>

#include <QFile>

#include "page/placement.h"
#include "page/sharppage.h"
#include "sheetout/paperdialog.h"
#include "testsupport/pixels.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"
#include "whirlfold/ui/sharppages.h"

namespace picturecraft::whirlfold::testing {
using picturecraft::testing::meanAbsoluteDifference;

namespace {

class SharpOutputTest : public WhirlfoldTest {
  protected:
    // Loads one 1600 x 1200 photo into the first slot, then clicks Convert and fires the timer so
    // the sheet exists.
    void convertWithAPicture() {
        openThrough(QStringLiteral("Command2(0)"),
                    writePicture(testPhoto(1, QSize(1600, 1200)), QStringLiteral("one.bmp")));
        convertButton()->click();
        timer().fire();
    }
};

TEST_F(SharpOutputTest, TheFileMenuHasOneSaveAndOnePrint) {
    const struct {
        const char* name;
        const char* text;
    } kItems[] = {{"mnusave", "名前をつけて　ほぞん"}, {"mnuprint", "いんさつ"}};
    for (const auto& item : kItems) {
        QAction* action = sheetAction(QString::fromUtf8(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.text));
    }
    // Each of these action names must be absent from the sheet window.
    for (const char* gone : {"mnusharpprint", "mnupdf", "mnusvg"})
        EXPECT_EQ(window.sheetWindow().findChild<QAction*>(QString::fromUtf8(gone)), nullptr)
            << gone;
}

TEST_F(SharpOutputTest, PrintGoesThroughThePaperDialogAndPrintsTheSheetItShows) {
    convertWithAPicture();
    sheetAction(QStringLiteral("mnuprint"))->trigger();
    sheetout::PaperDialog* dialog = window.sheetWindow().sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // No printer is asked for while the paper dialog is still open.
    EXPECT_EQ(platform.printerRequests, 0) << "the paper first";

    // The log is shared with the recording printer; the queued true answer accepts the print
    // preview.
    auto log = std::make_shared<RecordingPrinter::Log>();
    platform.previewAnswers.push_back(true);
    platform.answerPrinterWith(log);
    dialog->okButton()->click();
    ASSERT_EQ(platform.previews.size(), 1u) << "the print preview before the printer dialog";
    EXPECT_EQ(platform.previews[0].request.paperCode, 12);
    EXPECT_EQ(log->paperCodes, std::vector<int>{12});
    EXPECT_EQ(log->orientationCodes, std::vector<int>{2});
    EXPECT_TRUE(log->drawings.empty());
    // Nothing is drawn from the screen's raster; the printer gets two whole pages.
    ASSERT_EQ(log->pages.size(), 2u) << "the sheet, then the assembly steps";

    // Where the saved page puts the sheet (centred at its printed size), the page shows the
    // backdrop.
    const page::SharpPages pages =
        sharpPagesNow(window.pictureSlots(), window.sheetWindow().canvases());
    // Recomputes where the page places the sheet, in millimetres, for the same paper and
    // orientation.
    const page::DocumentPage page =
        page::documentPage(pages.at(0), page::PagePlacement::AcrossTheWidth,
                           *page::paperOfSize(QPageSize::JisB4), page::PaperOrientation::Landscape);
    // Converts millimetres to the recording printer's pixels: at 300 dpi a millimetre is about
    // 11.8 pixels.
    const double pixelsPerMillimetre = RecordingPrinter::kDrawingDpi / 25.4;
    const QRect onPage(QPointF(page.sheet.topLeft() * pixelsPerMillimetre).toPoint(),
                       QSizeF(page.sheet.size() * pixelsPerMillimetre).toSize());
    // Crops the sheet's area from the printed page and scales it to the backdrop's size; a mean
    // difference below 6 allows for resampling.
    const QImage printed = log->pages[0].copy(onPage).scaled(
        backdrop().picture().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanAbsoluteDifference(printed, backdrop().picture()), 6.0);
}

TEST_F(SharpOutputTest, SavingWithThePdfEntryWritesAPdfUnderTheNameWithItsExtension) {
    convertWithAPicture();
    // The name is answered without an extension; choosing filter index 2, the third entry (*.pdf),
    // makes the save add ".pdf".
    const QString chosen = folder.filePath(QStringLiteral("シート.pdf"));
    platform.saveAnswers.push_back(folder.filePath(QStringLiteral("シート")));
    platform.saveFilterAnswers.push_back(2);
    sheetAction(QStringLiteral("mnusave"))->trigger();
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].filter,
              QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf|(*.svg)|*.svg"));
    EXPECT_EQ(platform.saveRequests[0].owner, &window.sheetWindow());
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Every PDF file begins with "%PDF-".
    EXPECT_TRUE(written.read(5) == "%PDF-");
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
