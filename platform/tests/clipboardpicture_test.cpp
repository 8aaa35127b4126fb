/*
 * Checks pictureFromMimeData, which turns clipboard data into a picture. Each row builds QMimeData
 * from addresses into a temporary folder and/or a 5 × 3 picture, then compares the size of the
 * result with the row's. The turned sample files are written afresh for every row in SetUp, so a
 * 16 × 32 result can only come from reading a file and turning it, never from the data's own
 * picture. A separate test checks that transparent pixels come back white.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/clipboardpicture.h"
#include "testsupport/casename.h"
#include "testsupport/samplepictures.h"

using namespace picturecraft;
using namespace picturecraft::testing;

namespace {

// A photograph stored 32 x 16 (JPEG, HEIC, WebP or TIFF) whose orientation says the camera was
// turned a quarter: read as a file it comes out 16 x 32. The clipboard's own picture is 5 x 3.
constexpr QSize kTurnedFile(16, 32);
// The two expected sizes differ in shape, so the result tells which source the paste took.
constexpr QSize kDataPicture(5, 3);

struct PasteRow {
    std::string name;
    std::vector<const char*> urls;  // file names in the test folder, or whole addresses
    bool withPicture;               // the data also carries the picture itself
    std::optional<QSize> pasted;    // the size of what the paste takes, nullopt for nothing
};

class ClipboardPicture : public ::testing::TestWithParam<PasteRow> {
  protected:
    void SetUp() override {
        // Stops the row before any file is written if no temporary folder could be made.
        ASSERT_TRUE(folder_.isValid());
        writeSampleFile(folder_.path(), "turned.jpg", withOrientation(jpegBytes(32, 16), 6));
        writeSampleFile(folder_.path(), "turned.heic", heicBytes(gradientImage(32, 16), 6));
        writeSampleFile(folder_.path(), "turned.webp", webpBytes(gradientImage(32, 16), 6));
        writeSampleFile(folder_.path(), "turned.tif", tiffBytes(gradientImage(32, 16), 6));
        // An existing file that holds text, for the rows where a file is present but is no
        // picture.
        writeSampleFile(folder_.path(), "notes.txt", "not a picture\n");
    }

    // An entry with a scheme, such as https, passes through as written. Any other entry is a name
    // in the folder, so "gone.jpg" becomes the local address of a file that was never written.
    QUrl urlOf(const char* name) const {
        const QUrl address(QString::fromUtf8(name));
        if (!address.scheme().isEmpty()) return address;
        return QUrl::fromLocalFile(folder_.filePath(QString::fromUtf8(name)));
    }

    QTemporaryDir folder_;
};

TEST_P(ClipboardPicture, PastesTheFileBeforeThePicture) {
    QMimeData data;
    QList<QUrl> urls;
    for (const char* name : GetParam().urls) urls.append(urlOf(name));
    // Addresses are set only when the row has some, so the "picture alone" and "nothing" rows
    // carry no address list at all.
    if (!urls.isEmpty()) data.setUrls(urls);
    if (GetParam().withPicture) data.setImageData(gradientImage(5, 3));

    const std::optional<QImage> pasted = pictureFromMimeData(data);
    // Presence is asserted first, so sizes are compared only when both sides hold a picture.
    ASSERT_EQ(pasted.has_value(), GetParam().pasted.has_value());
    if (pasted) {
        EXPECT_EQ(pasted->size(), *GetParam().pasted);
    }
}

// Together the rows fix the order a paste follows. The first address that reads as a picture beats
// the data's picture. Text files, missing files and remote addresses fall back to the picture when
// there is one, and give nothing when there is none.
INSTANTIATE_TEST_SUITE_P(
    Paste, ClipboardPicture,
    ::testing::Values(
        PasteRow{"a_copied_photograph_comes_the_right_way_up", {"turned.jpg"}, false, kTurnedFile},
        PasteRow{"a_copied_file_wins_over_the_picture", {"turned.jpg"}, true, kTurnedFile},
        PasteRow{"a_copied_heic_photograph", {"turned.heic"}, false, kTurnedFile},
        PasteRow{"a_copied_webp_picture", {"turned.webp"}, false, kTurnedFile},
        PasteRow{"a_copied_tiff_picture", {"turned.tif"}, true, kTurnedFile},
        PasteRow{
            "the_first_file_that_is_a_picture", {"notes.txt", "turned.jpg"}, false, kTurnedFile},
        PasteRow{"a_file_that_is_no_picture_leaves_the_picture", {"notes.txt"}, true, kDataPicture},
        PasteRow{"a_missing_file_leaves_the_picture", {"gone.jpg"}, true, kDataPicture},
        PasteRow{"a_picture_alone", {}, true, kDataPicture},
        PasteRow{"a_file_that_is_no_picture_alone", {"notes.txt"}, false, std::nullopt},
        PasteRow{"a_remote_address_alone", {"https://example.org/turned.jpg"}, false, std::nullopt},
        PasteRow{"nothing", {}, false, std::nullopt}),
    ByCaseName());

// Pixel 0,0 is fully transparent and must come back as white paper, while the opaque pixel keeps
// its colour, so only transparency is replaced.
TEST(ClipboardPicture, ATransparentPictureIsLaidOnPaper) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(10, 20, 30, 255));
    QMimeData data;
    data.setImageData(picture);

    const std::optional<QImage> pasted = pictureFromMimeData(data);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(pasted->pixel(1, 0), qRgb(10, 20, 30));
}

}  // namespace
