/*
 * Checks the cubefold windows as laid out: each named control's pixel rectangle, the canvases'
 * frames and raster sizes, captions, menus with their shortcuts, and the icon on every window.
 * Most tests share one pair of windows, built lazily by windows(), in which the main window
 * converts its white canvas and the first scripted timer is fired so that the sheet window exists.
 * The icon test builds its own pair because it changes the application icon and opens the paper
 * dialog.
 */
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include "cubefold/ui/controls.h"
#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/casename.h"
#include "widgets/canvasview.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

// Which of the two windows a control is looked up in.
enum class Window { Main, Sheet };

// Both windows, the sheet window created by a conversion of the white canvas.
struct Windows {
    // The platform is declared first, so it is constructed before the main window that takes it.
    ScriptedPlatform platform;
    MainWindow mainWindow{platform, [] {}};
    Windows() {
        mainWindow.show();
        mainWindow.convertClicked();
        platform.timers.at(0)->fire();
    }
    // The const_cast only lets a const Windows hand out a non-const QWidget pointer to the main
    // window.
    QWidget* window(Window which) const {
        return which == Window::Main ? static_cast<QWidget*>(const_cast<MainWindow*>(&mainWindow))
                                     : static_cast<QWidget*>(mainWindow.sheetWindow());
    }
};

// Created on the first call and kept for the rest of the run, so every test that uses it sees the
// same windows.
Windows& windows() {
    static Windows* shared = new Windows;
    return *shared;
}

}  // namespace

// Object names are matched exactly, including the forms with a bracketed index.
struct ControlCase {
    const char* name;
    Window window;
    const char* objectName;
    QRect geometry;  // pixels, relative to the control's container
};

class CubefoldLayout : public ::testing::TestWithParam<ControlCase> {};

// findChild searches all descendants by object name; a missing control fails the case before its
// geometry is compared.
TEST_P(CubefoldLayout, PlacesTheControlAsLaidOut) {
    const ControlCase& c = GetParam();
    auto* control =
        windows().window(c.window)->findChild<QWidget*>(QString::fromUtf8(c.objectName));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.geometry);
}

// Each canvas geometry is 4 pixels larger each way than the raster checked below: 1017 x 721
// against 1013 x 717, and 977 x 641 against 973 x 637. The 297-pixel faces have no edge, and their
// geometry and raster are the same size.
INSTANTIATE_TEST_SUITE_P(
    Cubefold, CubefoldLayout,
    ::testing::Values(
        ControlCase{"main_canvas", Window::Main, "Picture1", QRect(0, 0, 1017, 721)},
        ControlCase{"emblem", Window::Main, "Image2", QRect(8, 8, 50, 50)},
        ControlCase{"message_line", Window::Main, "Label1", QRect(72, 24, 169, 17)},
        ControlCase{"convert_button", Window::Main, "Command1", QRect(8, 64, 129, 41)},
        ControlCase{"sheet_canvas", Window::Sheet, "Picture3", QRect(0, 0, 977, 641)},
        ControlCase{"back_button", Window::Sheet, "Command1(1)", QRect(16, 8, 81, 33)},
        ControlCase{"layout_area", Window::Sheet, "Picture2", QRect(0, 0, 977, 673)},
        ControlCase{"left_face", Window::Sheet, "Picture1(0)", QRect(32, 32, 297, 297)},
        ControlCase{"right_face", Window::Sheet, "Picture1(1)", QRect(328, 32, 297, 297)},
        ControlCase{"bottom_face", Window::Sheet, "Picture1(2)", QRect(32, 328, 297, 297)}),
    ByCaseName());

// Reads the shared windows. Both the main and sheet canvases must have sunken frames, the sheet's
// background must be white, and Picture2, the layout area listed above, must be hidden.
TEST(CubefoldWindows, CanvasesHaveTheirFramesAndRasters) {
    SheetWindow* sheetWindow = windows().mainWindow.sheetWindow();
    const Canvas& mainCanvas = windows().mainWindow.mainCanvas();
    EXPECT_EQ(mainCanvas.edge(), CanvasEdge::SunkenFrame);
    EXPECT_EQ(QSize(mainCanvas.rasterWidth(), mainCanvas.rasterHeight()), QSize(1013, 717));
    const Canvas& sheet = sheetWindow->sheetCanvas();
    EXPECT_EQ(sheet.edge(), CanvasEdge::SunkenFrame);
    EXPECT_EQ(QSize(sheet.rasterWidth(), sheet.rasterHeight()), QSize(973, 637));
    EXPECT_EQ(sheet.background(), rgb(255, 255, 255));
    for (const Canvas& face : sheetWindow->canvases().faces) {
        EXPECT_EQ(face.edge(), CanvasEdge::None);
        EXPECT_EQ(QSize(face.rasterWidth(), face.rasterHeight()), QSize(297, 297));
    }
    EXPECT_FALSE(sheetWindow->findChild<QWidget*>(QStringLiteral("Picture2"))->isVisible());
}

// No item has a shortcut but 終了, which has the standard quit key.
TEST(CubefoldWindows, CaptionsAndMenusWithNoShortcutButQuits) {
    MainWindow& mainWindow = windows().mainWindow;
    SheetWindow* sheetWindow = mainWindow.sheetWindow();
    EXPECT_EQ(sheetWindow->windowTitle(), QStringLiteral("Cubefold"));
    EXPECT_EQ(mainWindow.findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
              QStringLiteral("変換"));
    EXPECT_EQ(sheetWindow->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->text(),
              QStringLiteral("戻る"));

    // The main bar must hold exactly two menus and the sheet window's bar one. Each item is
    // checked in order by object name and text, separators included.
    const QList<QAction*> bar1 = mainWindow.menuBar()->actions();
    ASSERT_EQ(bar1.size(), 2);
    EXPECT_EQ(bar1[0]->text(), QStringLiteral("ファイル"));
    EXPECT_EQ(bar1[0]->menu()->objectName(), QStringLiteral("mnufile"));
    const QList<QAction*> file1 = bar1[0]->menu()->actions();
    ASSERT_EQ(file1.size(), 3);
    EXPECT_EQ(file1[0]->objectName(), QStringLiteral("menuopen"));
    EXPECT_EQ(file1[0]->text(), QStringLiteral("開く"));
    EXPECT_EQ(file1[1]->objectName(), QStringLiteral("mnuquitsep"));
    EXPECT_TRUE(file1[1]->isSeparator());
    EXPECT_EQ(file1[2]->objectName(), QStringLiteral("mnuquit"));
    EXPECT_EQ(file1[2]->text(), QStringLiteral("終了"));
    EXPECT_EQ(bar1[1]->text(), QStringLiteral("編集"));
    EXPECT_EQ(bar1[1]->menu()->objectName(), QStringLiteral("mnuhenshu"));
    const QList<QAction*> edit1 = bar1[1]->menu()->actions();
    ASSERT_EQ(edit1.size(), 1);
    EXPECT_EQ(edit1[0]->objectName(), QStringLiteral("mnuichi"));
    EXPECT_EQ(edit1[0]->text(), QStringLiteral("位置を決める"));

    const QList<QAction*> bar2 = sheetWindow->menuBar()->actions();
    ASSERT_EQ(bar2.size(), 1);
    EXPECT_EQ(bar2[0]->text(), QStringLiteral("ファイル"));
    EXPECT_EQ(bar2[0]->menu()->objectName(), QStringLiteral("mnufile2"));
    const QList<QAction*> file2 = bar2[0]->menu()->actions();
    ASSERT_EQ(file2.size(), 5);
    EXPECT_EQ(file2[0]->objectName(), QStringLiteral("mnusave"));
    EXPECT_EQ(file2[0]->text(), QStringLiteral("名前をつけて保存"));
    EXPECT_EQ(file2[1]->objectName(), QStringLiteral("mnuh2"));
    EXPECT_TRUE(file2[1]->isSeparator());
    EXPECT_EQ(file2[2]->objectName(), QStringLiteral("mnuprint"));
    EXPECT_EQ(file2[2]->text(), QStringLiteral("印刷"));
    EXPECT_EQ(file2[3]->objectName(), QStringLiteral("mnuquitsep"));
    EXPECT_TRUE(file2[3]->isSeparator());
    EXPECT_EQ(file2[4]->objectName(), QStringLiteral("mnuquit"));
    EXPECT_EQ(file2[4]->text(), QStringLiteral("終了"));

    // Separators are part of the loop, so they too must have an empty shortcut.
    for (const QList<QAction*>& items : {file1, file2})
        for (const QAction* item : items)
            EXPECT_EQ(item->shortcut(), item->objectName() == QLatin1String("mnuquit")
                                            ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                            : QKeySequence());
}

TEST(CubefoldWindows, EveryWindowCarriesTheEmblemAsTheApplicationIcon) {
    // The application icon is set first, because a window with no icon of its own reports it. It
    // is reset at the end so that later tests in the process start without it.
    QApplication::setWindowIcon(programIcon());
    ScriptedPlatform platform;
    MainWindow mainWindow(platform, [] {});
    mainWindow.show();
    mainWindow.convertClicked();
    platform.timers.at(0)->fire();
    SheetWindow* sheetWindow = mainWindow.sheetWindow();
    // Printing opens the paper dialog, the third window checked.
    sheetWindow->findChild<QAction*>(QStringLiteral("mnuprint"))->trigger();
    const QWidget* paperDialog = sheetWindow->sheetOutput().paperDialog();
    ASSERT_NE(paperDialog, nullptr);

    // Both sides are converted to ARGB32, and the pixmap is taken at the emblem's size, so the two
    // images compare pixel for pixel.
    const QImage emblem = cubeEmblem().toImage().convertToFormat(QImage::Format_ARGB32);
    for (const QWidget* window : {static_cast<const QWidget*>(&mainWindow),
                                  static_cast<const QWidget*>(sheetWindow), paperDialog}) {
        // SCOPED_TRACE labels any failure with the window's object name.
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->windowIcon()
                      .pixmap(emblem.size())
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32),
                  emblem);
    }
    QApplication::setWindowIcon(QIcon());
}
