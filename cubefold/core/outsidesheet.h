#pragma once

// The outside corner's paper (outsidecorner.h): the sharp drawing of its net, what the paper
// asks of the user (every line with its kind read off the folded cube, the glue tabs, the
// legend), its assembly page, and the screen sheet rasterised from the drawing.
//
// Units are the sheet canvas's raster pixels counted from their corner (a SheetDrawing's), on
// the inside corner's sheet of 973 x 637.

#include <vector>

#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

#include "cubefold/core/outsidecorner.h"
#include "cubefold/core/sharpsheet.h"
#include "page/assemblypage.h"
#include "page/legend.h"
#include "page/sharppage.h"
#include "page/sheetdrawing.h"

namespace picturecraft::cubefold {

// The glue tabs' depth, sheet units, with 45-degree ends.
inline constexpr double kOutsideTabDepth = 32;

// The glue tabs: one in each piece's notch, one on each of the blank piece's six outer edges.
std::vector<QPolygonF> outsideTabs();

// Every edge of every piece and tab, once, with its kind: mountain where two faces of the cube
// meet or a tab turns under its neighbour, a cut elsewhere.
std::vector<page::SheetLine> outsideSheetLines();

std::vector<page::SheetFill> outsideGlueAreas();
std::vector<page::SheetText> outsideGlueLabels(double twipsPerUnit);

// The free paper below the picture's piece, and the legend there, "切る / 山折り".
QRectF outsideLegendArea();
page::Legend outsideSheetLegend(double twipsPerUnit);

// The sheet as a drawing over sheet.sheetRaster: the three faces warped from the original at
// its own density, white where mainCanvas shows no picture, then the marks.
page::SheetDrawing outsideSheetDrawingOf(const SheetOriginals& sheet);

// The sharp document: the sheet, then the page of the assembly steps.
page::SharpPages outsideSharpPagesOf(const SheetOriginals& sheet);

// The steps: the model cut out, folded, closed, and seen from the eye point, each rendered by
// the preview's renderer, with its caption.
struct OutsideStep {
    double fold;
    bool fromEyePoint;
    const char* caption;  // UTF-8
};
inline constexpr std::array<OutsideStep, 5> kOutsideSteps{{
    {0.0, false, "線に沿って二つとも切り抜く"},
    {0.3, false, "山折りの線で折り目を付ける"},
    {0.5, false, "のりしろを貼って、絵の角と白い角を作る"},
    {0.8, false, "絵の角を白い角にかぶせて、のりしろを貼る"},
    {1.0, true, "角の正面から片目で見る"},
}};
std::vector<page::AssemblyStep> outsideAssemblySteps(const OutsideCornerModel& model,
                                                     QSize pictureSize);

// The screen sheet: the drawing rasterised at the sheet canvas's raster size, lines one pixel
// wide, RGB32.
QImage outsideScreenSheet(const SheetOriginals& sheet);

}  // namespace picturecraft::cubefold
