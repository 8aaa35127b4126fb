#pragma once

// Where a sheet goes on the printed page: the rectangle printing gives the picture, in twips
// from the printable area's corner. The screen print, the sharp print and the sharp exports
// all place the sheet by these rules.

#include <QRectF>

namespace picturecraft::page {

// Where the picture goes on the printed page.
enum class PagePlacement {
    // 90 % of the page width wide, its height by the picture's ratio, in the printable area's
    // corner (sheetPlacement).
    AcrossTheWidth,
    // Fitted into 90 % of the page each way and centred on the page (fittedPlacement).
    FittedAndCentred,
};

// The target rectangle of `placement` for a page of pageWidth x pageHeight twips and a
// picture of picWidth x picHeight (any unit, only the ratio counts).
QRectF placeOnPage(PagePlacement placement, int pageWidth, int pageHeight, double picWidth,
                   double picHeight);

// PagePlacement::AcrossTheWidth: the sheet drawn 90 % of the page width wide, its height by
// the picture's ratio (not compared with the page height), at (0.05, 0.05).
//   pageWidth: PW in twips; picWidth, picHeight: the canvas's outer size (any unit, only the
//   ratio counts; taken in single precision).
// The rectangle is in twips from the printable area's corner, each value in single precision.
QRectF sheetPlacement(int pageWidth, double picWidth, double picHeight);

// PagePlacement::FittedAndCentred: the picture fitted into a box of 90 % of the page each way
// and centred on the page.
//
//   +---------------- PW -----------------+
//   |        (PH - printH) / 2            |
//   |   +-------- box 0.9 PW ---------+   |
//   |   |  +--- printW x printH ---+  |   |
//   |   |  |                       |  |   |
//   |   |  +-----------------------+  |   |
//   |   +-----------------------------+   |
//   +-------------------------------------+
//
// fittedToWidth: the width branch was taken (the picture is not taller in proportion than the
// box, ties included): printW = box width. Otherwise printH = box height.
struct FittedPlacement {
    QRectF target;  // twips from the printable area's corner, each value in single precision
    bool fittedToWidth = true;
};
FittedPlacement fittedPlacement(int pageWidth, int pageHeight, double outputWidth,
                                double outputHeight);

}  // namespace picturecraft::page
