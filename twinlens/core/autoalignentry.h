#pragma once

// The alignment module's entry point. The measurement (OpenCV) is built as a module of its own,
// libpicturecraft-align.so (twinlens/alignmodule/), which autoalign.cpp opens on the first
// alignment: the programs and the command line load OpenCV only when "自動" or --align auto
// runs. The interface is plain C so that the module and its loader share no C++ types.

#ifdef __cplusplus
extern "C" {
#endif

// Raised whenever the entry point's meaning changes: the loader refuses a module built with
// another value (a stale copy left in a library folder).
#define PICTURECRAFT_ALIGN_INTERFACE 1

// A picture of 32-bit pixels as QImage::Format_RGB32 holds them in memory (bytes blue, green,
// red, unused), rows `stride` bytes apart.
typedef struct PictureCraftAlignPicture {
    const unsigned char* pixels;
    int width;
    int height;
    long stride;
} PictureCraftAlignPicture;

// PICTURECRAFT_ALIGN_INTERFACE as the module was built.
int picturecraftAlignInterface(void);

// 1 when the pair decides the shift: photograph 1 moved by (*dx, *dy) lies on photograph 2
// (autoalign.h: estimateShift); 0 when it does not, *dx and *dy untouched.
int picturecraftAlignEstimateShift(const PictureCraftAlignPicture* photograph1,
                                   const PictureCraftAlignPicture* photograph2, int* dx, int* dy);

#ifdef __cplusplus
}
#endif
