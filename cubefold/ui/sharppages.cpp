/*
 * Builds the sharp pages for the chosen corner and paints the outside corner's screen sheet onto
 * the sheet canvas, both from sheet originals gathered from the main picture and canvases at the
 * moment of the call.
 */
#include "cubefold/ui/sharppages.h"

#include <QPainter>

#include "cubefold/core/outsidesheet.h"
#include "cubefold/core/sharpsheet.h"

namespace picturecraft::cubefold {

page::SharpPages sharpPagesNow(const MainPicture& mainPicture, const SheetCanvases& canvases,
                               CornerKind corner) {
    const SheetOriginals sheet = sheetOriginalsOf(mainPicture, canvases);
    return corner == CornerKind::Outside ? outsideSharpPagesOf(sheet) : sharpPagesOf(sheet);
}

void drawOutsideScreenSheet(const MainPicture& mainPicture, SheetCanvases& canvases) {
    const QImage drawn = outsideScreenSheet(sheetOriginalsOf(mainPicture, canvases));
    QPainter painter(&canvases.sheet.raster());
    // Source mode replaces the canvas pixels outright instead of blending over what the inside
    // conversion left there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, drawn);
}

}  // namespace picturecraft::cubefold
