/*
 * Renders one picture for each folding step of the corner model and lays those pictures out as the
 * assembly page. assemblySteps walks kFoldingSteps in order and takes the unturned scene at each
 * step's fold. It renders each scene with stepCamera, which returns either the eye camera or the
 * turned camera refilled to the picture with kStepMargin. assemblyPage passes the captioned
 * pictures to page::assemblyPage.
 */
#include "cubefold/core/assemblysteps.h"

#include "foldview/renderer.h"

namespace picturecraft::cubefold {

namespace {

// The part of a step picture's half width or height left free round the model.
constexpr double kStepMargin = 0.06;

}  // namespace

foldview::Camera stepCamera(const foldview::Scene& scene, QSize pictureSize, bool fromEyePoint) {
    if (fromEyePoint) return CornerModel::eyeCamera();
    return foldview::filledCamera(CornerModel::turnedCamera(scene, kStepTurnDegrees, pictureSize),
                                  scene, pictureSize, kStepMargin);
}

std::vector<page::AssemblyStep> assemblySteps(const CornerModel& model, QSize pictureSize) {
    std::vector<page::AssemblyStep> steps;
    for (const FoldingStep& step : kFoldingSteps) {
        const foldview::Scene scene = model.sceneTurned(0, step.fold);
        steps.push_back({foldview::renderScene(
                             scene, stepCamera(scene, pictureSize, step.fromEyePoint), pictureSize),
                         QString::fromUtf8(step.caption)});
    }
    return steps;
}

page::SheetDrawing assemblyPage(const CornerModel& model, QSizeF areaMillimetres) {
    return page::assemblyPage(areaMillimetres, assemblySteps(model));
}

}  // namespace picturecraft::cubefold
