// The folded preview from the sheet window: "組み立ててみる" opens the whole corner of the
// converted picture from the eye point's side, orbited about its centre; its buttons, slider and
// ticks run through the scripted timer; closing it leaves the sheet window working.

#include <memory>

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "cubefold/core/cornermodel.h"
#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "foldview/previewwindow.h"
#include "foldview/renderer.h"
#include "platform/scriptedplatform.h"
#include "testsupport/children.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::foldview::Vec3;
using picturecraft::testing::childNamed;

namespace {

// Opaque red in ARGB form, so it can be compared with pixels from an RGB32 image.
constexpr QRgb kRed = 0xFFFF0000;
// A whole fold takes kFoldMilliseconds divided by kTickMilliseconds ticks, and half of that count,
// rounded down by integer division, leaves the fold half done.
constexpr int kTicksToHalfFolded =
    foldview::PreviewWindow::kFoldMilliseconds / foldview::PreviewWindow::kTickMilliseconds / 2;

class CubefoldPreview : public ::testing::Test {
  protected:
    // Every test starts with a red picture already converted, so a sheet window exists.
    void SetUp() override {
        mainWindow_ = std::make_unique<MainWindow>(platform_, [] {});
        mainWindow_->show();
        const QString path = dir_.filePath(QStringLiteral("red.png"));
        ASSERT_TRUE(picturecraft::testing::solidPicture(400, 300, kRed).save(path));
        convert(path);
    }

    void convert(const QString& path) {
        platform_.openAnswers.push_back(path);
        mainWindow_->findChild<QAction*>(QStringLiteral("menuopen"))->trigger();
        mainWindow_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // This always fires the platform's first timer, on a second conversion as well as on the
        // first.
        ASSERT_TRUE(platform_.timers.at(0)->fire());
        ASSERT_NE(mainWindow_->sheetWindow(), nullptr);
    }

    foldview::PreviewWindow& openPreview() {
        SheetWindow& sheet = *mainWindow_->sheetWindow();
        sheet.findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
        EXPECT_NE(sheet.previewWindow(), nullptr);
        return *sheet.previewWindow();
    }
    // The preview's timer is taken as the last one made, which holds only after openPreview.
    ScriptedTimer& previewTimer() { return *platform_.timers.back(); }

    QTemporaryDir dir_;
    ScriptedPlatform platform_;
    std::unique_ptr<MainWindow> mainWindow_;
};

// Whether the picture's outermost rows and columns are white: nothing of the corner is cut off.
bool whiteAllRound(const QImage& picture) {
    // Each pixel is compared as a full ARGB value with opaque white, so a picture should come
    // through grabbed first; a picture with no pixels passes.
    const auto white = [&](int x, int y) { return picture.pixel(x, y) == 0xFFFFFFFF; };
    for (int x = 0; x < picture.width(); ++x)
        if (!white(x, 0) || !white(x, picture.height() - 1)) return false;
    for (int y = 0; y < picture.height(); ++y)
        if (!white(0, y) || !white(picture.width() - 1, y)) return false;
    return true;
}

QImage grabbed(foldview::PreviewWindow& preview) {
    // Converting to RGB32 makes every pixel opaque, so it can be compared directly with kRed and
    // with opaque white.
    return preview.view().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(CubefoldPreview, TheButtonOpensTheWholeCornerOfThePictureFromTheEyePointsSide) {
    QPushButton* button =
        mainWindow_->sheetWindow()->findChild<QPushButton*>(QStringLiteral("previewButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("組み立ててみる"));
    EXPECT_TRUE(button->isVisible());

    foldview::PreviewWindow& preview = openPreview();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(childNamed<QPushButton>(preview, "turnButton")->text(), QStringLiteral("まわす"));
    EXPECT_EQ(childNamed<QPushButton>(preview, "foldButton")->text(), QStringLiteral("折り方"));
    // A new preview is not turning, is fully folded at 1.0, and its timer has an interval of 0.
    EXPECT_FALSE(preview.turning());
    EXPECT_EQ(preview.fold(), 1.0);
    EXPECT_EQ(previewTimer().interval(), 0);

    // The red picture's middle lies on the far corner, in the middle of the view; the whole
    // corner is framed, white all round, through the model's camera for the view's size.
    preview.view().resize(CornerModel::eyeViewSize());
    const QImage seen = grabbed(preview);
    ASSERT_EQ(seen.size(), CornerModel::eyeViewSize());
    EXPECT_EQ(seen.pixel(seen.width() / 2, seen.height() / 2), kRed);
    EXPECT_TRUE(whiteAllRound(seen));
    const foldview::Scene scene = preview.model().sceneAt(0, 1);
    // The grab must match, pixel for pixel, a render of the same scene through the camera the
    // model picks for that scene and size.
    EXPECT_EQ(seen, foldview::renderScene(scene,
                                          preview.model().cameraFor(preview.model().startCamera(),
                                                                    scene, seen.size()),
                                          seen.size()));
}

TEST_F(CubefoldPreview, DraggingOrbitsAboutTheCornersCentreAndKeepsItWhole) {
    foldview::PreviewWindow& preview = openPreview();
    foldview::PreviewView& view = preview.view();
    view.resize(640, 480);
    const Vec3 centre = foldview::boundsOf(preview.model().sceneAt(0, 1)).centre;
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    // The move is built by hand so that it carries the held left button in its buttons, which
    // makes the view treat it as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 160), view.mapToGlobal(QPointF(400, 160)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(400, 160));
    const foldview::Camera shown = view.shownCamera();
    // The orbit keeps its target on the centre of the corner's bounds while the eye moves.
    EXPECT_NEAR(distance(shown.target, centre), 0, 1e-9);
    EXPECT_GT(distance(shown.eye, view.camera().eye), 1);
    EXPECT_TRUE(whiteAllRound(grabbed(preview)));
}

TEST_F(CubefoldPreview, ButtonsSliderAndTicksDriveTheCorner) {
    foldview::PreviewWindow& preview = openPreview();
    QPushButton* turn = childNamed<QPushButton>(preview, "turnButton");
    turn->click();
    EXPECT_EQ(turn->text(), QStringLiteral("とめる"));
    // Each fired tick moves the turn on, so after ten ticks the phase has left 0.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(previewTimer().fire());
    EXPECT_GT(preview.phase(), 0.0);
    turn->click();
    EXPECT_EQ(previewTimer().interval(), 0);

    // A quarter of the slider steps maps to a phase of exactly 0.25.
    childNamed<QSlider>(preview, "phaseSlider")
        ->setValue(foldview::PreviewWindow::kSliderSteps / 4);
    EXPECT_DOUBLE_EQ(preview.phase(), 0.25);

    childNamed<QPushButton>(preview, "foldButton")->click();
    // The fold button starts the fold again from 0.
    EXPECT_EQ(preview.fold(), 0.0);
    // The loop fires until the timer stops, which fire reports by returning false; the cap of 1000
    // ends the loop even if the timer never stops.
    for (int i = 0; i < 1000 && previewTimer().fire(); ++i) {
    }
    EXPECT_EQ(preview.fold(), 1.0);
    EXPECT_FALSE(preview.folding());
}

TEST_F(CubefoldPreview, ClosingThePreviewLeavesTheSheetWindowWorking) {
    foldview::PreviewWindow& preview = openPreview();
    childNamed<QPushButton>(preview, "turnButton")->click();
    preview.close();
    EXPECT_FALSE(preview.isVisible());
    // Closing the preview stops the turning that was started, so its timer is left at an interval
    // of 0.
    EXPECT_EQ(previewTimer().interval(), 0);

    SheetWindow& sheet = *mainWindow_->sheetWindow();
    EXPECT_TRUE(sheet.isVisible());
    // Back, a new picture, Convert: the sheet and a new preview follow the new picture.
    sheet.findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
    EXPECT_TRUE(mainWindow_->isVisible());
    const QString path = dir_.filePath(QStringLiteral("blue.png"));
    ASSERT_TRUE(picturecraft::testing::solidPicture(400, 300, 0xFF0000FF).save(path));
    // The second conversion fires the platform's first timer again, through convert.
    convert(path);
    EXPECT_TRUE(sheet.isVisible());
    foldview::PreviewWindow& again = openPreview();
    EXPECT_TRUE(again.isVisible());
    again.view().resize(CornerModel::eyeViewSize());
    const QImage seen = again.view().grab().toImage();
    // The middle of the new preview must show the blue picture, not the red one.
    EXPECT_EQ(seen.pixel(seen.width() / 2, seen.height() / 2), 0xFF0000FFu);
}

// Screenshots of the preview at the eye point, turned by 40 degrees and half folded, for
// looking at it as a person does. Runs only when PICTURECRAFT_GRAB_DIR names a folder;
// PICTURECRAFT_GRAB_PICTURE may name the picture (a photograph), otherwise a red one is used.
TEST_F(CubefoldPreview, Screenshots) {
    const QString folder = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR");
    // With no folder named, the test is skipped and writes nothing.
    if (folder.isEmpty()) GTEST_SKIP() << "set PICTURECRAFT_GRAB_DIR to write the screenshots";
    QDir().mkpath(folder);
    const QString picture = qEnvironmentVariable("PICTURECRAFT_GRAB_PICTURE");
    // A picture named in the environment replaces the red one, by going back and converting again.
    if (!picture.isEmpty()) {
        mainWindow_->sheetWindow()->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
        convert(picture);
    }
    foldview::PreviewWindow& preview = openPreview();
    const auto save = [&](const char* name) {
        EXPECT_TRUE(preview.grab().save(QDir(folder).filePath(QString::fromUtf8(name))));
    };
    save("preview-eye.png");
    foldview::Camera turned = preview.view().camera();
    turned.orbit(40, 0);
    preview.view().setCamera(turned);
    save("preview-turned-40.png");
    // The camera returns to the eye point before folding, so the half-folded shot is not turned.
    preview.view().setCamera(CornerModel::eyeCamera());
    childNamed<QPushButton>(preview, "foldButton")->click();
    // Each tick advances the fold, and this count of ticks leaves it halfway.
    for (int i = 0; i < kTicksToHalfFolded; ++i) ASSERT_TRUE(previewTimer().fire());
    save("preview-half-folded.png");
}

}  // namespace
