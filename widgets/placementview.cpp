/*
 * ScaledCanvasView paints a canvas scaled to fit the widget and centred in it, then lets a guide
 * callback draw over it in canvas units. PlacementView puts one in a dialog. It fills in the
 * target's toCanvas with the inverse of the view's transform and wraps the target's place so that
 * each placement is followed by a repaint. It then hands the target to PlacementGestures with
 * right-button turns. The quarter-turn and fit buttons call the gestures directly, so they take
 * the same placement path as the mouse and keys.
 */
#include "widgets/placementview.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/windowplacement.h"

namespace picturecraft {

namespace {

// The view's longer side at its start, screen pixels.
constexpr int kViewSide = 640;

}  // namespace

ScaledCanvasView::ScaledCanvasView(const Canvas& canvas, GuideDrawing drawGuide, QWidget* parent)
    : QWidget(parent), canvas_(canvas), drawGuide_(std::move(drawGuide)) {
    // The paint event fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 160);
}

QSize ScaledCanvasView::sizeHint() const {
    const QSizeF raster(canvas_.rasterWidth(), canvas_.rasterHeight());
    // A 3000×2000 raster gives a hint of 640×427.
    return raster.scaled(kViewSide, kViewSide, Qt::KeepAspectRatio).toSize();
}

QTransform ScaledCanvasView::canvasToView() const {
    const double upp = canvas_.unitsPerPixel();
    // Each side is at least 1, so an empty raster causes no division by zero below.
    const QSizeF raster(std::max(1, canvas_.rasterWidth()), std::max(1, canvas_.rasterHeight()));
    const double scale = std::min(width() / raster.width(), height() / raster.height());
    const QPointF corner((width() - raster.width() * scale) / 2,
                         (height() - raster.height() * scale) / 2);
    // Canvas units become raster pixels through 1/upp, then widget pixels through scale, then the
    // result is shifted to the centre: a 200×100 raster in a 400×400 widget gets scale 2 and
    // corner (0, 100).
    return QTransform::fromScale(scale / upp, scale / upp) *
           QTransform::fromTranslate(corner.x(), corner.y());
}

void ScaledCanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double upp = canvas_.unitsPerPixel();
    // The raster is drawn in pixel coordinates, so the upp scale first turns them into canvas
    // units for canvasToView.
    painter.setTransform(QTransform::fromScale(upp, upp) * canvasToView());
    painter.drawImage(QPointF(0, 0), canvas_.raster());
    // The guide is drawn after the raster, in canvas units, so it lies on top.
    painter.setTransform(canvasToView());
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawGuide_) drawGuide_(painter);
}

PlacementView::PlacementView(const Canvas& canvas, PlacementTarget target,
                             ScaledCanvasView::GuideDrawing guide, const PlacementViewTexts& texts,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("placementView"));
    setWindowTitle(texts.title);
    view_ = new ScaledCanvasView(canvas, std::move(guide), this);
    view_->setObjectName(QStringLiteral("placementCanvas"));
    // Worked out on each call, so it follows the widget's current size.
    target.toCanvas = [this](QPointF at) { return view_->canvasToView().inverted().map(at); };
    const auto place = target.place;
    // The program's own place is copied out first. The new lambda replaces target.place and would
    // otherwise call itself. The repaint follows every placement, draft or final.
    target.place = [this, place](const Placement& placement, PlacedDrawing drawing) {
        place(placement, drawing);
        view_->update();
    };
    gestures_ =
        new PlacementGestures(*view_, std::move(target), PlacementGestures::RightButton::Turns);

    auto* gesturesLine = new QLabel(texts.gestures, this);
    gesturesLine->setObjectName(QStringLiteral("gesturesLine"));
    gesturesLine->setWordWrap(true);

    auto* turnLeft = new QPushButton(QStringLiteral("↺"), this);
    turnLeft->setObjectName(QStringLiteral("turnAnticlockwise"));
    turnLeft->setToolTip(texts.turnAnticlockwiseTip);
    connect(turnLeft, &QPushButton::clicked, this, [this] { gestures_->turnQuarter(-1); });
    auto* turnRight = new QPushButton(QStringLiteral("↻"), this);
    turnRight->setObjectName(QStringLiteral("turnClockwise"));
    turnRight->setToolTip(texts.turnClockwiseTip);
    connect(turnRight, &QPushButton::clicked, this, [this] { gestures_->turnQuarter(+1); });
    auto* fit = new QPushButton(texts.fitButton, this);
    fit->setObjectName(QStringLiteral("backToFit"));
    fit->setToolTip(texts.fitTip);
    connect(fit, &QPushButton::clicked, this, [this] { gestures_->returnToFit(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(turnLeft);
    buttons->addWidget(turnRight);
    buttons->addStretch();
    buttons->addWidget(fit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(gesturesLine);
    layout->addLayout(buttons);
    centreWhenFirstShown(*this);
}

}  // namespace picturecraft
