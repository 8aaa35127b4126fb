#pragma once

// The page that shows how the sheet becomes the corner: five numbered pictures of the folding
// model, each rendered by the preview's renderer (foldview/renderer.h), from the flat net to the
// finished corner seen from the eye point, with one short line each in the program's words.

#include <array>
#include <vector>

#include <QSize>
#include <QSizeF>

#include "cubefold/core/cornermodel.h"
#include "foldview/scene.h"
#include "page/assemblypage.h"

namespace picturecraft::cubefold {

// Each step's folding stage (CornerModel's `fold`: 0 the flat net, 1 the corner), whether it
// is seen from the eye point, and its caption.
struct FoldingStep {
    double fold;
    bool fromEyePoint;
    const char* caption;  // UTF-8
};
inline constexpr std::array<FoldingStep, 5> kFoldingSteps{{
    {0.0, false, "線に沿って切り抜く"},
    {0.4, false, "谷折りの線で折り目を付ける"},
    {0.75, false, "のりしろを貼って角を作る"},
    {1.0, false, "白い紙で囲んで、のりしろを貼る"},
    {1.0, true, "角の穴からのぞいて見る"},
}};

// Each step's picture size, pixels: the shape of the eye point's view (mainCanvas's raster).
inline constexpr QSize kStepPictureSize{480, 340};

// How a step is seen: from the eye point (the picture again), or from the eye point's side
// turned kStepTurnDegrees about the corner's upright edge, `scene` filling the picture.
inline constexpr double kStepTurnDegrees = 25;
foldview::Camera stepCamera(const foldview::Scene& scene, QSize pictureSize, bool fromEyePoint);

// The model's step pictures, unturned, with their captions.
std::vector<page::AssemblyStep> assemblySteps(const CornerModel& model,
                                              QSize pictureSize = kStepPictureSize);

// The steps laid out on a page area of `areaMillimetres` (page::assemblyPage).
page::SheetDrawing assemblyPage(const CornerModel& model, QSizeF areaMillimetres);

}  // namespace picturecraft::cubefold
