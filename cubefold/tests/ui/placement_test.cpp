// Placing Cubefold's picture by hand: drag, wheel, Shift + wheel, the quarter-turn keys and a
// double click on the main picture, sent as real mouse, wheel and key events; the larger view
// "位置を決める" with its guide drawn on the view only; the open preview following at once.

#include <memory>

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "foldview/previewwindow.h"
#include "platform/scriptedplatform.h"
#include "testsupport/children.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::testing::childNamed;

namespace {

// Sends a wheel event straight to the widget, with 120 angle-delta units per notch and no pixel
// delta, so 2 notches give an angle delta of 240.
void wheel(QWidget& widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers = {}) {
    QWheelEvent event(QPointF(at), QPointF(widget.mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

// The midpoint move gives the widget at least one step between press and release, so (400,300) to
// (500,340) passes through (450,320).
void drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(&widget, button, {}, from);
    QTest::mouseMove(&widget, (from + to) / 2);
    QTest::mouseMove(&widget, to);
    QTest::mouseRelease(&widget, button, {}, to);
}

class CubefoldPlacement : public ::testing::Test {
  protected:
    // The window is shown so it can take focus and key events; fitted_ is the picture at the fit,
    // taken right after the open, and it is the reference for every later reset.
    void SetUp() override {
        window_ = std::make_unique<MainWindow>(platform_, [] {});
        window_->show();
        const QString path = dir_.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(picturecraft::testing::noisePicture(500, 400).save(path));
        platform_.openAnswers.push_back(path);
        window_->findChild<QAction*>(QStringLiteral("menuopen"))->trigger();
        fitted_ = window_->mainCanvas().picture();
    }
    QWidget& mainView() { return *childNamed<QWidget>(*window_, "Picture1"); }
    const Placement& placement() const { return window_->mainPicture().placement(); }

    QTemporaryDir dir_;
    ScriptedPlatform platform_;
    std::unique_ptr<MainWindow> window_;
    QImage fitted_;
};

TEST_F(CubefoldPlacement, TheGesturesOnThePicturePlaceItAndADoubleClickReturnsToTheFit) {
    QWidget& view = mainView();
    const double width = window_->mainCanvas().width();
    drag(view, QPoint(400, 300), QPoint(500, 340));
    // A 100-pixel drag to the right gives a dx of 100 divided by the canvas width, so dx is
    // counted in canvas widths.
    EXPECT_NEAR(placement().dx, 100 / width, 1e-9);
    EXPECT_NE(window_->mainCanvas().picture(), fitted_);

    wheel(view, QPoint(300, 300), 2);
    // Each notch multiplies the zoom by 1.15, so two notches give 1.3225.
    EXPECT_NEAR(placement().zoom, 1.15 * 1.15, 1e-9);
    wheel(view, QPoint(300, 300), 1, Qt::ShiftModifier);
    // With Shift held, the wheel turns instead of zooming, by 5 degrees a notch.
    EXPECT_NEAR(placement().turn, 5, 1e-9);
    view.setFocus();
    // The right bracket key adds a quarter turn, so 5 becomes 95; two left brackets then subtract
    // 180, which gives -85.
    QTest::keyClick(&view, Qt::Key_BracketRight);
    EXPECT_NEAR(placement().turn, 95, 1e-9);
    QTest::keyClick(&view, Qt::Key_BracketLeft);
    QTest::keyClick(&view, Qt::Key_BracketLeft);
    EXPECT_NEAR(placement().turn, -85, 1e-9);

    // A double click drops zoom, turn and shift together, and the pixels return exactly to
    // fitted_.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(placement().isFit());
    EXPECT_TRUE(picturecraft::testing::samePixels(window_->mainCanvas().picture(), fitted_));
}

TEST_F(CubefoldPlacement, TheLargerViewPlacesWithItsGuideOnTheViewOnly) {
    window_->findChild<QAction*>(QStringLiteral("mnuichi"))->trigger();
    PlacementView* larger = window_->placementView();
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->windowTitle(), QStringLiteral("位置を決める"));
    ScaledCanvasView& view = larger->canvasView();
    // The view is given a size before grab, so the grab paints the guide.
    view.resize(800, 600);
    // Painting the guide leaves the canvas the mappers read as it was.
    const QImage shown = view.grab().toImage();
    EXPECT_TRUE(picturecraft::testing::samePixels(window_->mainCanvas().picture(), fitted_));
    EXPECT_FALSE(shown.isNull());

    // An upward right-button drag of 100 pixels turns the picture; only the size of the turn is
    // checked, not its direction.
    drag(view, QPoint(500, 300), QPoint(500, 200), Qt::RightButton);
    EXPECT_GT(std::abs(placement().turn), 10);
    EXPECT_NE(window_->mainCanvas().picture(), fitted_);
    childNamed<QPushButton>(*larger, "turnClockwise")->click();
    const double turned = placement().turn;
    childNamed<QPushButton>(*larger, "backToFit")->click();
    EXPECT_TRUE(placement().isFit());
    // The turn is taken before backToFit and checked for being nonzero, so the reset to the fit is
    // shown to undo a real turn.
    EXPECT_NE(turned, 0);
    EXPECT_TRUE(picturecraft::testing::samePixels(window_->mainCanvas().picture(), fitted_));
}

TEST_F(CubefoldPlacement, TheOpenPreviewFollowsADrag) {
    window_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // This first timer is the conversion, and it creates the sheet window with its preview button.
    ASSERT_TRUE(platform_.timers.at(0)->fire());
    SheetWindow& sheet = *window_->sheetWindow();
    sheet.findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
    ASSERT_NE(sheet.previewWindow(), nullptr);
    const foldview::FoldModel& model = sheet.previewWindow()->model();
    // The texture points of the same face in sceneAt(0, 1) are read before, during and after the
    // drag.
    const auto before = model.sceneAt(0, 1).faces.at(0).texturePoints;
    QWidget& view = mainView();
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(&view, QPoint(460, 300));
    // While the drag goes on, the corner already shows the picture moved.
    const auto during = model.sceneAt(0, 1).faces.at(0).texturePoints;
    EXPECT_NE(during[0], before[0]);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(460, 300));
    const auto after = model.sceneAt(0, 1).faces.at(0).texturePoints;
    EXPECT_NE(after[0], before[0]);
}

}  // namespace
