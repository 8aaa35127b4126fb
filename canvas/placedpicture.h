#pragma once

// A slot's picture as the user loaded it, at full resolution, and where the program drew it
// on its canvas, so that a later stage (sharp printing, a folded preview) can draw the same
// picture at any resolution. An empty slot holds a null picture.
//
// Where the picture lies is two steps: the program's fit (a rectangle the whole picture is
// scaled into) and, on top of it, the user's Placement (zoom and turn about the canvas's centre,
// then an offset). With C the canvas's centre and (W, H) its outer size, a point p of the
// fitted picture lands at
//
//     C + (dx W, dy H) + Rot(turn) zoom (p - C)
//
// The identity placement is the fit itself, drawn pixel for pixel as the fit draws it.

#include <utility>
#include <vector>

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include "canvas/pictureorigin.h"

namespace picturecraft {

class Canvas;

struct Placement {
    static constexpr double kLeastZoom = 0.2;
    static constexpr double kGreatestZoom = 10;
    // The farthest the offsets reach, as fractions of the canvas's size.
    static constexpr double kFarthestOffset = 1;

    double dx = 0;    // rightwards, a fraction of the canvas's outer width
    double dy = 0;    // downwards, a fraction of the canvas's outer height
    double zoom = 1;  // relative to the fitted size
    double turn = 0;  // degrees clockwise on screen, any value

    bool isFit() const { return dx == 0 && dy == 0 && zoom == 1 && turn == 0; }
    // Zoom 1 and a whole number of quarter turns: the picture's pixels move without resampling.
    bool movesPixelsExactly() const;
    // The turn as a whole number of quarter turns 0..3, when it is one.
    int quarterTurns() const;

    // Fitted drawing coordinates -> placed drawing coordinates on a canvas of outer size
    // `canvasSize` (the canvas's units), drawing coordinates counted from the raster's corner.
    QTransform onCanvas(QSizeF canvasSize) const;

    // The gestures' steps, on a canvas of outer size `canvasSize`, points in its drawing
    // coordinates; zoom and offsets are held within their ranges.
    // Moved by `delta` canvas units.
    Placement movedBy(QPointF delta, QSizeF canvasSize) const;
    // Zoomed `factor` times about `at`: the picture's point under `at` stays there.
    Placement zoomedAbout(QPointF at, double factor, QSizeF canvasSize) const;
    // Turned `degrees` clockwise about `at`.
    Placement turnedAbout(QPointF at, double degrees, QSizeF canvasSize) const;

    friend bool operator==(const Placement&, const Placement&) = default;
};

struct PlacedPicture {
    PlacedPicture() = default;
    // A picture at its fit, or placed over it on a canvas of outer size `canvasSize`.
    PlacedPicture(QImage picture, QRectF fit, Placement placedBy = {}, QSizeF placedOn = {})
        : original(std::move(picture)),
          placement(fit),
          userPlacement(placedBy),
          canvasSize(placedOn) {}

    QImage original;  // as decoded (opaque: transparent areas on white), full resolution
    // The file `original` was decoded from, as far as a document needs it (a JPEG's bytes to
    // embed unchanged); empty for a picture from anywhere else.
    PictureOrigin origin;
    // The rectangle the fit drew the whole original into, in the canvas's own units (pixels or
    // twips, as the canvas counts) from its raster's top-left corner; parts of it may lie
    // outside the raster.
    QRectF placement;
    // The user's placement over the fit, and the canvas's outer size it counts in.
    Placement userPlacement;
    QSizeF canvasSize;

    bool isEmpty() const { return original.isNull(); }

    // Original pixels (square model: (0, 0) the picture's top-left corner) -> canvas drawing
    // coordinates, and back. For the fit alone exactly the scale and shift of `placement`.
    QTransform originalToCanvas() const;
    QTransform canvasToOriginal() const;
};

// How a picture is drawn again after its placement changed: from the full original, or
// quickly from a reduced copy (draftCopyOf) while the user drags it about.
enum class PlacedDrawing { Final, Draft };

// The original reduced so that its longest side is at most a few times a working canvas's
// (the original itself when it is no larger).
QImage draftCopyOf(const QImage& original);

// Copies of one original reduced by halves, each made from the original when first asked for
// and kept: a placement's smooth drawing reads the copy nearest its scale.
class ReducedCopies {
  public:
    // The original halved `halvings` times (at least 1), sides rounded, at least 1 pixel.
    const QImage& halved(const QImage& original, int halvings);
    void forget() { copies_.clear(); }

  private:
    std::vector<QImage> copies_;  // [k]: halved k + 1 times; null until made
};

// Draws the placed picture onto `canvas` over what is there: the fit as Canvas::drawScaled
// draws it, a placement that moves pixels exactly likewise from the turned original, any other
// placement smoothly sampled. `source` is the original or a reduced copy of it (a quick
// drawing while the user drags); null means the original.
// `copies` keeps the original's reduced copies between drawings (the same pixels either way).
void drawPlacedPicture(Canvas& canvas, const PlacedPicture& picture, const QImage& source = {},
                       ReducedCopies* copies = nullptr);

}  // namespace picturecraft
