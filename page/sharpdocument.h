#pragma once

// The sharp documents: a PDF of several pages and a cutting machine's SVG, each page a
// SharpPage placed on the paper as a saved page places it (sharppage.h: documentPage).
//
// Both keep the photographs compact: a picture that came from a JPEG file is embedded as that
// file's bytes, unchanged and once however many pieces show it (clipped by paths); any other
// picture at its own pixels, losslessly, or as a JPEG of quality kComputedJpegQuality when it
// was computed from a photograph (PictureSource::storeAsJpeg).
//
// The PDF is written through cairo. The SVG is written element by element (QXmlStreamWriter):
// cairo's SVG surface cannot name layers, and a cutting machine reads the cut and each kind of
// fold from a layer of its own (an Inkscape layer group each); its pictures are data: URIs.

#include <QByteArray>

#include "page/sharppage.h"
#include "page/sheetstyle.h"

namespace picturecraft::page {

inline constexpr int kComputedJpegQuality = 92;

// The pages on that paper, one PDF page each, page 1 the sheet; empty when it could not be
// written.
QByteArray sharpPagesPdf(const SharpPages& pages, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation);

// The sheet at true size on a page the size of the paper (millimetres), as the PDF's first page
// shows it, in layers: the printed picture (with the scale bar), then the cut lines, the
// mountain, valley and both-way folds, named by `labels`.
QByteArray sharpSheetSvg(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation, const LayerLabels& labels);

// A picture's bytes as a document embeds them, and their MIME type.
struct EmbeddedPicture {
    QByteArray bytes;
    QByteArray mimeType;  // "image/jpeg" or "image/png"
};
EmbeddedPicture embeddedPicture(const PictureSource& source);

}  // namespace picturecraft::page
