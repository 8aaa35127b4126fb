// The assembly steps: five pictures from the flat net to the finished corner seen from the eye
// point, rendered from the corner model, each with its line.

#include <gtest/gtest.h>

#include "cubefold/core/assemblysteps.h"
#include "cubefold/core/picturefit.h"
#include "cubefold/core/sheetlayout.h"
#include "foldview/renderer.h"
#include "testsupport/samplepictures.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

// A small render size shared by the reference renders and assemblySteps, so their pictures compare
// pixel for pixel.
constexpr QSize kSmall(200, 142);

// A 640 x 480 gradient placed at mainCanvas's Contain fit with the default placement, built the
// way drawPlacedMainPicture builds its PlacedPicture.
CornerModel sampleCorner() {
    const QImage picture = picturecraft::testing::gradientImage(640, 480);
    const Canvas main = makeMainCanvas();
    return CornerModel(PlacedPicture{picture,
                                     mainPicturePlacement(picture.size(), main, FitMode::Contain),
                                     Placement(), QSizeF(main.width(), main.height())});
}

// The unturned corner at `fold`, seen through the camera stepCamera chooses, as a reference for a
// step's picture.
QImage renderedAt(const CornerModel& model, double fold, bool fromEyePoint) {
    const foldview::Scene scene = model.sceneTurned(0, fold);
    return foldview::renderScene(scene, stepCamera(scene, kSmall, fromEyePoint), kSmall);
}

TEST(CubefoldAssemblySteps, RunFromTheFlatNetToTheCornerSeenFromTheEyePoint) {
    const CornerModel model = sampleCorner();
    const std::vector<page::AssemblyStep> steps = assemblySteps(model, kSmall);
    ASSERT_GE(steps.size(), 4u);
    ASSERT_LE(steps.size(), 6u);
    const QImage flat = renderedAt(model, 0.0, false);
    const QImage finished = renderedAt(model, 1.0, true);
    // Without this check, the flat and folded corners could render alike, and the front and back
    // comparisons would not tell them apart.
    ASSERT_NE(flat, renderedAt(model, 1.0, false));
    EXPECT_EQ(steps.front().picture, flat);
    EXPECT_EQ(steps.back().picture, finished);
    // Adjacent steps must differ; the message numbers steps from 1.
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NE(steps[i].picture, steps[i - 1].picture) << "step " << i + 1;
}

// One short line per step, in the program's voice, with kanji.
TEST(CubefoldAssemblySteps, CaptionsAreShortLinesWithKanji) {
    const std::vector<page::AssemblyStep> steps = assemblySteps(sampleCorner(), kSmall);
    ASSERT_EQ(steps.size(), kFoldingSteps.size());
    EXPECT_EQ(steps.front().caption, QStringLiteral("線に沿って切り抜く"));
    EXPECT_EQ(steps.back().caption, QStringLiteral("角の穴からのぞいて見る"));
    for (const page::AssemblyStep& step : steps) {
        // size() counts UTF-16 units; these kanji take one unit each.
        EXPECT_LE(step.caption.size(), 20) << step.caption.toStdString();
        EXPECT_TRUE(std::any_of(step.caption.begin(), step.caption.end(), [](QChar c) {
            // This is the CJK Unified Ideographs block.
            return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
        })) << step.caption.toStdString();
    }
}

// The five pictures, for a person to look at.
TEST(CubefoldAssemblySteps, PicturesToLookAt) {
    const QString folder = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR");
    // The test is skipped unless the environment variable names a folder.
    if (folder.isEmpty()) GTEST_SKIP() << "set PICTURECRAFT_GRAB_DIR to write the pictures";
    // No size is passed here, so the pictures are at assemblySteps' default size, not kSmall.
    const std::vector<page::AssemblyStep> steps = assemblySteps(sampleCorner());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_TRUE(
            steps[i].picture.save(folder + QStringLiteral("/cubefold-step%1.png").arg(i + 1)));
}

}  // namespace
