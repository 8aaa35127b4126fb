#pragma once

// Anaglyph: Twinlens's two photograph slots (PhotographSlot), its channel canvases, the
// composite and the output, with every operation the window's buttons, menus and arrow pad
// run. No widgets and no files: the window and the command line decode the photographs with
// the one picture reader and drive the same object, so both hand out the same pixels.
//
// All canvases work in twips (15 to a pixel) and stack at one place in the window:
//
//   left channel     photograph 1 AND red                  (r1, 0, 0)
//   right channel    photograph 2 AND the right filter     (0, g2, b2), red/cyan
//   composite        black XOR left XOR right              (r1, g2, b2)
//   output           the composite cropped to the overlap of the two photographs
//   spare            a full-intensity channel for the single-photograph previews
//   holder 1, 2      photograph 1 or 2 as pasted, at its natural size (in its slot)
//
// Every step is one whole-canvas raster operation (fill, AND, XOR, copy); nothing loops over
// pixels here. The other colour methods ("方式") take each composite pixel from the two
// photographs' own colours instead: each channel's photograph is also kept whole, on white, in
// a view of the channel's size (leftView, rightView), and the method combines the two views.

#include <memory>
#include <optional>

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "canvas/canvas.h"
#include "canvas/placedpicture.h"
#include "twinlens/core/autoalign.h"
#include "twinlens/core/colourmethods.h"
#include "twinlens/core/photographslot.h"

namespace picturecraft::twinlens {

inline constexpr QRgb kLeftFilter = rgb(255, 0, 0);
inline constexpr QRgb kSpareCyan = rgb(0, 255, 255);
inline constexpr QRgb kCompositeBlack = rgb(0, 0, 0);

inline constexpr double kDesignWidth = 9600.0;  // twips: the composite as laid out
inline constexpr double kDesignHeight = 7200.0;
inline constexpr int kStep = 15;     // twips: one arrow, a pixel
inline constexpr int kBigStep = 75;  // twips: a double arrow, five pixels
// The most pixels of an enlarged composite (200 MB; the enlarged anaglyph holds about six
// canvases of its size). A 12-megapixel pair makes about 11 million.
inline constexpr double kMaxFullResolutionPixels = 50e6;

// The right filter colour of the glasses: red/cyan (0, 255, 255), red/blue (0, 0, 255),
// red/green (0, 255, 0).
QRgb rightFilterColour(Glasses glasses);

// The three conversion buttons.
enum class Conversion {
    Both,       // "変換・合成": ReconvertPicture2, CompositeBoth
    LeftOnly,   // "絵１のみ変換": CompositeLeftOnly
    RightOnly,  // "絵２のみ変換": ReconvertPicture2, CompositeRightOnly
};

// The arrow pad, by the index of its button.
enum class ArrowButton {
    Left = 0,        // "←"   offsetX - 15
    Right = 1,       // "→"   offsetX + 15
    Up = 2,          // "↑"   offsetY - 15
    Down = 3,        // "↓"   offsetY + 15
    LeftLeft = 4,    // "←←"  offsetX - 75
    UpUp = 5,        // "↑↑"  offsetY - 75
    RightRight = 6,  // "→→"  offsetX + 75
    DownDown = 7,    // "↓↓"  offsetY + 75
    Zero = 8,        // "0"   both offsets 0
};

// The left and the right eye's views of a stereo pair, of one size; both null when there are
// none.
struct StereoViews {
    QImage left;
    QImage right;

    bool isEmpty() const { return left.isNull() || right.isNull(); }
};

class Anaglyph {
  public:
    // The start-up state: red/cyan glasses, the left channel pure red, the right channel cyan,
    // the composite black at 9600 x 7200 twips, both slots empty, offsets 0. `layoutScale`
    // makes the composite and every channel a photograph fits that many times the designed
    // size: the programs and the command line use 1; a fuzzer's small anaglyph, a fraction,
    // so that each of its inputs runs the same steps over a few thousand pixels.
    explicit Anaglyph(double layoutScale = 1.0);

    // --- The slots -------------------------------------------------------------------------
    // A load or paste changes nothing unless it has a picture: a null picture returns false
    // and leaves the slot, the channel and the composite as they were. Once it has one, it
    // empties the channel canvas and the composite (back at the designed size), fits the slot
    // to the picture's ratio and draws the photograph into its channel. A new photograph 1
    // also puts the offsets back to 0, so that the next composite and the crop of every output
    // agree on where photograph 1 lies.
    // Whatever photograph 2 came from, the slot keeps it as decoded at the load or paste and
    // every later conversion draws that, so a file changed or deleted since, or read from a
    // pipe, cannot take the right eye away. Each slot keeps its photograph whole, as it came
    // in (placedPicture).
    bool loadPicture1(const QImage& picture);  // a photograph decoded from a file
    bool loadPicture2(const QImage& picture);
    bool PastePicture1(const QImage& picture);  // keeps it in holder 1
    bool PastePicture2(const QImage& picture);  // keeps it in holder 2

    // Fits the slot's thumbnail and channel canvas to its photograph's ratio.
    void FitPicture1();
    void FitPicture2();

    // "clear": the channel becomes its plain filter colour and the thumbnail empty; the
    // composite stays. The slot forgets its photograph and its source (placedPicture is
    // empty), so a later conversion does not bring the cleared photograph back.
    void clearSlot1();
    void clearSlot2();

    // Slot 1 or 2 (any other number reads slot 2).
    const PhotographSlot& slot(int number) const { return number == 1 ? slot1_ : slot2_; }

    // --- Glasses ---------------------------------------------------------------------------
    // Redraws nothing: the new colour shows once the right channel is refilled. Glasses other
    // than red/cyan put the Dubois method back to Colour.
    void setGlasses(Glasses glasses);
    Glasses glasses() const { return glasses_; }

    // --- Colour method ---------------------------------------------------------------------
    // False, changing nothing, for Dubois while the glasses are not red/cyan. Redraws
    // nothing: the method shows at the next composite (a conversion or an arrow).
    bool setMethod(ColourMethod method);
    ColourMethod method() const { return method_; }
    // For an anaglyph made for one output, its method settled: from here on the eyes' views,
    // which only the other methods read, are drawn only when the method reads them.
    void keepViewsForMethodOnly();

    // --- Channel and composite operations (whole canvases) ---------------------------------
    void FillLeftChannel();   // red
    void FillRightChannel();  // the right filter colour of the glasses
    void ClearComposite();    // black
    void FillSpareCyan();
    void FillSpareRed();
    // Refills the right channel and draws photograph 2 over it by AND: holder 2 for a pasted
    // one, the photograph decoded at the load for one from a file (PhotographSlot::drawn). An
    // empty slot leaves the plain filter colour.
    void ReconvertPicture2();
    // The composite takes the larger width and the larger height of the two channels; the
    // output and spare canvases follow it.
    void SizeComposite();
    void CompositeBoth();       // black XOR left XOR right
    void CompositeLeftOnly();   // black XOR left XOR cyan
    void CompositeRightOnly();  // black XOR right XOR red

    // The conversion buttons, by the Conversion each runs.
    void convert(Conversion kind);

    // --- The arrow pad ---------------------------------------------------------------------
    // Redraws photograph 1 at the new offsets over a red left channel and rebuilds the
    // composite from both channels (the right channel is not refilled). Returns false, and
    // changes nothing, for an arrow pressed with no photograph 1 in its slot, or one that
    // would push photograph 1 so far that less than one pixel of it stays on its canvas.
    // "0" is always taken.
    bool nudge(ArrowButton button);
    // Whether a press of `button` would be taken.
    bool canNudge(ArrowButton button) const;
    // Moves photograph 1 to the offsets (twips, whole steps of 15) as the pad pressed from
    // where it stands would, leaving the pixels those presses leave: along x, then along y,
    // double arrows while a double step remains, then single ones. The presses stop at the
    // first one the pad would refuse (canNudge), so the offsets may stop short of a double
    // step from the limit, and y is not moved when x stopped short. True when the offsets are
    // (dx, dy); a value off the whole steps is never reached. When no press is taken nothing
    // changes.
    bool setOffsets(int dx, int dy);

    // --- Automatic alignment, swap, the eyes' views -----------------------------------------
    enum class AlignOutcome {
        Aligned,        // the offsets are set and the composite made again
        NoPair,         // a slot is empty: nothing changed
        TooFewMatches,  // too little shared texture to decide: nothing changed
        Disagreeing,    // matches that no one straightening explains: nothing changed
        NoModule,       // the alignment module cannot be used: nothing changed
    };
    // "自動": measures the pair from both photographs as they came in (autoalign.h). Where
    // straightening photograph 2 lowers the vertical disparity, slot 2 draws it straightened,
    // and where gains bring its exposure and colour closer to photograph 1's, with those
    // (and slot 1 its own photograph as it came in); a pair already level and even keeps its
    // photographs as they are. Every output then shows only what both cover (CropOutput). Then the
    // vertical offset that removes what vertical disparity is left and the horizontal one that puts
    // the nearest part of the scene at the frame, in whole steps of the pad and within its limits;
    // the composite is made again as an arrow makes it. A pair that does not decide changes
    // nothing.
    AlignOutcome alignAutomatically();
    // The measurement of the last "自動" that aligned, while the pair keeps its alignment (a
    // load, a clear or "もどす" forgets it).
    const std::optional<PairMeasure>& alignment() const { return alignment_; }
    // "もどす": the photographs, the offsets and the canvases back to what they were before the
    // last "自動" (the glasses and the method stay as chosen since). False, changing nothing,
    // when there is no "自動" to undo: none yet, or a load, a clear or "入れかえ" since.
    bool restoreAlignment();
    bool canRestoreAlignment() const { return beforeAlignment_ != nullptr; }
    // For a job that never undoes "自動": forgets what "もどす" would restore and keeps only the
    // straightened photographs (PhotographSlot::keepOnlyStraightened). The outputs stay as
    // they are.
    void forgetRestoring();
    // "入れかえ": photograph 1 goes to slot 2 and photograph 2 to slot 1, each as its slot
    // would take it from a file (an empty slot empties the other), and the composite is
    // emptied as a load empties it. A pair that "自動" aligned keeps its alignment: each
    // straightening goes with its photograph and the offsets are mirrored (within the pad's
    // limits); any other pair's offsets go back to 0.
    void swapPictures();
    // What one eye sees (1 left, 2 right): its photograph on white, as aligned in the
    // composite, on a black canvas of the composite's size.
    Canvas eyeView(int eye) const;

    // --- Output ----------------------------------------------------------------------------
    // The composite cropped by the offsets into the output canvas:
    // (compositeWidth - |offsetX|) x (compositeHeight - |offsetY|) twips from
    // (max(offsetX, 0), max(offsetY, 0)). After "自動" (while alignment() holds it), only the
    // part both photographs cover with pixels of their own: the largest rectangle of the
    // composite's shape within it, in whole pixels; the composite and the eyes' views show
    // black beyond it. False when the output has no pixel to hand out.
    bool CropOutput();
    // The rectangle of the composite (twips) that CropOutput hands out; empty when none.
    QRectF outputArea() const;

    // --- Full resolution (fullresolution.cpp) ----------------------------------------------
    // The largest factor k >= 1 at which neither photograph in its slot is drawn larger than
    // its own pixels (k times its rectangle on the channel canvas fits within the original's
    // pixels each way): the smaller photograph is drawn at exactly its own pixels. Not
    // necessarily whole. 1 with no photograph or one already enlarged on screen. Held where
    // the enlarged composite would pass kMaxFullResolutionPixels.
    double fullResolutionFactor() const;
    // This anaglyph as it would be with every canvas `factor` times as large: the designed
    // size and each slot's rectangle scaled by it, the offsets to the nearest whole pixel of
    // the enlarged canvases, the photographs drawn again from the pictures the slots keep, and
    // the composite on show made again by the same operations (the right channel in the colour
    // it was filled with). Its CropOutput hands out the output at that size; its eyes' views
    // are only kept when its method reads them. factor >= 1.
    Anaglyph enlarged(double factor) const;
    // What CropOutput of enlarged(fullResolutionFactor()) hands out, made holding fewer
    // canvases of that size at once (photograph 1 drawn straight onto its channel, the
    // channels let go before the output is cut); null when there is no pixel to hand out.
    QImage fullResolutionOutput() const;
    // Each eye's aligned photograph (PhotographSlot::alignedOriginal) at full resolution, where
    // the enlarged anaglyph draws it and cut to its output: both of the output's size, on black
    // where an eye's channel does not reach. Empty without both photographs or without a pixel
    // to hand out.
    StereoViews fullResolutionViews() const;

    // --- State -----------------------------------------------------------------------------
    const Canvas& leftChannel() const { return leftChannel_; }
    const Canvas& rightChannel() const { return rightChannel_; }
    const Canvas& composite() const { return composite_; }
    const Canvas& output() const { return output_; }
    const Canvas& spare() const { return spare_; }
    const Canvas& leftView() const { return leftView_; }
    const Canvas& rightView() const { return rightView_; }
    // Slot 1 or 2 (any other number reads slot 2): the photograph as loaded or pasted, at full
    // resolution, and where it lies on its channel canvas in twips, at offsets 0. Empty while
    // the slot holds no photograph: at start-up and after a clear.
    const PlacedPicture& placedPicture(int number) const { return slot(number).placedPicture(); }
    bool hasPicture1() const { return !slot1_.isEmpty(); }

    int offsetX() const { return offsetX_; }
    int offsetY() const { return offsetY_; }
    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }

  private:
    PhotographSlot& slotNumbered(int number) { return number == 1 ? slot1_ : slot2_; }
    Canvas& channelOf(int number) { return number == 1 ? leftChannel_ : rightChannel_; }
    // Load and paste of either slot: the slot takes the picture, then its channel is emptied,
    // fitted, filled and drawn.
    bool takePicture(int number, const QImage& picture, SourceKind source);
    void emptyForNewPicture(Canvas& channel);
    void fitPicture(int number);
    void clearSlot(int number);
    void drawPicture1();
    // Photograph 1 scaled once to its placement (scaledPicture1_), from what its slot draws.
    void scalePicture1();
    void forgetAlignment();
    // After "入れかえ" of an aligned pair: the straightenings the photographs now in slots 1
    // and 2 had, and the offsets given (twips, within the pad's limits).
    void keepAlignment(const PhotographSlot& now1, const PhotographSlot& now2, int offsetX,
                       int offsetY, const PairMeasure& alignment);
    // Photograph 1 again at the offsets over a red left channel, and the composite made again
    // from both channels, as an arrow makes it.
    void redrawAtOffsets();
    void xorOntoComposite(const Canvas& source);
    // The composite of the chosen method other than Colour; true when it made it.
    bool composeByMethod(MethodPart part);
    // Photograph 2 as the right channel draws it.
    void drawPicture2();
    // `forOneOutput`: photograph 1 drawn straight onto its channel at the offsets, which gives
    // the pixels of its scaled copy drawn there, with no scaled copy kept for the arrow pad.
    void enlarge(double factor, bool forOneOutput = false);
    // The rectangle of a composite of that size (twips) that CropOutput hands out at the
    // offsets; empty when it holds nothing.
    static QRectF overlapOf(QSizeF composite, int offsetX, int offsetY);
    // What the output shows of a composite of that size (twips) with photograph 1 moved by
    // `shift` and the photographs drawn into these placements: the overlap of the offsets,
    // and after "自動" the largest rectangle of the composite's shape, in whole pixels, that
    // both photographs cover with pixels of their own (commonarea.h); empty when none.
    QRectF outputArea(QSizeF composite, QPointF shift, const QRectF& placement1,
                      const QRectF& placement2) const;
    // After "自動", the canvas (the composite's size) black beyond the output's area.
    void blackOutsideOutput(Canvas& canvas) const;
    // One eye's view, cut to `overlap` of the composite: its photograph drawn into `placement`
    // moved by `shift`, on white within its channel of size `channel`, on black beyond.
    static QImage croppedView(const QImage& photograph, QSizeF channel, const QRectF& placement,
                              QPointF shift, const QRectF& overlap);

    // What the composite shows, so that an enlarged copy can make it again.
    enum class Shown { Plain, Both, LeftOnly, RightOnly };

    Canvas leftChannel_;
    Canvas rightChannel_;
    Canvas composite_;
    Canvas output_;
    Canvas spare_;
    Canvas leftView_;   // photograph 1 AND white, at the offsets, the left channel's size
    Canvas rightView_;  // photograph 2 AND white, the right channel's size
    // Photograph 1 scaled once to its placement on white (AND's identity), so that a press
    // costs an unscaled AND. Gives the pixels of a scaled draw at the offsets, which are whole
    // pixels.
    Canvas scaledPicture1_;
    // Each photograph, its placement (unshifted: the arrow pad's offsets are kept apart), its
    // thumbnail and its holder.
    PhotographSlot slot1_{375.0};
    PhotographSlot slot2_{255.0};

    double layoutScale_ = 1.0;
    double designWidth_ = 0.0;
    double designHeight_ = 0.0;
    Glasses glasses_ = Glasses::RedCyan;
    Glasses rightFilledFor_ = Glasses::RedCyan;  // the glasses the right channel was filled for
    ColourMethod method_ = ColourMethod::Colour;
    Shown shown_ = Shown::Plain;
    // The eyes' views are kept up to date; an anaglyph made for one output whose method
    // combines the channels themselves (そのまま) skips them, sparing passes over every pixel.
    bool keepsViews_ = true;
    // Made for one output at full resolution (fullResolutionOutput): no canvas of the
    // composite's size is kept beyond those the composite is made from.
    bool forOneOutput_ = false;
    int offsetX_ = 0;
    int offsetY_ = 0;
    std::optional<PairMeasure> alignment_;
    // The whole anaglyph as it was before the last "自動", for "もどす".
    std::shared_ptr<const Anaglyph> beforeAlignment_;
};

}  // namespace picturecraft::twinlens
