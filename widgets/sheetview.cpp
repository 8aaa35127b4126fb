/*
 * SheetView is a scroll area holding one Page widget that paints the canvas. fitPage chooses the
 * scale: 1 at Actual, and at most 1 at Whole so the page fits the viewport. It runs on a zoom
 * change, a resize and a refresh, and Page::setScale resizes the page and drops its cached scaled
 * image. At 100 % the page paints the canvas directly; otherwise it paints a smoothly scaled copy,
 * rebuilt when its device size, its pixel ratio or the raster's cache key has changed.
 * connectZoomButton keeps a button's caption in step with zoomChanged.
 */
#include "widgets/sheetview.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QPainter>
#include <QShortcut>

#include "widgets/canvasview.h"

namespace picturecraft {

// The canvas drawn at the view's scale. At 100 % it paints the canvas as CanvasView does;
// scaled, it paints a smoothly scaled copy made at the screen's device pixel ratio, kept until
// the canvas, the scale or the screen changes.
class SheetView::Page : public QWidget {
  public:
    explicit Page(const Canvas& canvas) : canvas_(canvas) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("sheetPage"));
    }

    double scale() const { return scale_; }

    // Also after the canvas's size changed: the page takes its scaled size.
    void setScale(double scale) {
        const QSize outer = outerPixelSize(canvas_);
        // Each side is rounded and at least 1 pixel: a 1000×800 canvas at scale 0.5 gives 500×400.
        const QSize scaled(std::max(1, static_cast<int>(std::lround(outer.width() * scale))),
                           std::max(1, static_cast<int>(std::lround(outer.height() * scale))));
        // The size is compared as well, so a canvas that changed size at the same scale still
        // resizes the page.
        if (scale == scale_ && scaled == size()) return;
        scale_ = scale;
        resize(scaled);
        forgetScaledCopy();
    }

    void forgetScaledCopy() {
        scaledCopy_ = QImage();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // fitPage yields exactly 1.0 whenever no shrinking is needed, as std::min returns the 1.0
        // it was given.
        if (scale_ == 1.0) {
            paintCanvas(painter, canvas_, rect());
            return;
        }
        painter.drawImage(QPoint(0, 0), scaledCopy());
    }

  private:
    const QImage& scaledCopy() {
        const double ratio = devicePixelRatioF();
        // Device pixels: a 500×400 page at ratio 2 gets a 1000×800 copy.
        const QSize deviceSize(static_cast<int>(std::lround(width() * ratio)),
                               static_cast<int>(std::lround(height() * ratio)));
        if (scaledCopy_.size() != deviceSize || scaledCopy_.devicePixelRatio() != ratio ||
            copiedRaster_ != canvas_.raster().cacheKey()) {
            QImage outer(outerPixelSize(canvas_), QImage::Format_RGB32);
            {
                // The painter's scope closes before scaling, so the full-size image is finished
                // when it is scaled.
                QPainter painter(&outer);
                paintCanvas(painter, canvas_, outer.rect());
            }
            scaledCopy_ = outer.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaledCopy_.setDevicePixelRatio(ratio);
            copiedRaster_ = canvas_.raster().cacheKey();
        }
        return scaledCopy_;
    }

    const Canvas& canvas_;
    double scale_ = 1;
    QImage scaledCopy_;
    qint64 copiedRaster_ = 0;
};

SheetView::SheetView(const Canvas& canvas, QWidget* parent)
    : QScrollArea(parent), canvas_(canvas), page_(new Page(canvas)) {
    setFrameShape(QFrame::NoFrame);
    setWidget(page_);
    addZoomKeys();
    setZoom(Zoom::Whole);
}

void SheetView::addZoomKeys() {
    const auto addKey = [this](const QKeySequence& key, Zoom zoom) {
        auto* shortcut = new QShortcut(key, this);
        // Window context: the keys work anywhere in the view's window.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, zoom] { setZoom(zoom); });
    };
    addKey(QKeySequence::ZoomIn, Zoom::Actual);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_0), Zoom::Actual);
    addKey(QKeySequence::ZoomOut, Zoom::Whole);
}

void SheetView::setZoom(Zoom zoom) {
    // The signal fires only on a real change, but the bars and the page are refitted either way.
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    const Qt::ScrollBarPolicy bars =
        zoom == Zoom::Whole ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    fitPage();
    if (changed) emit zoomChanged(zoom);
}

void SheetView::toggleZoom() {
    setZoom(zoom_ == Zoom::Whole ? Zoom::Actual : Zoom::Whole);
}

double SheetView::displayScale() const {
    return page_->scale();
}

void SheetView::refresh() {
    fitPage();
    // Dropping the copy after fitPage covers changes of contents that leave the size and scale as
    // they were, which setScale alone would not catch.
    page_->forgetScaledCopy();
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Refitted after the base class has resized the viewport, so Whole keeps fitting as the window
    // changes size.
    fitPage();
}

void SheetView::fitPage() {
    const QSize outer = outerPixelSize(canvas_);
    double scale = 1;
    if (zoom_ == Zoom::Whole && !outer.isEmpty()) {
        // The whole area, as Whole shows no scroll bars.
        const QSize room = maximumViewportSize();
        // Never above 1: a 2000×1000 canvas in 800×800 room gives min(1, 0.4, 0.8) = 0.4. An empty
        // canvas keeps scale 1.
        scale = std::min({1.0, static_cast<double>(room.width()) / outer.width(),
                          static_cast<double>(room.height()) / outer.height()});
    }
    page_->setScale(scale);
}

void connectZoomButton(QAbstractButton& button, SheetView& view, const ZoomCaptions& captions) {
    // The captions are copied into the lambda because it outlives this call. The caption names the
    // other zoom: toActual while Whole shows.
    const auto caption = [&button, captions](SheetView::Zoom zoom) {
        button.setText(zoom == SheetView::Zoom::Whole ? captions.toActual : captions.toWhole);
    };
    caption(view.zoom());
    QObject::connect(&view, &SheetView::zoomChanged, &button, caption);
    QObject::connect(&button, &QAbstractButton::clicked, &view, [&view] { view.toggleZoom(); });
}

}  // namespace picturecraft
