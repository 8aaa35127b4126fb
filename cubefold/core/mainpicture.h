#pragma once

// MainPicture: mainCanvas and the picture it was filled from, the program's one picture slot.
// It reads no files: the window decodes the picture with the one picture reader and draws it.
// The canvas holds the fitted pixels the face mappers read; the placed picture keeps the
// decoded original at full resolution and the rectangle it was drawn into, so that a later
// stage can draw the same picture at any resolution.

#include <QImage>

#include "canvas/canvas.h"
#include "canvas/placedpicture.h"
#include "cubefold/core/picturefit.h"

namespace picturecraft::cubefold {

class MainPicture {
  public:
    // mainCanvas white at its fixed size, no picture.
    MainPicture();

    // The canvas's pixels belong to this slot: draw into it only through draw() and clear(), or the
    // placed picture no longer describes them. Non-const for the view that paints it.
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // The picture the canvas was filled from and its place in canvas pixels (drawing
    // coordinates); empty while the canvas is blank.
    const PlacedPicture& placedPicture() const { return placed_; }
    // The same for a quick drawing (a preview following a drag): for Draft the reduced copy
    // stands for the original, placed alike.
    PlacedPicture placedPicture(PlacedDrawing drawing) const;

    // Clears the canvas to white, draws the picture into it at its fit with `placement` over it
    // (drawPlacedMainPicture) and keeps it.
    void draw(const QImage& picture, FitMode fit = FitMode::Contain,
              const Placement& placement = Placement());

    // The user's placement of the picture over its fit; a new picture starts at the fit.
    const Placement& placement() const { return placed_.userPlacement; }
    // Places the picture and draws the canvas again; nothing happens while it holds no picture.
    void setPlacement(const Placement& placement, PlacedDrawing drawing = PlacedDrawing::Final);

    // Keeps where the picture was just decoded from (PictureRead::origin) beside it; the next
    // picture forgets it. Nothing happens while the canvas holds no picture.
    void keepOrigin(const PictureOrigin& origin);

    // White canvas, no picture.
    void clear();

  private:
    Canvas canvas_;
    PlacedPicture placed_;
    QImage draftCopy_;  // made at the first draft drawing of the picture
    ReducedCopies reducedCopies_;
};

}  // namespace picturecraft::cubefold
