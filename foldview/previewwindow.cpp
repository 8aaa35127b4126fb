/*
 * Shows a fold model turning and folding in a window, with mouse orbit and wheel zoom. PreviewView
 * draws the model's scene for the phase and fold it was last given, through the user's camera,
 * which the model may reframe for each pose. PreviewWindow owns the model and the timer; the
 * buttons, slider, ticks and closing all change phase_, fold_, turning_ or folding_ and then call
 * updateState. updateState pushes the state to the caption, the slider and the view, and sets the
 * timer's interval.
 */
#include "foldview/previewwindow.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "widgets/windowplacement.h"

namespace picturecraft::foldview {

namespace {

// The zoom for one notch of the wheel (120 eighths of a degree).
constexpr double kZoomPerNotch = 1.15;
// How far the zoom may go from the starting distance, either way.
constexpr double kZoomRange = 8;

}  // namespace

// camera_ is declared before startDistance_ and startElevation_, so it is set first. These two
// starting values bound every later zoom and tilt.
PreviewView::PreviewView(const FoldModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      camera_(model.startCamera()),
      startDistance_(camera_.distance()),
      startElevation_(camera_.elevationDegrees()) {
    setMinimumSize(200, 150);
}

void PreviewView::setState(double phase, double fold) {
    phase_ = phase;
    fold_ = fold;
    update();
}

void PreviewView::setCamera(const Camera& camera) {
    camera_ = camera;
    update();
}

Camera PreviewView::shownCamera() const {
    return model_.cameraFor(camera_, model_.sceneAt(phase_, fold_), size());
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Scene scene = model_.sceneAt(phase_, fold_);
    drawScene(painter, size(), scene, model_.cameraFor(camera_, scene, size()));
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
    dragFrom_ = event->position();
}

void PreviewView::returnToStart() {
    setCamera(model_.startCamera());
}

double PreviewView::lowestTilt() const {
    // Example: a start elevation of 20° gives tilts from -30 to 30. A start elevation of 70° caps
    // the highest tilt at 10, so the elevation never passes 80°.
    return std::max(-kTiltRangeDegrees, -kSteepestDegrees - startElevation_);
}

double PreviewView::highestTilt() const {
    return std::min(kTiltRangeDegrees, kSteepestDegrees - startElevation_);
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPointF moved = event->position() - dragFrom_;
    dragFrom_ = event->position();
    // At a width of 360 pixels, one pixel turns 0.5°. The max with 1 keeps a zero width from
    // dividing by zero.
    const double degreesPerPixel = kDegreesPerViewWidth / std::max(1, width());
    const double tilt = camera_.elevationDegrees() - startElevation_;
    // The bounds are widened to include the current tilt. A tilt already out of range (after
    // setCamera) keeps lo ≤ hi and is not snapped back; the drag can only bring it toward the
    // range.
    const double wanted = std::clamp(tilt + moved.y() * degreesPerPixel,
                                     std::min(tilt, lowestTilt()), std::max(tilt, highestTilt()));
    camera_.orbit(-moved.x() * degreesPerPixel, wanted - tilt);
    update();
}

void PreviewView::mouseDoubleClickEvent(QMouseEvent*) {
    returnToStart();
}

void PreviewView::wheelEvent(QWheelEvent* event) {
    // A delta of 240 is two notches, a factor of 1.15² ≈ 1.32. The distance stays within
    // startDistance/8 and startDistance×8.
    const double notches = event->angleDelta().y() / 120.0;
    camera_.zoom(std::pow(kZoomPerNotch, notches), startDistance_ / kZoomRange,
                 startDistance_ * kZoomRange);
    update();
    event->accept();
}

PreviewWindow::PreviewWindow(Platform& platform, std::unique_ptr<FoldModel> model,
                             const PreviewSetup& setup, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(std::move(model)),
      timer_(platform.createTimer()),
      turnCaption_(setup.turnCaption),
      stopCaption_(setup.stopCaption) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(setup.title);
    buildControls(setup);
    timer_->onTick([this] { tick(); });
    // Set before updateState, so the first updateState already shows the stop caption and starts
    // ticking when turnAtStart is set.
    turning_ = setup.turnAtStart;
    updateState();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::buildControls(const PreviewSetup& setup) {
    view_ = new PreviewView(*model_, this);
    view_->setObjectName(QStringLiteral("view"));
    turnButton_ = new QPushButton(this);
    turnButton_->setObjectName(QStringLiteral("turnButton"));
    foldButton_ = new QPushButton(setup.foldCaption, this);
    foldButton_->setObjectName(QStringLiteral("foldButton"));
    startViewButton_ = new QPushButton(setup.startViewCaption, this);
    startViewButton_->setObjectName(QStringLiteral("startViewButton"));
    phaseSlider_ = new QSlider(Qt::Horizontal, this);
    phaseSlider_->setObjectName(QStringLiteral("phaseSlider"));
    phaseSlider_->setRange(0, kSliderSteps);

    auto* controls = new QHBoxLayout;
    controls->addWidget(turnButton_);
    controls->addWidget(foldButton_);
    controls->addWidget(phaseSlider_, 1);
    controls->addWidget(startViewButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(controls);

    connect(turnButton_, &QPushButton::clicked, this, [this] { turnClicked(); });
    connect(foldButton_, &QPushButton::clicked, this, [this] { foldClicked(); });
    connect(startViewButton_, &QPushButton::clicked, view_, &PreviewView::returnToStart);
    connect(phaseSlider_, &QSlider::valueChanged, this,
            [this](int value) { setPhase(static_cast<double>(value) / kSliderSteps); });
}

void PreviewWindow::present(QSize size) {
    resize(size);
    centreWhenFirstShown(*this);
    show();
    raise();
    activateWindow();
}

void PreviewWindow::turnClicked() {
    turning_ = !turning_;
    updateState();
}

void PreviewWindow::foldClicked() {
    folding_ = true;
    // Restarts from the flat sheet even mid-fold.
    fold_ = 0;
    updateState();
}

void PreviewWindow::setPhase(double phase) {
    // Example: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    phase_ = phase - std::floor(phase);
    updateState();
}

void PreviewWindow::tick() {
    if (turning_) {
        // Each tick adds 16/12000, so one turn takes 750 ticks.
        phase_ += static_cast<double>(kTickMilliseconds) / kTurnMilliseconds;
        phase_ -= std::floor(phase_);
    }
    if (folding_) {
        // Each tick adds 0.004, so the fold takes 250 ticks. The min keeps fold at exactly 1,
        // which ends the folding.
        fold_ = std::min(1.0, fold_ + static_cast<double>(kTickMilliseconds) / kFoldMilliseconds);
        folding_ = fold_ < 1;
    }
    updateState();
}

void PreviewWindow::updateState() {
    turnButton_->setText(turning_ ? stopCaption_ : turnCaption_);
    {
        // Without the blocker, valueChanged would call setPhase, replacing phase_ with its value
        // rounded to a slider step.
        const QSignalBlocker quiet(phaseSlider_);
        phaseSlider_->setValue(static_cast<int>(std::lround(phase_ * kSliderSteps)));
    }
    view_->setState(phase_, fold_);
    // While neither turning nor folding is running, the interval asked for is 0. The timer is set
    // only when its interval differs.
    const int interval = turning_ || folding_ ? kTickMilliseconds : 0;
    if (timer_->interval() != interval) timer_->setInterval(interval);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    // Closing stops the turning and jumps a running fold to its end. This brings the timer's
    // interval to 0, and a reopened window shows the model folded.
    turning_ = false;
    if (folding_) {
        folding_ = false;
        fold_ = 1;
    }
    updateState();
    event->accept();
}

}  // namespace picturecraft::foldview
