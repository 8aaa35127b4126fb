#include "cubefold/ui/sharpsource.h"

#include <memory>

#include "cubefold/core/sharpsheet.h"

namespace picturecraft::cubefold {

sheetout::SharpSheet sharpSheetNow(const MainPicture& mainPicture, const SheetCanvases& canvases) {
    const auto sheet = std::make_shared<SharpSheet>(sharpSheetOf(mainPicture, canvases));
    return {[sheet](QPainter& painter, const QRectF& target) {
                drawSharpSheet(painter, *sheet, target, sheetout::kSharpLineTwips);
            },
            sheet->sheetOuter};
}

}  // namespace picturecraft::cubefold
