/*
 * Builds each canvas at its fixed pixel size and starting colour. The main and sheet canvases get
 * a sunken frame; the face canvases have no edge.
 */
#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

Canvas makeMainCanvas() {
    return Canvas(kMainCanvasWidth, kMainCanvasHeight, CanvasUnit::Pixels, CanvasEdge::SunkenFrame,
                  kMainBackground);
}

Canvas makeFaceCanvas() {
    return Canvas(kFaceSize, kFaceSize, CanvasUnit::Pixels, CanvasEdge::None, kFaceBackground);
}

Canvas makeSheetCanvas() {
    return Canvas(kSheetCanvasWidth, kSheetCanvasHeight, CanvasUnit::Pixels,
                  CanvasEdge::SunkenFrame, kSheetBackground);
}

}  // namespace picturecraft::cubefold
