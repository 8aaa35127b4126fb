#pragma once

// The page that shows how a model is put together: its steps as numbered pictures in a grid,
// each with one short line below it. Pure layout; the programs render the pictures from their
// folding models (whirlfold/core/assemblysteps.h, cubefold/core/assemblysteps.h).
//
// Units: the page area's millimetres, from its top-left corner, y downwards (the drawing's
// `size` is the area in millimetres; a device stretches it over the area as it does a sheet).
// Text heights are twips, as everywhere in sheetdrawing.h.

#include <vector>

#include <QImage>
#include <QSizeF>
#include <QString>

#include "page/sheetdrawing.h"

namespace picturecraft::page {

struct AssemblyStep {
    QImage picture;  // the model at this step
    QString caption;
};

// The steps page's area, millimetres: A4 landscape inside 10 mm margins. A document places it on
// its paper as it places a sheet (its ratio kept, centred), so the steps suit every paper.
inline constexpr QSizeF kAssemblyArea{277.0, 190.0};

inline constexpr double kStepNumberTwips = 360;   // 18 pt
inline constexpr double kStepCaptionTwips = 220;  // 11 pt

// The steps in reading order over `area` (millimetres): two columns for up to four steps,
// three for five or six, each cell a picture as large as its shape allows, its number at its
// top-left corner and its caption below it.
SheetDrawing assemblyPage(QSizeF area, const std::vector<AssemblyStep>& steps);

// Where step `index` of `count` puts its picture on a page of `area` for a picture of the
// shape `pictureSize` (millimetres): the rectangle assemblyPage fills.
QRectF stepPictureRect(QSizeF area, int index, int count, QSizeF pictureSize);

}  // namespace picturecraft::page
