#pragma once

// PreviewWindow: the folded model turning on the screen. It shows any model that hands out a
// Scene for a phase of its motion and a stage of its folding (FoldModel); its controls are a
// button that starts and stops the turning, a button that plays the folding from the flat sheet,
// a slider for the phase and a button that returns to the starting view. Dragging with the mouse
// orbits the camera (a drag across the whole view half a turn; the tilt kept near the start's,
// where the model is always seen), the wheel zooms, a double click returns to the starting
// camera; the model may frame each pose it shows (FoldModel::cameraFor). The animation runs on a
// timer from the platform, so tests drive it tick by tick.
//
//   controls (objectName)   what it does
//   view                    the model; drag, wheel, double click
//   turnButton              caption turn while stopped, stop while turning
//   foldButton              plays the folding, fold 0 to 1, over kFoldMilliseconds
//   phaseSlider             the phase, 0 .. kSliderSteps for 0 .. 1
//   startViewButton         caption startViewCaption: back to the starting camera

#include <memory>

#include <QString>
#include <QWidget>

#include "foldview/renderer.h"
#include "foldview/scene.h"
#include "platform/platform.h"

class QPushButton;
class QSlider;

namespace picturecraft::foldview {

// The texts and the start of a preview, given by the program.
struct PreviewSetup {
    QString title;
    QString turnCaption;  // the turning button while stopped ("まわす")
    QString stopCaption;  // the turning button while turning ("とめる")
    QString foldCaption;  // the folding button ("おりかた", "折り方")
    bool turnAtStart = false;
    QString startViewCaption;  // back to the starting view ("もとにもどす", "元に戻す")
};

// The model's picture with mouse orbit and wheel zoom.
class PreviewView : public QWidget {
    Q_OBJECT
  public:
    // Degrees the camera turns for a drag across the view's whole width (either way).
    static constexpr double kDegreesPerViewWidth = 180;
    // How far the tilt (the camera's elevation) may go from the starting camera's, either way,
    // and how far from looking along the model's up.
    static constexpr double kTiltRangeDegrees = 30;
    static constexpr double kSteepestDegrees = 80;

    PreviewView(const FoldModel& model, QWidget* parent = nullptr);

    void setState(double phase, double fold);
    // The camera as the user has orbited and zoomed it from the model's start camera.
    const Camera& camera() const { return camera_; }
    // The camera the model is drawn with now (FoldModel::cameraFor).
    Camera shownCamera() const;
    void setCamera(const Camera& camera);
    // Back to the model's starting camera, as a double click.
    void returnToStart();

    QSize sizeHint() const override { return {800, 600}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // The tilt a drag may reach, degrees from the starting camera's elevation.
    double lowestTilt() const;
    double highestTilt() const;

    const FoldModel& model_;
    Camera camera_;
    double startDistance_;
    double startElevation_;
    double phase_ = 0;
    double fold_ = 1;
    QPointF dragFrom_;
};

class PreviewWindow : public QWidget {
    Q_OBJECT
  public:
    // Milliseconds between ticks, of one turn (phase 0 to 1) and of the whole folding.
    static constexpr int kTickMilliseconds = 16;
    static constexpr int kTurnMilliseconds = 12000;
    static constexpr int kFoldMilliseconds = 4000;
    static constexpr int kSliderSteps = 1000;

    // The platform must outlive the window. The window opens with the model folded at phase 0,
    // turning if setup.turnAtStart.
    PreviewWindow(Platform& platform, std::unique_ptr<FoldModel> model, const PreviewSetup& setup,
                  QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Opens the window at `size`, centred on its screen the first time (within the screen's
    // room), in front and active.
    void present(QSize size);

    double phase() const { return phase_; }
    double fold() const { return fold_; }
    bool turning() const { return turning_; }
    bool folding() const { return folding_; }
    const FoldModel& model() const { return *model_; }
    PreviewView& view() { return *view_; }

    // The turning button: starts or stops the turning.
    void turnClicked();
    // The folding button: plays the folding from the flat sheet (again, if it was playing).
    void foldClicked();
    // Sets the phase (taken modulo 1), as the slider does.
    void setPhase(double phase);
    // One timer tick: the turning and the folding move on by one tick's time.
    void tick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls(const PreviewSetup& setup);
    void updateState();

    std::unique_ptr<FoldModel> model_;
    std::unique_ptr<Timer> timer_;
    QString turnCaption_;
    QString stopCaption_;
    PreviewView* view_ = nullptr;
    QPushButton* turnButton_ = nullptr;
    QPushButton* foldButton_ = nullptr;
    QPushButton* startViewButton_ = nullptr;
    QSlider* phaseSlider_ = nullptr;
    double phase_ = 0;
    double fold_ = 1;
    bool turning_ = false;
    bool folding_ = false;
};

}  // namespace picturecraft::foldview
