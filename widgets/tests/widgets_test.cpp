/*
 * Checks the widget helpers: twips turned into whole pixels, a coloured button's name, place and
 * face, sizing a main window's client area, and placing windows. Placement is first checked as
 * plain arithmetic through centredPosition over a table of owner frames, dialog sizes and screen
 * areas. It is then checked on real widgets: centring at first show, centring a dialog on its
 * owner's window, and fitting a window larger than the screen. The FakedFrame fixtures tell frame
 * margins only after windows are shown, to check that windows are placed again when their frame
 * would leave the screen.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

#include "testsupport/casename.h"
#include "testsupport/fakedscreen.h"
#include "widgets/colouredbutton.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

using namespace picturecraft;

TEST(Twips, LayoutsRoundDownToWholePixels) {
    // Each value is divided by 15: 360, 120, 1335 and 375 twips give 24, 8, 89 and 25 pixels.
    EXPECT_EQ(twipsRect(360, 120, 1335, 375), QRect(24, 8, 89, 25));
    // Integer division rounds down, so 14 twips are no pixel and 15 exactly one.
    EXPECT_EQ(pixelsFromTwips(14), 0);
    EXPECT_EQ(pixelsFromTwips(15), 1);
}

TEST(ColouredButton, IsNamedPlacedAndFilledWithItsColour) {
    QWidget window;
    QPushButton* button = makeColouredButton(&window, QStringLiteral("Command1(0)"),
                                             QStringLiteral("変換"), 0xC0FFFF, QRect(3, 4, 50, 20));
    window.resize(80, 40);
    window.show();
    EXPECT_EQ(button->objectName(), QStringLiteral("Command1(0)"));
    EXPECT_EQ(button->geometry(), QRect(3, 4, 50, 20));
    const QImage face = button->grab().toImage();
    EXPECT_EQ(face.pixel(4, 10) & 0xFFFFFF, 0xC0FFFFu) << "the face, left of the caption";
}

TEST(WindowPlacement, ClientAreaLiesBelowTheMenuBar) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ファイル"));
    window.setCentralWidget(new QWidget);
    // The window is made taller by the menu bar's size hint, so the central widget gets the whole
    // 300 by 200.
    resizeClientArea(window, QSize(300, 200));
    window.show();
    EXPECT_EQ(window.centralWidget()->size(), QSize(300, 200));
}

TEST(WindowPlacement, CentredWhenFirstShownAndLeftWhereMovedAfterwards) {
    QWidget window;
    window.resize(200, 100);
    window.move(0, 0);
    centreWhenFirstShown(window);
    window.show();
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 1);

    // Placing at show runs only until one placing has succeeded, so a later show keeps the
    // position the window was moved to.
    window.hide();
    window.move(5, 7);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(5, 7));
}

struct CentringCase {
    std::string name;
    QRect around;  // the owner's frame
    QSize size;    // the dialog's frame
    QRect available;
    QPoint expected;
};

class CentredPosition : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentredPosition, CentresOnTheOwnerWhollyOnTheScreen) {
    const CentringCase& c = GetParam();
    EXPECT_EQ(centredPosition(c.around, c.size, c.available), c.expected);
}

const QRect kScreen(0, 0, 1600, 1200);
const QRect kBelowAPanel(0, 27, 1600, 1173);
const QRect kSecondScreen(1600, 0, 1920, 1080);

// The frame is centred on the owner's, then each axis is moved back inside the available area, or
// to its start when too large. Owner low on the screen: centre (990, 1199), so the 370 by 303
// frame starts at (806, 1048), and 1048 is past 1200 - 303 = 897, so the top becomes 897. Past the
// second screen's edge: left 3300 is limited to 1600 + 1920 - 400 = 3120.
INSTANTIATE_TEST_SUITE_P(
    Table, CentredPosition,
    ::testing::Values(
        CentringCase{"centred_on_the_owner", {100, 100, 400, 300}, {200, 100}, kScreen, {200, 200}},
        CentringCase{"owner_low_on_the_screen_bottom_kept_on_it",
                     {600, 1000, 782, 400},
                     {370, 303},
                     kScreen,
                     {806, 897}},
        CentringCase{"owner_off_the_left_and_top_kept_below_the_panel",
                     {-300, -200, 400, 300},
                     {200, 100},
                     kBelowAPanel,
                     {0, 27}},
        CentringCase{"larger_than_the_screen_title_in_reach",
                     {100, 100, 400, 300},
                     {2000, 1500},
                     kBelowAPanel,
                     {0, 27}},
        CentringCase{
            "on_the_second_screen", {2000, 400, 800, 600}, {400, 300}, kSecondScreen, {2200, 550}},
        CentringCase{"owner_past_the_second_screens_right_edge",
                     {3200, 500, 600, 400},
                     {400, 300},
                     kSecondScreen,
                     {3120, 550}},
        CentringCase{"on_the_screen_itself", kScreen, {400, 300}, kScreen, {600, 450}}),
    ByCaseName());

TEST(WindowPlacement, DialogOpensCentredOnItsOwnersWindow) {
    QWidget owner;
    owner.setGeometry(100, 120, 400, 300);
    owner.show();
    auto* control = new QWidget(&owner);
    QWidget dialog(nullptr, Qt::Window);
    dialog.resize(200, 100);
    // Centred while the dialog is hidden, on the window of control, which is owner.
    centreOnOwner(dialog, control);
    dialog.show();
    EXPECT_LE((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
              1);
}

// A window larger than the screen: a fixed client area scrolls inside it, a plain window shrinks;
// both lie wholly on the screen's available area.
TEST(WindowPlacement, WindowTooBigForTheScreenFitsIt) {
    QMainWindow fixed;
    fixed.menuBar()->addMenu(QStringLiteral("ファイル"));
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    fixed.setCentralWidget(client);
    QWidget plain;
    const QSize screen = fixed.screen()->availableGeometry().size();
    // 400 by 300 beyond the available size, so both windows must be fitted.
    const QSize tooBig = screen + QSize(400, 300);
    resizeClientArea(fixed, tooBig);
    plain.resize(tooBig);
    // Scroll wraps the main window's client in a scroll area before shrinking the window; Shrink
    // only makes the plain window smaller.
    centreWhenFirstShown(fixed, WhenTooBig::Scroll);
    centreWhenFirstShown(plain, WhenTooBig::Shrink);
    fixed.show();
    plain.show();

    for (QWidget* window : {static_cast<QWidget*>(&fixed), &plain})
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    auto* scroller = qobject_cast<QScrollArea*>(fixed.centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->widget(), client);
    // The client is given back its former size inside the scroll area, so the layout is not
    // squeezed.
    EXPECT_EQ(client->size(), tooBig) << "the fixed layout keeps its size";
}

// A window manager frames each window only after it is shown; the windows were placed without
// that frame, or with another window's, and must still end wholly on the screen.
class PlacementWithAFrame : public ::testing::Test {
  protected:
    picturecraft::testing::FakedFrame frame{picturecraft::testing::kTitleBarFrame};

    static QRect available(const QWidget& window) { return window.screen()->availableGeometry(); }
};

TEST_F(PlacementWithAFrame, AWindowAsTallAsTheScreenIsPlacedAgainWhenItsFrameIsTold) {
    QMainWindow fixed;
    fixed.menuBar()->addMenu(QStringLiteral("ファイル"));
    auto* client = new QWidget;
    fixed.setCentralWidget(client);
    QWidget plain;
    const QSize screen = available(plain).size();
    resizeClientArea(fixed, QSize(600, screen.height()));
    plain.resize(600, screen.height());
    centreWhenFirstShown(fixed, WhenTooBig::Scroll);
    centreWhenFirstShown(plain, WhenTooBig::Shrink);
    fixed.show();
    plain.show();
    // Placed before any frame was told, each window of the screen's height was centred as if
    // frameless, its top at the screen's top.
    EXPECT_FALSE(available(plain).contains(
        plain.geometry().marginsAdded(picturecraft::testing::kTitleBarFrame)))
        << "placed before the frame was told, the title bar would lie above the screen";

    // Once the frame is told it leaves the screen, so each window is placed again with it and
    // shrunk until its frame is as tall as the screen.
    frame.frameShownWindows();
    for (QWidget* window : {static_cast<QWidget*>(&fixed), &plain}) {
        EXPECT_EQ(frameMarginsOf(*window), picturecraft::testing::kTitleBarFrame);
        EXPECT_TRUE(available(*window).contains(frameOf(*window)));
        EXPECT_EQ(frameOf(*window).height(), screen.height()) << "as tall as the screen allows";
    }
    // Shrinking the too-tall main window with Scroll left its client in a scroll area.
    EXPECT_NE(qobject_cast<QScrollArea*>(fixed.centralWidget()), nullptr);
}

// As a window manager at a display scale does: a passing frame with no title bar first, which
// the window is fitted to, then its own.
TEST(PlacementWithALaterFrame, TheWindowIsPlacedAgainWithEachFrameTold) {
    picturecraft::testing::FakedFrame frame(QMargins(0, 0, 1, 17));
    QWidget window;
    const QRect screen = window.screen()->availableGeometry();
    window.resize(600, screen.height());
    centreWhenFirstShown(window);
    window.show();
    frame.frameShownWindows();
    EXPECT_TRUE(screen.contains(frameOf(window)));
    // With no top margin the fitted window starts right at the screen's top.
    EXPECT_EQ(window.geometry().top(), screen.top());

    // A frame different from the one placed with unsettles the window, so it is placed again with
    // the title bar.
    frame.changeFrame(picturecraft::testing::kTitleBarFrame);
    EXPECT_EQ(frameMarginsOf(window), picturecraft::testing::kTitleBarFrame);
    EXPECT_TRUE(screen.contains(frameOf(window)));
    EXPECT_EQ(frameOf(window).height(), screen.height());

    window.move(window.pos() + QPoint(0, 40));
    // The same frame told again is no new frame: the settled window stays where it was moved, its
    // frame past the screen's bottom.
    frame.changeFrame(picturecraft::testing::kTitleBarFrame);
    EXPECT_FALSE(screen.contains(frameOf(window))) << "moved by the user, the window stays";
}

TEST_F(PlacementWithAFrame, AWindowWhoseFrameFitsStaysWhereItWasPlaced) {
    QWidget window;
    window.resize(300, 200);
    centreWhenFirstShown(window);
    window.show();
    const QPoint placed = window.geometry().topLeft();
    frame.frameShownWindows();
    // The frame fits where the window was put, so telling it moves nothing.
    EXPECT_EQ(window.geometry().topLeft(), placed);
    EXPECT_TRUE(available(window).contains(frameOf(window)));
}

TEST_F(PlacementWithAFrame, LaterWindowsAndDialogsAreGivenTheFrameOfAShownWindow) {
    QWidget first;
    first.resize(300, 200);
    centreWhenFirstShown(first);
    first.show();
    frame.frameShownWindows();

    QWidget second;
    // As tall as the available area, so only a frame known in advance keeps it on the screen.
    second.resize(300, available(second).height());
    centreWhenFirstShown(second);
    second.show();
    QWidget dialog(nullptr, Qt::Window);
    dialog.resize(200, available(dialog).height());
    // The hidden dialog has no frame of its own yet, so it takes the margins of its owner's
    // window, which was framed above.
    centreOnOwner(dialog, &first);
    dialog.show();
    for (QWidget* window : {&second, &dialog}) {
        const QRect placed = window->geometry();
        EXPECT_TRUE(
            available(*window).contains(placed.marginsAdded(picturecraft::testing::kTitleBarFrame)))
            << "before its own frame is told";
        frame.frameShownWindows();
        EXPECT_EQ(window->geometry(), placed) << "and not moved once it is";
    }
    EXPECT_LE(std::abs(dialog.geometry().center().x() - first.geometry().center().x()), 1);
}
