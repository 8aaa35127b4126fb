/*
 * Drives MainWindow through its Qt widgets and a ScriptedPlatform. The platform hands out queued
 * answers for the open, save, message and preview dialogs, holds the clipboard and timers, and
 * records each request and message for the checks. Controls are found by object name, pressed or
 * triggered, and the results are read back from the widgets, from window.anaglyph() and from the
 * platform's records. Answers must be queued before the action that asks for them; an open or save
 * with nothing queued behaves as Cancel. The tests cover layout, menus, loading the two slots, the
 * colour methods, alignment, wiggle, copy, save, print and drag and drop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "cli/tests/inprocess.h"
#include "page/placement.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "testsupport/dragdrop.h"
#include "testsupport/quitting.h"
#include "testsupport/samplepictures.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/artwork.h"
#include "twinlens/ui/mainwindow.h"
#include "twinlens/ui/thumbnailview.h"
#include "widgets/canvasview.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;

namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The quit handler only counts quits, so closing the window in a test does not end the
        // whole test run.
        window.setQuitHandler([this] { ++quits; });
    }
    template <typename T = QWidget>
    T* control(const char* name) {
        // A missing control records a failure that names it, then returns null.
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) { control<QPushButton>(name)->click(); }
    void trigger(const char* name) { control<QAction>(name)->trigger(); }
    void press(const char* name, Qt::MouseButton button) {
        // Presses at (10, 10), well inside each thumbnail and button.
        QTest::mousePress(control(name), button, {}, QPoint(10, 10));
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QString writeFile(const char* name, const QImage& picture) {
        EXPECT_TRUE(writePicture(picture, file(name)));
        return file(name);
    }
    // Grabs Picture3 as it is painted, so the checks see what the screen shows rather than the
    // model's picture.
    QImage shownComposite() { return control("Picture3")->grab().toImage(); }

    // These are declared before window so that both exist while the window is built on platform,
    // and both outlive it.
    QTemporaryDir folder;
    ScriptedPlatform platform;
    MainWindow window{platform};
    int quits = 0;
};

// --- The window as laid out ---------------------------------------------------------------

struct ControlCase {
    const char* name;
    const char* objectName;
    const char* caption;  // empty for controls without one
    QRect place;          // pixels, within the client area or Frame1
};

class MainWindowLayoutTest : public MainWindowTest,
                             public ::testing::WithParamInterface<ControlCase> {};

TEST_P(MainWindowLayoutTest, ControlSitsWhereItIsLaidOut) {
    const ControlCase& c = GetParam();
    QWidget* widget = control(c.objectName);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.place);
    // A button's caption is checked even when it is empty. A label's caption is checked only when
    // the case gives one, so Label4(1), which has none, is skipped. A group box is checked by its
    // title.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && *c.caption) {
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        EXPECT_EQ(frame->title(), QString::fromUtf8(c.caption));
    }
}

// Places are in pixels: the arrow pad sits around the zero button at (72, 256), the 640 x 480
// composite at (176, 64), and the Option controls within their frames.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, MainWindowLayoutTest,
    ::testing::Values(
        ControlCase{"read_picture_1", "Command1(0)", "絵１　読み込み", {24, 8, 89, 25}},
        ControlCase{"clear_slot_1", "Command2(0)", "clear", {120, 8, 33, 25}},
        ControlCase{"left_eye_label", "Label1(0)", "左目でみた写真", {0, 40, 171, 17}},
        ControlCase{"thumbnail_1", "Image1", "", {0, 56, 171, 128}},
        ControlCase{"up_up", "Command3(5)", "↑↑", {72, 192, 33, 25}},
        ControlCase{"up", "Command3(2)", "↑", {72, 224, 33, 25}},
        ControlCase{"left_left", "Command3(4)", "←←", {8, 256, 25, 33}},
        ControlCase{"left", "Command3(0)", "←", {40, 256, 25, 33}},
        ControlCase{"zero", "Command3(8)", "0", {72, 256, 33, 33}},
        ControlCase{"right", "Command3(1)", "→", {112, 256, 25, 33}},
        ControlCase{"right_right", "Command3(6)", "→→", {144, 256, 25, 33}},
        ControlCase{"down", "Command3(3)", "↓", {72, 296, 33, 25}},
        ControlCase{"down_down", "Command3(7)", "↓↓", {72, 328, 33, 25}},
        ControlCase{"read_picture_2", "Command1(1)", "絵２　読み込み", {24, 368, 89, 25}},
        ControlCase{"clear_slot_2", "Command2(1)", "clear", {120, 368, 33, 25}},
        ControlCase{"right_eye_label", "Label1(1)", "右目で見た写真", {0, 400, 171, 17}},
        ControlCase{"thumbnail_2", "Image2", "", {0, 416, 171, 128}},
        ControlCase{"convert_picture_1_only", "Command1(3)", "絵１のみ変換", {208, 8, 81, 33}},
        ControlCase{"convert_picture_2_only", "Command1(4)", "絵２のみ変換", {304, 8, 81, 33}},
        ControlCase{"convert_and_combine", "Command1(2)", "変換・合成", {568, 8, 201, 33}},
        ControlCase{"clear_composite", "Command2(2)", "clear", {776, 8, 41, 33}},
        ControlCase{"composite_label", "Label1(2)", "合成した写真", {176, 48, 641, 17}},
        ControlCase{"composite", "Picture3", "", {176, 64, 640, 480}},
        ControlCase{"settings_frame", "Frame1", "設定", {824, 56, 81, 137}},
        ControlCase{"red_cyan", "Option1(0)", "赤・水", {8, 24, 57, 17}},
        ControlCase{"standard_note", "Label2(1)", "（標準）", {8, 40, 57, 17}},
        ControlCase{"red_blue", "Option1(1)", "赤・青", {8, 64, 57, 17}},
        ControlCase{"cellophane_note", "Label2(0)", "（セロファン）", {8, 80, 65, 17}},
        ControlCase{"red_green", "Option1(2)", "赤・緑", {8, 104, 57, 17}},
        ControlCase{"decoration", "Image3", "", {848, 488, 49, 49}},
        ControlCase{"align_automatically", "Command4(0)", "自動", {8, 296, 57, 25}},
        ControlCase{"swap", "Command4(1)", "入れかえ", {112, 296, 57, 25}},
        ControlCase{"restore_alignment", "Command4(3)", "もどす", {8, 328, 57, 25}},
        ControlCase{"offsets_readout", "Label4(0)", "横 0\n縦 0", {112, 192, 57, 41}},
        ControlCase{"depth_readout", "Label4(1)", "", {8, 192, 57, 41}},
        ControlCase{"method_frame", "Frame2", "方式", {820, 200, 89, 133}},
        ControlCase{"as_it_is", "Option2(0)", "そのまま", {6, 20, 81, 17}},
        ControlCase{"half_colour", "Option2(1)", "ハーフカラー", {6, 44, 81, 17}},
        ControlCase{"grey", "Option2(2)", "グレー", {6, 68, 81, 17}},
        ControlCase{"dubois", "Option2(3)", "デュボア", {6, 92, 81, 17}},
        ControlCase{"dubois_note", "Label3(0)", "（赤・水のみ）", {6, 112, 81, 17}},
        ControlCase{"wiggle", "Command4(2)", "ゆらゆら", {820, 340, 89, 25}}),
    ByCaseName());

TEST_F(MainWindowTest, IsAFixedWindowWithoutAMaximiseButton) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Twinlens"));
    // 912 x 549 is the client area. Once the window is shown, its minimum and maximum sizes are
    // equal, so it cannot be resized.
    EXPECT_EQ(window.centralWidget()->size(), QSize(912, 549));
    window.show();
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The background is the grey 0xC0C0C0, which ColourOptionsAreFilledWithTheWindowsBackColour
    // also expects behind each option.
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(MainWindowTest, LabelsUseAJapaneseGothicAtTheirSizes) {
    // labelFontFamily must return one of these Japanese Gothic families, under either its Japanese
    // or its Latin name.
    const QString family = MainWindow::labelFontFamily();
    EXPECT_TRUE(QStringList({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                             QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                             QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")})
                    .contains(family))
        << family.toStdString();
    for (const char* name : {"Label1(0)", "Label1(1)", "Label1(2)"}) {
        EXPECT_EQ(control<QLabel>(name)->font().family(), family) << name;
        // The slot and composite labels use 9.75 points; the two notes under the glasses options
        // use 8.25.
        EXPECT_DOUBLE_EQ(control<QLabel>(name)->font().pointSizeF(), 9.75) << name;
    }
    for (const char* name : {"Label2(0)", "Label2(1)"})
        EXPECT_DOUBLE_EQ(control<QLabel>(name)->font().pointSizeF(), 8.25) << name;
}

TEST_F(MainWindowTest, MenusCarryTheirItemsWithoutShortcuts) {
    const struct {
        const char* name;
        const char* caption;
    } items[] = {{"mnuopen1", "絵１を開く"},
                 {"mnuopen2", "絵２を開く"},
                 {"mnusave", "保存"},
                 {"mnuprint", "印刷"},
                 {"mnucopy", "コピー"},
                 {"mnupaste1", "絵１に貼り付け"},
                 {"mnupaste2", "絵２に貼り付け"},
                 {"mnusaveother", "ほかの形で保存"}};
    for (const auto& item : items) {
        QAction* action = control<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_TRUE(action->shortcut().isEmpty()) << item.name;
    }
    // There is one save item and one print item, so these two object names must not exist.
    for (const char* gone : {"mnusavelarge", "mnuprintsharp"})
        EXPECT_EQ(window.findChild<QAction*>(QString::fromUtf8(gone)), nullptr)
            << "one save and one print: " << gone;
    EXPECT_TRUE(control<QAction>("mnu1")->isSeparator());
    EXPECT_TRUE(control<QAction>("mnu2")->isSeparator());
    EXPECT_EQ(control<QMenu>("mnufile")->title(), QStringLiteral("ファイル"));
    EXPECT_EQ(control<QMenu>("mnuhenshu")->title(), QStringLiteral("編集"));
    // The two dialog helpers exist as children of the window and are found by name.
    for (const char* name : {"CommonDialog1", "CommonDialog2"})
        EXPECT_NE(window.findChild<QObject*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(MainWindowTest, StartsWithABlackCompositeAndEmptyThumbnails) {
    EXPECT_TRUE(control<QRadioButton>("Option1(0)")->isChecked());
    // Before anything is loaded, red/cyan is chosen and the composite is 640 x 480 and black at
    // both corners.
    const QImage shown = shownComposite();
    EXPECT_EQ(shown.size(), QSize(640, 480));
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFFu, rgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(639, 479) & 0xFFFFFFu, rgb(0, 0, 0));
    EXPECT_TRUE(control<ThumbnailView>("Image1")->picture().isNull());
    EXPECT_TRUE(control<ThumbnailView>("Image2")->picture().isNull());
}

TEST_F(MainWindowTest, ACloseRequestEndsTheProgram) {
    window.show();
    trigger("mnusaveother");
    // form10 is opened by the other-format save item. Closing the main window must still call the
    // quit handler once and leave no visible window, even before the event loop ends.
    ASSERT_TRUE(control<QWidget>("form10")->isVisible());
    EXPECT_TRUE(window.close());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(picturecraft::testing::visibleWindows(), QStringList()) << "before the loop ends";
}

class MainWindowQuitTest : public MainWindowTest,
                           public ::testing::WithParamInterface<picturecraft::testing::QuitWay> {};

// 終了 in the file menu, Ctrl+Q, or closing the window: the program ends with status 0 and no
// window stays on screen.
TEST_P(MainWindowQuitTest, EndsTheProgramWithStatusZeroAndNoWindowLeft) {
    using namespace picturecraft::testing;
    // Replaces the counting handler with one that also stops the event loop, so
    // exitStatusAfterQuitting sees the loop end with status 0.
    window.setQuitHandler([this] {
        ++quits;
        QApplication::quit();
    });
    window.show();
    // The file menu must hold the 終了 item before each way of quitting is tried.
    expectQuitItem(window, QStringLiteral("終了"));
    EXPECT_EQ(exitStatusAfterQuitting(window, GetParam(), quits), 0);
    EXPECT_GE(quits, 1);
    EXPECT_EQ(visibleWindows(), QStringList());
}

// Each way of quitting, menu item, key and window close, runs as its own case.
INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowQuitTest,
                         ::testing::Values(picturecraft::testing::QuitWay::Item,
                                           picturecraft::testing::QuitWay::Key,
                                           picturecraft::testing::QuitWay::Close));

// --- The slots ----------------------------------------------------------------------------

TEST_F(MainWindowTest, LeftPressOnAThumbnailOpensThatSlot) {
    // The written file is queued as the open dialog's answer before the press that asks for it.
    platform.openAnswers.push_back(writeFile("right.bmp", solidPicture(30, 30, kPhoto2)));
    press("Image2", Qt::LeftButton);
    ASSERT_EQ(platform.openRequests.size(), 1u);
    // Every kind read, the stereo photographs included, comes first and is the one chosen.
    EXPECT_EQ(platform.openRequests[0].filter,
              QStringLiteral("絵ファイル（すべて）|*.bmp;*.jpg;*.jpeg;*.jpe;*.gif;*.png;*.heic;*."
                             "heif;*.webp;*.tif;*.tiff;*.mpo;*.jps"
                             "|(*.bmp;*.gif;*.jpg;*.mpo;*.jps)|*.bmp;*.gif;*.jpg;*.mpo;*.jps"));
    EXPECT_EQ(platform.openRequests[0].filterIndex, 0);
    EXPECT_TRUE(platform.openRequests[0].fileName.isEmpty());
    EXPECT_TRUE(platform.openRequests[0].cancelIsFailure);
    EXPECT_EQ(window.anaglyph().placedPicture(2).original,
              readPictureFile(file("right.bmp")).picture);
    // A 30 x 30 square fills the height, 1920 twips, and 1920 / 15 = 128 pixels each way at 15
    // twips a pixel.
    EXPECT_EQ(control("Image2")->size(), QSize(128, 128)) << "a square thumbnail, 1920 twips";
    EXPECT_EQ(control("Image2")->pos(), QPoint(0, 416));
    EXPECT_FALSE(control<ThumbnailView>("Image2")->picture().isNull());
}

TEST_F(MainWindowTest, RightPressAsksBeforePasting) {
    platform.clipboard = solidPicture(40, 30, kPhoto1);
    // Cancel is queued for the confirmation before the right press on thumbnail 1.
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    press("Image1", Qt::RightButton);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("絵１にクリップボードの内容をはりつけますか"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("確認"));
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_FALSE(window.anaglyph().hasPicture1()) << "Cancel pastes nothing";

    platform.messageAnswers.push_back(MessageAnswer::Ok);
    press("Image2", Qt::RightButton);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text,
              QStringLiteral("絵２にクリップボードの内容をはりつけますか"));
    EXPECT_EQ(window.anaglyph().slot(2).source(), SourceKind::Clipboard);
    // A 40 x 30 picture is 4:3, so it takes the wide branch: 2565 twips wide and 1923.75 high,
    // which is 171 x 128 pixels at 15 twips a pixel.
    EXPECT_EQ(control("Image2")->size(), QSize(171, 128));
}

TEST_F(MainWindowTest, MiddlePressDoesNothing) {
    platform.clipboard = solidPicture(4, 3, kPhoto1);
    // The middle button neither opens, asks nor pastes, even with a picture on the clipboard.
    press("Image1", Qt::MiddleButton);
    press("Image2", Qt::MiddleButton);
    EXPECT_TRUE(platform.openRequests.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(window.anaglyph().hasPicture1());
}

TEST_F(MainWindowTest, PasteMenuItemsPasteWithoutAsking) {
    platform.clipboard = solidPicture(4, 3, kPhoto1);
    // Unlike the right press, the menu item pastes at once with no confirmation.
    trigger("mnupaste1");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window.anaglyph().hasPicture1());
}

TEST_F(MainWindowTest, AFailedOpenOrPasteKeepsTheComposite) {
    platform.clipboard = solidPicture(4, 3, kPhoto1);
    trigger("mnupaste1");
    click("Command1(2)");
    const QImage before = shownComposite();
    // An empty clipboard makes the next paste fail.
    platform.clipboard.reset();
    trigger("mnupaste1");
    click("Command1(0)");  // the open dialog answers Cancel
    // A path that does not exist makes slot 2's open fail.
    platform.openAnswers.push_back(file("missing.jpg"));
    trigger("mnuopen2");
    // None of the three failures changes the shown composite or removes picture 1.
    EXPECT_EQ(shownComposite(), before);
    EXPECT_TRUE(window.anaglyph().hasPicture1());
}

// A photograph cut short used to come in with leftover memory in its missing rows.
TEST_F(MainWindowTest, ADamagedPhotographIsRefusedAndTheSlotKeepsItsPicture) {
    // A good photograph is loaded and converted first, so each refusal is checked against a filled
    // slot and a drawn composite.
    platform.openAnswers.push_back(writeFile("left.bmp", solidPicture(40, 30, kPhoto1)));
    click("Command1(0)");
    click("Command1(2)");
    const QImage thumbnailBefore = control<ThumbnailView>("Image1")->picture();
    const QImage compositeBefore = shownComposite();
    for (const picturecraft::testing::DamagedPicture& damaged :
         picturecraft::testing::damagedPictures()) {
        SCOPED_TRACE(damaged.name);
        const QString name = picturecraft::testing::fileNameOf(damaged);
        const QString path =
            picturecraft::testing::writeSampleFile(folder.path(), name, damaged.bytes);
        // Each damaged file is opened twice, and the messages are cleared before every attempt.
        // Each attempt must therefore give exactly one message and leave the thumbnail and
        // composite as they were.
        for (int attempt = 0; attempt < 2; ++attempt) {
            platform.messages.clear();
            platform.openAnswers.push_back(path);
            click("Command1(0)");
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, QStringLiteral("ファイルが壊れています：") + name);
            EXPECT_EQ(control<ThumbnailView>("Image1")->picture(), thumbnailBefore);
            EXPECT_EQ(shownComposite(), compositeBefore);
        }
    }
}

TEST_F(MainWindowTest, AFailedOpenNamesTheFileAndKeepsTheSlot) {
    platform.openAnswers.push_back(writeFile("left.bmp", solidPicture(40, 30, kPhoto1)));
    click("Command1(0)");
    const QImage thumbnailBefore = control<ThumbnailView>("Image1")->picture();
    const QSize sizeBefore = control("Image1")->size();
    // Writes a .jpg file holding plain text, which must be refused as no picture.
    QFile notes(file("notes.jpg"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("this is no picture");
    notes.close();
    platform.openAnswers.push_back(file("notes.jpg"));
    click("Command1(0)");
    // Queues a path that was never written, which must be refused as unopenable.
    platform.openAnswers.push_back(file("gone.bmp"));
    trigger("mnuopen2");

    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("絵のファイルではありません：notes.jpg"));
    EXPECT_EQ(platform.messages[1].text, QStringLiteral("ファイルを開けませんでした：gone.bmp"));
    // Both messages carry the program's title, a single OK button and the window as owner.
    for (const auto& message : platform.messages) {
        EXPECT_EQ(message.title, QStringLiteral("Twinlens"));
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        EXPECT_EQ(message.owner, &window);
    }
    EXPECT_EQ(control<ThumbnailView>("Image1")->picture(), thumbnailBefore);
    EXPECT_EQ(control("Image1")->size(), sizeBefore);
    // Slot 2 stays empty after its failed open.
    EXPECT_TRUE(control<ThumbnailView>("Image2")->picture().isNull());
}

TEST_F(MainWindowTest, DialogsBelongToTheWindow) {
    // Nothing is queued here, so the open is cancelled but still recorded with its owner; the save
    // below is cancelled the same way.
    click("Command1(0)");
    platform.clipboard = solidPicture(4, 3, kPhoto1);
    trigger("mnupaste1");
    trigger("mnusave");
    trigger("mnuprint");
    sheetout::PaperDialog* dialog = window.sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    // The preview's answer is queued before the paper dialog's OK starts the print.
    platform.previewAnswers.push_back(true);
    dialog->okButton()->click();
    EXPECT_EQ(platform.openRequests.at(0).owner, &window);
    EXPECT_EQ(platform.saveRequests.at(0).owner, &window);
    // The printer is requested with the paper dialog as its owner, not the main window.
    EXPECT_EQ(platform.printerOwners, std::vector<QWidget*>{dialog});
}

// The program sets the glasses as the application's icon; no window puts another in its place.
TEST_F(MainWindowTest, EveryWindowCarriesTheProgramsIcon) {
    const QImage glasses = glassesPicture(32).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(programIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32), glasses);
    // Sets the icon on the application, as the program does; the window and the paper dialog must
    // then both show it.
    QApplication::setWindowIcon(programIcon());
    trigger("mnuprint");
    sheetout::PaperDialog* dialog = window.sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    for (const QWidget* shown :
         {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(dialog)}) {
        EXPECT_EQ(shown->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
                  glasses)
            << shown->objectName().toStdString();
    }
    // Clears the application icon so that later tests start without it.
    QApplication::setWindowIcon(QIcon());
}

TEST_F(MainWindowTest, ColourOptionsAreFilledWithTheWindowsBackColour) {
    window.show();
    for (const char* name : {"Option1(0)", "Option1(1)", "Option1(2)", "Option2(0)", "Option2(1)",
                             "Option2(2)", "Option2(3)"}) {
        // Each option is grabbed after show(), once the style has painted it.
        const QImage shown = control(name)->grab().toImage();
        // The right end lies beyond the caption; the style's own button face is near white.
        for (const QPoint at :
             {QPoint(shown.width() - 1, 0), QPoint(shown.width() - 1, shown.height() / 2)})
            EXPECT_EQ(shown.pixel(at) & 0xFFFFFFu, 0xC0C0C0u) << name;
    }
}

// --- Conversion, nudging and the outputs --------------------------------------------------

// A composite once made follows the settings: a colour option shows at once, made again by the
// conversion that made it; before any conversion nothing is drawn.
TEST_F(MainWindowTest, TheColourOptionShowsAtOnceOnAComposite) {
    // A white picture in both slots makes each glasses colour show plainly in the composite.
    platform.clipboard = solidPicture(4, 3, rgb(255, 255, 255));
    trigger("mnupaste1");
    trigger("mnupaste2");
    const QImage atStart = shownComposite();
    control<QRadioButton>("Option1(1)")->click();
    // Before the first conversion, a glasses change draws nothing.
    EXPECT_EQ(shownComposite(), atStart) << "no composite yet";
    click("Command1(2)");
    control<QRadioButton>("Option1(2)")->click();
    // With red/green glasses over white photographs, pixel (5, 5) is yellow: 255, 255, 0.
    EXPECT_EQ(shownComposite().pixel(5, 5) & 0xFFFFFFu, rgb(255, 255, 0));
    click("Command2(2)");
    const QImage cleared = shownComposite();
    control<QRadioButton>("Option1(0)")->click();
    // Once the composite is cleared, option changes no longer redraw it.
    EXPECT_EQ(shownComposite(), cleared) << "after clear";
}

// --- The colour methods -------------------------------------------------------------------

struct MethodShownCase {
    const char* name;
    const char* method;      // Option2(i)
    const char* conversion;  // Command1(3), Command1(4) or Command1(2)
    QRgb shown;
};

class MethodShownTest : public MainWindowTest,
                        public ::testing::WithParamInterface<MethodShownCase> {};

// Photograph 1 is kPhoto1 (Y 106), photograph 2 kPhoto2 (Y 155); red/cyan glasses.
TEST_P(MethodShownTest, TheConversionShowsTheMethodsComposite) {
    platform.clipboard = solidPicture(4, 3, kPhoto1);
    trigger("mnupaste1");
    platform.clipboard = solidPicture(4, 3, kPhoto2);
    trigger("mnupaste2");
    // The method is chosen before the conversion that draws it.
    control<QRadioButton>(GetParam().method)->click();
    click(GetParam().conversion);
    EXPECT_EQ(colourText(shownComposite().pixel(5, 5)), colourText(GetParam().shown));
}

// In the one-photograph cases the absent eye's channels stay at 255. For example, grey gives 106,
// 255, 255 for photograph 1 alone and 255, 155, 155 for photograph 2 alone, and combining both
// gives 106, 155, 155.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, MethodShownTest,
    ::testing::Values(
        MethodShownCase{"as_it_is_photograph_1", "Option2(0)", "Command1(3)", rgb(0x9A, 255, 255)},
        MethodShownCase{"as_it_is_photograph_2", "Option2(0)", "Command1(4)", rgb(255, 0xB8, 0xE1)},
        MethodShownCase{"as_it_is_both", "Option2(0)", "Command1(2)", rgb(0x9A, 0xB8, 0xE1)},
        MethodShownCase{"half_colour_photograph_1", "Option2(1)", "Command1(3)",
                        rgb(106, 255, 255)},
        MethodShownCase{"half_colour_photograph_2", "Option2(1)", "Command1(4)",
                        rgb(255, 0xB8, 0xE1)},
        MethodShownCase{"half_colour_both", "Option2(1)", "Command1(2)", rgb(106, 0xB8, 0xE1)},
        MethodShownCase{"grey_photograph_1", "Option2(2)", "Command1(3)", rgb(106, 255, 255)},
        MethodShownCase{"grey_photograph_2", "Option2(2)", "Command1(4)", rgb(255, 155, 155)},
        MethodShownCase{"grey_both", "Option2(2)", "Command1(2)", rgb(106, 155, 155)},
        MethodShownCase{"dubois_photograph_1", "Option2(3)", "Command1(3)", rgb(106, 255, 255)},
        MethodShownCase{"dubois_photograph_2", "Option2(3)", "Command1(4)", rgb(255, 136, 227)},
        MethodShownCase{"dubois_both", "Option2(3)", "Command1(2)", rgb(116, 163, 239)}),
    ByCaseName());

TEST_F(MainWindowTest, DuboisIsOfferedOnlyWithRedCyanGlasses) {
    // Dubois is enabled while red/cyan is chosen.
    auto* dubois = control<QRadioButton>("Option2(3)");
    EXPECT_TRUE(dubois->isEnabled());
    dubois->click();
    EXPECT_EQ(window.anaglyph().method(), ColourMethod::Dubois);
    control<QRadioButton>("Option1(1)")->click();
    // Switching to red/blue disables Dubois and names red/cyan in its tooltip. The method drops
    // back to the plain colour method, with Option2(0) checked.
    EXPECT_FALSE(dubois->isEnabled());
    EXPECT_TRUE(dubois->toolTip().contains(QStringLiteral("赤・水")));
    EXPECT_EQ(window.anaglyph().method(), ColourMethod::Colour);
    EXPECT_TRUE(control<QRadioButton>("Option2(0)")->isChecked());
    control<QRadioButton>("Option1(0)")->click();
    // Back on red/cyan, Dubois is enabled again and its tooltip is empty.
    EXPECT_TRUE(dubois->isEnabled());
    EXPECT_TRUE(dubois->toolTip().isEmpty());
}

// --- Automatic alignment, swap, wiggle ------------------------------------------------------

TEST_F(MainWindowTest, AutomaticAlignmentSetsTheOffsetsAndShowsTheComposite) {
    const std::optional<QImage> photograph = decodePictureFile(
        QStringLiteral(PICTURECRAFT_TEST_DATA) + QStringLiteral("/pictures/astronaut-320x240.jpg"));
    ASSERT_TRUE(photograph);
    QImage moved(photograph->size(), QImage::Format_RGB32);
    moved.fill(qRgb(128, 128, 128));
    // The second photograph is the first moved 5 pixels right and 3 up, over grey.
    QPainter(&moved).drawImage(QPoint(5, -3), *photograph);
    platform.openAnswers = {writeFile("one.bmp", *photograph), writeFile("two.bmp", moved)};
    click("Command1(0)");
    click("Command1(1)");
    click("Command4(0)");
    EXPECT_TRUE(platform.messages.empty());
    // Fitted to the 640 x 480 composite, the 320 x 240 photograph is doubled. So 5 photograph
    // pixels are 10 screen pixels, which is 150 twips at 15 a pixel, and -3 gives -90.
    EXPECT_EQ(window.anaglyph().offsetX(), 150);
    EXPECT_EQ(window.anaglyph().offsetY(), -90);
    EXPECT_EQ(shownComposite(), window.anaglyph().composite().picture());
    click("Command3(1)");  // the pad goes on from there
    // One pad step adds 15 twips to the offset that alignment chose: 150 + 15 = 165.
    EXPECT_EQ(window.anaglyph().offsetX(), 165);
}

TEST_F(MainWindowTest, AutomaticAlignmentStraightensAHandHeldPairAndRestoreUndoesIt) {
    const QImage photograph = astronautPicture();
    platform.openAnswers = {
        writeFile("one.bmp", photograph),
        writeFile("two.bmp", tinted(handHeldCopy(photograph), kDarkerAndRedder))};
    click("Command1(0)");
    click("Command1(1)");
    // →→ moves five steps, 75 twips, which the readout below shows as +5.
    click("Command3(6)");
    click("Command1(2)");
    const QImage before = shownComposite();
    // Restore stays disabled until an alignment has been made.
    EXPECT_FALSE(control<QPushButton>("Command4(3)")->isEnabled());
    EXPECT_EQ(control<QLabel>("Label4(0)")->text(), QStringLiteral("横 +5\n縦 0"));
    click("Command4(0)");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window.anaglyph().slot(2).isStraightened());
    // One press: the colours evened and the composite shown black beyond what both cover.
    EXPECT_TRUE(window.anaglyph().alignment()->matchesColour);
    EXPECT_LT(window.anaglyph().outputArea().width(), window.anaglyph().composite().width());
    EXPECT_EQ(shownComposite().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shownComposite(), window.anaglyph().composite().picture());
    // The readout follows the offsets "自動" chose, in signed pad steps.
    const auto steps = [](int twips) {
        // The readout divides twips by kStep and puts a plus sign only before positive values;
        // zero shows as 0, and negative values carry their own minus.
        return (twips > 0 ? QStringLiteral("+") : QString()) + QString::number(twips / kStep);
    };
    EXPECT_EQ(control<QLabel>("Label4(0)")->text(),
              QStringLiteral("横 %1\n縦 %2")
                  .arg(steps(window.anaglyph().offsetX()), steps(window.anaglyph().offsetY())));
    EXPECT_TRUE(control<QLabel>("Label4(1)")->text().startsWith(QStringLiteral("奥行き")));
    ASSERT_TRUE(control<QPushButton>("Command4(3)")->isEnabled());
    // Restore brings back the 75-twip offset, the unstraightened slot 2 and the earlier composite.
    // It then disables itself and clears the depth readout.
    click("Command4(3)");
    EXPECT_EQ(shownComposite(), before);
    EXPECT_EQ(window.anaglyph().offsetX(), 75);
    EXPECT_FALSE(window.anaglyph().slot(2).isStraightened());
    EXPECT_FALSE(control<QPushButton>("Command4(3)")->isEnabled());
    EXPECT_TRUE(control<QLabel>("Label4(1)")->text().isEmpty());
}

TEST_F(MainWindowTest, SwapKeepsTheAlignmentWithTheOffsetsMirrored) {
    const QImage photograph = astronautPicture();
    platform.openAnswers = {writeFile("one.bmp", photograph),
                            writeFile("two.bmp", handHeldCopy(photograph))};
    click("Command1(0)");
    click("Command1(1)");
    click("Command4(0)");
    const int offsetX = window.anaglyph().offsetX();
    ASSERT_NE(offsetX, 0);
    // Swap negates the horizontal offset and moves the straightening to slot 1 along with its
    // photograph.
    click("Command4(1)");
    EXPECT_EQ(window.anaglyph().offsetX(), -offsetX);
    EXPECT_TRUE(window.anaglyph().slot(1).isStraightened());
    EXPECT_EQ(shownComposite(), window.anaglyph().composite().picture());
}

// The left half of the scene near (moved 24 pixels between the shots), the right half far:
// a depth range of well over a thirtieth of the width.
TEST_F(MainWindowTest, ADeepPairIsNotedAfterAlignment) {
    const QImage photograph = astronautPicture();
    QImage second = photograph.copy();
    // Draws the left half 24 pixels further left, so only that half moves between the two shots.
    QPainter(&second).drawImage(QPoint(-24, 0), photograph.copy(0, 0, 160, 240));
    platform.openAnswers = {writeFile("one.bmp", photograph), writeFile("two.bmp", second)};
    click("Command1(0)");
    click("Command1(1)");
    click("Command4(0)");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("目が疲れる")))
        << platform.messages[0].text.toStdString();
    // Besides the message, the alignment's depth must exceed kComfortableDepth.
    EXPECT_GT(window.anaglyph().alignment()->depth, MainWindow::kComfortableDepth);
}

TEST_F(MainWindowTest, ARepeatingPatternIsRefusedWithItsReason) {
    // Alignment refuses the wallpaper pair and says why. It leaves the offsets at 0 and slot 2
    // unstraightened.
    const PhotographPair pair = wallpaperPair();
    platform.openAnswers = {writeFile("one.bmp", pair.left), writeFile("two.bmp", pair.right)};
    click("Command1(0)");
    click("Command1(1)");
    click("Command4(0)");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("くり返し模様")))
        << platform.messages[0].text.toStdString();
    EXPECT_EQ(window.anaglyph().offsetX(), 0);
    EXPECT_FALSE(window.anaglyph().slot(2).isStraightened());
}

struct RefusedAlignCase {
    const char* name;
    bool pair;  // both slots filled (with plain photographs)
    const char* says;
};

class RefusedAlignTest : public MainWindowTest,
                         public ::testing::WithParamInterface<RefusedAlignCase> {};

TEST_P(RefusedAlignTest, SaysWhyAndKeepsTheOffsets) {
    platform.clipboard = solidPicture(40, 30, kPhoto1);
    trigger("mnupaste1");
    if (GetParam().pair) trigger("mnupaste2");
    // One step down sets offsetY to 15 before the refused alignment, and it must still be 15
    // afterwards.
    click("Command3(3)");
    click("Command4(0)");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QString::fromUtf8(GetParam().says)))
        << platform.messages[0].text.toStdString();
    EXPECT_EQ(platform.messages[0].owner, &window);
    EXPECT_EQ(window.anaglyph().offsetX(), 0);
    EXPECT_EQ(window.anaglyph().offsetY(), 15);
}

// Two solid photographs have no texture to match. With only slot 1 filled, alignment asks for both
// photographs first.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, RefusedAlignTest,
    ::testing::Values(RefusedAlignCase{"a_textureless_pair", true, "自動では合わせられません"},
                      RefusedAlignCase{"no_photograph_2", false, "絵１と絵２を読み込んでから"}),
    ByCaseName());

TEST_F(MainWindowTest, SwapExchangesThePhotographsAndTheirThumbnails) {
    const QImage one = solidPicture(16, 10, kPhoto1);
    const QImage two = solidPicture(3, 4, kPhoto2);
    platform.clipboard = one;
    trigger("mnupaste1");
    platform.clipboard = two;
    trigger("mnupaste2");
    // After the swap, each thumbnail shows the other picture. The composite at (5, 5) also differs
    // from the 0x9A, 0xB8, 0xE1 that the unswapped pair gives.
    click("Command4(1)");
    EXPECT_EQ(control<ThumbnailView>("Image1")->picture(), two);
    EXPECT_EQ(control<ThumbnailView>("Image2")->picture(), one);
    EXPECT_EQ(colourText(shownComposite().pixel(5, 5)), colourText(rgb(0x47, 0x5C, 0x33)));
}

TEST_F(MainWindowTest, WiggleShowsEachEyeInTurnUntilTurnedOff) {
    platform.clipboard = solidPicture(4, 3, kPhoto1);
    trigger("mnupaste1");
    platform.clipboard = solidPicture(4, 3, kPhoto2);
    trigger("mnupaste2");
    click("Command1(2)");
    // The conversion leaves timers with the platform, and the last one made is the one wiggle
    // drives.
    ASSERT_FALSE(platform.timers.empty());
    ScriptedTimer* timer = platform.timers.back();
    window.show();
    // Picture9 stays hidden until wiggle is turned on, and then covers Picture3 exactly.
    auto* wiggle = control<CanvasView>("Picture9");
    EXPECT_FALSE(wiggle->isVisible());
    click("Command4(2)");
    EXPECT_EQ(timer->interval(), MainWindow::kWiggleInterval);
    ASSERT_TRUE(wiggle->isVisible());
    EXPECT_EQ(wiggle->geometry(), control("Picture3")->geometry());
    const auto shown = [&] { return colourText(wiggle->grab().toImage().pixel(5, 5)); };
    EXPECT_EQ(shown(), colourText(kPhoto1));
    // Each fire switches eye: photograph 1, then 2, then 1 again.
    ASSERT_TRUE(timer->fire());
    EXPECT_EQ(shown(), colourText(kPhoto2));
    ASSERT_TRUE(timer->fire());
    EXPECT_EQ(shown(), colourText(kPhoto1));
    // An arrow while wiggling shows in the next eye shown.
    click("Command3(1)");
    // Two fires later photograph 1 is shown again, now with the arrow's one-pixel shift, which
    // leaves column 0 white.
    ASSERT_TRUE(timer->fire());
    ASSERT_TRUE(timer->fire());
    EXPECT_EQ(colourText(wiggle->grab().toImage().pixel(0, 5)), colourText(rgb(255, 255, 255)));
    click("Command4(2)");
    // Turning wiggle off sets the interval to 0 and hides the view. The timer stops, so fire()
    // returns false, and the composite shows both photographs again.
    EXPECT_EQ(timer->interval(), 0);
    EXPECT_FALSE(wiggle->isVisible());
    EXPECT_FALSE(timer->fire());
    EXPECT_EQ(colourText(shownComposite().pixel(5, 5)), colourText(rgb(0x9A, 0xB8, 0xE1)));
}

TEST_F(MainWindowTest, ArrowPadShiftsPhotograph1AndCopyHandsOutTheCrop) {
    platform.clipboard = noisePicture(64, 48);
    trigger("mnupaste1");
    // Two steps right and one up give 30 and -15 twips, with only slot 1 filled.
    for (const char* name : {"Command3(1)", "Command3(1)", "Command3(2)"}) click(name);
    EXPECT_EQ(window.anaglyph().offsetX(), 30);
    EXPECT_EQ(window.anaglyph().offsetY(), -15);
    const QImage composite = window.anaglyph().composite().picture();
    trigger("mnucopy");
    ASSERT_TRUE(platform.clipboard);
    // The copy is the composite cropped by the shift: 640 − 2 = 638 columns starting at x = 2, and
    // 480 − 1 = 479 rows from the top.
    EXPECT_EQ(platform.clipboard->size(), QSize(638, 479));
    EXPECT_EQ(*platform.clipboard, composite.copy(2, 0, 638, 479));
    const QImage first = *platform.clipboard;
    // A second copy must hand out the same picture.
    trigger("mnucopy");
    EXPECT_EQ(*platform.clipboard, first) << "a repeated copy hands out the same picture";
}

// The window's save and the command line write the same bytes.
TEST_F(MainWindowTest, SaveWritesWhatTheCommandLineWrites) {
    const QString left = writeFile("left.bmp", noisePicture(80, 60, 11));
    const QString right = writeFile("right.bmp", noisePicture(60, 80, 12));
    platform.openAnswers.push_back(left);
    click("Command1(0)");
    platform.openAnswers.push_back(right);
    click("Command1(1)");
    control<QRadioButton>("Option1(1)")->click();
    // →→, ←, ↓↓ and ↑ give 75 − 15 = 60 twips across and 75 − 15 = 60 down, matching --shift 60,60
    // on the command line. Red/blue glasses match --colors blue.
    for (const char* name : {"Command3(6)", "Command3(0)", "Command3(7)", "Command3(2)"})
        click(name);
    click("Command1(2)");
    platform.saveAnswers.push_back(file("window.bmp"));
    trigger("mnusave");
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    // The bitmap, the screen's composite, comes first and says so.
    EXPECT_EQ(platform.saveRequests[0].filter,
              QStringLiteral("画面の大きさの絵 (*.bmp)|*.bmp|大きいままの絵 (*.png)|*.png|"
                             "大きいままの絵 (*.jpg)|*.jpg;*.jpeg"));
    EXPECT_EQ(platform.saveRequests[0].filterIndex, 0);

    // Runs the command line in process on the same two files.
    const cli::testing::InProcessRun run = cli::testing::runInProcess(
        cli::runTwinlens,
        {"--colors", "blue", "--shift", "60,60", "-o", file("cli.bmp"), left, right});
    ASSERT_EQ(run.code, cli::ExitCode::Success) << run.errors.toStdString();
    QFile saved(file("window.bmp"));
    QFile written(file("cli.bmp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray savedBytes = saved.readAll();
    // More than 54 bytes, the size of a BMP's headers, means pixel data is present before the two
    // files are compared.
    EXPECT_GT(savedBytes.size(), 54);
    EXPECT_EQ(savedBytes, written.readAll());
}

TEST_F(MainWindowTest, ACancelledSaveWritesNothing) {
    // No save answer is queued, so the dialog cancels, but the request is still made.
    trigger("mnusave");
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// The one print shows the preview of the output's page, cropped when the paper dialog's ＯＫ
// is pressed, fitted and centred on the paper.
TEST_F(MainWindowTest, PrintShowsThePaperDialogAndPrintsTheCrop) {
    platform.clipboard = solidPicture(4, 3, kPhoto1);
    trigger("mnupaste1");
    // →→ moves photograph 1 right by five pixels before printing.
    click("Command3(6)");
    trigger("mnuprint");
    sheetout::PaperDialog* dialog = window.sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto log = std::make_shared<RecordingPrinter::Log>();
    platform.answerPrinterWith(log);
    platform.previewAnswers.push_back(true);
    // The arrow pad still works while the dialog is open; the print crops what is shown then.
    click("Command3(6)");
    // OK is Command1(0) within the paper dialog. The print crops what is shown at that moment,
    // after the second →→, which makes ten pixels in all.
    dialog->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    ASSERT_EQ(platform.previews.size(), 1u);
    EXPECT_TRUE(log->drawings.empty()) << "the page is drawn, not the screen's picture";
    ASSERT_EQ(log->pages.size(), 1u);
    const QSize page = RecordingPrinter::portraitTwips(9).transposed();
    // Ten pixels off 640 leave a 630 x 480 output, fitted and centred on the page with width and
    // height swapped.
    const QRectF placed = page::placeOnPage(page::PagePlacement::FittedAndCentred, page.width(),
                                            page.height(), 630, 480);
    constexpr double kPixelsPerTwip = RecordingPrinter::kDrawingDpi / 1440.0;
    QRect drawn;
    const QImage& printed = log->pages[0];
    // The bounding box of all non-white pixels is the drawn picture. It must match the placed
    // rectangle, in page pixels, within one pixel on each side.
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x)
            if ((printed.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) drawn |= QRect(x, y, 1, 1);
    EXPECT_NEAR(drawn.left(), placed.left() * kPixelsPerTwip, 1.0);
    EXPECT_NEAR(drawn.right() + 1, placed.right() * kPixelsPerTwip, 1.0);
    EXPECT_NEAR(drawn.top(), placed.top() * kPixelsPerTwip, 1.0);
    EXPECT_NEAR(drawn.bottom() + 1, placed.bottom() * kPixelsPerTwip, 1.0);
    EXPECT_TRUE(log->ended);
    EXPECT_FALSE(dialog->isVisible());
}

// A scene drawn twice from two eyes a little apart: near things shift more than far ones.
QImage stereoView(int eye) {
    QImage view(640, 480, QImage::Format_RGB32);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(110, 170, 235));
    sky.setColorAt(1, QColor(200, 225, 250));
    painter.fillRect(0, 0, 640, 300, sky);
    painter.fillRect(0, 300, 640, 180, QColor(90, 160, 70));
    // Each shape moves by eye × depth pixels, so the two views differ by twice the depth: 2 for
    // the sun and 40 for the near ball.
    auto at = [eye](double x, double depth) { return x + eye * depth; };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 60));
    painter.drawEllipse(QPointF(at(520, 1), 80), 40, 40);
    painter.setBrush(QColor(200, 60, 50));
    painter.drawPolygon(
        QPolygonF({QPointF(at(150, 6), 200), QPointF(at(250, 6), 130), QPointF(at(350, 6), 200)}));
    painter.setBrush(QColor(240, 230, 210));
    painter.drawRect(QRectF(at(170, 6), 200, 160, 120));
    painter.setBrush(QColor(110, 70, 40));
    painter.drawRect(QRectF(at(460, 12), 250, 24, 150));
    painter.setBrush(QColor(40, 120, 50));
    painter.drawEllipse(QPointF(at(472, 12), 230), 60, 70);
    painter.setBrush(QColor(60, 90, 200));
    painter.drawEllipse(QPointF(at(300, 20), 420), 45, 45);
    return view;
}

TEST_F(MainWindowTest, AStereoPairCombinesIntoAnAnaglyph) {
    platform.clipboard = stereoView(+1);
    trigger("mnupaste1");
    platform.clipboard = stereoView(-1);
    trigger("mnupaste2");
    click("Command1(2)");
    window.show();
    const QImage grabbed = window.grab().toImage();
    // When PICTURECRAFT_GRAB_DIR is set, the whole window is saved there for viewing; no check
    // depends on it.
    if (const QString grabs = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR"); !grabs.isEmpty())
        grabbed.save(grabs + QStringLiteral("/twinlens-window.png"));
    // The near ball shifts 40 pixels between the eyes: its left edge shows in one eye only.
    const QImage composite = shownComposite();
    // The ball's centre is at 320 in view +1 and 280 in view -1, with radius 45. So x = 245 lies
    // only in view -1's ball and x = 355 only in view +1's, while x = 300 lies in both.
    const QRgb leftFringe = composite.pixel(300 - 45 - 10, 420) & 0xFFFFFFu;
    const QRgb rightFringe = composite.pixel(300 + 45 + 10, 420) & 0xFFFFFFu;
    EXPECT_NE(leftFringe, rightFringe);
    // Red 60 comes from the ball in photograph 1 and blue 200 from the ball in photograph 2, so at
    // x = 300 both eyes see the ball.
    EXPECT_EQ(qRed(composite.pixel(300, 420)), 60) << "the ball's middle is seen by both eyes";
    EXPECT_EQ(qBlue(composite.pixel(300, 420)), 200);
}

// --- Drag and drop ------------------------------------------------------------------------

using picturecraft::testing::dragEnters;
using picturecraft::testing::dropOnto;
using picturecraft::testing::filesData;
using picturecraft::testing::pictureData;
using picturecraft::testing::textData;

struct SlotDropCase {
    std::string name;
    const char* target;
    int slot;
};

class SlotDropTest : public MainWindowTest, public ::testing::WithParamInterface<SlotDropCase> {
  protected:
    int slot() const { return GetParam().slot; }
    // The other slot is 3 − slot: 1 gives 2, and 2 gives 1.
    int otherSlot() const { return 3 - GetParam().slot; }
    const char* thumbnailOf(int slot) const { return slot == 1 ? "Image1" : "Image2"; }
    QWidget& target() { return *control(GetParam().target); }
};

TEST_P(SlotDropTest, AFileFillsThatSlotAsOpeningItDoes) {
    const QString path = writeFile("photo.bmp", solidPicture(40, 30, kPhoto1));
    // A dropped file loads directly, with no open dialog.
    EXPECT_TRUE(dropOnto(target(), filesData({path})));
    EXPECT_TRUE(platform.openRequests.empty()) << "no open dialog";
    EXPECT_EQ(window.anaglyph().placedPicture(slot()).original, readPictureFile(path).picture);
    EXPECT_TRUE(window.anaglyph().placedPicture(otherSlot()).isEmpty());
    EXPECT_FALSE(control<ThumbnailView>(thumbnailOf(slot()))->picture().isNull());
    EXPECT_TRUE(control<ThumbnailView>(thumbnailOf(otherSlot()))->picture().isNull());
    // Only slot 2's source is checked for where its picture came from.
    if (slot() == 2) {
        EXPECT_EQ(window.anaglyph().slot(2).source(), SourceKind::File);
    }
}

TEST_P(SlotDropTest, APictureFillsThatSlotAsPastingItDoes) {
    const QImage photo = solidPicture(40, 30, kPhoto2);
    // The composite drawn from the dropped picture is kept and compared with the one a paste of
    // the same picture gives.
    EXPECT_TRUE(dropOnto(target(), pictureData(photo)));
    EXPECT_EQ(window.anaglyph().placedPicture(slot()).original, photo);
    EXPECT_TRUE(window.anaglyph().placedPicture(otherSlot()).isEmpty());
    if (slot() == 2) {
        EXPECT_EQ(window.anaglyph().slot(2).source(), SourceKind::Clipboard);
    }
    click("Command1(2)");
    const QImage dropped = shownComposite();

    platform.clipboard = photo;
    trigger(slot() == 1 ? "mnupaste1" : "mnupaste2");
    click("Command1(2)");
    EXPECT_EQ(shownComposite(), dropped);
}

TEST_P(SlotDropTest, AFileThatCannotBeReadSaysWhatOpenSaysAndKeepsTheSlot) {
    EXPECT_TRUE(
        dropOnto(target(), filesData({writeFile("photo.bmp", solidPicture(40, 30, kPhoto1))})));
    const QImage thumbnailBefore = control<ThumbnailView>(thumbnailOf(slot()))->picture();
    // A missing file gives the same message as a failed open, and the slot keeps its earlier
    // thumbnail.
    EXPECT_TRUE(dropOnto(target(), filesData({file("gone.bmp")})));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("ファイルを開けませんでした：gone.bmp"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Twinlens"));
    EXPECT_EQ(platform.messages[0].owner, &window);
    EXPECT_EQ(control<ThumbnailView>(thumbnailOf(slot()))->picture(), thumbnailBefore);
}

TEST_P(SlotDropTest, TextIsRefused) {
    const std::unique_ptr<QMimeData> text(textData(QStringLiteral("photo.bmp")));
    // Text is refused at drag enter, before any drop happens.
    EXPECT_FALSE(dragEnters(target(), *text));
}

// Each slot is reached through both its thumbnail and its read button.
const SlotDropCase kSlotDropCases[] = {
    {"thumbnail_1", "Image1", 1},
    {"read_button_1", "Command1(0)", 1},
    {"thumbnail_2", "Image2", 2},
    {"read_button_2", "Command1(1)", 2},
};

INSTANTIATE_TEST_SUITE_P(Targets, SlotDropTest, ::testing::ValuesIn(kSlotDropCases), ByCaseName());

TEST_F(MainWindowTest, FilesDroppedOnTheWindowFillSlot1ThenSlot2) {
    const QString left = writeFile("left.bmp", solidPicture(40, 30, kPhoto1));
    const QString right = writeFile("right.bmp", solidPicture(30, 40, kPhoto2));
    const QString third = writeFile("third.bmp", solidPicture(20, 20, kPhoto1));
    // Three files fill slot 1 and then slot 2; the third is left out without a message.
    EXPECT_TRUE(dropOnto(window, filesData({left, right, third})));
    EXPECT_EQ(window.anaglyph().placedPicture(1).original, readPictureFile(left).picture);
    EXPECT_EQ(window.anaglyph().placedPicture(2).original, readPictureFile(right).picture)
        << "the third file has no slot";
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindowTest, APictureDroppedOnTheWindowGoesToSlot1) {
    const QImage photo = solidPicture(40, 30, kPhoto2);
    // A picture dropped on the window rather than on a slot goes to slot 1 and leaves slot 2
    // empty.
    EXPECT_TRUE(dropOnto(window, pictureData(photo)));
    EXPECT_EQ(window.anaglyph().placedPicture(1).original, photo);
    EXPECT_TRUE(window.anaglyph().placedPicture(2).isEmpty());
}

TEST_F(MainWindowTest, TextDroppedOnTheWindowIsRefused) {
    // The drop is refused and nothing is loaded.
    EXPECT_FALSE(dropOnto(window, textData(QStringLiteral("left.bmp"))));
    EXPECT_FALSE(window.anaglyph().hasPicture1());
    EXPECT_TRUE(window.anaglyph().placedPicture(2).isEmpty());
}

}  // namespace
