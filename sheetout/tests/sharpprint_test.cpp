// The sharp sheet through sheetout: printed with the printer's painter, saved as a PDF page, an
// SVG or a PNG through the one save dialog, rasterised alone. The drawing here is a stand-in that
// marks its target: red, a blue top-left quarter (a turned or mirrored page shows), a picture
// stretched into the lower right quarter and a black diagonal stroke, the parts a program's sharp
// sheet is made of.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "canvas/canvas.h"
#include "page/sharppage.h"
#include "platform/qtprinter.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "sheetout/sheetout.h"
#include "sheetout/tests/sampleprofiles.h"
#include "testsupport/casename.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using enum picturecraft::page::PaperOrientation;
using namespace picturecraft::sheetout::samples;

namespace {

constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kRed = 0xFFFF0000u;

// Wraps a rectangle in a path because the fills, the picture clip and the other sheet parts all
// take paths.
QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// A sheet of 300 x 100 units: red, a blue top-left quarter, a picture in the lower right quarter
// and a black diagonal line.
SheetDrawing markedDrawing() {
    // The picture's colours never have a blue part of 0 or 255 (every pixel carries 90), so it can
    // never match kRed or kBlue, and boxOf only finds the two fills.
    QImage picture(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 16, y * 32, 90));
    SheetDrawing drawing;
    drawing.size = QSizeF(300, 100);
    SheetPicture piece;
    piece.source = std::make_shared<const PictureSource>(PictureSource{picture, {}});
    // Scales the 16 x 8 picture by 9.375 and 6.25 to 150 x 50 units, then moves it by (150, 50),
    // so it covers exactly the lower-right quarter from (150, 50) to (300, 100).
    piece.imageToSheet =
        QTransform::fromScale(150.0 / 16, 50.0 / 8) * QTransform::fromTranslate(150, 50);
    piece.clip = rectPath(QRectF(150, 50, 150, 50));
    // The fills are drawn in order: red over the whole sheet, then blue over the top-left quarter,
    // so blue shows there.
    drawing.fills = {{rectPath(QRectF(0, 0, 300, 100)), QColor(kRed)},
                     {rectPath(QRectF(0, 0, 150, 50)), QColor(kBlue)}};
    drawing.pictures = {piece};
    drawing.lines = {{QLineF(0, 0, 300, 100), LineKind::Cut}};
    return drawing;
}

SharpPage markedSheet(QSizeF outer = QSizeF(300, 100)) {
    // By default the outer size equals the drawing's own 300 x 100.
    return {markedDrawing(), outer};
}

// A sample profile whose save dialog lists a sheet program's kinds.
SheetProfile withSheetKinds(SheetProfile profile) {
    profile.saveKinds = sheetSaveKinds();
    return profile;
}

// The filter entry of a sheet program's kind.
int entryOf(SaveKind kind) {
    // Returns the index of the kind in the list the save dialog shows, or -1 when the list lacks
    // it.
    const std::vector<SaveKindEntry> kinds = sheetSaveKinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].kind == kind) return int(i);
    return -1;
}

// One program's sheet output with the stand-in as its sharp sheet, `pageCount` pages of it.
struct SampleProgram {
    // `output` is declared after `platform` and `canvas`, and members are built in declaration
    // order, so the reference and the canvas lambda it receives already point at built members.
    explicit SampleProgram(Sample sample)
        : output(withSheetKinds(sampleProfile(sample)), platform,
                 SheetSource{[this]() -> const Canvas& { return canvas; }, {}, {}, nullptr}) {
        // The lambda reads `nothing` and `pageCount` only when output asks for pages, so a test
        // can set them after construction and before printing or saving.
        output.setSharpSource([this]() -> std::optional<SharpPages> {
            if (nothing) return std::nullopt;
            return SharpPages(size_t(pageCount), markedSheet());
        });
    }
    // The save dialog answered with `kind`'s entry and `path`.
    bool saveAs(SaveKind kind, const QString& path) {
        // Queues the path and the filter index that the scripted platform hands back when
        // SaveSheet opens its save dialog.
        platform.saveAnswers.push_back(path);
        platform.saveFilterAnswers.push_back(entryOf(kind));
        return output.SaveSheet();
    }
    ScriptedPlatform platform;
    Canvas canvas{300, 100};
    SheetOutput output;
    bool nothing = false;
    int pageCount = 1;
    // The printer's record, handed to the platform with answerPrinterWith; a test that never hands
    // it over leaves it empty.
    std::shared_ptr<RecordingPrinter::Log> log = std::make_shared<RecordingPrinter::Log>();
};

// The bounding box of the pixels of one colour.
QRect boxOf(const QImage& image, QRgb colour) {
    // Starts as an empty rectangle, so a colour that is absent gives an empty box; each matching
    // pixel widens the box to cover it.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

struct PrintCase {
    const char* name;
    Sample sample;
    PaperSettings settings;
    // The paper and orientation codes the printer and the preview are expected to receive for
    // these settings.
    int paperCode, orientationCode;
};

class SharpPrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(SharpPrintTest, PrintsThePageThePdfHolds) {
    const PrintCase& c = GetParam();
    SampleProgram program(c.sample);
    program.output.paperSettings() = c.settings;
    // Accepts the preview; with no answer queued the preview counts as going back (see the next
    // test).
    program.platform.previewAnswers.push_back(true);
    // A printer that cannot print up to the paper's edge: the page still counts from the paper.
    program.log->printableCorner = QPointF(240, 360);
    // Queues this log as the printer the platform answers with.
    program.platform.answerPrinterWith(program.log);
    program.output.printSharpPages();

    const RecordingPrinter::Log& log = *program.log;
    ASSERT_EQ(program.platform.previews.size(), 1u);
    const ScriptedPlatform::Preview& preview = program.platform.previews[0];
    EXPECT_EQ(preview.request.paperCode, c.paperCode) << "the preview shows the program's paper";
    EXPECT_EQ(preview.request.orientationCode, c.orientationCode);
    ASSERT_EQ(preview.pages.size(), 1u);
    EXPECT_EQ(log.paperCodes, std::vector<int>{c.paperCode});
    EXPECT_EQ(log.orientationCodes, std::vector<int>{c.orientationCode});
    EXPECT_TRUE(log.drawings.empty()) << "the screen picture is not printed";
    ASSERT_EQ(log.pages.size(), 1u);
    EXPECT_TRUE(log.ended);

    // The blue quarter lands on the top-left quarter of the saved page's sheet, the scale bar
    // below it; Twinlens's picture lands where its page PDF places it.
    const SheetProfile profile = sampleProfile(c.sample);
    const std::optional<Paper> paper = paperFor(profile, c.settings.paperSize);
    ASSERT_TRUE(paper);
    // The same page layout the PDF save uses, so the printed page is checked against what the PDF
    // holds.
    const DocumentPage page =
        documentPage(markedSheet(), profile.placement, *paper, c.settings.paperOrientation);
    const QSize paperTwips = RecordingPrinter::portraitTwips(c.paperCode);
    // Code 2 is the landscape case in the cases below, so the portrait size in twips is turned on
    // its side.
    const QSize pageTwips = c.orientationCode == 2 ? paperTwips.transposed() : paperTwips;
    // A SavedSheet profile prints the sheet where documentPage puts it, converted from millimetres
    // to twips; other profiles place the 300 x 100 sheet on the page in twips. The printable
    // corner set above is not subtracted here, so the blue box must not move by it.
    const QRectF sheetTwips =
        profile.printedLayout == PrintedLayout::SavedSheet
            ? QRectF(page.sheet.topLeft() * kTwipsPerMillimetre,
                     page.sheet.size() * kTwipsPerMillimetre)
            : placeOnPage(profile.placement, pageTwips.width(), pageTwips.height(), 300, 100);
    // Converts the printer page's twips to pixels of the recorded page image.
    constexpr double kPixelsPerTwip = RecordingPrinter::kDrawingDpi / kTwipsPerInch;
    // The blue fill is half the sheet's width and height from its top-left corner, so it is the
    // quarter computed here.
    const QRectF quarter(sheetTwips.topLeft() * kPixelsPerTwip,
                         sheetTwips.size() / 2 * kPixelsPerTwip);
    const QRect blue = boxOf(log.pages[0], kBlue);
    EXPECT_NEAR(blue.left(), quarter.left(), 1.0);
    EXPECT_NEAR(blue.top(), quarter.top(), 1.0);
    // QRect's right and bottom are inclusive, hence the + 1, with one pixel of slack for rounding.
    EXPECT_NEAR(blue.right() + 1, quarter.right(), 1.0);
    EXPECT_NEAR(blue.bottom() + 1, quarter.bottom(), 1.0);
    if (profile.printedLayout == PrintedLayout::SavedSheet) {
        // The scale bar's midpoint, taken from millimetres to twips to pixels.
        const QPointF bar =
            (page.scaleBar.p1() + page.scaleBar.p2()) / 2 * (kTwipsPerMillimetre * kPixelsPerTwip);
        int darkest = 255;
        // Takes the darkest of three rows around the midpoint, so a bar that lands one pixel off
        // still counts.
        for (int dy = -1; dy <= 1; ++dy)
            darkest = std::min(darkest, qGray(log.pages[0].pixel(bar.toPoint() + QPoint(0, dy))));
        EXPECT_LT(darkest, 230) << "the 5 cm scale bar";
    }
    // The preview's page must be pixel for pixel the page sent to the printer.
    EXPECT_TRUE(picturecraft::testing::samePixels(preview.pages[0], log.pages[0]))
        << "the preview is the page printed";
}

INSTANTIATE_TEST_SUITE_P(
    Sheetout, SharpPrintTest,
    ::testing::Values(
        PrintCase{"WhirlfoldB4Landscape", Sample::Whirlfold, {2, Landscape}, 12, 2},
        PrintCase{"WhirlfoldA3Portrait", Sample::Whirlfold, {3, Portrait}, 8, 1},
        PrintCase{"CubefoldA4Landscape", Sample::Cubefold, {0, Landscape}, 9, 2},
        PrintCase{"CubefoldLetterLandscape", Sample::Cubefold, {2, Landscape}, 1, 2},
        PrintCase{"CubefoldBeyondOfferedIsB5", Sample::Cubefold, {5, Portrait}, 13, 1},
        PrintCase{"TwinlensFittedAndCentred", Sample::Twinlens, {1, Landscape}, 13, 2}),
    ByCaseName());

TEST(SharpPrint, GoingBackFromThePreviewCancelAndNothingToHandOutPrintNoPage) {
    // No preview answer is queued, so the preview is left by going back.
    SampleProgram back(Sample::Whirlfold);
    back.platform.answerPrinterWith(back.log);
    back.output.printSharpPages();
    EXPECT_EQ(back.platform.previews.size(), 1u);
    EXPECT_EQ(back.platform.printerRequests, 0) << "going back asks for no printer";
    EXPECT_TRUE(back.log->pages.empty());

    SampleProgram cancelled(Sample::Whirlfold);
    // The preview is accepted but no printer is queued, so asking for one finds none and nothing
    // is printed.
    cancelled.platform.previewAnswers.push_back(true);
    cancelled.output.printSharpPages();
    EXPECT_EQ(cancelled.platform.printerRequests, 1);

    SampleProgram empty(Sample::Whirlfold);
    // The sharp source gives nullopt, so printing stops before any preview.
    empty.nothing = true;
    empty.platform.previewAnswers.push_back(true);
    empty.platform.answerPrinterWith(empty.log);
    empty.output.printSharpPages();
    EXPECT_TRUE(empty.platform.previews.empty()) << "no preview when there is nothing";
    EXPECT_TRUE(empty.log->pages.empty());
    EXPECT_FALSE(empty.log->ended);
}

TEST(SharpPrint, PrintsEveryPageOnAPageOfItsOwn) {
    SampleProgram program(Sample::Cubefold);
    program.pageCount = 2;
    program.platform.previewAnswers.push_back(true);
    program.platform.answerPrinterWith(program.log);
    program.output.printSharpPages();
    EXPECT_EQ(program.platform.previews.at(0).pages.size(), 2u);
    EXPECT_EQ(program.log->pages.size(), 2u);
    // Two pages need only one page break between them.
    EXPECT_EQ(program.log->newPages, 1);
    EXPECT_TRUE(program.log->ended);
}

// The one print: a program with sharp pages prints them through the preview; one without
// prints its canvas as before.
TEST(SharpPrint, ThePaperDialogsOkPrintsTheSharpPagesWhenTheProgramHasThem) {
    SampleProgram program(Sample::Cubefold);
    program.platform.previewAnswers.push_back(true);
    program.platform.answerPrinterWith(program.log);
    program.output.showPaperDialog();
    program.output.paperDialog()->okButton()->click();
    EXPECT_EQ(program.platform.previews.size(), 1u);
    EXPECT_EQ(program.log->pages.size(), 1u);
    EXPECT_TRUE(program.log->drawings.empty());

    ScriptedPlatform platform;
    const Canvas canvas(300, 100);
    // This output never gets a sharp source, so OK prints the canvas as one drawing without a
    // preview.
    SheetOutput plain(
        sampleProfile(Sample::Cubefold), platform,
        SheetSource{[&canvas]() -> const Canvas& { return canvas; }, {}, {}, nullptr});
    const auto log = std::make_shared<RecordingPrinter::Log>();
    platform.answerPrinterWith(log);
    plain.showPaperDialog();
    plain.paperDialog()->okButton()->click();
    EXPECT_TRUE(platform.previews.empty());
    EXPECT_TRUE(log->pages.empty());
    EXPECT_EQ(log->drawings.size(), 1u);
}

struct Poppler {
    // Each path is empty when the tool is not found on the path.
    QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    // Both tools are needed: pdfinfo for the page size, pdftoppm for the render.
    bool present() const { return !pdfinfo.isEmpty() && !pdftoppm.isEmpty(); }
};

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout after 60 seconds or a nonzero exit gives an empty string, which callers treat as
    // no output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageSizeLine(const QString& pdf) {
    for (const QString& line : run(Poppler().pdfinfo, {pdf}).split(u'\n'))
        if (line.startsWith(u"Page size:")) return line.simplified();
    return {};
}

// The page's size in points as pdfinfo reads it ("Page size: 1032 x 729 pts").
QSizeF pagePoints(const QString& pdf) {
    // "Page size: 1032 x 729 pts" splits into Page, size:, 1032, x, 729, pts, so words 2 and 4 are
    // width and height; a shorter line gives an invalid size.
    const QStringList words = pageSizeLine(pdf).split(u' ');
    if (words.size() < 5) return {};
    return {words[2].toDouble(), words[4].toDouble()};
}

QImage rendered(const QString& pdf, int dpi) {
    // With -singlefile, pdftoppm writes the first page to prefix plus ".png" with no page number.
    const QString prefix = pdf + QStringLiteral(".render");
    run(Poppler().pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf, prefix});
    // Converted to RGB32 so pixel() matches kRed and kBlue exactly; a failed render gives a null
    // image.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

struct PdfCase {
    const char* name;
    Sample sample;
    PaperSettings settings;
    double widthMm, heightMm;  // the sheet of paper as it should come out
};

class SavePdfTest : public ::testing::TestWithParam<PdfCase> {};

TEST_P(SavePdfTest, WritesOnePageOfTheChosenPaper) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    const PdfCase& c = GetParam();
    QTemporaryDir folder;
    // The non-ASCII file name checks that the path reaches the file system intact.
    const QString path = folder.filePath(QStringLiteral("シート.pdf"));
    SampleProgram program(c.sample);
    program.output.paperSettings() = c.settings;

    ASSERT_TRUE(program.saveAs(SaveKind::Pdf, path));
    // The one save dialog lists every sheet kind, and the PDF answer is chosen from them.
    EXPECT_EQ(program.platform.saveRequests.at(0).filter,
              QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf|(*.svg)|*.svg"));
    EXPECT_TRUE(program.platform.messages.empty());
    // The page's box is in whole points.
    constexpr double kPointsPerMm = 72 / 25.4;
    const QSizeF points = pagePoints(path);
    // The page box is in whole points, hence half a point of slack: 364 mm is 1031.8 points and
    // comes out as 1032.
    EXPECT_NEAR(points.width(), c.widthMm * kPointsPerMm, 0.5);
    EXPECT_NEAR(points.height(), c.heightMm * kPointsPerMm, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Sheetout, SavePdfTest,
    ::testing::Values(
        PdfCase{"WhirlfoldStartsOnB4Landscape", Sample::Whirlfold, {2, Landscape}, 364, 257},
        PdfCase{"WhirlfoldA3Portrait", Sample::Whirlfold, {3, Portrait}, 297, 420},
        PdfCase{"CubefoldA4Landscape", Sample::Cubefold, {0, Landscape}, 297, 210},
        PdfCase{"CubefoldB5Portrait", Sample::Cubefold, {1, Portrait}, 182, 257},
        PdfCase{"CubefoldLetterPortrait", Sample::Cubefold, {2, Portrait}, 215.9, 279.4}),
    ByCaseName());

// Cancel is silent. The one dialog comes before the kind is known, so a PDF asked for when the
// program has no sharp pages is a save that failed: said, and nothing written.
TEST(SavePdf, CancelSaysNothingAndNoPagesSayTheSaveFailed) {
    SampleProgram cancelled(Sample::Whirlfold);
    // A filter is queued but no path, so the dialog is cancelled.
    cancelled.platform.saveFilterAnswers.push_back(entryOf(SaveKind::Pdf));
    EXPECT_FALSE(cancelled.output.SaveSheet());
    EXPECT_EQ(cancelled.platform.saveRequests.size(), 1u);
    EXPECT_TRUE(cancelled.platform.messages.empty());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.pdf"));
    SampleProgram empty(Sample::Whirlfold);
    empty.nothing = true;
    EXPECT_FALSE(empty.saveAs(SaveKind::Pdf, path));
    ASSERT_EQ(empty.platform.messages.size(), 1u);
    // The failure message is the profile's voice text followed by the path.
    EXPECT_EQ(empty.platform.messages[0].text, QStringLiteral("ほぞんできませんでした：") + path);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(SavePdf, AFailedWriteSaysSoInTheProgramsVoiceAndLeavesTheNameAsItWas) {
    QTemporaryDir folder;
    const QString taken = folder.filePath(QStringLiteral("taken.pdf"));
    // A directory holds the name, so writing the PDF there fails.
    ASSERT_TRUE(QDir().mkdir(taken));
    SampleProgram program(Sample::Whirlfold);

    EXPECT_FALSE(program.saveAs(SaveKind::Pdf, taken));
    ASSERT_EQ(program.platform.messages.size(), 1u);
    EXPECT_EQ(program.platform.messages[0].text,
              QStringLiteral("ほぞんできませんでした：") + taken);
    EXPECT_EQ(program.platform.messages[0].title, QStringLiteral("Whirlfold"));
    // The failed save must leave the directory in place and not replace it with a file.
    EXPECT_TRUE(QFileInfo(taken).isDir());
}

// The longest run of black pixels in a row of `image` below `top`.
int longestBlackRun(const QImage& image, int top) {
    int longest = 0;
    for (int y = top; y < image.height(); ++y) {
        // The run count starts again on each row and at each pixel that is not dark, so runs never
        // wrap from one row to the next.
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // A grey value under 128 counts as black.
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(SavePdf, CentresTheSheetAtItsPrintedSizeWithAFiveCentimetreScaleBar) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    SampleProgram program(Sample::Whirlfold);  // JIS B4 landscape, 364 x 257 mm
    ASSERT_TRUE(program.saveAs(SaveKind::Pdf, saved));

    constexpr int kDpi = 100;
    // About 3.94 pixels per millimetre.
    constexpr double kPixelsPerMm = kDpi / 25.4;
    const QImage page = rendered(saved, kDpi);
    ASSERT_FALSE(page.isNull());
    const QRect sheet = boxOf(page, kRed) | boxOf(page, kBlue);
    // 90 % of the paper's width, its height by the ratio 3 : 1, in the middle of the page.
    EXPECT_NEAR(sheet.width(), 0.9 * 364 * kPixelsPerMm, 2);
    EXPECT_NEAR(sheet.height(), 0.3 * 364 * kPixelsPerMm, 2);
    // The margins on both sides match when the sheet is centred.
    EXPECT_NEAR(sheet.left(), page.width() - 1 - sheet.right(), 2);
    EXPECT_NEAR(sheet.top(), page.height() - 1 - sheet.bottom(), 2);
    EXPECT_GE(sheet.left(), 5 * kPixelsPerMm);
    // Rows from two below the sheet are scanned, so the diagonal stroke inside the sheet is not
    // counted; 50 mm is about 197 pixels.
    EXPECT_NEAR(longestBlackRun(page, sheet.bottom() + 2), 50 * kPixelsPerMm, 2)
        << "the scale bar is 5 cm long";
}

// Matches the qualified name, so a prefixed name such as "inkscape:label" is found; gives an empty
// string when absent.
QString attribute(const QXmlStreamAttributes& attributes, QStringView qualifiedName) {
    for (const QXmlStreamAttribute& one : attributes)
        if (one.qualifiedName() == qualifiedName) return one.value().toString();
    return {};
}

TEST(SaveSvg, WritesTheSheetInLayersNamedInTheProgramsVoice) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("シート.svg"));
    SampleProgram program(Sample::Cubefold);
    program.output.paperSettings() = {2, Landscape};  // Letter
    ASSERT_TRUE(program.saveAs(SaveKind::Svg, path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList layers;
    QString size;
    int uses = 0;
    while (!xml.atEnd()) {
        // Only start tags carry the attributes checked here.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // The root's size is built as width, "x", height for a single comparison below.
        if (xml.name() == u"svg")
            size = attribute(attributes, u"width") + u'x' + attribute(attributes, u"height");
        if (xml.name() == u"use") ++uses;
        if (attribute(attributes, u"inkscape:groupmode") == u"layer")
            layers << attribute(attributes, u"inkscape:label");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(size, QStringLiteral("279.4mmx215.9mm")) << "Letter, landscape, in millimetres";
    const LayerLabels labels = sampleProfile(Sample::Cubefold).layerLabels;
    // Layers are collected in document order, so this also checks their order.
    EXPECT_EQ(layers, QStringList({labels.picture, labels.cut, labels.mountain, labels.valley,
                                   labels.bothWays}));
    EXPECT_EQ(uses, 1) << "the one picture";
}

// The PNG entry saves the sharp sheet alone at 300 dpi on the paper chosen last, as
// "picturecraft ... -o x.png" writes it, under a name given the entry's extension.
TEST(SavePng, WritesTheSharpSheetAloneAtItsDefaultResolution) {
    QTemporaryDir folder;
    SampleProgram program(Sample::Whirlfold);  // JIS B4 landscape
    // The name has no extension; the saved file gets the PNG entry's ".png".
    ASSERT_TRUE(program.saveAs(SaveKind::Png, folder.filePath(QStringLiteral("sheet"))));
    QFile file(folder.filePath(QStringLiteral("sheet.png")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The saved bytes must equal sharpSheetPng's output for the profile's first paper at 300 dpi.
    EXPECT_EQ(bytes, sharpSheetPng(markedSheet(), PagePlacement::AcrossTheWidth,
                                   paperOfSize(QPageSize::JisB4).value(), Landscape, 300));
    // 327.6 mm at 300 dpi is 3869.3 pixels, so 3869; the 109.2 mm height is 1289.8, so 1290.
    EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), QSize(3869, 1290));
}

TEST(SharpSheetRaster, IsThePrintedRectangleAloneAtTheResolutionAsked) {
    struct Case {
        QPageSize::PageSizeId paper;
        PaperOrientation orientation;
        int dpi;
        QSize size;
    };
    // B4 landscape: 0.9 x 364 mm = 327.6 mm across; A4 portrait: 0.9 x 210 mm = 189 mm.
    for (const Case& c : {Case{QPageSize::JisB4, Landscape, 300, QSize(3869, 1290)},
                          Case{QPageSize::JisB4, Landscape, 72, QSize(929, 310)},
                          Case{QPageSize::A4, Portrait, 600, QSize(4465, 1488)}}) {
        const QImage raster = sharpSheetRaster(markedSheet(), PagePlacement::AcrossTheWidth,
                                               paperOfSize(c.paper).value(), c.orientation, c.dpi);
        EXPECT_EQ(raster.size(), c.size) << c.dpi;
        // A point in the top half, a quarter of the way in, lies in the blue quarter; the same
        // height at three quarters across lies in red.
        EXPECT_EQ(raster.pixel(raster.width() / 4, raster.height() / 8), kBlue);
        EXPECT_EQ(raster.pixel(raster.width() * 3 / 4, raster.height() / 8), kRed);
        // Dots per metre times 0.0254 metres per inch gives dots per inch.
        EXPECT_NEAR(raster.dotsPerMeterX() * 0.0254, c.dpi, 0.5);
    }
}

}  // namespace
