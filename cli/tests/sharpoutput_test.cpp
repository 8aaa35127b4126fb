// `picturecraft whirlfold` and `cubefold` writing the sharp sheet: the kind of file by the
// output's extension, the options only a sharp output takes, and what the PDF and PNG hold.

#include <gtest/gtest.h>

#include <set>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cli/subcommand.h"
#include "testsupport/casename.h"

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
     "--paper needs a .pdf or .png output, not 's.bmp'"},
    {"PortraitWithABitmap", false, "--portrait -o s.bmp p.png",
     "--portrait needs a .pdf or .png output, not 's.bmp'"},
    {"DpiWithABitmap", false, "-o s.bmp --dpi 300 p.png",
     "--dpi needs a .pdf or .png output, not 's.bmp'"},
    {"PaperTheProgramDoesNotOffer", false, "--paper b4 -o s.pdf p.png",
     "unknown --paper 'b4' (a4, b5)"},
    {"PaperUnknown", true, "--paper letter -o s.pdf p.png p.png p.png p.png",
     "unknown --paper 'letter' (a4, b5, b4, a3)"},
    {"DpiBelow72", true, "--dpi 71 -o s.png p.png p.png p.png p.png",
     "--dpi takes a whole number from 72 to 1200, not '71'"},
    {"DpiAbove1200", false, "--dpi 1201 -o s.png p.png",
     "--dpi takes a whole number from 72 to 1200, not '1201'"},
    {"DpiNotANumber", false, "--dpi 300dpi -o s.png p.png",
     "--dpi takes a whole number from 72 to 1200, not '300dpi'"},
    {"DpiWithAPdf", true, "--dpi 300 -o s.pdf p.png p.png p.png p.png",
     "--dpi is for a .png output only"},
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
    for (const char* name : {"s.bmp", "s.pdf", "s.png"}) EXPECT_FALSE(QFile::exists(name));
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

std::vector<ListedImage> listedImages(const QString& pdf) {
    std::vector<ListedImage> images;
    const QStringList lines = run(Poppler().pdfimages, {QStringLiteral("-list"), pdf}).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(u' ');
        if (f.size() < 14) continue;
        images.push_back(
            {QSize(f[3].toInt(), f[4].toInt()), f[8], f[10].toInt(), f[12].toDouble()});
    }
    return images;
}

TEST_F(SharpOutputTest, WhirlfoldsPdfEmbedsThePicturesLosslesslyAtTheirOwnResolution) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(runCommand(runWhirlfold, "--paper a3 -o s.pdf p.png q.png p.png -"),
              ExitCode::Success)
        << errors.constData();
    const QString info = run(Poppler().pdfinfo, {QStringLiteral("s.pdf")});
    EXPECT_TRUE(info.contains(QStringLiteral("1191 x 842 pts"))) << info.toStdString();

    const std::vector<ListedImage> images = listedImages(QStringLiteral("s.pdf"));
    ASSERT_FALSE(images.empty());
    std::set<int> objects;
    for (const ListedImage& image : images) {
        objects.insert(image.object);
        EXPECT_EQ(image.encoding, QStringLiteral("image")) << "lossless, not jpeg";
        // The screen sheet on A3 has about 103 pixels to the inch; a picture keeps its own
        // (q.png, the least of them, about 180).
        EXPECT_GT(image.ppi, 160) << image.size.width() << " x " << image.size.height();
        EXPECT_NE(image.size, QSize(1223, 500)) << "not the screen sheet as one raster";
    }
    EXPECT_EQ(objects.size(), 3u) << "each picture once, however many triangles show it";
}

TEST_F(SharpOutputTest, CubefoldsPdfLinesAreDrawnWhereNoPictureIs) {
    if (!Poppler().present()) GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(runCommand(runCubefold, "-o s.pdf p.png"), ExitCode::Success) << errors.constData();
    const std::vector<ListedImage> images = listedImages(QStringLiteral("s.pdf"));
    ASSERT_EQ(images.size(), 3u) << "the three faces";
    for (const ListedImage& image : images) {
        EXPECT_EQ(image.encoding, QStringLiteral("image"));
        EXPECT_NEAR(image.ppi, 600, 2) << "warped at the page's resolution";
    }
    // The blank piece's right edge (sheet column 968), away from every face: vector ink 0.25 mm
    // wide. At 600 dpi A4 landscape the sheet has 6.49 page pixels to a sheet pixel.
    const double scale = 0.9 * 297 / 25.4 * 600 / 973;
    const int x = int((968 + 0.5) * scale) - 20;
    const int y = int(250 * scale);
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

}  // namespace
}  // namespace picturecraft::cli
