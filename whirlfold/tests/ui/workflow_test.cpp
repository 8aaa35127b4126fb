// Whirlfold's workflows through the platform seams: the fresh start, loading and pasting into
// slots, the picture-size option, Convert with its one-shot timer, the sheet window's back
// button, the close requests and おわる.

#include <gtest/gtest.h>

#include <QRadioButton>

#include "picturefiles/picturefile.h"
#include "sheetout/sheetout.h"
#include "testsupport/casename.h"
#include "testsupport/quitting.h"
#include "testsupport/samplepictures.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

// Four solid colours that differ from white and from each other at every probed pixel, so a pixel
// shows which picture reached it.
constexpr QRgb kRed = rgb(0xE0, 0x10, 0x10);
constexpr QRgb kGreen = rgb(0x10, 0xC0, 0x10);
constexpr QRgb kBlue = rgb(0x10, 0x10, 0xE0);
constexpr QRgb kYellow = rgb(0xF0, 0xE0, 0x10);

// A sheet pixel inside the middle rhombus of each picture's band (picture n's band is the n-th
// from the top), at the start-up sheet size.
QPoint bandPixel(int number) {
    // These points hold only for the start-up backdrop of 1223×500. The x alternates between 398
    // and 596, and the y steps by about 100, one point per band from top to bottom.
    static const QPoint kPixels[] = {{398, 99}, {596, 199}, {398, 298}, {596, 398}};
    return kPixels[number - 1];
}

using WorkflowTest = WhirlfoldTest;

// At start every working canvas is blank and every thumbnail holds its guide; the open request is
// shown and Convert is hidden.
TEST_F(WorkflowTest, FreshStartShowsBlankSlotsWithGuidesAndAsksForPictures) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(isBlank(working(slot)));
        EXPECT_TRUE(hasGuide(thumbnail(slot)));
        // The white and guide-colour counts adding up to the whole area proves that no third
        // colour is on a fresh thumbnail.
        EXPECT_EQ(countPixels(thumbnail(slot), kWhite) + countPixels(thumbnail(slot), kGuideColour),
                  thumbnail(slot).rasterWidth() * thumbnail(slot).rasterHeight());
    }
    EXPECT_EQ(statusLabel()->text(), QStringLiteral("絵を開いてください"));
    EXPECT_FALSE(statusLabel()->isHidden());
    EXPECT_EQ(statusLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    EXPECT_TRUE(convertButton()->isHidden());
    // An interval of 0 means the timer is idle until Convert starts it.
    EXPECT_EQ(timer().interval(), 0);
    EXPECT_EQ(window.fitMode(), FitMode::Wide);
    // Slot 3 is current before any picture is opened or pressed.
    EXPECT_EQ(window.currentSlot(), 3);
    EXPECT_TRUE(window.pictureSizeDialog().option(0)->isChecked());
    EXPECT_EQ(window.sheetWindow().sheetOutput().paperSettings().paperSize, 2);
    EXPECT_EQ(window.sheetWindow().sheetOutput().paperSettings().paperOrientation,
              page::PaperOrientation::Landscape);
    EXPECT_TRUE(window.sheetWindow().isHidden());
    EXPECT_TRUE(window.pictureSizeDialog().isHidden());
}

// Thumbnail and working canvas keep the same width-to-height ratio, 125.57/145 ≈ 423.49/489 ≈
// 0.866.
TEST_F(WorkflowTest, StartupSizesEveryCanvas) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(thumbnail(slot).height(), 145);
        EXPECT_NEAR(thumbnail(slot).width(), 125.57, 0.005);
        EXPECT_EQ(working(slot).height(), 489);
        EXPECT_NEAR(working(slot).width(), 423.49, 0.005);
    }
    const SheetCanvases& canvases = window.sheetWindow().canvases();
    // The sheet is 30 wide and 3 high less than the 1223×500 backdrop. The backdrop size matches
    // the frame size in sheetSizes and the 100 % view size in the sheet-view test.
    EXPECT_EQ(canvases.sheet.width(), 1193);
    EXPECT_EQ(canvases.sheet.height(), 497);
    EXPECT_EQ(canvases.backdrop.width(), 1223);
    EXPECT_EQ(canvases.backdrop.height(), 500);
    EXPECT_EQ(window.sheetSizes().sheetFrameWidth, Int16(1223));
    EXPECT_EQ(window.sheetSizes().sheetFrameHeight, Int16(500));
}

struct OpenRow {
    std::string name;
    // Either an open button, clicked, or a menu action, triggered; openThrough decides by the
    // "Command2" prefix.
    const char* control;
    int slot;
};

class OpenIntoSlotTest : public WhirlfoldTest, public ::testing::WithParamInterface<OpenRow> {};

// Only the target slot turns red, checked near the middle of the working canvas and of the
// thumbnail, while every thumbnail keeps its guide.
TEST_P(OpenIntoSlotTest, FillsItsSlotOnly) {
    const QString path = writePicture(solidPicture(500, 500, kRed), QStringLiteral("red.bmp"));
    openThrough(QString::fromLatin1(GetParam().control), path);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const bool filled = slot == GetParam().slot;
        EXPECT_EQ(working(slot).pixel(210, 240), filled ? kRed : kWhite);
        EXPECT_EQ(thumbnail(slot).pixel(62, 72), filled ? kRed : kWhite);
        EXPECT_TRUE(hasGuide(thumbnail(slot)));
    }
    EXPECT_EQ(window.currentSlot(), GetParam().slot);
    EXPECT_EQ(window.pictureFile(), path);
    EXPECT_FALSE(convertButton()->isHidden());
    // After a load the status label is hidden, yet its text is already the wait text that Convert
    // shows.
    EXPECT_TRUE(statusLabel()->isHidden());
    EXPECT_EQ(statusLabel()->text(), QStringLiteral("ちょっと待ってね"));
}

// Button places 1 and 2 open slots 2 and 1, so place and slot differ only for the middle two. The
// menu items follow the same order as the buttons.
const OpenRow kOpenRows[] = {
    {"first_button_opens_slot_0", "Command2(0)", 0},
    {"second_button_opens_slot_2", "Command2(1)", 2},
    {"third_button_opens_slot_1", "Command2(2)", 1},
    {"fourth_button_opens_slot_3", "Command2(3)", 3},
    {"menu_item_1_opens_slot_0", "menuopen1", 0},
    {"menu_item_2_opens_slot_2", "menuopen2", 2},
    {"menu_item_3_opens_slot_1", "menuopen3", 1},
    {"menu_item_4_opens_slot_3", "menuopen4", 3},
};

INSTANTIATE_TEST_SUITE_P(Controls, OpenIntoSlotTest, ::testing::ValuesIn(kOpenRows), ByCaseName());

// The open dialog starts where the last picture came from, in a window started again too; the
// sheet's save dialog keeps its own folder.
TEST_F(WorkflowTest, OpenDialogRemembersTheFolderOfTheLastPictureAcrossARestart) {
    const QString picture = writePicture(testPhoto(1), QStringLiteral("one.bmp"));
    openThrough(QStringLiteral("Command2(0)"), picture);
    // No answer is queued, so this dialog is cancelled, but its request is still recorded with the
    // folder it started in.
    button(QStringLiteral("Command2(1)"))->click();
    ASSERT_EQ(platform.openRequests.size(), 2u);
    // The folder of the opened picture, ending in a slash.
    EXPECT_EQ(platform.openRequests[1].initialFolder, folder.path() + "/");

    // A new platform object and a new window still start in that folder, so the folder is not kept
    // in the window or in its platform object.
    ScriptedPlatform again;
    MainWindow restarted(again, [] {});
    restarted.findChild<QPushButton*>(QStringLiteral("Command2(0)"))->click();
    ASSERT_EQ(again.openRequests.size(), 1u);
    EXPECT_EQ(again.openRequests[0].initialFolder, folder.path() + "/");
    // Opening a picture leaves the save dialog's folder at its standard place.
    EXPECT_EQ(sheetout::dialogFolder(QStringLiteral("Whirlfold"), sheetout::DialogUse::Save),
              sheetout::standardDialogFolder(sheetout::DialogUse::Save));
}

TEST_F(WorkflowTest, OpenDialogIsSetUpEveryTime) {
    // Neither click has a queued answer, so both dialogs are cancelled and nothing loaded can
    // change the second setup.
    for (int i = 0; i < 2; ++i) button(QStringLiteral("Command2(0)"))->click();
    ASSERT_EQ(platform.openRequests.size(), 2u);
    for (const FileDialogSetup& setup : platform.openRequests) {
        // Every request is set up from scratch: no file name, the standard open folder, the first
        // filter, cancel reported as failure and no overwrite question.
        EXPECT_TRUE(setup.cancelIsFailure);
        EXPECT_TRUE(setup.fileName.isEmpty());
        EXPECT_EQ(setup.initialFolder, sheetout::standardDialogFolder(sheetout::DialogUse::Open));
        // Every kind read comes first and is the one chosen; the old filter follows.
        EXPECT_EQ(setup.filter, QStringLiteral("絵ファイル（すべて）|*.bmp;*.jpg;*.jpeg;*.jpe;*."
                                               "gif;*.png;*.heic;*.heif;*.webp;*.tif;*.tiff"
                                               "|絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif"));
        EXPECT_EQ(setup.filterIndex, 0);
        EXPECT_FALSE(setup.askOverwrite);
    }
}

TEST_F(WorkflowTest, CancelledOpenKeepsTheSlotAndTheFileName) {
    const QString path = writePicture(solidPicture(500, 500, kRed), QStringLiteral("red.bmp"));
    openThrough(QStringLiteral("Command2(0)"), path);
    // The empty answer queue cancels this second dialog, leaving both the picture and the
    // remembered file name as they were.
    button(QStringLiteral("Command2(0)"))->click();
    EXPECT_EQ(working(0).pixel(210, 240), kRed);
    EXPECT_EQ(window.pictureFile(), path);
}

// A file that cannot be read: a missing one, or bytes that are no picture.
struct FailedOpenRow {
    std::string name;
    const char* fileName;
    const char* bytes;  // nullptr: the file does not exist
    // The whole expected message: the reading-error prefix followed by the bare file name, not its
    // folder.
    QString text;
};

class FailedOpenTest : public WhirlfoldTest, public ::testing::WithParamInterface<FailedOpenRow> {
  protected:
    // Writes the bytes when a row gives them; otherwise it returns the path of a file that never
    // exists.
    QString failingFile() {
        const QString path = folder.filePath(QString::fromUtf8(GetParam().fileName));
        if (GetParam().bytes) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(GetParam().bytes);
        }
        return path;
    }
    // Exactly one message, with an OK button only, the program name as title and the main window
    // as owner.
    void expectOneMessage() {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, GetParam().text);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Whirlfold"));
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(platform.messages[0].owner, &window);
    }
};

// Place 1 fills slot 2. The failed open leaves that slot's pictures unchanged, and Convert stays
// shown because a picture is still loaded.
TEST_P(FailedOpenTest, SaysSoAndKeepsAFilledSlotAsItWas) {
    openThrough(QStringLiteral("Command2(1)"),
                writePicture(solidPicture(500, 500, kRed), QStringLiteral("red.bmp")));
    const QImage workingBefore = working(2).picture();
    const QImage thumbnailBefore = thumbnail(2).picture();
    openThrough(QStringLiteral("Command2(1)"), failingFile());
    expectOneMessage();
    EXPECT_EQ(working(2).picture(), workingBefore);
    EXPECT_EQ(thumbnail(2).picture(), thumbnailBefore);
    EXPECT_FALSE(convertButton()->isHidden());
    EXPECT_TRUE(statusLabel()->isHidden());
}

// Besides the pixels, the kept original and its placement must survive the failed open, so that a
// later refit still uses the old picture.
TEST_P(FailedOpenTest, KeepsTheOriginalOfAFilledSlot) {
    openThrough(QStringLiteral("Command2(1)"),
                writePicture(testPhoto(2), QStringLiteral("two.bmp")));
    const PlacedPicture before = window.pictureSlots().placedPicture(2);
    ASSERT_FALSE(before.isEmpty());
    openThrough(QStringLiteral("Command2(1)"), failingFile());
    EXPECT_EQ(window.pictureSlots().placedPicture(2).original, before.original);
    EXPECT_EQ(window.pictureSlots().placedPicture(2).placement, before.placement);
}

// Place 2 fills slot 1 on a fresh start. The failure leaves it blank with its guide and puts back
// the request to open pictures.
TEST_P(FailedOpenTest, SaysSoAndKeepsAFreshStartWaitingForPictures) {
    const QImage thumbnailBefore = thumbnail(1).picture();
    openThrough(QStringLiteral("Command2(2)"), failingFile());
    expectOneMessage();
    EXPECT_TRUE(isBlank(working(1)));
    EXPECT_EQ(thumbnail(1).picture(), thumbnailBefore) << "the guide stays";
    EXPECT_TRUE(convertButton()->isHidden());
    EXPECT_EQ(statusLabel()->text(), QStringLiteral("絵を開いてください"));
    EXPECT_FALSE(statusLabel()->isHidden());
}

// Each row's message ends with the file name as written in the row.
const FailedOpenRow kFailedOpenRows[] = {
    {"missing_file", "nowhere.jpg", nullptr,
     QStringLiteral("ファイルをひらけませんでした：nowhere.jpg")},
    {"no_picture", "notes.bmp", "this is no picture",
     QStringLiteral("絵のファイルではありません：notes.bmp")},
};

INSTANTIATE_TEST_SUITE_P(Files, FailedOpenTest, ::testing::ValuesIn(kFailedOpenRows), ByCaseName());

// A picture cut short used to fill the slot with leftover memory in its missing rows.
TEST_F(WorkflowTest, ADamagedPictureIsRefusedAndTheSlotKeepsItsPicture) {
    openThrough(QStringLiteral("Command2(1)"),
                writePicture(solidPicture(500, 500, kRed), QStringLiteral("red.bmp")));
    const QImage workingBefore = working(2).picture();
    const QImage thumbnailBefore = thumbnail(2).picture();
    // Each damaged sample is opened twice with the messages cleared before each try, so the second
    // attempt on the same file must also give exactly one message and change nothing.
    for (const picturecraft::testing::DamagedPicture& damaged :
         picturecraft::testing::damagedPictures()) {
        SCOPED_TRACE(damaged.name);
        const QString name = picturecraft::testing::fileNameOf(damaged);
        const QString path =
            picturecraft::testing::writeSampleFile(folder.path(), name, damaged.bytes);
        for (int attempt = 0; attempt < 2; ++attempt) {
            platform.messages.clear();
            openThrough(QStringLiteral("Command2(1)"), path);
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text,
                      QStringLiteral("ファイルがこわれています：") + name);
            EXPECT_EQ(working(2).picture(), workingBefore);
            EXPECT_EQ(thumbnail(2).picture(), thumbnailBefore);
        }
    }
}

TEST_F(WorkflowTest, PasteMenuItemsPasteWithoutAsking) {
    platform.clipboard = solidPicture(500, 500, kGreen);
    // The menu paste asks nothing, unlike a right press on a thumbnail.
    action(QStringLiteral("mnupaste2"))->trigger();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(working(2).pixel(210, 240), kGreen);
    EXPECT_TRUE(hasGuide(thumbnail(2)));
    EXPECT_FALSE(convertButton()->isHidden());
}

// Each slot keeps the picture it was filled from, whole, for drawing it again at any size.
TEST_F(WorkflowTest, AnOpenedSlotKeepsTheDecodedPictureAndWhereItLies) {
    // A 1600×1200 picture, larger than the working canvas, is kept whole as decoded from the file.
    const QString path = writePicture(testPhoto(1, QSize(1600, 1200)), QStringLiteral("big.bmp"));
    openThrough(QStringLiteral("Command2(0)"), path);
    const PlacedPicture& placed = window.pictureSlots().placedPicture(0);
    EXPECT_EQ(placed.original, readPictureFile(path).picture);
    EXPECT_EQ(placed.original.size(), QSize(1600, 1200));
    // Under the start-up Wide fit the placement starts at the left edge and spans the working
    // canvas's full width.
    EXPECT_EQ(placed.placement.left(), 0);
    EXPECT_NEAR(placed.placement.width(), working(0).width(), 1e-9);
}

TEST_F(WorkflowTest, APastedSlotKeepsTheClipboardsPicture) {
    platform.clipboard = testPhoto(3);
    action(QStringLiteral("mnupaste3"))->trigger();
    // Menu item 3 fills slot 1, keeping the clipboard's image as its original.
    EXPECT_EQ(window.pictureSlots().placedPicture(1).original, *platform.clipboard);
    platform.clipboard.reset();
    action(QStringLiteral("mnupaste3"))->trigger();
    // Pasting with an empty clipboard leaves the slot with no picture at all.
    EXPECT_TRUE(window.pictureSlots().placedPicture(1).isEmpty());
}

TEST_F(WorkflowTest, ClipboardWithoutPictureLeavesTheSlotBlankWithItsGuide) {
    platform.clipboard = solidPicture(500, 500, kGreen);
    action(QStringLiteral("mnupaste4"))->trigger();
    platform.clipboard.reset();
    // The second paste, with nothing on the clipboard, clears the green picture and puts back the
    // blank canvas with its guide.
    action(QStringLiteral("mnupaste4"))->trigger();
    EXPECT_TRUE(isBlank(working(3)));
    EXPECT_TRUE(hasGuide(thumbnail(3)));
    EXPECT_EQ(countPixels(thumbnail(3), kGreen), 0);
}

// With nothing on the clipboard and no picture loaded, Convert stays hidden and the request to
// open pictures stays shown.
TEST_F(WorkflowTest, ClipboardWithoutPictureOnAFreshStartLeavesConvertHidden) {
    action(QStringLiteral("mnupaste1"))->trigger();
    EXPECT_TRUE(convertButton()->isHidden());
    EXPECT_FALSE(statusLabel()->isHidden());
}

struct PressRow {
    std::string name;
    int slot;
    // The number shown in the question follows the place, not the slot: slot 2 asks for picture 2.
    QString digit;
};

class RightPressTest : public WhirlfoldTest, public ::testing::WithParamInterface<PressRow> {};

// A right press asks with OK and Cancel; the queued OK lets the blue clipboard picture fill that
// slot.
TEST_P(RightPressTest, AsksWithTheNumberShownThenPastesOnOk) {
    platform.clipboard = solidPicture(500, 500, kBlue);
    platform.messageAnswers.push_back(MessageAnswer::Ok);
    pressOnThumbnail(GetParam().slot, Qt::RightButton);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("クリップボードの内容を　絵") +
                                             GetParam().digit +
                                             QStringLiteral("にはりつけていいですか"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("確認"));
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(working(GetParam().slot).pixel(210, 240), kBlue);
    EXPECT_FALSE(convertButton()->isHidden());
}

const PressRow kPressRows[] = {
    {"first_thumbnail_asks_for_picture_1", 0, QStringLiteral("1")},
    {"second_thumbnail_asks_for_picture_2", 2, QStringLiteral("2")},
    {"third_thumbnail_asks_for_picture_3", 1, QStringLiteral("3")},
    {"fourth_thumbnail_asks_for_picture_4", 3, QStringLiteral("4")},
};

INSTANTIATE_TEST_SUITE_P(Thumbnails, RightPressTest, ::testing::ValuesIn(kPressRows), ByCaseName());

// Cancel pastes nothing, yet the pressed slot becomes current, here slot 1.
TEST_F(WorkflowTest, CancelInTheQuestionPastesNothingButMovesTheCurrentSlot) {
    const QString path = writePicture(solidPicture(500, 500, kRed), QStringLiteral("red.bmp"));
    openThrough(QStringLiteral("Command2(2)"), path);
    platform.clipboard = solidPicture(500, 500, kBlue);
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    pressOnThumbnail(1, Qt::RightButton);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(working(1).pixel(210, 240), kRed);
    EXPECT_TRUE(hasGuide(thumbnail(1)));
    EXPECT_EQ(window.currentSlot(), 1);
    pressOnThumbnail(2, Qt::RightButton);  // the empty answer queue closes the box: Cancel
    EXPECT_TRUE(isBlank(working(2)));
}

// Neither press asks or pastes, and the current slot stays at its start-up value of 3.
TEST_F(WorkflowTest, LeftOrMiddlePressOnAThumbnailDoesNothing) {
    platform.clipboard = solidPicture(500, 500, kBlue);
    platform.messageAnswers.push_back(MessageAnswer::Ok);
    pressOnThumbnail(0, Qt::LeftButton);
    pressOnThumbnail(0, Qt::MiddleButton);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(isBlank(working(0)));
    EXPECT_EQ(window.currentSlot(), 3);
}

// The dialog opens modeless, with the first option checked by default.
TEST_F(WorkflowTest, PictureSizeMenuShowsTheDialogModeless) {
    action(QStringLiteral("mnuookisa"))->trigger();
    EXPECT_TRUE(window.pictureSizeDialog().isVisible());
    EXPECT_FALSE(window.pictureSizeDialog().isModal());
    EXPECT_TRUE(window.pictureSizeDialog().option(0)->isChecked());
}

TEST_F(WorkflowTest, ZoomChoiceFitsEveryPictureAndStaysSelected) {
    const QString landscape =
        writePicture(solidPicture(640, 480, kYellow), QStringLiteral("landscape.bmp"));
    openThrough(QStringLiteral("Command2(0)"), landscape);
    // A 640×480 picture under Wide fit leaves white bands, so the top row is white.
    ASSERT_EQ(working(0).pixel(210, 0), kWhite);  // wide: bands above and below

    action(QStringLiteral("mnuookisa"))->trigger();
    // Choosing option 1 and pressing the dialog's Command1 button switches to Zoom, hides the
    // dialog and refits the slot already loaded.
    window.pictureSizeDialog().option(1)->click();
    window.pictureSizeDialog().findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(window.pictureSizeDialog().isHidden());
    EXPECT_EQ(window.fitMode(), FitMode::Zoom);
    EXPECT_EQ(working(0).pixel(210, 0), kYellow) << "the loaded picture is fitted anew";

    openThrough(QStringLiteral("Command2(1)"), landscape);
    EXPECT_EQ(working(2).pixel(210, 0), kYellow);  // zoom: the height is covered

    action(QStringLiteral("mnuookisa"))->trigger();
    EXPECT_TRUE(window.pictureSizeDialog().option(1)->isChecked());
    EXPECT_FALSE(window.pictureSizeDialog().option(0)->isChecked());
}

// Closing the dialog keeps the clicked option in effect, and it does not end the program.
TEST_F(WorkflowTest, ClosingThePictureSizeDialogKeepsItsChoice) {
    action(QStringLiteral("mnuookisa"))->trigger();
    window.pictureSizeDialog().option(1)->click();
    window.pictureSizeDialog().close();
    EXPECT_EQ(quits, 0);
    action(QStringLiteral("mnuookisa"))->trigger();
    EXPECT_TRUE(window.pictureSizeDialog().option(1)->isChecked());
    EXPECT_EQ(window.fitMode(), FitMode::Zoom);
}

// Four solid pictures through the four open buttons, then Convert.
class ConvertTest : public WhirlfoldTest {
  protected:
    void loadFourPictures() {
        // Place n gets colours[n], so picture n+1 shows that colour; place 1 fills slot 2 with
        // green.
        const QRgb colours[] = {kRed, kGreen, kBlue, kYellow};
        for (int place = 0; place < kSlotCount; ++place)
            openThrough(QStringLiteral("Command2(%1)").arg(place),
                        writePicture(solidPicture(500, 500, colours[place]),
                                     QStringLiteral("picture%1.bmp").arg(place + 1)));
    }
};

// Convert shows the wait text and hides itself at once, starts the one-second timer, and leaves
// the sheet hidden and its backdrop blank until the tick.
TEST_F(ConvertTest, ConvertShowsTheWaitTextAtOnceAndTheSheetOnlyAfterTheTick) {
    loadFourPictures();
    convertButton()->click();
    EXPECT_EQ(statusLabel()->text(), QStringLiteral("ちょっと待ってね"));
    EXPECT_FALSE(statusLabel()->isHidden());
    EXPECT_TRUE(convertButton()->isHidden());
    EXPECT_EQ(timer().interval(), 1000);
    EXPECT_FALSE(window.sheetWindow().isVisible());
    EXPECT_TRUE(isBlank(backdrop()));

    // One tick draws and shows the sheet and stops the timer; a second fire finds nothing due, so
    // exactly one tick and the intervals 1000 then 0 are recorded.
    ASSERT_TRUE(timer().fire());
    EXPECT_EQ(timer().interval(), 0);
    EXPECT_TRUE(window.sheetWindow().isVisible());
    EXPECT_FALSE(timer().fire());
    EXPECT_EQ(timer().ticks(), 1);
    EXPECT_EQ(timer().intervals(), (std::vector<int>{1000, 0}));
    // The wait is over: the main window under the sheet is ready to convert again.
    EXPECT_TRUE(statusLabel()->isHidden());
    EXPECT_FALSE(convertButton()->isHidden());
}

// Picture n fills band n on both the backdrop and the sheet.
TEST_F(ConvertTest, EachPictureFillsItsBandFromTopToBottom) {
    loadFourPictures();
    convertButton()->click();
    timer().fire();
    const QRgb expected[] = {kRed, kGreen, kBlue, kYellow};
    for (int number = 1; number <= 4; ++number) {
        const QPoint at = bandPixel(number);
        EXPECT_EQ(backdrop().pixel(at.x(), at.y()), expected[number - 1]) << "picture " << number;
        EXPECT_EQ(window.sheetWindow().canvases().sheet.pixel(at.x(), at.y()), expected[number - 1])
            << "picture " << number;
    }
}

// Only picture 2 is loaded; the bands of pictures 1, 3 and 4 stay white.
TEST_F(ConvertTest, ASinglePictureLeavesTheOtherFacesInBackground) {
    openThrough(QStringLiteral("Command2(1)"),
                writePicture(solidPicture(500, 500, kGreen), QStringLiteral("two.bmp")));
    convertButton()->click();
    timer().fire();
    EXPECT_EQ(backdrop().pixel(bandPixel(2).x(), bandPixel(2).y()), kGreen);
    for (const int number : {1, 3, 4})
        EXPECT_EQ(backdrop().pixel(bandPixel(number).x(), bandPixel(number).y()), kWhite)
            << "picture " << number;
}

// The back button hides the sheet and shows the main window with its pictures loaded, without
// ending the program.
TEST_F(ConvertTest, BackButtonReturnsToTheMainWindowReadyToConvertAgain) {
    loadFourPictures();
    window.show();
    convertButton()->click();
    timer().fire();
    backButton()->click();
    EXPECT_TRUE(statusLabel()->isHidden()) << "the pictures are loaded: no request to open them";
    EXPECT_FALSE(convertButton()->isHidden());
    EXPECT_FALSE(window.sheetWindow().isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(working(0).pixel(210, 240), kRed);
    EXPECT_EQ(quits, 0);
}

TEST_F(ConvertTest, SecondConvertWorksOnTheCurrentContents) {
    loadFourPictures();
    convertButton()->click();
    timer().fire();
    backButton()->click();
    platform.clipboard = solidPicture(500, 500, kBlue);
    action(QStringLiteral("mnupaste1"))->trigger();
    // Once a sheet has been made, pasting into picture 1 changes the backdrop right away, before
    // any new Convert.
    EXPECT_EQ(backdrop().pixel(bandPixel(1).x(), bandPixel(1).y()), kBlue)
        << "the sheet follows the pictures once made";
    convertButton()->click();
    ASSERT_TRUE(timer().fire());
    EXPECT_EQ(backdrop().pixel(bandPixel(1).x(), bandPixel(1).y()), kBlue);
    EXPECT_EQ(backdrop().pixel(bandPixel(2).x(), bandPixel(2).y()), kGreen);
    // The second Convert ticks once more, two in all.
    EXPECT_EQ(timer().ticks(), 2);
}

TEST_F(ConvertTest, PictureLoadedDuringTheDelayIsConverted) {
    loadFourPictures();
    convertButton()->click();
    platform.clipboard = solidPicture(500, 500, kRed);
    // A paste during the one-second delay is part of the sheet drawn at the tick.
    action(QStringLiteral("mnupaste4"))->trigger();
    timer().fire();
    EXPECT_EQ(backdrop().pixel(bandPixel(4).x(), bandPixel(4).y()), kRed);
}

TEST_F(ConvertTest, ATickDueUnderTheOpenDialogWaitsForItThenConvertsTheNewPicture) {
    loadFourPictures();
    convertButton()->click();
    // The hook tries to fire while the open dialog is up; the fire must report false, so the tick
    // waits.
    platform.duringDialog = [this] { EXPECT_FALSE(timer().fire()); };
    openThrough(QStringLiteral("Command2(0)"),
                writePicture(solidPicture(500, 500, kBlue), QStringLiteral("blue.bmp")));
    EXPECT_FALSE(window.sheetWindow().isVisible()) << "no sheet over the dialog";
    EXPECT_EQ(working(0).pixel(210, 240), kBlue);
    // After the dialog the waiting conversion runs from the event loop, using the newly opened
    // blue picture and counting a single tick.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.sheetWindow().isVisible());
    EXPECT_EQ(timer().ticks(), 1);
    EXPECT_EQ(backdrop().pixel(bandPixel(1).x(), bandPixel(1).y()), kBlue);
}

// Closing the main window quits once and hides every window, the sheet and the picture-size dialog
// included, before the event loop ends.
TEST_F(WorkflowTest, ClosingTheMainWindowEndsTheProgram) {
    window.show();
    window.sheetWindow().show();
    action(QStringLiteral("mnuookisa"))->trigger();
    window.close();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(picturecraft::testing::visibleWindows(), QStringList()) << "before the loop ends";
}

// Closing the sheet window also ends the program.
TEST_F(WorkflowTest, ClosingTheSheetWindowEndsTheProgram) {
    window.show();
    window.sheetWindow().show();
    window.sheetWindow().close();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing

namespace picturecraft::whirlfold::testing {
namespace {

using picturecraft::testing::QuitWay;
using picturecraft::testing::visibleWindows;

struct QuitRow {
    std::string name;
    bool fromSheet;  // asked in the sheet window, else in the main window
    // Whether to quit through the おわる item, Ctrl+Q or closing the window.
    QuitWay way;
};

// Whirlfold with the program's own quit, counted: the event loop ends.
class WhirlfoldQuit : public ::testing::TestWithParam<QuitRow> {
  protected:
    ScriptedPlatform platform;
    int quits = 0;
    // The callback counts each quit and ends the event loop, so that exitStatusAfterQuitting can
    // report the loop's exit status.
    MainWindow window{platform, [this] {
                          ++quits;
                          QApplication::quit();
                      }};
};

// おわる in either window's file menu, Ctrl+Q there, or closing the window: the program ends
// with status 0 and no window (the sheet, the picture-size dialog) stays on screen.
TEST_P(WhirlfoldQuit, EndsTheProgramWithStatusZeroAndNoWindowLeft) {
    window.show();
    window.sheetWindow().show();
    childNamed<QAction>(window, "mnuookisa")->trigger();
    // The main window, the sheet and the picture-size dialog are all on screen before quitting.
    ASSERT_EQ(visibleWindows().size(), 3);
    QWidget& asked = GetParam().fromSheet ? static_cast<QWidget&>(window.sheetWindow())
                                          : static_cast<QWidget&>(window);
    picturecraft::testing::expectQuitItem(asked, QStringLiteral("おわる"));
    EXPECT_EQ(picturecraft::testing::exitStatusAfterQuitting(asked, GetParam().way, quits), 0);
    // At least one quit is required, not exactly one.
    EXPECT_GE(quits, 1);
    EXPECT_EQ(visibleWindows(), QStringList());
}

// Closing the sheet window is not a row here; its quit is checked on its own in
// ClosingTheSheetWindowEndsTheProgram.
INSTANTIATE_TEST_SUITE_P(
    Workflow, WhirlfoldQuit,
    ::testing::Values(QuitRow{"quit_item_in_the_main_window", false, QuitWay::Item},
                      QuitRow{"ctrl_q_in_the_main_window", false, QuitWay::Key},
                      QuitRow{"closing_the_main_window", false, QuitWay::Close},
                      QuitRow{"quit_item_in_the_sheet_window", true, QuitWay::Item},
                      QuitRow{"ctrl_q_in_the_sheet_window", true, QuitWay::Key}),
    ByCaseName());

}  // namespace
}  // namespace picturecraft::whirlfold::testing
