/*
 * Runs the conversion in two ways that give the same pixels: the fast path walks regionTable() and
 * draws the net lines through the fast drawing, while the literal path calls each named mapper.
 * Both paint the fourteen regions in table order, so the later region keeps a shared edge. Both
 * then copy the sheet onto the backdrop and draw the net lines there.
 */
#include "whirlfold/core/sheetconversion.h"

#include "whirlfold/core/netlines.h"
#include "whirlfold/core/regionmappers.h"

namespace picturecraft::whirlfold {

void convertSheet(const WorkingCanvases& working, Canvas& sheet, Canvas& backdrop) {
    for (const Region& region : regionTable()) mapRegionFast(region, working, sheet);
    CopySheetToBackdrop(sheet, backdrop);
    drawNetLinesFast(sheet, backdrop);
}

void convertSheetLiteral(const WorkingCanvases& working, Canvas& sheet, Canvas& backdrop) {
    MapRegion01(working, sheet);
    MapRegion02(working, sheet);
    MapRegion03(working, sheet);
    MapRegion04(working, sheet);
    MapRegion05(working, sheet);
    MapRegion06(working, sheet);
    MapRegion07(working, sheet);
    MapRegion08(working, sheet);
    MapRegion09(working, sheet);
    MapRegion10(working, sheet);
    MapRegion11(working, sheet);
    MapRegion12(working, sheet);
    MapRegion13(working, sheet);
    MapRegion14(working, sheet);
    CopySheetToBackdrop(sheet, backdrop);
    DrawNetLines(sheet, backdrop);
}

}  // namespace picturecraft::whirlfold
