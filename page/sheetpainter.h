#pragma once

// The one QPainter drawer of a SheetDrawing: the screen print at sharp quality, the sharp print
// and the PNG raster all draw the sheet through it.

#include <QPointF>
#include <QRectF>
#include <QString>

#include "page/sheetdrawing.h"

class QPainter;

namespace picturecraft::page {

// Draws `drawing` with its size stretched over `target` (painter units), on white. Lines are
// `lineWidth` painter units wide and a text `height` twips high is height * lineWidth /
// kSharpLineTwips painter units high, so a painter counting twips passes kSharpLineTwips.
// A picture much finer than the device is reduced first: on a raster device to its pixels (its
// smooth sampling looks at four pixels only), on a printer to its dots, at most kMostStoredPpi
// to the inch (the job sent to it stays small). The painter's state is as it was afterwards.
void drawSheetDrawing(QPainter& painter, const SheetDrawing& drawing, const QRectF& target,
                      double lineWidth);

// Fills `text` in black, set as the documents set it (cairo's glyphs), `height` painter units
// high, its baseline starting at `at`.
void drawWords(QPainter& painter, const QString& text, QPointF at, double height);

}  // namespace picturecraft::page
