// The folded ring from the sheet window: "くみたててみる" opens the ring of the converted
// pictures turning; at each quarter of the turn one picture fills the view; the buttons, the
// slider and the ticks run through the scripted timer; closing the preview leaves the sheet
// window working.

#include <gtest/gtest.h>

#include <QSlider>

#include "foldview/previewwindow.h"
#include "foldview/renderer.h"
#include "testsupport/children.h"
#include "whirlfold/core/ringmodel.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
using picturecraft::testing::childNamed;

namespace {

constexpr QRgb kRed = rgb(0xE0, 0x10, 0x10);
constexpr QRgb kGreen = rgb(0x10, 0xC0, 0x10);
constexpr QRgb kBlue = rgb(0x10, 0x10, 0xE0);
constexpr QRgb kYellow = rgb(0xF0, 0xE0, 0x10);
constexpr QRgb kByNumber[] = {kRed, kGreen, kBlue, kYellow};
constexpr QSize kViewSize(800, 600);

class PreviewTest : public WhirlfoldTest {
  protected:
    void SetUp() override { convertPictures(kByNumber); }

    // Pictures 1 to 4 in single colours, then Convert and its tick.
    void convertPictures(const QRgb (&colours)[4]) {
        for (int place = 0; place < kSlotCount; ++place)
            openThrough(QStringLiteral("Command2(%1)").arg(place),
                        writePicture(solidPicture(500, 500, colours[place]),
                                     QStringLiteral("picture%1.bmp").arg(place + 1)));
        convertButton()->click();
        ASSERT_TRUE(timer().fire());
    }

    QPushButton* previewButton() {
        return window.sheetWindow().findChild<QPushButton*>(QStringLiteral("previewButton"));
    }
    foldview::PreviewWindow& openPreview() {
        previewButton()->click();
        EXPECT_NE(window.sheetWindow().previewWindow(), nullptr);
        return *window.sheetWindow().previewWindow();
    }
    ScriptedTimer& previewTimer() { return *platform.timers.back(); }

    // What the view shows at the centre of each face of band k, seen at phase k/4.
    static std::vector<QRgb> bandAsSeen(foldview::PreviewWindow& preview, int band) {
        preview.setPhase(band / 4.0);
        preview.view().resize(kViewSize);
        const QImage seen = preview.view().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const foldview::Scene scene = preview.model().sceneAt(band / 4.0, 1);
        const std::vector<RingFace> faces = foldedRing(band / 4.0);
        std::vector<QRgb> colours;
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].band != band) continue;
            const auto& c = scene.faces[i].corners;
            const auto at = foldview::projectPoint(preview.view().camera(), seen.size(),
                                                   (1.0 / 3.0) * (c[0] + c[1] + c[2]));
            EXPECT_TRUE(at.has_value());
            if (at) colours.push_back(seen.pixel(at->toPoint()) & 0xFFFFFFu);  // as rgb() spells it
        }
        return colours;
    }
};

TEST_F(PreviewTest, TheButtonOpensTheRingTurning) {
    ASSERT_NE(previewButton(), nullptr);
    EXPECT_EQ(previewButton()->text(), QStringLiteral("くみたててみる"));
    EXPECT_TRUE(previewButton()->isVisible());

    foldview::PreviewWindow& preview = openPreview();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(preview.turning());
    EXPECT_EQ(preview.fold(), 1.0);
    EXPECT_EQ(childNamed<QPushButton>(preview, "turnButton")->text(), QStringLiteral("とめる"));
    EXPECT_EQ(childNamed<QPushButton>(preview, "foldButton")->text(), QStringLiteral("おりかた"));
    EXPECT_GT(previewTimer().interval(), 0);
}

// At phase k/4, seen from above along the axis, picture k + 1 covers the six faces in view,
// the rest of the picture white.
TEST_F(PreviewTest, EachQuarterShowsItsPictureFacingTheCamera) {
    foldview::PreviewWindow& preview = openPreview();
    childNamed<QPushButton>(preview, "turnButton")->click();
    for (int band = 0; band < 4; ++band) {
        const std::vector<QRgb> seen = bandAsSeen(preview, band);
        EXPECT_EQ(seen, std::vector<QRgb>(6, kByNumber[band])) << "picture " << band + 1;
    }
    const QImage whole = preview.view().grab().toImage();
    EXPECT_EQ(whole.pixel(3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(whole.pixel(whole.width() - 3, whole.height() - 3), 0xFFFFFFFFu);
}

TEST_F(PreviewTest, ButtonsSliderAndTicksDriveTheRing) {
    foldview::PreviewWindow& preview = openPreview();
    QPushButton* turn = childNamed<QPushButton>(preview, "turnButton");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(previewTimer().fire());
    const double turned = preview.phase();
    EXPECT_GT(turned, 0.0);
    turn->click();
    EXPECT_FALSE(preview.turning());
    EXPECT_EQ(turn->text(), QStringLiteral("まわす"));
    EXPECT_EQ(previewTimer().interval(), 0);
    EXPECT_EQ(preview.phase(), turned);

    childNamed<QSlider>(preview, "phaseSlider")
        ->setValue(foldview::PreviewWindow::kSliderSteps / 2);
    EXPECT_DOUBLE_EQ(preview.phase(), 0.5);

    childNamed<QPushButton>(preview, "foldButton")->click();
    EXPECT_EQ(preview.fold(), 0.0);
    ASSERT_TRUE(previewTimer().fire());
    EXPECT_GT(preview.fold(), 0.0);
    EXPECT_LT(preview.fold(), 1.0);
    for (int i = 0; i < 1000 && previewTimer().fire(); ++i) {
    }
    EXPECT_EQ(preview.fold(), 1.0);
    EXPECT_FALSE(preview.folding());
}

TEST_F(PreviewTest, ClosingThePreviewLeavesTheSheetWindowWorking) {
    foldview::PreviewWindow& preview = openPreview();
    preview.close();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(previewTimer().interval(), 0);
    EXPECT_TRUE(window.sheetWindow().isVisible());

    // Back, other pictures, Convert: the sheet and a new preview follow the new pictures.
    backButton()->click();
    EXPECT_TRUE(window.isVisible());
    convertPictures({kYellow, kBlue, kGreen, kRed});
    EXPECT_TRUE(window.sheetWindow().isVisible());
    foldview::PreviewWindow& again = openPreview();
    EXPECT_TRUE(again.isVisible());
    childNamed<QPushButton>(again, "turnButton")->click();
    EXPECT_EQ(bandAsSeen(again, 0), std::vector<QRgb>(6, kYellow));
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
