// The corner choice (内側の角 / 外側の角): the sheet, what is saved, the preview and the placing
// view's guide follow it, and choosing the inside corner again gives the sheet as it was.

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cubefold/core/outsidecorner.h"
#include "cubefold/core/outsidesheet.h"
#include "cubefold/core/sharpsheet.h"
#include "cubefold/core/sheetjob.h"
#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "foldview/previewwindow.h"
#include "picturefiles/picturefile.h"
#include "platform/scriptedplatform.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

// Fixture with a main window on a ScriptedPlatform, which answers dialogs and runs timers from
// queued values. Members are destroyed in reverse order, so the window goes before the platform it
// was given, and the temporary folder goes last.
class CubefoldCornerChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(platform, [] {});
        window->show();
        // The test photo is saved again as PNG in the temporary folder, so the window opens it
        // through an ordinary file path.
        picture = QImage(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.jpg"));
        ASSERT_FALSE(picture.isNull());
        path = folder.filePath(QStringLiteral("cat.png"));
        ASSERT_TRUE(picture.save(path));
        choice = window->findChild<QComboBox*>(QStringLiteral("CornerChoice"));
        ASSERT_NE(choice, nullptr);
    }
    // Queues the path as the open dialog's answer, opens it, and clicks convert. It then fires the
    // first scripted timer, which must report success and leave a sheet window.
    void convert() {
        platform.openAnswers.push_back(path);
        window->findChild<QAction*>(QStringLiteral("menuopen"))->trigger();
        window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        ASSERT_TRUE(platform.timers.at(0)->fire());
        ASSERT_NE(window->sheetWindow(), nullptr);
    }
    // setCurrentIndex alone does not emit activated, which QComboBox emits only for user choices,
    // so the signal is emitted by hand as a user's pick would.
    void choose(int index) {
        choice->setCurrentIndex(index);
        emit choice->activated(index);
    }
    // Queues the save path and filter 0, triggers save in the sheet window, and reads the file
    // back. It returns an empty array if the file cannot be opened.
    QByteArray savedBitmap(const QString& name) {
        platform.saveAnswers.push_back(folder.filePath(name));
        platform.saveFilterAnswers.push_back(0);
        window->sheetWindow()->findChild<QAction*>(QStringLiteral("mnusave"))->trigger();
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;
    QImage picture;
    QString path;
    QComboBox* choice = nullptr;
};

TEST_F(CubefoldCornerChoice, OffersBothCornersAndStartsOnTheInside) {
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(0), QStringLiteral("内側の角"));
    EXPECT_EQ(choice->itemText(1), QStringLiteral("外側の角"));
    EXPECT_EQ(choice->currentIndex(), 0);
    EXPECT_EQ(window->cornerKind(), CornerKind::Inside);
}

// The saved bitmap is the one `picturecraft cubefold [--corner outside]` writes, and the inside
// sheet comes back byte for byte.
TEST_F(CubefoldCornerChoice, TheSheetAndItsBitmapFollowTheCorner) {
    convert();
    const QByteArray inside = savedBitmap(QStringLiteral("inside.bmp"));
    // The inside bitmap must be makeSheet's contained sheet; the outside one must be built from
    // the sharp-sheet originals by outsideScreenSheet.
    EXPECT_EQ(inside, encodeBitmap(makeSheet(picture, FitMode::Contain)));

    choose(1);
    EXPECT_EQ(window->cornerKind(), CornerKind::Outside);
    EXPECT_EQ(savedBitmap(QStringLiteral("outside.bmp")),
              encodeBitmap(outsideScreenSheet(makeSheetOriginals(picture, FitMode::Contain))));

    choose(0);
    // Returning to index 0 must reproduce the first saved bytes exactly, and no message may have
    // been shown along the way.
    EXPECT_EQ(savedBitmap(QStringLiteral("again.bmp")), inside);
    EXPECT_TRUE(platform.messages.empty());
}

// Choosing before converting must apply the outside corner to the first sheet and to the preview
// camera, whose eye must match outsideEyeCamera to within 1e-9.
TEST_F(CubefoldCornerChoice, ChosenBeforeConvertingTheSheetAndThePreviewAreTheOutsideCorners) {
    choose(1);
    convert();
    EXPECT_EQ(window->sheetWindow()->sheetCanvas().picture(),
              outsideScreenSheet(makeSheetOriginals(picture, FitMode::Contain)));
    SheetWindow& sheet = *window->sheetWindow();
    sheet.findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
    ASSERT_NE(sheet.previewWindow(), nullptr);
    const foldview::Vec3 eye = sheet.previewWindow()->view().camera().eye;
    EXPECT_NEAR(foldview::distance(eye, outsideEyeCamera().eye), 0, 1e-9);
    // Choosing the inside corner opens the preview again from its eye point.
    choose(0);
    ASSERT_NE(sheet.previewWindow(), nullptr);
    EXPECT_NEAR(foldview::distance(sheet.previewWindow()->view().camera().eye,
                                   CornerModel::eyeCamera().eye),
                0, 1e-9);
}

TEST_F(CubefoldCornerChoice, ThePlacingViewsGuideShowsTheChosenCorner) {
    convert();
    window->openPlacementView();
    ASSERT_NE(window->placementView(), nullptr);
    QWidget& view = window->placementView()->canvasView();
    // A grab of the canvas view must differ once the outside corner is chosen, and must match the
    // first grab again after the inside corner is chosen.
    const QImage inside = view.grab().toImage();
    choose(1);
    const QImage outside = view.grab().toImage();
    EXPECT_NE(inside, outside);
    choose(0);
    EXPECT_EQ(view.grab().toImage(), inside);
}

}  // namespace
