// Pictures dragged onto Whirlfold: files and pictures dropped on one slot's controls, files
// dropped on the window filling the slots in order, and data no slot can take refused.

#include <gtest/gtest.h>

#include "testsupport/casename.h"
#include "testsupport/dragdrop.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

using picturecraft::testing::dragEnters;
using picturecraft::testing::dropOnto;
using picturecraft::testing::filesData;
using picturecraft::testing::pictureData;
using picturecraft::testing::textData;

// Four distinct solid colours, so one pixel read from a slot's canvas tells which dropped file
// landed there.
constexpr QRgb kRed = rgb(0xE0, 0x10, 0x10);
constexpr QRgb kGreen = rgb(0x10, 0xC0, 0x10);
constexpr QRgb kBlue = rgb(0x10, 0x10, 0xE0);
constexpr QRgb kYellow = rgb(0xF0, 0xE0, 0x10);

// control finds a child of the main window by object name, such as "Picture4(2)". solidFile writes
// a 500×500 one-colour picture under the given name and returns the path that a drop then carries.
class DropTest : public WhirlfoldTest {
  protected:
    QWidget& control(const char* name) { return *childNamed<QWidget>(window, name); }
    QString solidFile(QRgb colour, const char* name) {
        return writePicture(solidPicture(500, 500, colour), QString::fromLatin1(name));
    }
};

// One case per control: name names the case, control is the object name to drop onto, and slot is
// the index of the slot that must fill.
struct SlotDropRow {
    std::string name;
    const char* control;
    int slot;
};

class DropOnSlotTest : public DropTest, public ::testing::WithParamInterface<SlotDropRow> {};

TEST_P(DropOnSlotTest, AFileFillsThatSlotAsItsOpenButtonDoes) {
    const QString path = solidFile(kRed, "red.bmp");
    EXPECT_TRUE(dropOnto(control(GetParam().control), filesData({path})));
    // The drop loads the file at once, so the scripted platform must have received no request for
    // an open dialog.
    EXPECT_TRUE(platform.openRequests.empty()) << "no open dialog";
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const bool filled = slot == GetParam().slot;
        // Only the target slot reads kRed at these sample points and every other slot stays
        // kWhite, while every thumbnail keeps its guide.
        EXPECT_EQ(working(slot).pixel(210, 240), filled ? kRed : kWhite);
        EXPECT_EQ(thumbnail(slot).pixel(62, 72), filled ? kRed : kWhite);
        EXPECT_TRUE(hasGuide(thumbnail(slot)));
    }
    EXPECT_EQ(window.currentSlot(), GetParam().slot);
    EXPECT_EQ(window.pictureFile(), path);
    EXPECT_FALSE(convertButton()->isHidden());
    EXPECT_TRUE(statusLabel()->isHidden());
}

TEST_P(DropOnSlotTest, APictureFillsThatSlotAsPastingDoes) {
    const QImage photo = testPhoto(2);
    EXPECT_TRUE(dropOnto(control(GetParam().control), pictureData(photo)));
    const int slot = GetParam().slot;
    EXPECT_EQ(window.pictureSlots().placedPicture(slot).original, photo);
    const QImage dropped = working(slot).picture();

    // With the same photo on the scripted clipboard, that slot's paste item must redraw the
    // working canvas to exactly the dropped result.
    platform.clipboard = photo;
    action(QStringLiteral("mnupaste%1").arg(numberOfSlot(slot)))->trigger();
    EXPECT_EQ(working(slot).picture(), dropped);
    EXPECT_FALSE(convertButton()->isHidden());
}

TEST_P(DropOnSlotTest, TextIsRefused) {
    // dragEnters being false means the control declines the drag at entry, even though the text
    // looks like a file name.
    const std::unique_ptr<QMimeData> text(textData(QStringLiteral("red.bmp")));
    EXPECT_FALSE(dragEnters(control(GetParam().control), *text));
}

// Thumbnails Picture4(n) fill slot n, but open buttons go by screen position: Command2(1), the
// second button, fills slot 2, and Command2(2) fills slot 1.
const SlotDropRow kSlotDropRows[] = {
    {"first_thumbnail", "Picture4(0)", 0},  {"third_thumbnail", "Picture4(1)", 1},
    {"second_thumbnail", "Picture4(2)", 2}, {"fourth_thumbnail", "Picture4(3)", 3},
    {"first_button", "Command2(0)", 0},     {"second_button", "Command2(1)", 2},
    {"third_button", "Command2(2)", 1},     {"fourth_button", "Command2(3)", 3},
};

INSTANTIATE_TEST_SUITE_P(Controls, DropOnSlotTest, ::testing::ValuesIn(kSlotDropRows),
                         ByCaseName());

TEST_F(DropTest, AnUnreadableFileSaysWhatOpenSaysAndKeepsTheSlot) {
    EXPECT_TRUE(dropOnto(control("Picture4(2)"), filesData({solidFile(kRed, "red.bmp")})));
    const QImage workingBefore = working(2).picture();
    const QImage thumbnailBefore = thumbnail(2).picture();
    // Slot 2 was filled first so there is something to keep; this path names a file never written
    // in the test folder.
    const QString gone = folder.filePath(QStringLiteral("nowhere.jpg"));
    EXPECT_TRUE(dropOnto(control("Picture4(2)"), filesData({gone})));
    // Exactly one message, with the text a failed open gives, titled Whirlfold and owned by the
    // main window.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("ファイルをひらけませんでした：nowhere.jpg"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Whirlfold"));
    EXPECT_EQ(platform.messages[0].owner, &window);
    EXPECT_EQ(working(2).picture(), workingBefore);
    EXPECT_EQ(thumbnail(2).picture(), thumbnailBefore);
}

TEST_F(DropTest, FilesOnTheWindowFillTheSlotsInTheOrderOfTheirCaptions) {
    const QStringList files{solidFile(kRed, "1.bmp"), solidFile(kGreen, "2.bmp"),
                            solidFile(kBlue, "3.bmp"), solidFile(kYellow, "4.bmp"),
                            solidFile(kRed, "5.bmp")};
    EXPECT_TRUE(dropOnto(window, filesData(files)));
    // Caption order 絵１..絵４ is slots 0, 2, 1, 3, so 1.bmp (red) goes to slot 0, 2.bmp (green) to
    // slot 2, 3.bmp (blue) to slot 1 and 4.bmp (yellow) to slot 3.
    const QRgb bySlot[kSlotCount] = {kRed, kBlue, kGreen, kYellow};  // slot 2 is 絵２
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(working(slot).pixel(210, 240), bySlot[slot]);
    }
    // 4.bmp, the last file to find a slot, becomes the current picture file, and the fifth is
    // dropped without a message.
    EXPECT_EQ(window.pictureFile(), files.at(3)) << "the fifth file has no slot";
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DropTest, AFileOnTheWindowThatCannotBeReadLeavesItsSlotAndTheRestFill) {
    const QString gone = folder.filePath(QStringLiteral("nowhere.jpg"));
    // The unreadable second file still takes its turn: 1.bmp goes to slot 0, nowhere.jpg leaves
    // slot 2 blank, and 3.bmp goes to slot 1 instead of moving up into slot 2.
    EXPECT_TRUE(
        dropOnto(window, filesData({solidFile(kRed, "1.bmp"), gone, solidFile(kBlue, "3.bmp")})));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("ファイルをひらけませんでした：nowhere.jpg"));
    EXPECT_EQ(working(0).pixel(210, 240), kRed);
    EXPECT_TRUE(isBlank(working(2))) << "絵２ stays empty";
    EXPECT_EQ(working(1).pixel(210, 240), kBlue);
    EXPECT_TRUE(isBlank(working(3)));
}

TEST_F(DropTest, APictureOnTheWindowGoesToTheFirstSlot) {
    const QImage photo = testPhoto(1);
    EXPECT_TRUE(dropOnto(window, pictureData(photo)));
    EXPECT_EQ(window.pictureSlots().placedPicture(0).original, photo);
    for (int slot = 1; slot < kSlotCount; ++slot) EXPECT_TRUE(isBlank(working(slot)));
}

TEST_F(DropTest, TextOnTheWindowIsRefusedAndChangesNothing) {
    // The text holds a real file's path, yet the drop is refused, every slot stays blank and 変換
    // stays hidden.
    EXPECT_FALSE(dropOnto(window, textData(solidFile(kRed, "red.bmp"))));
    for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_TRUE(isBlank(working(slot)));
    EXPECT_TRUE(convertButton()->isHidden());
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
