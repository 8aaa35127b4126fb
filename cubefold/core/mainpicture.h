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

    // Clears the canvas to white, draws the picture into it (drawMainPicture) and keeps it.
    void draw(const QImage& picture, FitMode fit = FitMode::Contain);

    // White canvas, no picture.
    void clear();

  private:
    Canvas canvas_;
    PlacedPicture placed_;
};

}  // namespace picturecraft::cubefold
