// A printer is sent a sheet's pictures at its own resolution, at most 600 ppi, never above the
// picture's own, and a photograph may be kept as a JPEG (a drawing not): the job a home printer
// spools stays small. Printed through the PDF engine a
// print to file uses, read back with pdfimages.

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "page/sharppage.h"
#include "testsupport/casename.h"

using namespace picturecraft::page;

namespace {

struct PrintCase {
    const char* name;
    int printerDpi;
    double pictureShare;  // of the sheet's width the picture covers
    double leastPpi, mostPpi;
    bool drawing = false;           // flat colours instead of the photograph
    const char* encoding = "jpeg";  // as pdfimages names it ("image": lossless)
};

// The cat photograph enlarged to 3000 pixels across a sheet of 1000 x 700 units, on A4
// landscape (the sheet 267 mm wide), so that the whole picture prints at about 285 ppi.
// A drawing instead has the same size in two flat colours.
SharpPage photographSheet(double share, bool flatColours) {
    const QImage cat(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.jpg"));
    QImage picture = cat.scaledToWidth(3000, Qt::SmoothTransformation);
    if (flatColours) {
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(500, 500, 1000, 800, Qt::red);
    }
    SheetPicture piece;
    piece.source = std::make_shared<const PictureSource>(PictureSource{picture, {}});
    piece.imageToSheet = QTransform::fromScale(1000.0 * share / 3000, 1000.0 * share / 3000);
    piece.clip.addRect(QRectF(0, 0, 1000, 700));
    SheetDrawing drawing;
    drawing.size = QSizeF(1000, 700);
    drawing.pictures.push_back(piece);
    return {drawing, QSizeF(1000, 700)};
}

struct ListedImage {
    double ppi;
    QString encoding;
};

// pdfimages -list's x-ppi and encoding of each image.
std::vector<ListedImage> listedImages(const QString& pdf) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdfimages"), {QStringLiteral("-list"), pdf});
    process.waitForFinished(60000);
    std::vector<ListedImage> images;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(u' ');
        if (f.size() >= 14) images.push_back({f[12].toDouble(), f[8]});
    }
    return images;
}

class PrintedPictureTest : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintedPictureTest, IsSentAtThePrintersResolutionAtMost600Ppi) {
    if (QStandardPaths::findExecutable("pdfimages").isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    const PrintCase& c = GetParam();
    const SharpPage sheet = photographSheet(c.pictureShare, c.drawing);
    const Paper a4 = paperOfSize(QPageSize::A4).value();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.pdf"));
    {
        QPdfWriter printer(path);
        printer.setResolution(c.printerDpi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF());
        QPainter painter(&printer);
        painter.scale(c.printerDpi / 1440.0, c.printerDpi / 1440.0);
        drawDocumentPage(
            painter, sheet,
            documentPage(sheet, PagePlacement::AcrossTheWidth, a4, PaperOrientation::Landscape));
    }
    const std::vector<ListedImage> images = listedImages(path);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_GE(images[0].ppi, c.leastPpi);
    EXPECT_LE(images[0].ppi, c.mostPpi);
    EXPECT_EQ(images[0].encoding, QLatin1String(c.encoding));
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintedPictureTest,
    testing::Values(PrintCase{"FinerThanA1200DpiPrinter", 1200, 0.25, 540, 601},
                    PrintCase{"FinerThanA300DpiPrinter", 300, 0.25, 270, 301},
                    PrintCase{"CoarserThanThePrinter", 1200, 1.0, 270, 300},
                    PrintCase{"ADrawing", 1200, 0.25, 540, 601, true, "image"}),
    picturecraft::ByCaseName());

}  // namespace
