#pragma once

// The sharp documents: a PDF of several pages and a cutting machine's SVG, each page a
// SharpPage placed on the paper as a saved page places it (sharppage.h: documentPage).
//
// Both store their pictures compactly, each once (storedpictures.h): JPEG files as their own
// bytes, other photographs as JPEGs at the resolution they print at, drawings losslessly.
//
// The PDF is written through cairo. The SVG is written element by element (QXmlStreamWriter):
// cairo's SVG surface cannot name layers, and a cutting machine reads the cut and each kind of
// fold from a layer of its own (an Inkscape layer group each); its pictures are data: URIs.

#include <QByteArray>

#include "page/sharppage.h"
#include "page/sheetstyle.h"
#include "page/storedpictures.h"

namespace picturecraft::page {

// The most bytes one picture of an SVG takes: its base64 text stays under 8 MB, which readers
// of SVG take at their default limits.
inline constexpr qsizetype kMostSvgPictureBytes = 6 * 1000 * 1000;

// The pages on that paper, one PDF page each, page 1 the sheet; empty when it could not be
// written.
QByteArray sharpPagesPdf(const SharpPages& pages, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation);

// The sheet at true size on a page the size of the paper (millimetres), as the PDF's first page
// shows it, in layers: the printed picture (with the scale bar), then the cut lines, the
// mountain, valley and both-way folds, named by `labels`.
QByteArray sharpSheetSvg(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation, const LayerLabels& labels);

}  // namespace picturecraft::page
