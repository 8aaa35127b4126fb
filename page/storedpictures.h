#pragma once

// How a document (the PDF, the SVG) stores its pictures, decided once for the whole document:
//
// - A picture that came from a JPEG file keeps that file's bytes; a picture computed from one
//   (turned upright, a face warped from it) is stored as a JPEG at its own pixels.
// - Any other photograph (a HEIC, PNG, WebP or TIFF photograph) is stored as a JPEG at the
//   resolution it is printed at, at most kMostStoredPpi and never above its own.
// - A picture that needs its exact pixels (few colours, flat areas: a drawing, a picture laid on
//   the paper from transparency) is stored losslessly at its own pixels.
// - The same picture in several places (one file in several slots) is stored once.
//
// A writer may also cap the bytes of one picture (an SVG's data: URI must stay readable): a
// picture whose stored bytes pass the cap is stored again as a JPEG at kReducedPpi, then at
// half that resolution until it fits.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QTransform>

#include "page/sheetdrawing.h"

namespace picturecraft::page {

inline constexpr int kComputedJpegQuality = 92;
inline constexpr double kMostStoredPpi = 600.0;
inline constexpr double kReducedPpi = 300.0;

// Whether `image` looks like a photograph (many colours, few runs of one colour) rather than
// a drawing whose pixels should be kept exactly.
bool looksLikePhotograph(const QImage& image);

// A piece of a page as a document places it: its source and the map from the source's pixels
// to millimetres on the paper.
struct PlacedSource {
    std::shared_ptr<const PictureSource> source;
    QTransform pixelsToMillimetres;
};

// One picture as the document stores it.
struct StoredPicture {
    QImage pixels;         // the stored pixel grid, RGB32
    QByteArray jpegBytes;  // the JPEG stored; empty when stored losslessly
    QByteArray pngBytes;   // the lossless picture as a PNG file, when the document asked for it
    QTransform toSource;   // stored pixels -> the source's pixels

    const QByteArray& bytes() const { return jpegBytes.isEmpty() ? pngBytes : jpegBytes; }
    QByteArray mimeType() const { return jpegBytes.isEmpty() ? "image/png" : "image/jpeg"; }
};

// What a document needs of its stored pictures.
struct StoringNeeds {
    bool pngFiles = false;    // the lossless pictures encoded as PNG files (the PDF stores pixels)
    qsizetype mostBytes = 0;  // the most bytes one stored picture may take; 0: no cap
};

class DocumentPictures {
  public:
    DocumentPictures(const std::vector<PlacedSource>& uses, StoringNeeds needs);

    // The stored picture showing `source` and its number (0, 1, ... in order of first use), or
    // null for a source with no pixels.
    struct Found {
        const StoredPicture* picture = nullptr;
        int number = -1;
    };
    Found find(const PictureSource* source) const;

  private:
    std::vector<StoredPicture> stored_;
    std::vector<std::pair<const PictureSource*, int>> numberOf_;
};

}  // namespace picturecraft::page
