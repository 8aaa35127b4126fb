// How a document stores its pictures: JPEG files as they are, other photographs as JPEGs at the
// resolution they print at (at most 600 ppi), drawings losslessly, each picture once, and no
// picture over a writer's cap.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "page/storedpictures.h"
#include "testsupport/casename.h"

using namespace picturecraft::page;

namespace {

// In the sanitizer build the leak checker itself crashes as a process ends that encoded a large
// JPEG through the toolkit and ran nothing else (it meets a bogus dynamic thread-local block of
// the main thread, as after the command line's Cubefold PDF); these cases pass there, and the
// plain build checks them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakCheckerCrashesAfterAJpeg = true;
#else
constexpr bool kLeakCheckerCrashesAfterAJpeg = false;
#endif

QString testData(const char* name) {
    return QStringLiteral(PICTURECRAFT_TEST_DATA "/") + QLatin1String(name);
}

// The cat photograph enlarged to `width` pixels: a photograph's grain at any size.
QImage photograph(int width = 1800) {
    const QImage cat(testData("pictures/cat-photo.jpg"));
    return cat.scaledToWidth(width, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// A drawing: flat shapes in a few colours, smoothed edges.
QImage drawing() {
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(100, 100, 500, 400);
    painter.setBrush(QColor(30, 90, 200));
    painter.drawRect(650, 300, 400, 500);
    return image;
}

// The cat's logo laid on white from a transparent picture: the paper shows around it.
QImage laidOnPaper() {
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QPoint(400, 300), photograph(300));
    return image;
}

QByteArray jpegOf(const QImage& image, int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

std::shared_ptr<const PictureSource> sourceOf(const QImage& image, QByteArray jpeg = {}) {
    return std::make_shared<const PictureSource>(PictureSource{image, std::move(jpeg)});
}

// A map printing one source pixel `millimetres` wide, turned a quarter.
QTransform printedAt(double ppi) {
    const double millimetres = 25.4 / ppi;
    return QTransform(0, millimetres, -millimetres, 0, 20, 30);
}

struct KindCase {
    const char* name;
    QImage (*picture)();
    bool photograph;
};

class PictureKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(PictureKindTest, TellsAPhotographFromPixelsToKeepExactly) {
    EXPECT_EQ(looksLikePhotograph(GetParam().picture()), GetParam().photograph);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureKindTest,
    testing::Values(KindCase{"Photograph", [] { return photograph(); }, true},
                    KindCase{"SmallPhotograph",
                             [] { return QImage(testData("pictures/cat-photo.jpg")); }, true},
                    KindCase{"Drawing", drawing, false},
                    KindCase{"LaidOnPaper", laidOnPaper, false},
                    KindCase{"OnePixel", [] { return QImage(1, 1, QImage::Format_RGB32); }, false}),
    picturecraft::ByCaseName());

TEST(DocumentPicturesTest, KeepsAJpegFilesBytesWhateverItsResolution) {
    if (kLeakCheckerCrashesAfterAJpeg)
        GTEST_SKIP() << "the sanitizer build's leak checker crashes at exit after a large JPEG";
    const QImage picture = photograph();
    const QByteArray jpeg = jpegOf(picture);
    const auto source = sourceOf(picture, jpeg);
    const DocumentPictures stored({{source, printedAt(2000)}}, {});
    const DocumentPictures::Found found = stored.find(source.get());
    ASSERT_TRUE(found.picture);
    EXPECT_EQ(found.picture->jpegBytes, jpeg);
    EXPECT_EQ(found.picture->pixels.size(), picture.size());
    EXPECT_TRUE(found.picture->toSource.isIdentity());
}

struct ResolutionCase {
    const char* name;
    double printedPpi;
    double storedPpi;  // the resolution the stored pixels print at
};

class PhotographResolutionTest : public testing::TestWithParam<ResolutionCase> {};

TEST_P(PhotographResolutionTest, IsAJpegAtItsPrintedResolutionAtMost600Ppi) {
    const ResolutionCase& c = GetParam();
    const QImage picture = photograph();
    const auto source = sourceOf(picture);
    const DocumentPictures stored({{source, printedAt(c.printedPpi)}}, {});
    const StoredPicture& found = *stored.find(source.get()).picture;
    ASSERT_FALSE(found.jpegBytes.isEmpty());
    EXPECT_EQ(QImage::fromData(found.jpegBytes).size(), found.pixels.size());
    const double factor = c.storedPpi / c.printedPpi;
    EXPECT_NEAR(found.pixels.width(), picture.width() * factor, 1);
    EXPECT_NEAR(found.pixels.height(), picture.height() * factor, 1);
    // The stored pixels cover the source exactly.
    const QPointF corner = found.toSource.map(QPointF(found.pixels.width(), found.pixels.height()));
    EXPECT_NEAR(corner.x(), picture.width(), 1e-9);
    EXPECT_NEAR(corner.y(), picture.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PhotographResolutionTest,
                         testing::Values(ResolutionCase{"PrintedFine", 1500, 600},
                                         ResolutionCase{"Printed600", 600, 600},
                                         ResolutionCase{"PrintedCoarse", 250, 250}),
                         picturecraft::ByCaseName());

TEST(DocumentPicturesTest, KeepsADrawingsPixelsLosslessly) {
    const QImage picture = drawing();
    const auto source = sourceOf(picture);
    const DocumentPictures stored({{source, printedAt(1500)}}, {.pngFiles = true});
    const StoredPicture& found = *stored.find(source.get()).picture;
    EXPECT_TRUE(found.jpegBytes.isEmpty());
    EXPECT_EQ(found.pixels, picture);
    EXPECT_EQ(QImage::fromData(found.pngBytes).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(found.mimeType(), QByteArray("image/png"));
}

TEST(DocumentPicturesTest, StoresEachPictureOnceWithThePixelsItsLargestUseNeeds) {
    if (kLeakCheckerCrashesAfterAJpeg)
        GTEST_SKIP() << "the sanitizer build's leak checker crashes at exit after a large JPEG";
    const QImage picture = photograph();
    const QByteArray jpeg = jpegOf(picture);
    // The same photograph decoded in two slots, and the same JPEG file in two more.
    const auto first = sourceOf(picture.copy());
    const auto second = sourceOf(picture.copy());
    const auto third = sourceOf(picture, jpeg);
    const auto fourth = sourceOf(picture, jpeg);
    const auto other = sourceOf(drawing());
    const DocumentPictures stored({{first, printedAt(2400)},
                                   {second, printedAt(1200)},
                                   {third, printedAt(900)},
                                   {other, printedAt(100)},
                                   {fourth, printedAt(900)}},
                                  {});
    EXPECT_EQ(stored.find(first.get()).number, 0);
    EXPECT_EQ(stored.find(second.get()).number, 0);
    EXPECT_EQ(stored.find(third.get()).number, 1);
    EXPECT_EQ(stored.find(fourth.get()).number, 1);
    EXPECT_EQ(stored.find(other.get()).number, 2);
    // The second slot prints it at 1200 ppi: stored at half its pixels, not a quarter.
    EXPECT_NEAR(stored.find(first.get()).picture->pixels.width(), picture.width() / 2, 1);
}

TEST(DocumentPicturesTest, StoresAPictureOverTheCapSmallerUntilItFits) {
    if (kLeakCheckerCrashesAfterAJpeg)
        GTEST_SKIP() << "the sanitizer build's leak checker crashes at exit after a large JPEG";
    const QImage picture = photograph();
    const QByteArray jpeg = jpegOf(picture, 100);
    const qsizetype cap = jpeg.size() / 20;
    const auto jpegFile = sourceOf(picture, jpeg);
    const auto decoded = sourceOf(picture);
    const DocumentPictures stored({{jpegFile, printedAt(150)}, {decoded, printedAt(150)}},
                                  {.pngFiles = true, .mostBytes = cap});
    for (const auto* source : {jpegFile.get(), decoded.get()}) {
        const StoredPicture& found = *stored.find(source).picture;
        EXPECT_LE(found.bytes().size(), cap);
        EXPECT_FALSE(found.jpegBytes.isEmpty());
        EXPECT_LT(found.pixels.width(), picture.width() / 2) << "below 300 ppi, then halved";
    }
}

TEST(DocumentPicturesTest, FindsNothingForASourceWithoutPixels) {
    const auto empty = sourceOf(QImage());
    const DocumentPictures stored({{empty, printedAt(300)}}, {});
    EXPECT_EQ(stored.find(empty.get()).picture, nullptr);
    EXPECT_EQ(stored.find(nullptr).picture, nullptr);
}

}  // namespace
