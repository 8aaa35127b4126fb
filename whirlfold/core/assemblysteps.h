#pragma once

// The page that shows how the sheet becomes the ring: five numbered pictures of the folding
// model, each rendered by the preview's renderer (foldview/renderer.h) from the flat sheet to
// the finished ring, with one short line each in the program's words.

#include <array>
#include <vector>

#include <QSize>
#include <QSizeF>

#include "foldview/scene.h"
#include "page/assemblypage.h"
#include "whirlfold/core/ringmodel.h"

namespace picturecraft::whirlfold {

// Each step's folding stage (RingModel::sceneAt's `fold`: 0 the flat sheet, 1 the ring) and
// its caption. The ring is shown at phase 0 throughout, picture 1 facing up.
struct FoldingStep {
    double fold;
    const char* caption;  // UTF-8
};
inline constexpr std::array<FoldingStep, 5> kFoldingSteps{{
    {0.0, "せんに そって きりぬく"},
    {0.25, "おりせんで しっかり おりめを つける"},
    {0.5, "うえの のりしろを はって とじる"},
    {0.8, "はしの のりしろを はって わに する"},
    {1.0, "できあがり！ くるくる まわして みよう"},
}};

// Each step's picture size, pixels (4 : 3, as the preview's top view frames the ring): about
// 140 ppi in its cell of the page, plenty for a shaded picture of the model.
inline constexpr QSize kStepPictureSize{480, 360};

// How a step is seen: the preview's top view tilted 35 degrees towards its bottom edge, so that
// the folds stand out, `scene` filling the picture.
foldview::Camera stepCamera(const foldview::Scene& scene, QSize pictureSize);

// The model's step pictures at phase 0 through stepCamera, with their captions.
std::vector<page::AssemblyStep> assemblySteps(const RingModel& model,
                                              QSize pictureSize = kStepPictureSize);

// The steps laid out on a page area of `areaMillimetres` (page::assemblyPage).
page::SheetDrawing assemblyPage(const RingModel& model, QSizeF areaMillimetres);

}  // namespace picturecraft::whirlfold
