#pragma once

// The sharp sheet: the sheet canvas's drawing (three faces, the net's outline) described again
// from the original picture, as a SheetDrawing every device draws.
//
// Each face is warped straight from the original:
//
//   face image pixel --(scale to face pixels)--> face --(FaceTransform::faceToMain, a
//       homography)--> mainCanvas --(the fit and the user's placement, inverted:
//       PlacedPicture::canvasToOriginal)--> original
//
// sampled bilinearly, white where mainCanvas shows no picture, at the original's own density
// (never finer than 600 pixels to the inch on the largest printed sheet); the image is then
// placed on the sheet where ComposeSheet puts the face canvas, and the outline (netOutline)
// drawn over it as lines.

#include <array>
#include <optional>
#include <vector>

#include <QImage>
#include <QRectF>
#include <QSize>

#include "canvas/placedpicture.h"
#include "cubefold/core/facetransforms.h"
#include "cubefold/core/picturefit.h"
#include "page/sharppage.h"
#include "page/sheetdrawing.h"

class QPainter;

namespace picturecraft::cubefold {

class MainPicture;
struct SheetCanvases;

// The original and the canvases' geometry the sharp sheet is drawn from, taken from the
// canvases at one moment.
struct SheetOriginals {
    PlacedPicture picture;
    QSize mainRaster;                                   // mainCanvas's raster, pixels
    std::optional<std::array<FaceTransform, 3>> faces;  // nullopt: faces folded flat, left white
    QSize sheetRaster;                                  // the sheet canvas's raster (973 x 637)
    QSizeF sheetOuter;                                  // its outer size, which places it on paper
};

SheetOriginals sheetOriginalsOf(const MainPicture& mainPicture, const SheetCanvases& canvases);

// The originals the command line's job draws from (makeSheet's canvases).
// `origin`: where the picture was decoded from (PictureRead::origin).
SheetOriginals makeSheetOriginals(const QImage& picture, FitMode fit,
                                  const Placement& placement = Placement(),
                                  const PictureOrigin& origin = {});

// One face warped from the original at `scale` image pixels per face pixel, on white.
QImage warpFace(const SheetOriginals& sheet, const FaceTransform& face, double scale);

// The sheet as a drawing over the sheet canvas's raster (sheet units: its pixels): the faces,
// then what the paper asks of the user (foldkinds.h): the glue tabs tinted and labelled, every
// line with its kind, the legend. The faces of a JPEG picture may be stored as JPEG by a
// document (PictureSource::storeAsJpeg).
page::SheetDrawing sheetDrawingOf(const SheetOriginals& sheet);

// The sharp document: the sheet, then the page of the assembly steps (assemblysteps.h).
page::SharpPages sharpPagesOf(const SheetOriginals& sheet);

// Draws sheetDrawingOf(sheet) with the sheet canvas's raster stretched over `target` (painter
// units, as the screen print stretches its picture), the lines `lineWidth` painter units wide.
// The painter's state is as it was afterwards.
void drawSharpSheet(QPainter& painter, const SheetOriginals& sheet, const QRectF& target,
                    double lineWidth);

}  // namespace picturecraft::cubefold
