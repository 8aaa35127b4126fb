#include "cubefold/core/assemblysteps.h"

#include "foldview/renderer.h"

namespace picturecraft::cubefold {

foldview::Camera stepCamera(const foldview::Scene& scene, QSize pictureSize, bool fromEyePoint) {
    if (fromEyePoint) return CornerModel::eyeCamera();
    return CornerModel::turnedCamera(scene, kStepTurnDegrees, pictureSize);
}

std::vector<sheetout::AssemblyStep> assemblySteps(const CornerModel& model, QSize pictureSize) {
    std::vector<sheetout::AssemblyStep> steps;
    for (const FoldingStep& step : kFoldingSteps) {
        const foldview::Scene scene = model.sceneTurned(0, step.fold);
        steps.push_back({foldview::renderScene(
                             scene, stepCamera(scene, pictureSize, step.fromEyePoint), pictureSize),
                         QString::fromUtf8(step.caption)});
    }
    return steps;
}

sheetout::SheetDrawing assemblyPage(const CornerModel& model, QSizeF areaMillimetres) {
    return sheetout::assemblyPage(areaMillimetres, assemblySteps(model));
}

}  // namespace picturecraft::cubefold
