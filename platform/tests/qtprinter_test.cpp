/*
 * Tests the Qt-backed printer against a high-resolution PDF QPrinter writing into a temporary
 * folder, so no physical printer is needed. The tests check that paper and orientation codes turn
 * into page sizes in twips, that an unknown paper code leaves the earlier paper in place, that a
 * drawn picture produces a PDF file, and that page margins show up as the printable corner. Each
 * test builds its own printer through pdfPrinter, so no test shares a device with another.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/qtprinter.h"
#include "testsupport/casename.h"

using namespace picturecraft;

namespace {

// The QPrinter is moved into the QtPrinter, which owns it from then on; callers reach it again
// only through printer().
std::unique_ptr<QtPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return std::make_unique<QtPrinter>(std::move(printer));
}

}  // namespace

struct PaperCase {
    const char* name;
    int paperCode;
    int orientationCode;
    // The sizes come from millimetres at 1440 / 25.4 twips a millimetre; for example, 210 mm gives
    // 11905.5, which rounds to the 11906 expected for a4_portrait.
    int widthTwips, heightTwips;  // 20 twips to a point, 2 twips of rounding allowed
};

class QtPrinterPaperTest : public testing::TestWithParam<PaperCase> {};

TEST_P(QtPrinterPaperTest, PaperCodesBecomeTheirPageSizes) {
    QTemporaryDir folder;
    auto printer = pdfPrinter(folder.filePath("page.pdf"));
    printer->setPaperCode(GetParam().paperCode);
    printer->setOrientationCode(GetParam().orientationCode);
    EXPECT_NEAR(printer->pageWidthTwips(), GetParam().widthTwips, 2);
    EXPECT_NEAR(printer->pageHeightTwips(), GetParam().heightTwips, 2);
}

// The a4 rows show the effect of orientation code 2 against code 1: the same paper code 9 gives
// its width and height swapped.
INSTANTIATE_TEST_SUITE_P(Platform, QtPrinterPaperTest,
                         testing::Values(PaperCase{"a4_landscape", 9, 2, 16838, 11906},
                                         PaperCase{"a4_portrait", 9, 1, 11906, 16838},
                                         PaperCase{"jis_b5_portrait", 13, 1, 10319, 14571},
                                         PaperCase{"jis_b4_landscape", 12, 2, 20636, 14571},
                                         PaperCase{"a3_portrait", 8, 1, 16838, 23811}),
                         ByCaseName());

// Code 77 matches none of the cases above, so the test expects the A4 set by the first call to
// remain, with 11906 as its portrait width.
TEST(QtPrinter, UnknownPaperCodeKeepsThePaper) {
    QTemporaryDir folder;
    auto printer = pdfPrinter(folder.filePath("page.pdf"));
    printer->setPaperCode(9);
    printer->setPaperCode(77);
    printer->setOrientationCode(1);
    EXPECT_NEAR(printer->pageWidthTwips(), 11906, 2);
}

TEST(QtPrinter, PrintsOnePageToPdf) {
    QTemporaryDir folder;
    const QString path = folder.filePath("page.pdf");
    auto printer = pdfPrinter(path);
    printer->setPaperCode(9);
    printer->setOrientationCode(2);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_TRUE(printer->drawPicture(picture, QRectF(0.05, 0.05, 14000, 7000)));
    // The file is read only after endDocument, which the test expects to have written a complete
    // file beginning with the PDF signature.
    EXPECT_TRUE(printer->endDocument());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

TEST(QtPrinter, TellsWhereItsPrintableAreaBegins) {
    QTemporaryDir folder;
    auto printer = pdfPrinter(folder.filePath("page.pdf"));
    // The margins are set on the underlying QPrinter before the paper and orientation change, so
    // the expected corner also shows that the margins survive those calls.
    printer->printer().setPageMargins(QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter);
    printer->setPaperCode(9);
    printer->setOrientationCode(1);
    // 10 mm and 15 mm, at 1440 / 25.4 twips a millimetre.
    EXPECT_NEAR(printer->printableCornerTwips().x(), 566.9, 1.0);
    EXPECT_NEAR(printer->printableCornerTwips().y(), 850.4, 1.0);
}
