#include "whirlfold/ui/sharpsource.h"

#include <memory>

#include "whirlfold/core/sharpsheet.h"

namespace picturecraft::whirlfold {

sheetout::SharpSheet sharpSheetNow(const PictureSlots& pictureSlots,
                                   const SheetCanvases& canvases) {
    const auto sheet = std::make_shared<SharpSheet>(sharpSheetOf(pictureSlots, canvases));
    return {[sheet](QPainter& painter, const QRectF& target) {
                drawSharpSheet(painter, *sheet, target, sheetout::kSharpLineTwips);
            },
            sheet->backdropOuter};
}

}  // namespace picturecraft::whirlfold
