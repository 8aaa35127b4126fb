/*
 * Renders each folding stage of the ring model into a captioned picture and hands the list to the
 * page layout. Each picture gets its own camera, fitted to that stage's scene.
 */
#include "whirlfold/core/assemblysteps.h"

#include "foldview/renderer.h"

namespace picturecraft::whirlfold {

namespace {

// The steps are seen from above, tilted so that the folds stand out, each filling its picture.
constexpr double kStepTiltDegrees = -35;
constexpr double kStepMargin = 0.04;

}  // namespace

foldview::Camera stepCamera(const foldview::Scene& scene, QSize pictureSize) {
    foldview::Camera camera = RingModel::topCamera();
    camera.orbit(0, kStepTiltDegrees);
    camera = foldview::framedCamera(camera, foldview::boundsOf(scene), pictureSize, kStepMargin);
    // Framing fits the scene's bounds first, then filling fits the scene itself, both with the
    // same 4% margin.
    return foldview::filledCamera(camera, scene, pictureSize, kStepMargin);
}

std::vector<page::AssemblyStep> assemblySteps(const RingModel& model, QSize pictureSize) {
    std::vector<page::AssemblyStep> steps;
    for (const FoldingStep& step : kFoldingSteps) {
        // Phase 0 throughout: only the fold stage changes from step to step.
        const foldview::Scene scene = model.sceneAt(0.0, step.fold);
        steps.push_back({foldview::renderScene(scene, stepCamera(scene, pictureSize), pictureSize),
                         QString::fromUtf8(step.caption)});
    }
    return steps;
}

page::SheetDrawing assemblyPage(const RingModel& model, QSizeF areaMillimetres) {
    // The pictures are rendered at the default size, kStepPictureSize.
    return page::assemblyPage(areaMillimetres, assemblySteps(model));
}

}  // namespace picturecraft::whirlfold
