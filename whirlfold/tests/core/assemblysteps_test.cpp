// The assembly steps: five pictures of the folding from the flat sheet to the finished ring,
// rendered from the ring model, each with its line in hiragana.

#include <gtest/gtest.h>

#include "foldview/renderer.h"
#include "testsupport/samplepictures.h"
#include "whirlfold/core/assemblysteps.h"
#include "whirlfold/core/sheetjob.h"

using namespace picturecraft;
using namespace picturecraft::whirlfold;

namespace {

constexpr QSize kSmall(200, 150);

RingModel sampleRing() {
    SheetJob job;
    for (QImage& picture : job.picturesByNumber)
        picture = picturecraft::testing::gradientImage(320, 240);
    return ringModelOf(job);
}

QImage renderedAt(const RingModel& model, double fold) {
    const foldview::Scene scene = model.sceneAt(0.0, fold);
    return foldview::renderScene(scene, stepCamera(scene, kSmall), kSmall);
}

TEST(AssemblySteps, RunFromTheFlatSheetToTheFinishedRing) {
    const RingModel model = sampleRing();
    const std::vector<page::AssemblyStep> steps = assemblySteps(model, kSmall);
    ASSERT_GE(steps.size(), 4u);
    ASSERT_LE(steps.size(), 6u);
    const QImage flat = renderedAt(model, 0.0);
    const QImage ring = renderedAt(model, 1.0);
    ASSERT_NE(flat, ring);
    EXPECT_EQ(steps.front().picture, flat);
    EXPECT_EQ(steps.back().picture, ring);
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].picture.size(), kSmall);
        EXPECT_NE(steps[i].picture, steps[i - 1].picture) << "step " << i + 1 << " folds further";
    }
}

// One short line per step, in the program's voice: hiragana, no kanji.
TEST(AssemblySteps, CaptionsAreShortAndInHiragana) {
    const std::vector<page::AssemblyStep> steps = assemblySteps(sampleRing(), kSmall);
    ASSERT_EQ(steps.size(), kFoldingSteps.size());
    EXPECT_EQ(steps.front().caption, QStringLiteral("せんに そって きりぬく"));
    EXPECT_EQ(steps.back().caption, QStringLiteral("できあがり！ くるくる まわして みよう"));
    for (const page::AssemblyStep& step : steps) {
        EXPECT_LE(step.caption.size(), 26) << step.caption.toStdString();
        for (const QChar c : step.caption)
            EXPECT_FALSE(c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
                << step.caption.toStdString();
    }
}

// The page holds the five pictures, numbered, within the area.
TEST(AssemblySteps, PageHoldsTheNumberedPictures) {
    const QSizeF a4Printable(277, 190);
    const page::SheetDrawing page = assemblyPage(sampleRing(), a4Printable);
    ASSERT_EQ(page.pictures.size(), kFoldingSteps.size());
    EXPECT_EQ(page.size, a4Printable);
    EXPECT_EQ(page.texts.front().text, QStringLiteral("1"));
    EXPECT_EQ(page.pictures.front().source->image.size(), kStepPictureSize);
}

}  // namespace

namespace {

// The five pictures side by side, for a person to look at.
TEST(AssemblySteps, PicturesToLookAt) {
    const QString folder = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "set PICTURECRAFT_GRAB_DIR to write the pictures";
    const std::vector<page::AssemblyStep> steps = assemblySteps(sampleRing());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_TRUE(
            steps[i].picture.save(folder + QStringLiteral("/whirlfold-step%1.png").arg(i + 1)));
}

}  // namespace
