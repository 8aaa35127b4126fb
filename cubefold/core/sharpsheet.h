#pragma once

// The sharp sheet: the sheet canvas's drawing (three faces, the net's outline) made again at
// any resolution from the original picture, through a painter.
//
// Each face is warped at the device's resolution straight from the original:
//
//   face image pixel --(scale to face pixels)--> face --(FaceTransform::faceToMain, a
//       homography)--> mainCanvas --(the fit and the user's placement, inverted:
//       PlacedPicture::canvasToOriginal)--> original
//
// sampled bilinearly, white where mainCanvas shows no picture; the image is then placed on the
// sheet where ComposeSheet puts the face canvas, and the outline (netOutline) drawn over it
// as black strokes. A device that takes affine maps only (a PDF) receives the warped faces as
// images at its resolution.

#include <array>
#include <optional>

#include <QImage>
#include <QRectF>
#include <QSize>

#include "canvas/placedpicture.h"
#include "cubefold/core/facetransforms.h"
#include "cubefold/core/picturefit.h"

class QPainter;

namespace picturecraft::cubefold {

class MainPicture;
struct SheetCanvases;

// Everything the drawing reads, taken from the canvases at one moment.
struct SharpSheet {
    PlacedPicture picture;
    QSize mainRaster;                                   // mainCanvas's raster, pixels
    std::optional<std::array<FaceTransform, 3>> faces;  // nullopt: faces folded flat, left white
    QSize sheetRaster;                                  // the sheet canvas's raster (973 x 637)
    QSizeF sheetOuter;                                  // its outer size, which places it on paper
};

SharpSheet sharpSheetOf(const MainPicture& mainPicture, const SheetCanvases& canvases);

// The sharp sheet the command line's job makes (makeSheet's canvases).
SharpSheet makeSharpSheet(const QImage& picture, FitMode fit,
                          const Placement& placement = Placement());

// One face warped from the original at `scale` image pixels per face pixel, on white.
QImage warpFace(const SharpSheet& sheet, const FaceTransform& face, double scale);

// Draws the sheet with the sheet canvas's raster stretched over `target` (painter units, as
// the screen print stretches its picture), the lines `lineWidth` painter units wide. The
// painter's state is as it was afterwards.
void drawSharpSheet(QPainter& painter, const SharpSheet& sheet, const QRectF& target,
                    double lineWidth);

}  // namespace picturecraft::cubefold
