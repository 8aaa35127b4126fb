// `picturecraft whirlfold` and `cubefold` writing the sharp sheet: the kind of file by the
// output's extension, the options only a sharp output takes, and what the PDF and PNG hold.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "cli/subcommand.h"
#include "page/sharpdocument.h"
#include "testsupport/casename.h"
#include "testsupport/samplepictures.h"

namespace picturecraft::cli {
namespace {

QByteArrayList words(const char* text) {
    QByteArrayList list;
    for (const QByteArray& word : QByteArray(text).split(' '))
        if (!word.isEmpty()) list << word;
    return list;
}

// A picture with detail at every scale, larger than the working canvases.
QImage detailedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (x ^ y) % 256, (y * 3) % 256));
    return picture;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs in a folder holding p.png (1200 x 900) and q.png (700 x 1000).
class SharpOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        ASSERT_TRUE(detailedPicture(1200, 900).save(QStringLiteral("p.png"), "PNG"));
        ASSERT_TRUE(detailedPicture(700, 1000).save(QStringLiteral("q.png"), "PNG"));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    ExitCode runCommand(SubcommandRun command, const char* args) {
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        const ExitCode code = command(words(args), err);
        errors = err.data();
        return code;
    }

    QTemporaryDir folder;
    QString previous;
    QByteArray errors;
};

struct UsageCase {
    const char* name;
    bool whirlfold;
    const char* args;
    const char* message;
};

const UsageCase kUsageCases[] = {
    {"PaperWithABitmap", true, "--paper a4 -o s.bmp p.png p.png p.png p.png",
     "--paper needs a .pdf, .png or .svg output, not 's.bmp'"},
    {"PortraitWithABitmap", false, "--portrait -o s.bmp p.png",
     "--portrait needs a .pdf, .png or .svg output, not 's.bmp'"},
    {"DpiWithABitmap", false, "-o s.bmp --dpi 300 p.png",
     "--dpi needs a .pdf, .png or .svg output, not 's.bmp'"},
    {"PaperTheProgramDoesNotOffer", false, "--paper b4 -o s.pdf p.png",
     "unknown --paper 'b4' (a4, b5, letter)"},
    {"PaperUnknown", true, "--paper legal -o s.pdf p.png p.png p.png p.png",
     "unknown --paper 'legal' (a4, b5, b4, a3, letter)"},
    {"DpiBelow72", true, "--dpi 71 -o s.png p.png p.png p.png p.png",
     "--dpi takes a whole number from 72 to 1200, not '71'"},
    {"DpiAbove1200", false, "--dpi 1201 -o s.png p.png",
     "--dpi takes a whole number from 72 to 1200, not '1201'"},
    {"DpiNotANumber", false, "--dpi 300dpi -o s.png p.png",
     "--dpi takes a whole number from 72 to 1200, not '300dpi'"},
    {"DpiWithAPdf", true, "--dpi 300 -o s.pdf p.png p.png p.png p.png",
     "--dpi is for a .png output only"},
    {"DpiWithAnSvg", false, "--dpi 300 -o s.svg p.png", "--dpi is for a .png output only"},
    {"PortraitTwice", false, "--portrait -o s.pdf --portrait p.png", "--portrait given twice"},
    {"PaperWithoutAValue", false, "-o s.pdf p.png --paper", "--paper needs a value"},
};

class SharpUsageTest : public SharpOutputTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(SharpUsageTest, IsAUsageErrorAndWritesNothing) {
    const UsageCase& c = GetParam();
    const ExitCode code = runCommand(c.whirlfold ? runWhirlfold : runCubefold, c.args);
    EXPECT_EQ(code, ExitCode::Usage);
    const QByteArray prefix = c.whirlfold ? "picturecraft whirlfold: " : "picturecraft cubefold: ";
    EXPECT_TRUE(errors.startsWith(prefix + c.message + "\n")) << errors.constData();
    for (const char* name : {"s.bmp", "s.pdf", "s.png", "s.svg"}) EXPECT_FALSE(QFile::exists(name));
}

INSTANTIATE_TEST_SUITE_P(Cli, SharpUsageTest, ::testing::ValuesIn(kUsageCases), ByCaseName());

struct RasterCase {
    const char* name;
    bool whirlfold;
    const char* args;
    QSize size;  // the printed rectangle at the resolution asked
};

// Whirlfold across 90 % of B4 landscape (327.6 mm), Cubefold across 90 % of A4 landscape
// (267.3 mm), each as high as its canvas's proportions make it.
const RasterCase kRasterCases[] = {
    {"WhirlfoldB4At300DpiByDefault", true, "-o s.png p.png q.png - p.png", QSize(3869, 1582)},
    {"WhirlfoldA4PortraitAt72Dpi", true, "--paper a4 --portrait --dpi 72 -o s.png p.png - - -",
     QSize(536, 219)},
    {"CubefoldA4At300DpiByDefault", false, "-o s.png p.png", QSize(3157, 2071)},
    {"CubefoldB5At150Dpi", false, "--paper=b5 --dpi=150 -o S.PNG q.png", QSize(1366, 896)},
};

class SharpRasterTest : public SharpOutputTest, public ::testing::WithParamInterface<RasterCase> {};

TEST_P(SharpRasterTest, IsThePrintedRectangleAtTheResolutionAsked) {
    const RasterCase& c = GetParam();
    ASSERT_EQ(runCommand(c.whirlfold ? runWhirlfold : runCubefold, c.args), ExitCode::Success)
        << errors.constData();
    const QString name = QFile::exists("S.PNG") ? QStringLiteral("S.PNG") : QStringLiteral("s.png");
    QImage written;
    ASSERT_TRUE(written.load(name, "PNG"));
    EXPECT_EQ(written.size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(Cli, SharpRasterTest, ::testing::ValuesIn(kRasterCases), ByCaseName());

struct Poppler {
    QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    bool present() const {
        return !pdfinfo.isEmpty() && !pdfimages.isEmpty() && !pdftoppm.isEmpty();
    }
};

// pdfimages -list: one row per image drawn, "page num type width height color comp bpc enc
// interp object ID x-ppi y-ppi size ratio".
struct ListedImage {
    QSize size;
    QString encoding;
    int object;
    double ppi;
};

// The page's size in points as pdfinfo reads it ("Page size: 1190.55 x 841.89 pts (A3)").
QSizeF pagePoints(const QString& pdf) {
    for (const QString& line : run(Poppler().pdfinfo, {pdf}).split(u'\n')) {
        const QStringList f = line.simplified().split(u' ');
        if (line.startsWith(u"Page size:") && f.size() >= 5)
            return {f[2].toDouble(), f[4].toDouble()};
    }
    return {};
}

// The images of page `page` (1: the sheet; 2: the assembly steps).
std::vector<ListedImage> listedImages(const QString& pdf, int page = 1) {
    std::vector<ListedImage> images;
    const QStringList lines = run(Poppler().pdfimages, {QStringLiteral("-list"), pdf}).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(u' ');
        if (f.size() < 14 || f[0].toInt() != page) continue;
        images.push_back(
            {QSize(f[3].toInt(), f[4].toInt()), f[8], f[10].toInt(), f[12].toDouble()});
    }
    return images;
}

// The cat photograph enlarged to `width` pixels, saved as `name` (PNG).
void writePhotograph(const char* name, int width) {
    const QImage cat(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.jpg"));
    ASSERT_TRUE(cat.scaledToWidth(width, Qt::SmoothTransformation).save(QLatin1String(name)));
}

// A drawing in a few flat colours, d.png: its pixels are kept exactly.
void writeDrawing() {
    QImage drawing(900, 700, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    painter.fillRect(100, 100, 300, 400, QColor(200, 30, 30));
    painter.fillRect(500, 200, 300, 300, QColor(30, 60, 200));
    painter.end();
    ASSERT_TRUE(drawing.save(QStringLiteral("d.png")));
}

// How Whirlfold's PDF stores each kind of picture, read back with pdfimages: a photograph that
// was not a JPEG file as a JPEG at the resolution it prints at (at most 600 ppi, never above its
// own), a drawing losslessly, and each picture once however many slots and triangles show it.
struct StoringCase {
    const char* name;
    const char* args;
    const char* encoding;  // pdfimages's: "jpeg", or "image" for lossless
    size_t pictures;       // the distinct images stored
    double leastPpi, mostPpi;
};

const StoringCase kStoringCases[] = {
    // 3000 pixels across a slot prints at about 680 ppi on B4.
    {"PngPhotograph", "-o s.pdf big.png - big.png -", "jpeg", 1, 590, 601},
    // 451 pixels across: about 100 ppi, stored at its own pixels.
    {"HeicPhotograph", "-o s.pdf cat.heic cat.heic - -", "jpeg", 1, 90, 130},
    {"TwoPictures", "--paper a3 -o s.pdf p.png q.png p.png -", "jpeg", 2, 160, 601},
    {"Drawing", "-o s.pdf d.png d.png d.png d.png", "image", 1, 0, 601},
    {"OneJpegFileInFourSlots", "-o s.pdf j1.jpg j1.jpg j1.jpg j1.jpg", "jpeg", 1, 0, 601},
};

class PictureStoringTest : public SharpOutputTest,
                           public ::testing::WithParamInterface<StoringCase> {};

TEST_P(PictureStoringTest, StoresEachKindOfPictureOnceAsItShould) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    const StoringCase& c = GetParam();
    writePhotograph("big.png", 3000);
    writeDrawing();
    ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.heic"),
                            QStringLiteral("cat.heic")));
    ASSERT_TRUE(detailedPicture(1000, 700).save(QStringLiteral("j1.jpg"), "JPEG", 90));
    ASSERT_EQ(runCommand(runWhirlfold, c.args), ExitCode::Success) << errors.constData();

    const std::vector<ListedImage> images = listedImages(QStringLiteral("s.pdf"));
    ASSERT_FALSE(images.empty());
    std::set<int> objects;
    for (const ListedImage& image : images) {
        objects.insert(image.object);
        EXPECT_EQ(image.encoding, QString::fromLatin1(c.encoding));
        EXPECT_GE(image.ppi, c.leastPpi) << image.size.width() << " x " << image.size.height();
        EXPECT_LE(image.ppi, c.mostPpi) << image.size.width() << " x " << image.size.height();
        EXPECT_NE(image.size, QSize(1223, 500)) << "not the screen sheet as one raster";
    }
    EXPECT_EQ(objects.size(), c.pictures) << "each picture once";
    EXPECT_EQ(listedImages(QStringLiteral("s.pdf"), 2).size(), 5u)
        << "the second page: the folding in five pictures";
}

INSTANTIATE_TEST_SUITE_P(Cli, PictureStoringTest, ::testing::ValuesIn(kStoringCases), ByCaseName());

TEST_F(SharpOutputTest, CubefoldsPdfHoldsTheFacesAtThePicturesOwnDensityAndLinesAsVectors) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(runCommand(runCubefold, "-o s.pdf p.png"), ExitCode::Success) << errors.constData();
    const std::vector<ListedImage> images = listedImages(QStringLiteral("s.pdf"));
    ASSERT_EQ(images.size(), 3u) << "the three faces";
    for (const ListedImage& image : images) {
        EXPECT_EQ(image.encoding, QStringLiteral("jpeg")) << "a picture of many colours";
        // p.png fills the main canvas at about 2 of its pixels to a canvas pixel: finer than
        // the sheet (92 sheet pixels to the inch here), coarser than 600 ppi.
        EXPECT_GT(image.ppi, 150);
        EXPECT_LT(image.ppi, 600);
    }
    // The blank piece's right edge (sheet column 968), away from every face: vector ink 0.25 mm
    // wide. On A4 landscape the sheet is 267.3 mm wide and centred: 14.85 mm in from the left,
    // its 641 rows (outer) of the same scale centred in the 210 mm height.
    constexpr double kMm = 600 / 25.4;  // 600 dpi pixels to the millimetre
    const double sheetMm = 0.9 * 297 / 973;
    const double top = (210 - 0.9 * 297 * 641 / 977) / 2;
    const int x = int((14.85 + (968 + 0.5) * sheetMm) * kMm) - 20;
    const int y = int((top + 250 * sheetMm) * kMm);
    run(Poppler().pdftoppm,
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-x"), QString::number(x),
         QStringLiteral("-y"), QString::number(y), QStringLiteral("-W"), QStringLiteral("40"),
         QStringLiteral("-H"), QStringLiteral("4"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), QStringLiteral("s.pdf"), QStringLiteral("edge")});
    const QImage edge(QStringLiteral("edge.png"));
    ASSERT_EQ(edge.size(), QSize(40, 4));
    double ink = 0;
    for (int column = 0; column < edge.width(); ++column)
        ink += (255 - qGray(edge.pixel(column, 2))) / 255.0;
    EXPECT_NEAR(ink, 0.25 / 25.4 * 600, 0.5);
}

QByteArray fileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two photographs as JPEG files, j1.jpg and j2.jpg.
void writeJpegs() {
    for (int k = 1; k <= 2; ++k)
        ASSERT_TRUE(
            detailedPicture(900 + 100 * k, 700).save(QStringLiteral("j%1.jpg").arg(k), "JPEG", 90));
}

TEST_F(SharpOutputTest, WhirlfoldsPdfEmbedsEachJpegFileOnceAndUnchangedUnlessItIsTurned) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    writeJpegs();
    // A photograph taken with the camera turned: its stored pixels are not the picture shown.
    const QByteArray turned = testing::withOrientation(testing::jpegBytes(800, 600), 6);
    QFile turnedFile(QStringLiteral("turned.jpg"));
    ASSERT_TRUE(turnedFile.open(QIODevice::WriteOnly) && turnedFile.write(turned) == turned.size());
    turnedFile.close();
    ASSERT_EQ(runCommand(runWhirlfold, "-o s.pdf j1.jpg j2.jpg turned.jpg -"), ExitCode::Success)
        << errors.constData();
    std::set<int> objects;
    for (const ListedImage& image : listedImages(QStringLiteral("s.pdf"))) {
        objects.insert(image.object);
        EXPECT_EQ(image.encoding, QStringLiteral("jpeg"));
    }
    EXPECT_EQ(objects.size(), 3u);
    // pdfimages -all writes each embedded stream as it is: the files' own bytes, and the turned
    // photograph stored again upright (600 x 800).
    run(QStandardPaths::findExecutable("pdfimages"),
        {QStringLiteral("-all"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("s.pdf"),
         QStringLiteral("out")});
    std::set<QByteArray> extracted;
    for (const QString& name : QDir().entryList({QStringLiteral("out-*.jpg")}))
        extracted.insert(fileBytes(name));
    EXPECT_EQ(extracted.size(), 3u);
    EXPECT_TRUE(extracted.count(fileBytes(QStringLiteral("j1.jpg"))));
    EXPECT_TRUE(extracted.count(fileBytes(QStringLiteral("j2.jpg"))));
    EXPECT_FALSE(extracted.count(turned));
    for (const QByteArray& bytes : extracted) {
        if (bytes != fileBytes("j1.jpg") && bytes != fileBytes("j2.jpg")) {
            EXPECT_EQ(QImage::fromData(bytes).size(), QSize(600, 800));
        }
    }
    EXPECT_LT(QFileInfo(QStringLiteral("s.pdf")).size(),
              1.05 * (fileBytes("j1.jpg").size() + fileBytes("j2.jpg").size() + turned.size()) +
                  300 * 1024);
}

TEST_F(SharpOutputTest, CubefoldsPdfOfAJpegStoresTheFacesAsJpeg) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    writeJpegs();
    ASSERT_EQ(runCommand(runCubefold, "-o s.pdf j1.jpg"), ExitCode::Success) << errors.constData();
    const std::vector<ListedImage> images = listedImages(QStringLiteral("s.pdf"));
    ASSERT_EQ(images.size(), 3u);
    for (const ListedImage& image : images) EXPECT_EQ(image.encoding, QStringLiteral("jpeg"));
    EXPECT_LT(QFileInfo(QStringLiteral("s.pdf")).size(),
              1.5 * fileBytes("j1.jpg").size() + 500 * 1024);
}

// Twinlens's page holds the anaglyph at its own pixels: as a JPEG when both photographs were
// JPEG files (already stored with losses), losslessly when either was not.
TEST_F(SharpOutputTest, TwinlensPdfStoresAnAnaglyphOfPhotographsAsJpeg) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    writeJpegs();
    const struct {
        const char* args;
        const char* encoding;
    } cases[] = {{"-o s.pdf j1.jpg j2.jpg", "jpeg"}, {"-o s.pdf j1.jpg p.png", "image"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        ASSERT_EQ(runCommand(runTwinlens, c.args), ExitCode::Success) << errors.constData();
        const std::vector<ListedImage> images = listedImages(QStringLiteral("s.pdf"));
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].encoding, QString::fromLatin1(c.encoding));
        EXPECT_LT(images[0].ppi, 600);
    }
}

TEST_F(SharpOutputTest, LetterIsAPaperOfEachSheetProgram) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(runCommand(runCubefold, "--paper letter --portrait -o s.pdf p.png"),
              ExitCode::Success);
    EXPECT_EQ(pagePoints(QStringLiteral("s.pdf")).toSize(), QSize(612, 792));
    ASSERT_EQ(runCommand(runWhirlfold, "--paper letter -o t.pdf p.png - - -"), ExitCode::Success);
    EXPECT_EQ(pagePoints(QStringLiteral("t.pdf")).toSize(), QSize(792, 612));
}

// The attribute of that qualified name ("inkscape:label").
QString attribute(const QXmlStreamAttributes& attributes, QStringView qualifiedName) {
    for (const QXmlStreamAttribute& one : attributes)
        if (one.qualifiedName() == qualifiedName) return one.value().toString();
    return {};
}

TEST_F(SharpOutputTest, WhirlfoldsSvgHoldsThePictureAndEachKindOfLineInALayerOfItsOwn) {
    writeJpegs();
    writeDrawing();
    ASSERT_EQ(runCommand(runWhirlfold, "--paper a4 -o s.svg j1.jpg d.png - -"), ExitCode::Success)
        << errors.constData();
    QFile file(QStringLiteral("s.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString size;
    QStringList layers;
    std::map<QString, int> pathsByLayer;
    QStringList images;
    QString layer;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"svg")
            size = attribute(attributes, u"width") + u'x' + attribute(attributes, u"height");
        if (attribute(attributes, u"inkscape:groupmode") == u"layer") {
            layer = attribute(attributes, u"inkscape:label");
            layers << layer;
        }
        if (xml.name() == u"path" && !layer.isEmpty()) ++pathsByLayer[layer];
        if (xml.name() == u"image") images << attribute(attributes, u"xlink:href");
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(size, QStringLiteral("297mmx210mm")) << "the paper, in millimetres";
    EXPECT_EQ(layers, QStringList({"え", "きりとりせん", "やまおり", "たにおり", "りょうおり"}));
    EXPECT_GT(pathsByLayer["きりとりせん"], 10) << "the net's lines, all cut lines for now";
    ASSERT_EQ(images.size(), 2);
    const QString jpeg = QStringLiteral("data:image/jpeg;base64,");
    const QString png = QStringLiteral("data:image/png;base64,");
    ASSERT_TRUE(images[0].startsWith(jpeg));
    EXPECT_EQ(QByteArray::fromBase64(images[0].mid(jpeg.size()).toLatin1()), fileBytes("j1.jpg"))
        << "the JPEG file passed through";
    EXPECT_TRUE(images[1].startsWith(png)) << "a drawing losslessly";
}

// Grain in every pixel, saved as a JPEG of the highest quality: as large as a JPEG gets.
void writeGrain(const QString& name, int width, int height) {
    QImage grain(width, height, QImage::Format_RGB32);
    QRandomGenerator random{quint32(width)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) grain.setPixel(x, y, random.generate() | 0xff000000u);
    ASSERT_TRUE(grain.save(name, "JPEG", 100));
}

// An SVG opens in readers at their default limits: a JPEG file too large for one attribute
// (over 8 MB as a data: URI) is stored at its printed size at 300 ppi, and pictures whose sum
// passes a streaming reader's 10 MB lookup limit still read. It stays near the PDF's size.
TEST_F(SharpOutputTest, TheSvgOfLargeJpegsOpensInReadersAtTheirDefaultLimits) {
    writeGrain(QStringLiteral("huge.jpg"), 2600, 2000);
    ASSERT_GT(QFileInfo(QStringLiteral("huge.jpg")).size(), page::kMostSvgPictureBytes);
    for (int k = 1; k <= 3; ++k) writeGrain(QStringLiteral("g%1.jpg").arg(k), 1500 + k, 1200);
    const char* const args = "huge.jpg g1.jpg g2.jpg g3.jpg";
    ASSERT_EQ(runCommand(runWhirlfold, (std::string("-o s.svg ") + args).c_str()),
              ExitCode::Success)
        << errors.constData();
    ASSERT_EQ(runCommand(runWhirlfold, (std::string("-o s.pdf ") + args).c_str()),
              ExitCode::Success);

    const QByteArray svg = fileBytes(QStringLiteral("s.svg"));
    qsizetype uris = 0;
    qsizetype allUris = 0;
    for (qsizetype at = svg.indexOf("base64,"); at >= 0; at = svg.indexOf("base64,", at + 1)) {
        const qsizetype length = svg.indexOf('"', at) - at;
        ++uris;
        allUris += length;
        EXPECT_LE(length, 8'000'000) << "one attribute under 8 MB";
    }
    EXPECT_EQ(uris, 4);
    EXPECT_GT(allUris, 10'000'000) << "past a streaming reader's lookup limit together";
    EXPECT_LE(svg.size(), 1.4 * QFileInfo(QStringLiteral("s.pdf")).size());
    for (const char* reader : {"xmllint", "rsvg-convert"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(reader));
        if (program.isEmpty()) continue;
        QProcess read;
        read.start(program, reader == std::string("xmllint")
                                ? QStringList{QStringLiteral("--noout"), QStringLiteral("s.svg")}
                                : QStringList{QStringLiteral("-o"), QStringLiteral("s.png"),
                                              QStringLiteral("s.svg")});
        ASSERT_TRUE(read.waitForFinished(120000)) << reader;
        EXPECT_EQ(read.exitCode(), 0) << reader << ": " << read.readAllStandardError().constData();
        EXPECT_TRUE(read.readAllStandardError().isEmpty()) << reader;
    }
}

TEST_F(SharpOutputTest, TheSvgRendersLikeThePdfsFirstPage) {
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (!Poppler().present() || rsvg.isEmpty()) GTEST_SKIP() << "poppler-utils or librsvg2-bin";
    ASSERT_EQ(runCommand(runCubefold, "--paper b5 -o s.svg p.png"), ExitCode::Success);
    ASSERT_EQ(runCommand(runCubefold, "--paper b5 -o s.pdf p.png"), ExitCode::Success);
    run(rsvg, {QStringLiteral("-d"), QStringLiteral("50"), QStringLiteral("-p"),
               QStringLiteral("50"), QStringLiteral("-b"), QStringLiteral("white"),
               QStringLiteral("-o"), QStringLiteral("svg.png"), QStringLiteral("s.svg")});
    run(Poppler().pdftoppm,
        {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), QStringLiteral("s.pdf"), QStringLiteral("pdf")});
    // Compared a quarter the size: the renderers smooth hairlines and fine detail apart.
    const QImage svgPage(QStringLiteral("svg.png"));
    const QImage pdfPage(QStringLiteral("pdf.png"));
    ASSERT_FALSE(svgPage.isNull());
    ASSERT_EQ(svgPage.size(), pdfPage.size());
    const auto reduced = [](const QImage& page) {
        return page.scaled(page.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage fromSvg = reduced(svgPage);
    const QImage fromPdf = reduced(pdfPage);
    double difference = 0;
    for (int y = 0; y < fromSvg.height(); ++y)
        for (int x = 0; x < fromSvg.width(); ++x)
            difference += std::abs(qGray(fromSvg.pixel(x, y)) - qGray(fromPdf.pixel(x, y)));
    // The words (the legend, "のりしろ") are set by each renderer's own text engine: a little
    // more than the pictures' smoothing apart, still far from a page that differs.
    EXPECT_LT(difference / (fromSvg.width() * fromSvg.height()), 4.0) << "the same page";
}

}  // namespace
}  // namespace picturecraft::cli
