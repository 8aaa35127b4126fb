#pragma once

// PhotographSlot: one of Twinlens's two photograph slots, as a value: the photograph as it came
// in and where it lies on its channel canvas (the placed picture), the thumbnail that shows
// it, and the holder a pasted photograph is drawn into at its natural size. The Anaglyph owns the
// channel canvases and draws into them what the slot says.
//
//   from a file (or a caller's decoding)   the slot draws and shows the photograph itself
//   from the clipboard                     the slot draws and shows its holder's pixels
//
// A slot does not change unless it is given a picture: a null picture leaves it as it was.
// "自動" may straighten the photograph and bring its colours to the other's: the slot then
// keeps it resampled (or levelled) as well, draws that into its channel, and still shows the
// photograph as it came in on its thumbnail.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include "canvas/canvas.h"
#include "canvas/placedpicture.h"
#include "twinlens/core/slotfit.h"
#include "twinlens/core/twipscanvas.h"

namespace picturecraft::twinlens {

enum class SourceKind { File, Clipboard };

// A thumbnail keeps its photograph as it came in and shows it stretched to its size.
struct Thumbnail {
    QImage picture;  // null: the thumbnail is empty
    QSizeF size;     // twips
};

class PhotographSlot {
  public:
    // An empty slot: the thumbnail empty at its largest size, the holder a square `holderSide`
    // twips across in the button face.
    explicit PhotographSlot(double holderSide);

    // Takes the photograph: from a file it is kept as it is; from the clipboard it is also
    // drawn into the holder, a pixel to 15 twips. False, changing nothing, for a null picture.
    // The placement stays that of the earlier photograph until place() is called.
    bool take(const QImage& picture, SourceKind source);

    // Fits the thumbnail to the photograph's ratio and returns the size its channel canvas
    // takes (slotfit.h). The ratio is that of the photograph's natural size: its pixels from a
    // file, its holder from the clipboard.
    QSizeF fit();

    // Records where the photograph is drawn on its channel canvas (twips, at offsets 0).
    void place(const QRectF& placement);

    // Straightens the photograph: `straightening` takes its pixels (a pixel from x to x + 1) to
    // those of `aligned`, the photograph resampled through it at its own size (identity for
    // one whose colours alone were levelled). Taking a new photograph or clearing the slot
    // forgets it.
    void straighten(const QTransform& straightening, const QImage& aligned);
    void unstraighten();
    // Lets go of the photograph as it came in, once straightened: the straightened photograph
    // (of the same size) stands for it from then on, so that a job that never undoes "自動"
    // holds it once rather than twice. A slot not straightened stays as it is.
    void keepOnlyStraightened();
    bool isStraightened() const { return !aligned_.isNull(); }
    // Identity while the slot is not straightened.
    const QTransform& straightening() const { return straightening_; }
    // The photograph as it came in, resampled at full resolution by its straightening; the
    // photograph itself while it has none.
    QImage alignedOriginal() const { return isStraightened() ? aligned_ : placed_.original; }

    // Forgets the photograph and its source: the thumbnail empty (at the size it had), the
    // placed picture empty, the holder in its background colour.
    void clear();

    bool isEmpty() const { return placed_.isEmpty(); }
    // The pixels the channel canvas draws: the photograph itself from a file, the holder's
    // pixels from the clipboard, the straightened photograph once straightened. Null while the
    // slot is empty.
    const QImage& drawn() const { return isStraightened() ? aligned_ : thumbnail_.picture; }
    // The photograph as it came in, at full resolution, and where it lies on its channel
    // canvas; empty while the slot holds no photograph.
    const PlacedPicture& placedPicture() const { return placed_; }
    // The rectangle the photograph is drawn into on its channel canvas (twips, unshifted).
    const QRectF& placement() const { return placed_.placement; }
    const Thumbnail& thumbnail() const { return thumbnail_; }
    const Canvas& holder() const { return holder_; }
    SourceKind source() const { return source_; }

  private:
    PlacedPicture placed_;
    Thumbnail thumbnail_;
    Canvas holder_;
    SourceKind source_ = SourceKind::File;
    QSizeF natural_;  // the photograph's natural size: pixels from a file, twips when pasted
    QTransform straightening_;
    QImage aligned_;  // null: not straightened
};

}  // namespace picturecraft::twinlens
