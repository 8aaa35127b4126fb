// The preview window through the scripted platform: its buttons, slider and ticks, the mouse
// on the view, and closing.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "foldview/previewwindow.h"
#include "platform/scriptedplatform.h"
#include "testsupport/casename.h"

namespace picturecraft::foldview {
namespace {

// A plain paper square facing the starting camera; it remembers what it was last asked for.
class SquareModel : public FoldModel {
  public:
    // Records the phase and fold it is asked for, through mutable fields since the method is
    // const, so a test can check what the view drew. Both triangles run counter-clockwise seen
    // from +z: for a, b, c the normal (b - a) x (c - a) = (0, 0, 4). Their fronts therefore face
    // the starting camera, and texture -1 draws them as plain paper.
    Scene sceneAt(double phase, double fold) const override {
        lastPhase = phase;
        lastFold = fold;
        const Vec3 a{-1, 1, 0}, b{-1, -1, 0}, c{1, -1, 0}, d{1, 1, 0};
        return Scene{{}, {FoldedFace{{a, b, c}, {}, -1}, FoldedFace{{a, c, d}, {}, -1}}};
    }
    // Eye 10 units out on +z looking at the origin with y up: the square lies face-on in the
    // middle of the view.
    Camera startCamera() const override { return Camera{{0, 0, 10}, {0, 0, 0}, {0, 1, 0}, 40, {}}; }
    mutable double lastPhase = -1;
    mutable double lastFold = -1;
};

// The window's title and its button texts, in the order the tests compare them; the fifth field,
// turnAtStart, is overridden by open().
const PreviewSetup kSetup{QStringLiteral("見本"),
                          QStringLiteral("まわす"),
                          QStringLiteral("とめる"),
                          QStringLiteral("おりかた"),
                          false,
                          QStringLiteral("もとにもどす")};

class PreviewWindowTest : public ::testing::Test {
  protected:
    // Keeps a raw pointer to the model before its ownership moves into the window, so the test can
    // read lastPhase and lastFold later.
    void open(bool turnAtStart) {
        PreviewSetup setup = kSetup;
        setup.turnAtStart = turnAtStart;
        auto owned = std::make_unique<SquareModel>();
        model = owned.get();
        window = std::make_unique<PreviewWindow>(platform, std::move(owned), setup);
        // The window's timer is taken as the last one the scripted platform registered while the
        // window was being built.
        timer = platform.timers.back();
        turnButton = window->findChild<QPushButton*>(QStringLiteral("turnButton"));
        foldButton = window->findChild<QPushButton*>(QStringLiteral("foldButton"));
        slider = window->findChild<QSlider*>(QStringLiteral("phaseSlider"));
        ASSERT_TRUE(turnButton && foldButton && slider);
    }

    ScriptedPlatform platform;
    std::unique_ptr<PreviewWindow> window;
    SquareModel* model = nullptr;
    ScriptedTimer* timer = nullptr;
    QPushButton* turnButton = nullptr;
    QPushButton* foldButton = nullptr;
    QSlider* slider = nullptr;
};

// Fraction of a full turn added per tick; kFoldTicks is how many whole ticks the folding lasts.
constexpr double kTurnPerTick =
    static_cast<double>(PreviewWindow::kTickMilliseconds) / PreviewWindow::kTurnMilliseconds;
constexpr int kFoldTicks = PreviewWindow::kFoldMilliseconds / PreviewWindow::kTickMilliseconds;

TEST_F(PreviewWindowTest, TheTurningButtonStartsAndStopsTheTurning) {
    open(false);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("見本"));
    EXPECT_EQ(turnButton->text(), QStringLiteral("まわす"));
    // An interval of 0 stands for a stopped timer; fire() then reports false, since nothing ticks.
    EXPECT_EQ(timer->interval(), 0);
    EXPECT_FALSE(timer->fire());

    turnButton->click();
    EXPECT_EQ(turnButton->text(), QStringLiteral("とめる"));
    EXPECT_EQ(timer->interval(), PreviewWindow::kTickMilliseconds);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(timer->fire());
    // Thirty ticks advance the phase by thirty steps of kTurnPerTick. The slider shows that phase
    // rounded to its kSliderSteps positions.
    EXPECT_NEAR(window->phase(), 30 * kTurnPerTick, 1e-12);
    EXPECT_EQ(slider->value(), std::lround(30 * kTurnPerTick * PreviewWindow::kSliderSteps));

    turnButton->click();
    EXPECT_EQ(turnButton->text(), QStringLiteral("まわす"));
    EXPECT_EQ(timer->interval(), 0);
    // Stopping the turning keeps the phase where it reached.
    EXPECT_NEAR(window->phase(), 30 * kTurnPerTick, 1e-12);
}

TEST_F(PreviewWindowTest, APreviewThatTurnsAtStartWrapsItsPhaseAfterOneTurn) {
    open(true);
    EXPECT_EQ(turnButton->text(), QStringLiteral("とめる"));
    const int ticks = PreviewWindow::kTurnMilliseconds / PreviewWindow::kTickMilliseconds;
    // One full turn of ticks wraps the phase back near 0, so ten extra ticks leave 10 *
    // kTurnPerTick. The looser tolerance allows for error summed over many ticks.
    for (int i = 0; i < ticks + 10; ++i) ASSERT_TRUE(timer->fire());
    EXPECT_NEAR(window->phase(), 10 * kTurnPerTick, 1e-9);
    // grab() forces a paint, which asks the model for the current phase at fold 1 (folded as
    // made).
    window->view().grab();
    EXPECT_NEAR(model->lastPhase, window->phase(), 1e-12);
    EXPECT_EQ(model->lastFold, 1.0);
}

TEST_F(PreviewWindowTest, TheFoldingButtonPlaysTheFoldingFromTheFlatSheetOnce) {
    open(false);
    // Folding always starts again from the flat sheet (fold 0) and runs on the same timer. The
    // button keeps its text while folding.
    foldButton->click();
    EXPECT_EQ(foldButton->text(), QStringLiteral("おりかた"));
    EXPECT_TRUE(window->folding());
    EXPECT_EQ(window->fold(), 0.0);
    EXPECT_EQ(timer->interval(), PreviewWindow::kTickMilliseconds);
    for (int i = 0; i < kFoldTicks / 2; ++i) ASSERT_TRUE(timer->fire());
    EXPECT_NEAR(window->fold(), 0.5, 1e-9);
    window->view().grab();
    EXPECT_NEAR(model->lastFold, 0.5, 1e-9);
    // After the remaining ticks the fold lands exactly on 1. The folding and the timer stop
    // because the window is not turning, and the phase has not moved.
    for (int i = kFoldTicks / 2; i < kFoldTicks; ++i) ASSERT_TRUE(timer->fire());
    EXPECT_EQ(window->fold(), 1.0);
    EXPECT_FALSE(window->folding());
    EXPECT_EQ(timer->interval(), 0);
    EXPECT_EQ(window->phase(), 0.0);
}

TEST_F(PreviewWindowTest, TheSliderSetsThePhase) {
    open(false);
    slider->setValue(PreviewWindow::kSliderSteps / 4);
    EXPECT_DOUBLE_EQ(window->phase(), 0.25);
    // The slider's last position is a full turn, which wraps to phase 0. Moving the slider does
    // not start the timer.
    slider->setValue(PreviewWindow::kSliderSteps);
    EXPECT_DOUBLE_EQ(window->phase(), 0.0);
    EXPECT_EQ(timer->interval(), 0);
}

// A 50-pixel drag to the right orbits the eye without changing its distance. A wheel step forward
// zooms in, and a double click returns to the starting camera.
TEST_F(PreviewWindowTest, DragOrbitsWheelZoomsDoubleClickReturns) {
    open(false);
    window->resize(400, 300);
    PreviewView& view = window->view();
    const Camera start = view.camera();
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    // A move with the left button held: no button changes (Qt::NoButton) while the buttons state
    // holds Qt::LeftButton.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 100), view.mapToGlobal(QPointF(150, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_GT(distance(view.camera().eye, start.eye), 1);
    EXPECT_NEAR(view.camera().distance(), start.distance(), 1e-9);

    QWheelEvent wheel(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &wheel);
    EXPECT_LT(view.camera().distance(), start.distance());

    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_NEAR(distance(view.camera().eye, start.eye), 0, 1e-12);
}

// A left-button drag pressed at points[0] and moved through the rest; each point in fractions of
// the view's width from its centre.
void dragThrough(PreviewView& view, const std::vector<QPointF>& points) {
    // Both coordinates of each point are scaled by the view's width, so a vertical fraction
    // measures the same pixels as a horizontal one.
    const QPointF centre(view.width() / 2.0, view.height() / 2.0);
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF at = centre + points[i] * view.width();
        // The first event presses the left button; every later one is a move with the button still
        // held.
        QMouseEvent event(i == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove, at,
                          view.mapToGlobal(at), i == 0 ? Qt::LeftButton : Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }
    const QPointF end = centre + points.back() * view.width();
    QMouseEvent release(QEvent::MouseButtonRelease, end, view.mapToGlobal(end), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &release);
}

// The square's camera turned about its up (y) from the start (on +z), degrees in (-180, 180]:
// a drag to the right turns it negative.
double yawOf(const Camera& camera) {
    // atan2(x, z) is 0 for the start on +z and 90 for an eye on +x, e.g. eye (10, 0, 0) gives 90.
    const Vec3 eye = camera.eye - camera.target;
    return std::atan2(eye.x, eye.z) * 180 / std::numbers::pi;
}

struct DragCase {
    std::string name;
    std::vector<QPointF> points;  // see dragThrough
    double yaw;                   // degrees
    double tilt;                  // degrees of elevation
};

class DragTurns : public PreviewWindowTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTurns, HalfATurnAcrossTheViewTiltKeptInRange) {
    const DragCase& c = GetParam();
    open(false);
    window->resize(500, 400);
    window->show();
    PreviewView& view = window->view();
    dragThrough(view, c.points);
    // Yaws are compared modulo 360 through std::remainder, so 180 and -180 both pass.
    EXPECT_NEAR(std::remainder(yawOf(view.camera()) - c.yaw, 360), 0, 1e-6);
    EXPECT_NEAR(view.camera().elevationDegrees(), c.tilt, 1e-6);
    EXPECT_NEAR(view.camera().distance(), model->startCamera().distance(), 1e-9);
}

// A drag across the whole width turns half a turn (180 degrees) either way. Going right, the yaw
// turns negative: 0.25 of the width gives -45. Going down raises the eye: 0.05 gives 9 degrees.
// The tilt stops at 30 degrees above or below. The overshoot is not kept: after 0.8 down (clamped
// at 30), 0.1 back up leaves 30 - 18 = 12.
INSTANTIATE_TEST_SUITE_P(
    Table, DragTurns,
    ::testing::Values(
        DragCase{"across_the_whole_view_half_a_turn", {{-0.5, 0}, {0, 0}, {0.5, 0}}, 180, 0},
        DragCase{"half_the_view_leftwards_a_quarter_turn", {{0.2, 0}, {-0.3, 0}}, 90, 0},
        DragCase{"a_small_drag_down_raises_the_eye_a_little", {{0, 0}, {0, 0.05}}, 0, 9},
        DragCase{"down_the_whole_view_stops_at_the_limit", {{0, -0.4}, {0, 0.4}}, 0, 30},
        DragCase{"up_stops_at_the_lower_limit", {{0, 0}, {0.1, -0.4}}, -18, -30},
        DragCase{"back_from_past_the_limit_at_once", {{0, -0.4}, {0, 0.4}, {0, 0.3}}, 0, 12},
        DragCase{"turning_and_tilting_together", {{0, 0}, {0.25, 0.1}}, -45, 18}),
    ByCaseName());

// The start view must come back bit for bit, so the fields are compared with == rather than within
// a tolerance.
TEST_F(PreviewWindowTest, TheButtonAndADoubleClickReturnToTheStartExactly) {
    open(false);
    window->resize(500, 400);
    window->show();
    PreviewView& view = window->view();
    auto* startView = window->findChild<QPushButton*>(QStringLiteral("startViewButton"));
    ASSERT_NE(startView, nullptr);
    EXPECT_EQ(startView->text(), QStringLiteral("もとにもどす"));
    const Camera start = model->startCamera();
    const auto expectStart = [&](const char* how) {
        const Camera& now = view.camera();
        EXPECT_TRUE(now.eye.x == start.eye.x && now.eye.y == start.eye.y &&
                    now.eye.z == start.eye.z)
            << how;
        EXPECT_TRUE(now.target.x == start.target.x && now.target.y == start.target.y &&
                    now.target.z == start.target.z && now.up.x == start.up.x &&
                    now.up.y == start.up.y && now.up.z == start.up.z)
            << how;
        EXPECT_EQ(now.fovDegrees, start.fovDegrees) << how;
        EXPECT_EQ(now.axisShift, start.axisShift) << how;
    };
    const auto wanderOff = [&] {
        dragThrough(view, {{0, 0}, {0.3, 0.2}});
        QWheelEvent wheel(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
        ASSERT_GT(distance(view.camera().eye, start.eye), 1);
    };
    wanderOff();
    startView->click();
    expectStart("the button");
    wanderOff();
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(50, 50));
    expectStart("a double click");
    // After returning, a 0.05 drag gives 9 degrees again: the tilt counts from the restored start,
    // not from the earlier drags.
    dragThrough(view, {{0, 0}, {0, 0.05}});
    EXPECT_NEAR(view.camera().elevationDegrees(), 9, 1e-6) << "the tilt counts from the start";
}

TEST_F(PreviewWindowTest, ClosingStopsTheTimerAndFinishesTheFolding) {
    // The window is turning and folding at once when it closes. Closing stops both, completes the
    // fold to 1 and leaves the timer stopped.
    open(true);
    foldButton->click();
    ASSERT_TRUE(timer->fire());
    window->show();
    window->close();
    EXPECT_FALSE(window->turning());
    EXPECT_FALSE(window->folding());
    EXPECT_EQ(window->fold(), 1.0);
    EXPECT_EQ(timer->interval(), 0);
    EXPECT_FALSE(timer->fire());
}

}  // namespace
}  // namespace picturecraft::foldview
