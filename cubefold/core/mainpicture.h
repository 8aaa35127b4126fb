#pragma once

// MainPicture: mainCanvas and the picture it was filled from, the program's one picture slot.
// The canvas holds the fitted pixels the face mappers read; the placed picture keeps the
// decoded original at full resolution and the rectangle it was drawn into, so that a later
// stage can draw the same picture at any resolution.

#include <QImage>
#include <QString>

#include "canvas.h"
#include "picturefit.h"
#include "placedpicture.h"

namespace picturecraft::cubefold {

class MainPicture {
  public:
    // mainCanvas white at its fixed size, no picture.
    MainPicture();

    // The canvas's pixels belong to this slot: draw into it only through draw(), load() and
    // clear(), or the placed picture no longer describes them. Non-const for the view that
    // paints it.
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // The picture the canvas was filled from and its place in canvas pixels (drawing
    // coordinates); empty while the canvas is blank.
    const PlacedPicture& placedPicture() const { return placed_; }

    // Clears the canvas to white, draws the picture into it (drawMainPicture) and keeps it.
    void draw(const QImage& picture, FitMode fit = FitMode::Contain);

    // Clears the canvas to white and forgets the picture, then decodes the file and draws it.
    // False when the file cannot be decoded as a picture; the canvas then stays white and the
    // slot empty.
    bool load(const QString& pictureFile, FitMode fit = FitMode::Contain);

    // White canvas, no picture.
    void clear();

  private:
    Canvas canvas_;
    PlacedPicture placed_;
};

}  // namespace picturecraft::cubefold
