#pragma once

// SheetView: a finished sheet on screen, whole or at 100 %. It shows a canvas (edge and raster,
// as CanvasView paints it) in a scrolling area:
//
//   zoom      what shows                                              scroll bars
//   Whole     the whole canvas, scaled down smoothly to fit the area   none
//             (never enlarged: a canvas that fits shows at 100 %)
//   Actual    the canvas at 100 %, one screen pixel to a canvas pixel  where it does not fit
//
// The scaling is for the screen only: the canvas is never touched, so what is saved, copied and
// printed stays as it is. The zoom keys of the window it sits in switch too: zoom in and
// Ctrl+0 to 100 %, zoom out to the whole sheet.

#include <QImage>
#include <QScrollArea>
#include <QString>

#include "canvas/canvas.h"

class QAbstractButton;

namespace picturecraft {

class SheetView : public QScrollArea {
    Q_OBJECT
  public:
    enum class Zoom { Whole, Actual };

    // The view does not own the canvas; the canvas must outlive it. It starts with Whole.
    explicit SheetView(const Canvas& canvas, QWidget* parent = nullptr);

    const Canvas& canvas() const { return canvas_; }
    Zoom zoom() const { return zoom_; }
    void setZoom(Zoom zoom);
    // Whole to Actual and back (the window's "100%" / whole-sheet button).
    void toggleZoom();

    // Screen pixels per canvas pixel: 1 at 100 %, less while a larger canvas is fitted.
    double displayScale() const;
    // After the canvas changed its contents or its size: shows it as it is now.
    void refresh();

  signals:
    void zoomChanged(picturecraft::SheetView::Zoom zoom);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    class Page;
    void addZoomKeys();
    void fitPage();

    const Canvas& canvas_;
    Page* page_ = nullptr;
    Zoom zoom_ = Zoom::Whole;
};

// The captions of the button that switches a sheet view, in the program's own words: each names
// what a click shows ("100%" while the whole sheet shows, the whole sheet while at 100 %).
struct ZoomCaptions {
    QString toActual;
    QString toWhole;
};

// Makes `button` switch `view` between its zooms, captioned for the next one.
void connectZoomButton(QAbstractButton& button, SheetView& view, const ZoomCaptions& captions);

}  // namespace picturecraft
