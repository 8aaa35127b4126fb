// Placing Whirlfold's pictures by hand: drag, wheel, Shift + wheel, the quarter-turn keys and
// a double click on a thumbnail, sent as real mouse, wheel and key events; the larger view
// "いちをきめる" with its guide drawn on the view only; the open preview following at once.

#include <QTest>
#include <QWheelEvent>

#include "foldview/previewwindow.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

// Builds a wheel event whose vertical angle delta is 120 per notch, so 3 notches give (0, 360) and
// -2 give (0, -240). The pixel delta is left empty, so the widget sees only the angle delta. The
// global position is mapped from the widget so handlers that read either position agree. sendEvent
// delivers it synchronously, so the placement can be checked on the next line.
void wheel(QWidget& widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers = {}) {
    QWheelEvent event(QPointF(at), QPointF(widget.mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

// Presses, moves to the midpoint, moves to the end and releases, so the widget gets at least one
// move between press and release.
void drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(&widget, button, {}, from);
    QTest::mouseMove(&widget, (from + to) / 2);
    QTest::mouseMove(&widget, to);
    QTest::mouseRelease(&widget, button, {}, to);
}

class PlacementTest : public WhirlfoldTest {
  protected:
    // Opens a photo into every slot through its Command2 button; photos are numbered from 1 and
    // slots from 0. It then keeps slot 2's fitted working picture and thumbnail, which later
    // checks compare against after gestures and after the return to the fit.
    void SetUp() override {
        window.show();
        for (int place = 0; place < kSlotCount; ++place)
            openThrough(
                QStringLiteral("Command2(%1)").arg(place),
                writePicture(testPhoto(place + 1), QStringLiteral("photo%1.bmp").arg(place + 1)));
        fittedWorking = working(2).picture();
        fittedThumbnail = thumbnail(2).picture();
    }
    // Returns a reference to the slot's live placement, so each read shows the state after the
    // latest gesture.
    const Placement& placement(int slot) { return window.pictureSlots().placement(slot); }

    QImage fittedWorking;
    QImage fittedThumbnail;
};

TEST_F(PlacementTest, TheGesturesOnAThumbnailPlaceItsPictureAndADoubleClickReturnsToTheFit) {
    CanvasView& view = *thumbnailView(2);
    const double width = thumbnail(2).width();
    // The drag moves 20 right and 10 up in view pixels, and the placement stores it as a fraction
    // of the thumbnail's size. A thumbnail 200 wide would give dx 0.1.
    drag(view, QPoint(60, 70), QPoint(80, 60));
    EXPECT_NEAR(placement(2).dx, 20 / width, 1e-9);
    EXPECT_NEAR(placement(2).dy, -10 / thumbnail(2).height(), 1e-9);
    EXPECT_NE(working(2).picture(), fittedWorking);
    EXPECT_NE(thumbnail(2).picture(), fittedThumbnail);
    EXPECT_TRUE(hasGuide(thumbnail(2)));
    EXPECT_TRUE(placement(0).isFit()) << "the other slots stay as they were";

    // Each notch multiplies the zoom by 1.15, so three notches give 1.15^3, about 1.520875.
    wheel(view, QPoint(60, 70), 3);
    EXPECT_NEAR(placement(2).zoom, 1.15 * 1.15 * 1.15, 1e-9);
    // With Shift the wheel turns instead of zooming: from a turn of 0, two notches back give -10,
    // that is 5 per notch.
    wheel(view, QPoint(60, 70), -2, Qt::ShiftModifier);
    EXPECT_NEAR(placement(2).turn, -10, 1e-9);
    // The key click goes to the focused widget, so the view takes focus first; ']' adds a quarter
    // turn: -10 + 90 = 80.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_BracketRight);
    EXPECT_NEAR(placement(2).turn, 80, 1e-9);

    // A double click must restore the fit exactly: both pictures are compared pixel for pixel with
    // the ones saved in SetUp.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(60, 70));
    EXPECT_TRUE(placement(2).isFit());
    EXPECT_TRUE(picturecraft::testing::samePixels(working(2).picture(), fittedWorking));
    EXPECT_TRUE(picturecraft::testing::samePixels(thumbnail(2).picture(), fittedThumbnail));
}

// The right button keeps its own use on a thumbnail: the question to paste.
TEST_F(PlacementTest, ARightClickOnAThumbnailStillAsksToPaste) {
    // Queues Cancel for the message box; exactly one message means the right click asked to paste,
    // and the placement stays at the fit.
    platform.messageAnswers.push_back(MessageAnswer::Cancel);
    pressOnThumbnail(2, Qt::RightButton);
    EXPECT_EQ(platform.messages.size(), size_t(1));
    EXPECT_TRUE(placement(2).isFit());
}

TEST_F(PlacementTest, TheLargerViewPlacesWithItsRhombiOnTheViewOnly) {
    action(QStringLiteral("mnuichi2"))->trigger();  // picture 2 is slot 2
    PlacementView* larger = window.placementView();
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->windowTitle(), QStringLiteral("いちをきめる（絵2）"));
    ScaledCanvasView& view = larger->canvasView();
    // Gives the view a known size before it is grabbed; the guide-pixel lookup below maps canvas
    // points through this view.
    view.resize(600, 640);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The working picture still equals the fitted one, so the guide is drawn only on the view.
    EXPECT_TRUE(picturecraft::testing::samePixels(working(2).picture(), fittedWorking));
    // The guide's line from the centre down to the bottom corner shows on the view.
    const QPoint onLine = view.canvasToView()
                              .map(QPointF(working(2).width() / 2, working(2).height() * 0.6))
                              .toPoint();
    // Three horizontally adjacent pixels are tried so that rounding of the mapped point by one
    // pixel still finds the line colour; the alpha byte is masked off.
    bool lineSeen = false;
    for (int dx = -1; dx <= 1; ++dx)
        lineSeen |= (shown.pixel(onLine + QPoint(dx, 0)) & 0xFFFFFF) == 0x000080u;
    EXPECT_TRUE(lineSeen);

    // A right-button drag turns freely; the test expects a turn of more than 10 and no shift.
    drag(view, QPoint(450, 320), QPoint(300, 100), Qt::RightButton);
    EXPECT_GT(std::abs(placement(2).turn), 10);
    EXPECT_NEAR(placement(2).dx, 0, 1e-9) << "a free turn turns about the picture's centre";
    EXPECT_NE(thumbnail(2).picture(), fittedThumbnail) << "the thumbnail follows";
    childNamed<QPushButton>(*larger, "backToFit")->click();
    EXPECT_TRUE(placement(2).isFit());
    EXPECT_EQ(childNamed<QPushButton>(*larger, "backToFit")->text(),
              QStringLiteral("もとにもどす"));
}

TEST_F(PlacementTest, TheOpenPreviewFollowsADrag) {
    convertButton()->click();
    ASSERT_TRUE(timer().fire());
    window.sheetWindow().findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
    foldview::PreviewWindow* preview = window.sheetWindow().previewWindow();
    ASSERT_NE(preview, nullptr);
    const auto pointsOf = [&] {
        std::vector<QPointF> points;
        for (const foldview::FoldedFace& face : preview->model().sceneAt(0, 1).faces)
            points.insert(points.end(), face.texturePoints.begin(), face.texturePoints.end());
        return points;
    };
    const std::vector<QPointF> before = pointsOf();
    CanvasView& view = *thumbnailView(0);
    // Press and move are sent by hand instead of through drag(), so the preview can be checked
    // before the release.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(60, 70));
    QTest::mouseMove(&view, QPoint(75, 70));
    EXPECT_NE(pointsOf(), before) << "during the drag";
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(75, 70));
    EXPECT_NE(pointsOf(), before);
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
