/*
 * Tests the Anaglyph model through its public calls: the start-up canvases, filling and clearing
 * slots from files, decoded pictures and the clipboard, and the placement records. It also covers
 * how each conversion combines the channels under each pair of glasses, the arrow-pad offsets and
 * their limits, setOffsets against pressed arrows, and cropping the output. Each test builds its
 * own Anaglyph and probes pixels of the channels, composite or output. Fixtures save pictures
 * before an action and compare them afterwards with samePixels.
 */
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "picturefiles/picturefile.h"
#include "testsupport/casename.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::samePixels;

namespace {

constexpr QRgb kWhite = rgb(255, 255, 255);

// Every pixel of the canvas has the colour.
::testing::AssertionResult allPixels(const Canvas& canvas, QRgb colour) {
    // Stops at the first wrong pixel and reports its position and both colours, so a failure shows
    // where the canvas differs.
    for (int y = 0; y < canvas.rasterHeight(); ++y)
        for (int x = 0; x < canvas.rasterWidth(); ++x)
            if (canvas.pixel(x, y) != colour)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is "
                       << colourText(canvas.pixel(x, y)).toStdString() << ", not "
                       << colourText(colour).toStdString();
    return ::testing::AssertionSuccess();
}

void press(Anaglyph& anaglyph, std::initializer_list<ArrowButton> buttons) {
    // A refused press is ignored here; tests that need the refusal call nudge themselves.
    for (ArrowButton button : buttons) anaglyph.nudge(button);
}

// A photograph file as the window reads it: through the picture reader, which hands out a
// null picture for a file it cannot read.
QImage readPhotograph(const QString& path) {
    // Only the picture is kept; a missing or undecodable file gives a null image, which the load
    // calls must refuse.
    return readPictureFile(path).picture;
}

}  // namespace

// --- Start-up and the slots ---------------------------------------------------------------

TEST(TwinlensStartUp, ChannelsAreFilledAndTheCompositeIsBlack) {
    const Anaglyph anaglyph;
    EXPECT_EQ(anaglyph.glasses(), Glasses::RedCyan);
    // 9600 x 7200 twips is the channel box of slotfit.h: 640 x 480 pixels at 15 twips a pixel, the
    // raster the probes below index.
    EXPECT_EQ(anaglyph.composite().width(), 9600);
    EXPECT_EQ(anaglyph.composite().height(), 7200);
    EXPECT_EQ(anaglyph.designWidth(), 9600);
    EXPECT_EQ(anaglyph.designHeight(), 7200);
    // Before any conversion the composite is black, while the empty channels already show the red
    // and cyan of the default glasses.
    EXPECT_TRUE(allPixels(anaglyph.composite(), rgb(0, 0, 0)));
    EXPECT_TRUE(allPixels(anaglyph.leftChannel(), rgb(255, 0, 0)));
    EXPECT_TRUE(allPixels(anaglyph.rightChannel(), rgb(0, 255, 255)));
    EXPECT_TRUE(anaglyph.slot(1).thumbnail().picture.isNull());
    EXPECT_TRUE(anaglyph.slot(2).thumbnail().picture.isNull());
}

TEST(TwinlensStartUp, ConvertingWithNoPhotographGivesAWhiteDesignSizedComposite) {
    Anaglyph anaglyph;
    // With both slots empty a conversion still combines the two plain channels at the design size:
    // red with cyan gives white.
    anaglyph.convert(Conversion::Both);
    EXPECT_EQ(anaglyph.composite().width(), 9600);
    EXPECT_EQ(anaglyph.composite().height(), 7200);
    EXPECT_TRUE(allPixels(anaglyph.composite(), kWhite));
}

TEST(TwinlensSlots, PastingFitsTheSlotToThePastedPicture) {
    Anaglyph anaglyph;
    // 40 x 30 is 4:3 and takes the full 9600 x 7200; 30 x 30 is narrower than 4:3 and fills the
    // height, giving 7200 x 7200 and a 1920 x 1920 thumbnail.
    anaglyph.PastePicture1(solidPicture(40, 30, kPhoto1));
    anaglyph.PastePicture2(solidPicture(30, 30, kPhoto2));
    // The holder is 30 pixels at 15 twips each: 450 twips a side.
    EXPECT_EQ(anaglyph.slot(2).holder().width(), 450);
    EXPECT_EQ(anaglyph.slot(2).holder().height(), 450);
    EXPECT_EQ(anaglyph.rightChannel().width(), 7200);
    EXPECT_EQ(anaglyph.rightChannel().height(), 7200);
    EXPECT_EQ(anaglyph.slot(2).thumbnail().size, QSizeF(1920, 1920));
    EXPECT_EQ(anaglyph.placedPicture(2).placement.size(), QSizeF(7200, 7200));
    EXPECT_EQ(anaglyph.placedPicture(1).placement.size(), QSizeF(9600, 7200));
    EXPECT_EQ(anaglyph.slot(2).source(), SourceKind::Clipboard);
    // Each channel keeps only its side of the photograph: green and blue of kPhoto2 on the right,
    // red of kPhoto1 on the left.
    EXPECT_TRUE(allPixels(anaglyph.rightChannel(), rgb(0, 0xB8, 0xE1)));
    EXPECT_TRUE(allPixels(anaglyph.leftChannel(), rgb(0x9A, 0, 0)));
}

TEST(TwinlensSlots, ALoadEmptiesTheCompositeAtItsDesignedSize) {
    Anaglyph anaglyph;
    anaglyph.PastePicture1(solidPicture(4, 4, kPhoto1));
    anaglyph.PastePicture2(solidPicture(4, 4, kPhoto2));
    // A square photograph fills the height, 7200 x 7200, so the converted composite is 7200 wide.
    anaglyph.convert(Conversion::Both);
    ASSERT_EQ(anaglyph.composite().width(), 7200);
    // Any load resets the composite to the design size in the button face, not to the old
    // composite's 7200 width.
    anaglyph.PastePicture2(solidPicture(3, 4, kPhoto2));
    EXPECT_EQ(anaglyph.composite().width(), 9600);
    EXPECT_EQ(anaglyph.composite().height(), 7200);
    EXPECT_TRUE(allPixels(anaglyph.composite(), kButtonFace));
}

// A failure to get a picture must leave the slot and the composite as they were.
class TwinlensFailedLoadTest : public ::testing::Test {
  protected:
    // A file with a picture's name but text inside, so the reader finds it and fails to decode it.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        notAPicture = folder.filePath(QStringLiteral("notes.bmp"));
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
        file.close();
        // Noise in slot 1 makes the saved composite sensitive to any redraw; slot 2 is pasted so
        // that its Clipboard source can be checked afterwards.
        anaglyph.PastePicture1(noisePicture(8, 6));
        anaglyph.PastePicture2(solidPicture(8, 6, kPhoto2));
        anaglyph.convert(Conversion::Both);
        composite = anaglyph.composite().picture();
        left = anaglyph.leftChannel().picture();
        right = anaglyph.rightChannel().picture();
        thumbnail1 = anaglyph.slot(1).thumbnail().picture;
    }
    void expectUnchanged() const {
        EXPECT_TRUE(samePixels(anaglyph.composite().picture(), composite));
        EXPECT_TRUE(samePixels(anaglyph.leftChannel().picture(), left));
        EXPECT_TRUE(samePixels(anaglyph.rightChannel().picture(), right));
        EXPECT_EQ(anaglyph.slot(1).thumbnail().picture, thumbnail1);
        EXPECT_EQ(anaglyph.slot(2).source(), SourceKind::Clipboard);
    }
    QTemporaryDir folder;
    QString notAPicture;
    Anaglyph anaglyph;
    QImage composite, left, right, thumbnail1;
};

TEST_F(TwinlensFailedLoadTest, AMissingFileChangesNothing) {
    // The reader hands back a null picture for the missing file, and the load must refuse it
    // without touching the slot.
    const QImage missing = readPhotograph(folder.filePath(QStringLiteral("missing.jpg")));
    EXPECT_FALSE(anaglyph.loadPicture1(missing));
    EXPECT_FALSE(anaglyph.loadPicture2(missing));
    expectUnchanged();
}

TEST_F(TwinlensFailedLoadTest, AnUndecodableFileChangesNothing) {
    EXPECT_FALSE(anaglyph.loadPicture1(readPhotograph(notAPicture)));
    EXPECT_FALSE(anaglyph.loadPicture2(readPhotograph(notAPicture)));
    expectUnchanged();
}

TEST_F(TwinlensFailedLoadTest, AnEmptyClipboardChangesNothing) {
    EXPECT_FALSE(anaglyph.PastePicture1(QImage()));
    EXPECT_FALSE(anaglyph.PastePicture2(QImage()));
    expectUnchanged();
}

TEST_F(TwinlensFailedLoadTest, ANullDecodedPictureChangesNothing) {
    EXPECT_FALSE(anaglyph.loadPicture1(QImage()));
    EXPECT_FALSE(anaglyph.loadPicture2(QImage()));
    expectUnchanged();
}

// Mixes failing loads and pastes across both slots; the placement records must keep the earlier
// photographs and rectangles.
TEST_F(TwinlensFailedLoadTest, AFailedFillKeepsTheSlotsPhotographs) {
    const PlacedPicture before1 = anaglyph.placedPicture(1);
    const PlacedPicture before2 = anaglyph.placedPicture(2);
    EXPECT_FALSE(anaglyph.loadPicture1(readPhotograph(notAPicture)));
    EXPECT_FALSE(
        anaglyph.loadPicture2(readPhotograph(folder.filePath(QStringLiteral("missing.jpg")))));
    EXPECT_FALSE(anaglyph.PastePicture1(QImage()));
    EXPECT_FALSE(anaglyph.loadPicture2(QImage()));
    EXPECT_EQ(anaglyph.placedPicture(1).original, before1.original);
    EXPECT_EQ(anaglyph.placedPicture(1).placement, before1.placement);
    EXPECT_EQ(anaglyph.placedPicture(2).original, before2.original);
    EXPECT_EQ(anaglyph.placedPicture(2).placement, before2.placement);
}

// --- The photographs as they came in ------------------------------------------------------

namespace {

// Every raster pixel whose centre lies in `placement` (twips) has the colour `covered`, and
// no other pixel has it.
::testing::AssertionResult coversExactly(const Canvas& canvas, const QRectF& placement,
                                         QRgb covered) {
    // Pixel centres are tested half-open against the placement, as a box covers the pixels whose
    // centres it holds (twipscanvas.h).
    const double upp = canvas.unitsPerPixel();
    for (int y = 0; y < canvas.rasterHeight(); ++y) {
        for (int x = 0; x < canvas.rasterWidth(); ++x) {
            const double cx = (x + 0.5) * upp;
            const double cy = (y + 0.5) * upp;
            const bool inside = cx >= placement.left() && cx < placement.right() &&
                                cy >= placement.top() && cy < placement.bottom();
            // Fails both ways: the covered colour outside the placement, or any other colour
            // inside it.
            if ((canvas.pixel(x, y) == covered) != inside)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is "
                       << colourText(canvas.pixel(x, y)).toStdString()
                       << (inside ? ", inside" : ", outside") << " the placement";
        }
    }
    return ::testing::AssertionSuccess();
}

// The three ways a slot is filled: a file read through the reader, a picture its caller decoded,
// or a clipboard paste.
enum class Fill { File, Decoded, Clipboard };

struct PlacedCase {
    const char* name;
    int slot;
    Fill fill;
    int w, h;          // pixels
    QRectF placement;  // twips
};

class TwinlensPlacedPictureTest : public ::testing::TestWithParam<PlacedCase> {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Fills the slot with `picture` the case's way; the picture the slot was given.
    QImage fill(const PlacedCase& c, const QImage& picture) {
        // Every case writes to the same name; each test has its own temporary folder.
        const QString path = folder.filePath(QStringLiteral("photograph.bmp"));
        switch (c.fill) {
            case Fill::File: {
                EXPECT_TRUE(writePicture(picture, path));
                const QImage read = readPhotograph(path);
                EXPECT_TRUE(c.slot == 1 ? anaglyph.loadPicture1(read)
                                        : anaglyph.loadPicture2(read));
                // Returns the picture as read back, since the slot holds that rather than the one
                // written.
                return read;
            }
            case Fill::Decoded:
                EXPECT_TRUE(c.slot == 1 ? anaglyph.loadPicture1(picture)
                                        : anaglyph.loadPicture2(picture));
                return picture;
            case Fill::Clipboard:
                EXPECT_TRUE(c.slot == 1 ? anaglyph.PastePicture1(picture)
                                        : anaglyph.PastePicture2(picture));
                return picture;
        }
        return {};
    }
    QTemporaryDir folder;
    Anaglyph anaglyph;
};

}  // namespace

TEST_P(TwinlensPlacedPictureTest, TheSlotKeepsThePictureWholeAndWhereItLies) {
    const PlacedCase& c = GetParam();
    const QImage given = fill(c, noisePicture(c.w, c.h));
    const PlacedPicture& placed = anaglyph.placedPicture(c.slot);
    ASSERT_FALSE(placed.isEmpty());
    EXPECT_EQ(placed.original.size(), QSize(c.w, c.h)) << "full resolution";
    // Even a pasted picture is kept at its own pixel size and pixels, not at the holder's.
    EXPECT_TRUE(samePixels(placed.original, given));
    EXPECT_EQ(placed.placement, c.placement);
    // 3 - c.slot names the other slot: 2 for 1, 1 for 2.
    EXPECT_TRUE(anaglyph.placedPicture(3 - c.slot).isEmpty()) << "the other slot stays empty";
}

// The channel canvas shows a photograph of one colour exactly where the placement says.
TEST_P(TwinlensPlacedPictureTest, ThePlacementIsWhereThePhotographCoversItsChannel) {
    const PlacedCase& c = GetParam();
    fill(c, solidPicture(c.w, c.h, c.slot == 1 ? kPhoto1 : kPhoto2));
    const Canvas& channel = c.slot == 1 ? anaglyph.leftChannel() : anaglyph.rightChannel();
    // The colours a solid kPhoto1 or kPhoto2 takes through its channel, as in the slot tests
    // above.
    const QRgb covered = c.slot == 1 ? rgb(0x9A, 0, 0) : rgb(0, 0xB8, 0xE1);
    EXPECT_TRUE(coversExactly(channel, anaglyph.placedPicture(c.slot).placement, covered));
}

TEST_P(TwinlensPlacedPictureTest, ClearingTheSlotForgetsIt) {
    const PlacedCase& c = GetParam();
    fill(c, noisePicture(c.w, c.h));
    c.slot == 1 ? anaglyph.clearSlot1() : anaglyph.clearSlot2();
    EXPECT_TRUE(anaglyph.placedPicture(c.slot).isEmpty());
}

// Placements follow fitSlot. 30 x 40 is portrait, so 7200 * 30 / 40 = 5400 wide. 90 x 30 is wider
// than 4:3, so 9600 * 30 / 90 = 3200 high. 1280 x 853 gives 6397.5 high, and 1000 x 700 gives 9600
// * 0.7 = 6720 high, within the channel though larger in pixels.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensPlacedPictureTest,
    ::testing::Values(
        PlacedCase{"slot_1_from_a_file", 1, Fill::File, 40, 30, QRectF(0, 0, 9600, 7200)},
        PlacedCase{"slot_2_from_a_file", 2, Fill::File, 30, 40, QRectF(0, 0, 5400, 7200)},
        PlacedCase{"slot_1_decoded_by_its_caller", 1, Fill::Decoded, 90, 30,
                   QRectF(0, 0, 9600, 3200)},
        PlacedCase{"slot_2_decoded_by_its_caller", 2, Fill::Decoded, 30, 30,
                   QRectF(0, 0, 7200, 7200)},
        PlacedCase{"slot_1_pasted_half_pixel_high", 1, Fill::Clipboard, 1280, 853,
                   QRectF(0, 0, 9600, 6397.5)},
        PlacedCase{"slot_2_pasted_larger_than_its_canvas", 2, Fill::Clipboard, 1000, 700,
                   QRectF(0, 0, 9600, 6720)}),
    ByCaseName());

// The arrow pad moves the drawing of photograph 1, not the slot's record of it; a new
// photograph replaces the record.
TEST(TwinlensPlacedPicture, ThePlacementStaysUnshiftedAndANewPhotographReplacesIt) {
    Anaglyph anaglyph;
    const QImage first = noisePicture(40, 30);
    anaglyph.PastePicture1(first);
    press(anaglyph, {ArrowButton::RightRight, ArrowButton::Down});
    EXPECT_EQ(anaglyph.placedPicture(1).original, first);
    EXPECT_EQ(anaglyph.placedPicture(1).placement, QRectF(0, 0, 9600, 7200));

    const QImage second = noisePicture(30, 40, 7);
    // 30 x 40 is portrait, so the record becomes 5400 x 7200 at the origin, replacing the old 9600
    // x 7200.
    anaglyph.PastePicture1(second);
    EXPECT_EQ(anaglyph.placedPicture(1).original, second);
    EXPECT_EQ(anaglyph.placedPicture(1).placement, QRectF(0, 0, 5400, 7200));
}

TEST(TwinlensPlacedPicture, SlotsStartEmpty) {
    const Anaglyph anaglyph;
    EXPECT_TRUE(anaglyph.placedPicture(1).isEmpty());
    EXPECT_TRUE(anaglyph.placedPicture(2).isEmpty());
}

// --- Photograph 2's recorded source -------------------------------------------------------

class TwinlensSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("right.bmp"));
        // A 4 x 3 solid kPhoto2 file, which each test reads back through the reader.
        ASSERT_TRUE(writePicture(solidPicture(4, 3, kPhoto2), path));
    }
    QTemporaryDir folder;
    QString path;
    Anaglyph anaglyph;
};

TEST_F(TwinlensSourceTest, AConversionRedrawsPhotograph2WithTheCurrentColours) {
    ASSERT_TRUE(anaglyph.loadPicture2(readPhotograph(path)));
    EXPECT_EQ(anaglyph.slot(2).source(), SourceKind::File);
    // The glasses change after the load and before the conversion; the conversion refills the
    // right channel in red-blue, so green drops to 0.
    anaglyph.setGlasses(Glasses::RedBlue);
    anaglyph.convert(Conversion::Both);
    EXPECT_TRUE(allPixels(anaglyph.rightChannel(), rgb(0, 0, 0xE1)));
}

// Whatever happens to photograph 2's file after the load, a conversion draws the photograph
// the slot shows.
struct FileChange {
    const char* name;
    std::function<bool(const QString& path)> change;
};

class TwinlensFileChangeTest : public TwinlensSourceTest,
                               public ::testing::WithParamInterface<FileChange> {};

TEST_P(TwinlensFileChangeTest, AConversionKeepsPhotograph2AsLoaded) {
    // Noise is written first, so that any reread after the change would show in the pixels.
    ASSERT_TRUE(writePicture(noisePicture(8, 6, 7), path));
    anaglyph.PastePicture1(noisePicture(8, 6, 5));
    ASSERT_TRUE(anaglyph.loadPicture2(readPhotograph(path)));
    anaglyph.convert(Conversion::Both);
    const QImage composite = anaglyph.composite().picture();
    // A copy makes the right-only preview, so the anaglyph itself stays with the both composite.
    const QImage preview = [&] {
        Anaglyph copy = anaglyph;
        copy.convert(Conversion::RightOnly);
        return copy.composite().picture();
    }();

    // The file is changed after the load; later conversions must still draw the pixels the slot
    // already holds.
    ASSERT_TRUE(GetParam().change(path));
    anaglyph.convert(Conversion::Both);
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), composite));
    anaglyph.convert(Conversion::RightOnly);
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), preview));
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensFileChangeTest,
    ::testing::Values(FileChange{"deleted",
                                 [](const QString& path) { return QFile::remove(path); }},
                      FileChange{"overwritten_with_another_photograph",
                                 [](const QString& path) {
                                     // A solid colour in the same format, so a reread would give
                                     // different pixels.
                                     return writePicture(solidPicture(8, 6, rgb(1, 2, 3)), path);
                                 }},
                      FileChange{"overwritten_with_no_picture",
                                 [](const QString& path) {
                                     // Four bytes of text: the file still exists but no longer
                                     // decodes.
                                     QFile file(path);
                                     return file.open(QIODevice::WriteOnly) &&
                                            file.write("gone") == 4;
                                 }}),
    ByCaseName());

TEST_F(TwinlensSourceTest, APastedPhotographIsRedrawnFromHolder2) {
    ASSERT_TRUE(anaglyph.loadPicture2(readPhotograph(path)));
    // The paste replaces the file's photograph; the right channel keeps only green and blue of (1,
    // 2, 3).
    ASSERT_TRUE(anaglyph.PastePicture2(solidPicture(4, 3, rgb(1, 2, 3))));
    anaglyph.convert(Conversion::Both);
    EXPECT_TRUE(allPixels(anaglyph.rightChannel(), rgb(0, 2, 3)));
}

TEST_F(TwinlensSourceTest, ClearingSlot2ForgetsItsSource) {
    ASSERT_TRUE(anaglyph.loadPicture2(readPhotograph(path)));
    anaglyph.clearSlot2();
    EXPECT_TRUE(anaglyph.slot(2).thumbnail().picture.isNull());
    // With slot 2 emptied, a conversion leaves the right channel plain cyan.
    anaglyph.convert(Conversion::Both);
    EXPECT_TRUE(allPixels(anaglyph.rightChannel(), rgb(0, 255, 255)));

    // Cleared from a pasted source too: the source goes back to File, and a right-only conversion
    // also leaves plain cyan.
    ASSERT_TRUE(anaglyph.PastePicture2(solidPicture(4, 3, kPhoto2)));
    anaglyph.clearSlot2();
    EXPECT_EQ(anaglyph.slot(2).source(), SourceKind::File);
    anaglyph.convert(Conversion::RightOnly);
    EXPECT_TRUE(allPixels(anaglyph.rightChannel(), rgb(0, 255, 255)));
}

// 9600 x 6397.5 twips: the raster rounds the last half pixel row up to a whole row.
TEST(TwinlensSlots, AFillReachesTheLastRowOfAHalfPixelCanvas) {
    Anaglyph anaglyph;
    anaglyph.PastePicture1(solidPicture(1280, 853, kWhite));
    // 853 rows at 7.5 twips each give 6397.5 twips, which is 426.5 pixels, rounded up to 427 rows.
    ASSERT_EQ(anaglyph.leftChannel().height(), 6397.5);
    ASSERT_EQ(anaglyph.leftChannel().rasterHeight(), 427);
    // Row 426's centre lies at the placement's bottom edge, so the fill, not the photograph, must
    // reach it; otherwise the row would keep another background.
    EXPECT_EQ(anaglyph.leftChannel().pixel(0, 426), rgb(255, 0, 0));
    anaglyph.convert(Conversion::Both);
    // The composite keeps its 480 rows: rows past the left channel's 427 get only the right
    // channel's plain cyan, while row 426 is red with cyan, which is white.
    EXPECT_EQ(anaglyph.composite().pixel(0, 479), rgb(0, 255, 255));
    EXPECT_EQ(anaglyph.composite().pixel(0, 426), rgb(255, 255, 255));
}

TEST(TwinlensSlots, ClearingASlotLeavesTheComposite) {
    Anaglyph anaglyph;
    anaglyph.PastePicture1(noisePicture(8, 6));
    anaglyph.convert(Conversion::Both);
    const QImage before = anaglyph.composite().picture();
    // Clearing refills the left channel but leaves the composite as the last conversion made it.
    anaglyph.clearSlot1();
    EXPECT_TRUE(anaglyph.slot(1).thumbnail().picture.isNull());
    EXPECT_TRUE(allPixels(anaglyph.leftChannel(), rgb(255, 0, 0)));
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), before));
}

// --- The composite ------------------------------------------------------------------------

// Photograph 1 landscape (9600 x 6000 twips on its canvas), photograph 2 portrait
// (5400 x 7200): the composite is 9600 x 7200 with four regions.
//
//   +-----------+--------+   both      x < 360, y < 400 (pixels)
//   |   both    | left   |   left only x >= 360, y < 400
//   +-----------+--------+   right     x < 360, y >= 400
//   |   right   | corner |   corner    x >= 360, y >= 400
//   +-----------+--------+
struct CompositeCase {
    const char* name;
    Glasses glasses;
    Conversion conversion;
    // The expected colour in each of the four regions of the diagram above.
    QRgb both, leftOnly, rightOnly, corner;
};

class TwinlensCompositeTest : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(TwinlensCompositeTest, EachRegionIsTheSumOfItsChannels) {
    const CompositeCase& c = GetParam();
    Anaglyph anaglyph;
    anaglyph.setGlasses(c.glasses);
    anaglyph.PastePicture1(solidPicture(16, 10, kPhoto1));
    anaglyph.PastePicture2(solidPicture(3, 4, kPhoto2));
    ASSERT_EQ(anaglyph.leftChannel().height(), 6000);
    ASSERT_EQ(anaglyph.rightChannel().width(), 5400);
    anaglyph.convert(c.conversion);
    const Canvas& composite = anaglyph.composite();
    EXPECT_EQ(composite.width(), 9600);
    EXPECT_EQ(composite.height(), 7200);
    const struct {
        int x, y;
        QRgb colour;
    } probes[] = {{0, 0, c.both},         {359, 399, c.both},    {360, 0, c.leftOnly},
                  {639, 399, c.leftOnly}, {0, 400, c.rightOnly}, {359, 479, c.rightOnly},
                  {360, 400, c.corner},   {639, 479, c.corner}};
    for (const auto& probe : probes) {
        // Compared as text, so a failure prints readable colours.
        EXPECT_EQ(colourText(composite.pixel(probe.x, probe.y)), colourText(probe.colour))
            << "at (" << probe.x << ", " << probe.y << ")";
    }
}

// Under Both, the corner neither photograph reaches is black, and each pair of glasses drops the
// channel it lacks. A one-photograph conversion runs at full intensity on the other side. LeftOnly
// keeps photograph 1's red (0 where it does not reach) with green and blue at 255, whatever the
// glasses. RightOnly keeps red at 255 everywhere.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensCompositeTest,
    ::testing::Values(
        CompositeCase{"both_red_cyan", Glasses::RedCyan, Conversion::Both, rgb(0x9A, 0xB8, 0xE1),
                      rgb(0x9A, 0, 0), rgb(0, 0xB8, 0xE1), rgb(0, 0, 0)},
        CompositeCase{"both_red_blue_has_no_green", Glasses::RedBlue, Conversion::Both,
                      rgb(0x9A, 0, 0xE1), rgb(0x9A, 0, 0), rgb(0, 0, 0xE1), rgb(0, 0, 0)},
        CompositeCase{"both_red_green", Glasses::RedGreen, Conversion::Both, rgb(0x9A, 0xB8, 0),
                      rgb(0x9A, 0, 0), rgb(0, 0xB8, 0), rgb(0, 0, 0)},
        CompositeCase{"photograph_1_only_whatever_the_colours", Glasses::RedBlue,
                      Conversion::LeftOnly, rgb(0x9A, 255, 255), rgb(0x9A, 255, 255),
                      rgb(0, 255, 255), rgb(0, 255, 255)},
        CompositeCase{"photograph_2_only_red_cyan", Glasses::RedCyan, Conversion::RightOnly,
                      rgb(255, 0xB8, 0xE1), rgb(255, 0, 0), rgb(255, 0xB8, 0xE1), rgb(255, 0, 0)},
        CompositeCase{"photograph_2_only_red_blue", Glasses::RedBlue, Conversion::RightOnly,
                      rgb(255, 0, 0xE1), rgb(255, 0, 0), rgb(255, 0, 0xE1), rgb(255, 0, 0)},
        CompositeCase{"photograph_2_only_red_green", Glasses::RedGreen, Conversion::RightOnly,
                      rgb(255, 0xB8, 0), rgb(255, 0, 0), rgb(255, 0xB8, 0), rgb(255, 0, 0)}),
    ByCaseName());

struct WhitePairCase {
    const char* name;
    Glasses glasses;
    QRgb composite;
};

class TwinlensWhitePairTest : public ::testing::TestWithParam<WhitePairCase> {};

// Plain white passes each filter whole, so the composite is the two filter colours together.
TEST_P(TwinlensWhitePairTest, TwoWhitePhotographsShowTheFilterPair) {
    Anaglyph anaglyph;
    anaglyph.setGlasses(GetParam().glasses);
    anaglyph.PastePicture1(solidPicture(4, 3, kWhite));
    anaglyph.PastePicture2(solidPicture(4, 3, kWhite));
    anaglyph.convert(Conversion::Both);
    EXPECT_TRUE(allPixels(anaglyph.composite(), GetParam().composite));
}

INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensWhitePairTest,
    ::testing::Values(WhitePairCase{"red_cyan_white", Glasses::RedCyan, kWhite},
                      WhitePairCase{"red_blue_magenta", Glasses::RedBlue, rgb(255, 0, 255)},
                      WhitePairCase{"red_green_yellow", Glasses::RedGreen, rgb(255, 255, 0)}),
    ByCaseName());

TEST(TwinlensColours, Photograph1OnlyInRedGreenIsCyanWherePhotograph1IsBlack) {
    Anaglyph anaglyph;
    anaglyph.setGlasses(Glasses::RedGreen);
    // Black in photograph 1 leaves red at 0, and the left-only conversion still fills green and
    // blue with 255, even for red-green glasses.
    anaglyph.PastePicture1(solidPicture(4, 3, rgb(0, 0, 0)));
    anaglyph.convert(Conversion::LeftOnly);
    EXPECT_TRUE(allPixels(anaglyph.composite(), rgb(0, 255, 255)));
}

TEST(TwinlensColours, ANewColourOptionShowsOnlyOnceTheRightChannelIsRefilled) {
    Anaglyph anaglyph;
    anaglyph.PastePicture1(solidPicture(4, 3, kPhoto1));
    anaglyph.PastePicture2(solidPicture(4, 3, kPhoto2));
    anaglyph.convert(Conversion::Both);
    const QImage redCyan = anaglyph.composite().picture();

    // Choosing glasses redraws nothing, and neither does a nudge; only a conversion refills
    // photograph 2 in the new glasses.
    anaglyph.setGlasses(Glasses::RedBlue);
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), redCyan));
    anaglyph.nudge(ArrowButton::Zero);
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), redCyan)) << "a nudge refills nothing";
    anaglyph.convert(Conversion::Both);
    EXPECT_TRUE(allPixels(anaglyph.composite(), rgb(0x9A, 0, 0xE1)));
}

// --- The arrow pad ------------------------------------------------------------------------

class TwinlensNudgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Noise in photograph 1 makes every shift visible; 64 x 48 is 4:3 and fills the whole
        // canvas.
        anaglyph.PastePicture1(noisePicture(64, 48));
        anaglyph.PastePicture2(solidPicture(64, 48, kPhoto2));
        anaglyph.convert(Conversion::Both);
        unshifted = anaglyph.composite().picture();
    }
    Anaglyph anaglyph;
    QImage unshifted;
};

TEST_F(TwinlensNudgeTest, StepsAddUp) {
    press(anaglyph,
          {ArrowButton::Right, ArrowButton::Right, ArrowButton::Right, ArrowButton::LeftLeft});
    // A single arrow moves 15 twips (a pixel) and a double arrow 75: 3 * 15 - 75 = -30, and later
    // 75 - 15 = 60.
    EXPECT_EQ(anaglyph.offsetX(), -30);
    press(anaglyph, {ArrowButton::DownDown, ArrowButton::Up});
    EXPECT_EQ(anaglyph.offsetY(), 60);
}

TEST_F(TwinlensNudgeTest, DownUncoversARedStripAlongTheTop) {
    ASSERT_TRUE(anaglyph.nudge(ArrowButton::Down));
    const Canvas& composite = anaglyph.composite();
    for (int x = 0; x < composite.rasterWidth(); ++x) {
        // Row 0 is no longer covered by photograph 1: the left channel's plain red with kPhoto2's
        // green and blue.
        ASSERT_EQ(composite.pixel(x, 0), rgb(255, 0xB8, 0xE1)) << "x " << x;
        // Row 1 shows the old row 0; the mask drops the QImage pixel's alpha byte, so only colour
        // is compared.
        ASSERT_EQ(composite.pixel(x, 1), unshifted.pixel(x, 0) & 0xFFFFFFu) << "x " << x;
    }
    // The bottom row shows the old row 478, and the old last row is pushed off the canvas.
    EXPECT_EQ(composite.pixel(5, 479), unshifted.pixel(5, 478) & 0xFFFFFFu);
}

TEST_F(TwinlensNudgeTest, ZeroRestoresTheUnshiftedComposite) {
    press(anaglyph,
          {ArrowButton::RightRight, ArrowButton::Up, ArrowButton::DownDown, ArrowButton::Left});
    ASSERT_FALSE(samePixels(anaglyph.composite().picture(), unshifted));
    // Zero sets both offsets to 0 and rebuilds a composite identical, pixel for pixel, to the one
    // before any press.
    ASSERT_TRUE(anaglyph.nudge(ArrowButton::Zero));
    EXPECT_EQ(anaglyph.offsetX(), 0);
    EXPECT_EQ(anaglyph.offsetY(), 0);
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), unshifted));
}

TEST_F(TwinlensNudgeTest, ANudgeRebuildsBothAfterAPreview) {
    // After a right-only preview, any nudge composes both photographs again.
    anaglyph.convert(Conversion::RightOnly);
    anaglyph.nudge(ArrowButton::Zero);
    EXPECT_TRUE(samePixels(anaglyph.composite().picture(), unshifted));
}

TEST_F(TwinlensNudgeTest, PhotographOneStopsWithOnePixelOnItsCanvas) {
    // From 0, double steps stop at 9525, since one more (9600) would leave none of photograph 1 on
    // its canvas. Singles then reach 9585, one pixel from the edge, and up stops at -7185.
    for (int i = 0; i < 200; ++i) anaglyph.nudge(ArrowButton::RightRight);
    EXPECT_EQ(anaglyph.offsetX(), 9525);
    EXPECT_FALSE(anaglyph.canNudge(ArrowButton::RightRight));
    for (int i = 0; i < 200; ++i) anaglyph.nudge(ArrowButton::Right);
    EXPECT_EQ(anaglyph.offsetX(), 9585);
    for (int i = 0; i < 500; ++i) anaglyph.nudge(ArrowButton::Up);
    EXPECT_EQ(anaglyph.offsetY(), -7185);
    EXPECT_FALSE(anaglyph.nudge(ArrowButton::Up));
    EXPECT_FALSE(anaglyph.nudge(ArrowButton::UpUp));

    // Both photographs now overlap in one pixel only, 15 x 15 twips at the composite's top-right
    // (639, 0), and the crop is just that pixel.
    ASSERT_TRUE(anaglyph.CropOutput());
    EXPECT_EQ(anaglyph.output().width(), 15);
    EXPECT_EQ(anaglyph.output().height(), 15);
    EXPECT_EQ(anaglyph.output().pixel(0, 0), anaglyph.composite().pixel(639, 0));
    // Photograph 1's bottom-left pixel still lands there, so the channel is not red at that pixel.
    EXPECT_NE(anaglyph.leftChannel().pixel(639, 0), rgb(255, 0, 0))
        << "photograph 1's corner pixel is still on its canvas";
}

TEST(TwinlensArrowPad, WithoutPhotograph1OnlyZeroIsTaken) {
    Anaglyph anaglyph;
    // With slot 1 empty, every arrow is refused and the composite stays black; Zero is still taken
    // and rebuilds it white.
    EXPECT_FALSE(anaglyph.nudge(ArrowButton::Right));
    EXPECT_FALSE(anaglyph.nudge(ArrowButton::DownDown));
    EXPECT_EQ(anaglyph.offsetX(), 0);
    EXPECT_TRUE(allPixels(anaglyph.composite(), rgb(0, 0, 0))) << "the composite is untouched";
    EXPECT_TRUE(anaglyph.nudge(ArrowButton::Zero));
    EXPECT_TRUE(allPixels(anaglyph.composite(), kWhite));
}

TEST(TwinlensArrowPad, ZeroAfterClearingSlot1PutsTheOffsetsBack) {
    Anaglyph anaglyph;
    anaglyph.PastePicture1(noisePicture(8, 6));
    press(anaglyph, {ArrowButton::Right, ArrowButton::Down});
    // Clearing slot 1 keeps the offsets until Zero, and arrows are refused meanwhile.
    anaglyph.clearSlot1();
    EXPECT_FALSE(anaglyph.nudge(ArrowButton::Right));
    EXPECT_TRUE(anaglyph.nudge(ArrowButton::Zero));
    EXPECT_EQ(anaglyph.offsetX(), 0);
    EXPECT_EQ(anaglyph.offsetY(), 0);
}

// The composite and what the outputs hand out agree after a new photograph 1: the offsets
// start again from 0, so no red strip is shown or cropped away.
TEST(TwinlensArrowPad, ANewPhotograph1StartsUnshifted) {
    Anaglyph anaglyph;
    anaglyph.PastePicture1(noisePicture(8, 6));
    anaglyph.PastePicture2(solidPicture(8, 6, kPhoto2));
    press(anaglyph, {ArrowButton::RightRight, ArrowButton::DownDown});
    ASSERT_EQ(anaglyph.offsetX(), 75);

    // A new photograph 1 resets the offsets to 0, so the crop is the whole composite.
    anaglyph.PastePicture1(noisePicture(8, 6, 7));
    EXPECT_EQ(anaglyph.offsetX(), 0);
    EXPECT_EQ(anaglyph.offsetY(), 0);
    anaglyph.convert(Conversion::Both);
    ASSERT_TRUE(anaglyph.CropOutput());
    EXPECT_TRUE(samePixels(anaglyph.output().picture(), anaglyph.composite().picture()));
    anaglyph.nudge(ArrowButton::Right);
    EXPECT_EQ(anaglyph.offsetX(), 15) << "the next press starts from 0";
}

// A press draws photograph 1 scaled once per load; the pixels must be those of drawing the
// photograph scaled at the offsets over a red canvas on every press.
struct CachedDrawCase {
    const char* name;
    int pictureW, pictureH;
    std::vector<ArrowButton> presses;
};

class TwinlensCachedDrawTest : public ::testing::TestWithParam<CachedDrawCase> {};

TEST_P(TwinlensCachedDrawTest, PressGivesThePixelsOfAScaledDrawAtTheOffsets) {
    const CachedDrawCase& c = GetParam();
    const QImage photograph = noisePicture(c.pictureW, c.pictureH);
    Anaglyph anaglyph;
    anaglyph.PastePicture1(photograph);
    for (ArrowButton button : c.presses) {
        anaglyph.nudge(button);
        // The expected pixels are drawn afresh: a red canvas of the channel's size with the
        // photograph ANDed at the offsets, at the recorded placement's size.
        Canvas literal(anaglyph.leftChannel().width(), anaglyph.leftChannel().height(),
                       CanvasUnit::Twips);
        literal.raster().fill(qRgb(255, 0, 0));
        literal.drawScaled(photograph,
                           QRectF(anaglyph.offsetX(), anaglyph.offsetY(),
                                  anaglyph.placedPicture(1).placement.size().width(),
                                  anaglyph.placedPicture(1).placement.size().height()),
                           Combine::And);
        ASSERT_TRUE(samePixels(anaglyph.leftChannel().picture(), literal.picture()))
            << "after the press to (" << anaglyph.offsetX() << ", " << anaglyph.offsetY() << ")";
    }
}

using enum ArrowButton;

// Shapes chosen for fractional placements. 700 x 500 gives 9600 x 6857.14. 5 x 7 gives 5142.86 x
// 7200. 1000 x 3 gives 9600 x 28.8, and 1280 x 853 gives 9600 x 6397.5.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensCachedDrawTest,
    ::testing::Values(
        CachedDrawCase{"enlarged_four_by_three", 40, 30, {Zero, Right, DownDown, Up, LeftLeft}},
        CachedDrawCase{"reduced_with_a_fractional_height", 700, 500, {Down, RightRight, Left}},
        CachedDrawCase{"half_pixel_height_on_the_canvas", 1280, 853, {Down, Up, Up, Right}},
        CachedDrawCase{"portrait_with_a_fractional_width", 5, 7, {LeftLeft, UpUp, Right}},
        CachedDrawCase{"thin_panorama", 1000, 3, {Right, Right, LeftLeft, LeftLeft}}),
    ByCaseName());

namespace {

// setOffsets against the arrow pad pressed by hand: double arrows while a double step
// remains, then single ones, x before y, stopping at the first press refused.
bool pressUntil(Anaglyph& anaglyph, int x, int y) {
    // Uses a double arrow while at least kBigStep twips remain that way, and a single one
    // otherwise.
    auto press = [&](int remaining, ArrowButton small, ArrowButton big) {
        return anaglyph.nudge(std::abs(remaining) >= kBigStep ? big : small);
    };
    while (anaglyph.offsetX() != x) {
        const int remaining = x - anaglyph.offsetX();
        // x is walked first, then y; a refused press ends the walk and reports failure.
        if (!(remaining > 0 ? press(remaining, Right, RightRight)
                            : press(remaining, Left, LeftLeft)))
            return false;
    }
    while (anaglyph.offsetY() != y) {
        const int remaining = y - anaglyph.offsetY();
        if (!(remaining > 0 ? press(remaining, Down, DownDown) : press(remaining, Up, UpUp)))
            return false;
    }
    return true;
}

}  // namespace

struct OffsetsCase {
    const char* name;
    int pictureW, pictureH;           // photograph 1, pasted; 0 x 0: none
    std::vector<ArrowButton> before;  // pressed first, so the pad starts away from 0
    int x, y;                         // asked for, twips
    int stopX, stopY;                 // where the presses stop
};

class TwinlensSetOffsetsTest : public ::testing::TestWithParam<OffsetsCase> {};

TEST_P(TwinlensSetOffsetsTest, GivesThePixelsOfTheArrowPresses) {
    const OffsetsCase& c = GetParam();
    Anaglyph pressed;
    // Photograph 2 is always pasted, and the right-only preview comes first, so both paths must
    // rebuild the both composite from a preview.
    if (c.pictureW > 0) pressed.PastePicture1(noisePicture(c.pictureW, c.pictureH));
    pressed.PastePicture2(noisePicture(48, 64, 3));
    pressed.convert(Conversion::RightOnly);
    for (ArrowButton button : c.before) pressed.nudge(button);
    // The copy starts at the same offsets; setOffsets on it must stop where the presses stop, with
    // the same channel, view and composite pixels.
    Anaglyph set = pressed;

    const bool reached = pressUntil(pressed, c.x, c.y);
    ASSERT_EQ(QPoint(pressed.offsetX(), pressed.offsetY()), QPoint(c.stopX, c.stopY));
    // setOffsets reports whether the asked offsets were reached, as the walk does.
    EXPECT_EQ(set.setOffsets(c.x, c.y), reached);
    EXPECT_EQ(QPoint(set.offsetX(), set.offsetY()), QPoint(c.stopX, c.stopY));
    EXPECT_TRUE(samePixels(set.leftChannel().picture(), pressed.leftChannel().picture()));
    EXPECT_TRUE(samePixels(set.leftView().picture(), pressed.leftView().picture()));
    EXPECT_TRUE(samePixels(set.composite().picture(), pressed.composite().picture()));
}

// Photograph 1 of 64 x 48 pixels takes a canvas of 9600 x 7200 twips: the pad reaches 9585
// and 7185 each way by single arrows, but double arrows from 0 stop at 9525 and 7125.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, TwinlensSetOffsetsTest,
    ::testing::Values(
        OffsetsCase{"none", 64, 48, {}, 0, 0, 0, 0},
        OffsetsCase{"right_and_up", 64, 48, {}, 165, -90, 165, -90},
        OffsetsCase{"left_and_down", 64, 48, {}, -3015, 4500, -3015, 4500},
        OffsetsCase{"back_from_elsewhere", 64, 48, {RightRight, DownDown, Down}, -45, 30, -45, 30},
        OffsetsCase{"where_it_stands", 64, 48, {Left, UpUp}, -15, -75, -15, -75},
        OffsetsCase{"beyond_the_right_edge_y_stays", 64, 48, {}, 9600, 30, 9525, 0},
        OffsetsCase{"just_inside_the_right_edge", 64, 48, {}, 9585, 0, 9585, 0},
        OffsetsCase{"far_beyond_the_left_edge", 64, 48, {}, -2147483640, 0, -9525, 0},
        OffsetsCase{"beyond_the_bottom_edge", 64, 48, {}, 60, 7275, 60, 7125},
        // 9600 x 6397.5 twips.
        OffsetsCase{"beyond_a_half_pixel_canvas", 1280, 853, {}, 0, -6450, 0, -6375},
        OffsetsCase{"without_photograph_1", 0, 0, {}, 15, 0, 0, 0}),
    ByCaseName());

// --- Output -------------------------------------------------------------------------------

TEST_F(TwinlensNudgeTest, CropCutsTheUncoveredStrips) {
    // Offsets of 30 and -15 twips leave two columns uncovered on the left and one row at the
    // bottom, so the crop is 638 x 479 pixels from column 2.
    press(anaglyph, {ArrowButton::Right, ArrowButton::Right, ArrowButton::Up});
    ASSERT_EQ(anaglyph.offsetX(), 30);
    ASSERT_EQ(anaglyph.offsetY(), -15);
    ASSERT_TRUE(anaglyph.CropOutput());
    EXPECT_EQ(anaglyph.output().width(), 9570);
    EXPECT_EQ(anaglyph.output().height(), 7185);
    EXPECT_TRUE(samePixels(anaglyph.output().picture(),
                           anaglyph.composite().picture().copy(2, 0, 638, 479)));
}

TEST_F(TwinlensNudgeTest, CropOfAnUnshiftedCompositeIsTheWholeComposite) {
    // Unshifted, the overlap is the whole 9600 x 7200, and the output equals the composite.
    ASSERT_TRUE(anaglyph.CropOutput());
    EXPECT_EQ(anaglyph.output().width(), 9600);
    EXPECT_EQ(anaglyph.output().height(), 7200);
    EXPECT_TRUE(samePixels(anaglyph.output().picture(), unshifted));
}

TEST_F(TwinlensNudgeTest, RepeatedOutputsAreIdentical) {
    press(anaglyph, {ArrowButton::Left, ArrowButton::DownDown});
    ASSERT_TRUE(anaglyph.CropOutput());
    const QImage first = anaglyph.output().picture();
    ASSERT_TRUE(anaglyph.CropOutput());
    EXPECT_EQ(anaglyph.output().picture(), first);
}

TEST_F(TwinlensNudgeTest, AfterALoadTheOutputIsTheEmptiedCompositeLessTheOffsets) {
    // LeftLeft and Down give -75 and 15. Loading photograph 2 keeps those offsets, so the crop of
    // the emptied button-face composite is 75 and 15 twips smaller.
    press(anaglyph, {ArrowButton::LeftLeft, ArrowButton::Down});
    anaglyph.PastePicture2(solidPicture(3, 4, kPhoto2));
    ASSERT_TRUE(anaglyph.CropOutput());
    EXPECT_EQ(anaglyph.output().width(), 9600 - 75);
    EXPECT_EQ(anaglyph.output().height(), 7200 - 15);
    EXPECT_TRUE(allPixels(anaglyph.output(), kButtonFace));
}
