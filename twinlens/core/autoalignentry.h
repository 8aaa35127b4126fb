#pragma once

// The alignment module's entry points. The measurement (OpenCV) is built as a module of its
// own, libpicturecraft-align.so (twinlens/alignmodule/), which autoalign.cpp opens on the first
// alignment: the programs and the command line load OpenCV only when "自動" or --align auto
// runs. The interface is plain C so that the module and its loader share no C++ types.

#ifdef __cplusplus
extern "C" {
#endif

// Raised whenever an entry point's meaning changes: the loader refuses a module built with
// another value (a stale copy left in a library folder).
#define PICTURECRAFT_ALIGN_INTERFACE 3

// A picture of 32-bit pixels as QImage::Format_RGB32 holds them in memory (bytes blue, green,
// red, unused), rows `stride` bytes apart.
typedef struct PictureCraftAlignPicture {
    const unsigned char* pixels;
    int width;
    int height;
    long stride;
} PictureCraftAlignPicture;

// The size a photograph is shown at (the frame: its channel canvas, in pixels). Every position
// the measurement hands back is in frames, each photograph's top-left corner at (0, 0).
typedef struct PictureCraftAlignFrame {
    double width;
    double height;
} PictureCraftAlignFrame;

// How a measurement ended (picturecraftAlignMeasure's answer).
#define PICTURECRAFT_ALIGN_DECIDED 0
#define PICTURECRAFT_ALIGN_TOO_FEW_MATCHES 1  // too little texture, or too little shared
#define PICTURECRAFT_ALIGN_DISAGREEING 2      // matches that no one straightening explains

// The spread of vertical disparities, |y2 - y1| of the agreeing matches, frame pixels.
typedef struct PictureCraftAlignSpread {
    double median;
    double percentile95;
} PictureCraftAlignSpread;

typedef struct PictureCraftAlignMeasurement {
    // Row-major homography from photograph 2's frame into photograph 1's rows: it removes the
    // vertical disparity (shift, turn, scale, keystone) and keeps the horizontal one. Identity
    // when `straightens` is 0.
    double straightening[9];
    int straightens;  // 1 when straightening lowers the vertical disparity, else 0
    // Photograph 1 moved by (shiftX, shiftY) frame pixels lies on photograph 2 (straightened
    // when `straightens`): the vertical shift is the matches' median, the horizontal one the
    // nearest part's (the largest crossed disparity).
    double shiftX;
    double shiftY;
    double depth;  // the spread of the horizontal disparities, a fraction of frame 1's width
    PictureCraftAlignSpread asGiven;       // the pair as given, unshifted
    PictureCraftAlignSpread shifted;       // after the vertical shift alone
    PictureCraftAlignSpread straightened;  // after the straightening and its shift
    int agreeing;                          // matches that agree
    // Photograph 2's exposure and colour brought to photograph 1's: each channel's levels
    // (red, green, blue) multiplied by its gain, measured where the two, straightened and
    // shifted, overlap. `matchesColour` is 1 when that lowers the largest difference of the
    // channels' means there (`colourBefore`, levels) to `colourAfter`; else 0, the gains 1.
    double gains[3];
    int matchesColour;
    double colourBefore;
    double colourAfter;
} PictureCraftAlignMeasurement;

// PICTURECRAFT_ALIGN_INTERFACE as the module was built.
int picturecraftAlignInterface(void);

// Measures the pair: one of PICTURECRAFT_ALIGN_*; *measurement is filled for DECIDED only.
int picturecraftAlignMeasure(const PictureCraftAlignPicture* photograph1,
                             PictureCraftAlignFrame frame1,
                             const PictureCraftAlignPicture* photograph2,
                             PictureCraftAlignFrame frame2,
                             PictureCraftAlignMeasurement* measurement);

// `picture` resampled by the row-major homography (picture's pixels to the result's) into
// `out`, a picture of the same size and layout, and each channel's levels multiplied by its
// gain (red, green, blue; rounded, at most 255). The edges beyond the picture repeat its
// border. A null homography leaves the pixels where they are, null gains their levels. `out`
// may be the picture's own pixels only when the homography is null. 1 when done, 0 when not.
int picturecraftAlignResample(const PictureCraftAlignPicture* picture, const double homography[9],
                              const double gains[3], unsigned char* out);

#ifdef __cplusplus
}
#endif
