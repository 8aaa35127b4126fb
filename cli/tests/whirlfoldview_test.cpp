// `picturecraft whirlfold --view` in-process: the folded ring drawn as a PNG from above, every
// bad value a usage error with nothing written.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli/subcommand.h"
#include "foldview/renderer.h"
#include "testsupport/casename.h"
#include "whirlfold/core/ringmodel.h"

namespace picturecraft::cli {
namespace {

// Splits on single spaces and drops the empty pieces, so doubled spaces never become empty
// arguments; an argument can therefore never hold a space.
QByteArrayList words(const char* text) {
    QByteArrayList list;
    for (const QByteArray& word : QByteArray(text).split(' '))
        if (!word.isEmpty()) list << word;
    return list;
}

// Entry n-1 is the fill of picture n.png; the view checks later expect band b to show kColours[b].
constexpr QRgb kColours[] = {0xFFE01010, 0xFF10C010, 0xFF1010E0, 0xFFF0E010};

// Runs in a folder holding single-coloured pictures 1.png .. 4.png.
class WhirlfoldViewTest : public ::testing::Test {
  protected:
    // A failed ASSERT here skips the test body. The current folder is saved before switching, so
    // TearDown can restore it even when a later step fails. Relative names such as 1.png and v.png
    // then resolve inside the temporary folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // The four pictures are 300 by 300 and of one colour each, so any pixel inside a face
        // shows that face's colour exactly.
        for (int number = 1; number <= 4; ++number) {
            QImage picture(300, 300, QImage::Format_RGB32);
            picture.fill(kColours[number - 1]);
            ASSERT_TRUE(picture.save(QStringLiteral("%1.png").arg(number), "PNG"));
        }
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // The diagnostic stream goes to an in-memory buffer instead of a real stream. `errors` is
    // overwritten on each call, so it only ever holds the output of the latest run.
    ExitCode run(const QByteArrayList& args) {
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        const ExitCode code = runWhirlfold(args, err);
        errors = err.data();
        return code;
    }

    // Each test gets a fresh temporary folder, removed when the fixture is destroyed. That is why
    // a missing v.png proves this run wrote nothing.
    QTemporaryDir folder;
    QString previous;
    QByteArray errors;
};

struct UsageCase {
    const char* name;
    const char* args;
    // Only this first line is checked. The test requires it to follow the command prefix and end
    // in a newline, so later lines of help text may vary.
    const char* message;  // the first line
};

class WhirlfoldViewUsageTest : public WhirlfoldViewTest,
                               public ::testing::WithParamInterface<UsageCase> {};

TEST_P(WhirlfoldViewUsageTest, TellsTheMistakeAndWritesNothing) {
    const UsageCase& c = GetParam();
    EXPECT_EQ(run(words(c.args)), ExitCode::Usage);
    EXPECT_TRUE(errors.startsWith("picturecraft whirlfold: " + QByteArray(c.message) + "\n"))
        << errors.constData();
    EXPECT_FALSE(QFile::exists(QStringLiteral("v.png")));
}

// The cases cover several flag spellings: "--view=nan" uses the = form, and a trailing bare --view
// or -o shows what happens when the value is missing. The empty value is quoted as ''.
INSTANTIATE_TEST_SUITE_P(
    WhirlfoldView, WhirlfoldViewUsageTest,
    ::testing::Values(
        UsageCase{"phase_of_one", "--view 1 -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --view '1' (a phase from 0 up to 1, not 1 itself)"},
        UsageCase{"negative_phase", "--view -0.25 -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --view '-0.25' (a phase from 0 up to 1, not 1 itself)"},
        UsageCase{"phase_by_words", "--view half -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --view 'half' (a phase from 0 up to 1, not 1 itself)"},
        UsageCase{"phase_not_a_number", "--view=nan -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --view 'nan' (a phase from 0 up to 1, not 1 itself)"},
        UsageCase{"size_without_view", "--size 10x10 -o v.png 1.png 2.png 3.png 4.png",
                  "--size and --fold need --view"},
        UsageCase{"fold_without_view", "--fold 0.5 -o v.png 1.png 2.png 3.png 4.png",
                  "--size and --fold need --view"},
        UsageCase{"size_with_one_side", "--view 0 --size 10 -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --size '10' (WxH, each from 1 to 8192)"},
        UsageCase{"size_of_zero", "--view 0 --size 0x10 -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --size '0x10' (WxH, each from 1 to 8192)"},
        UsageCase{"size_too_large", "--view 0 --size 10x8193 -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --size '10x8193' (WxH, each from 1 to 8192)"},
        UsageCase{"fold_beyond_folded", "--view 0 --fold 1.01 -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --fold '1.01' (a number from 0 to 1)"},
        UsageCase{"fold_below_flat", "--view 0 --fold -0.5 -o v.png 1.png 2.png 3.png 4.png",
                  "unknown --fold '-0.5' (a number from 0 to 1)"},
        UsageCase{"view_without_output", "--view 0 1.png 2.png 3.png 4.png",
                  "-o VIEW.png is required"},
        UsageCase{"output_without_name", "--view 0 1.png 2.png 3.png 4.png -o",
                  "-o needs the sheet's file name"},
        UsageCase{"output_given_twice", "--view 0 -o v.png -o w.png 1.png 2.png 3.png 4.png",
                  "-o given twice"},
        UsageCase{"view_without_phase", "-o v.png 1.png 2.png 3.png 4.png --view",
                  "unknown --view '' (a phase from 0 up to 1, not 1 itself)"},
        UsageCase{"portrait_with_a_view", "--view 0 --portrait -o v.png 1.png 2.png 3.png 4.png",
                  "--portrait is for a sheet, not a view"},
        UsageCase{"three_pictures", "--view 0 -o v.png 1.png 2.png 3.png",
                  "four pictures are needed, got 3"}),
    ByCaseName());

// The expected image is rendered in-process through the same RingModel and renderer, then compared
// with the written PNG pixel for pixel. The first case shows the defaults without --size or
// --fold: 800x600 and fold 1.
TEST_F(WhirlfoldViewTest, AViewIsTheRingDrawnFromAboveAsAPng) {
    whirlfold::SheetJob job;
    for (int number = 1; number <= 4; ++number)
        job.picturesByNumber[size_t(number - 1)] = QImage(QStringLiteral("%1.png").arg(number));
    const whirlfold::RingModel model = whirlfold::ringModelOf(job);
    // Renders one phase and fold at a given size, with the top camera fitted to that scene and
    // size.
    const auto drawn = [&](double phase, double fold, QSize size) {
        const foldview::Scene scene = model.sceneAt(phase, fold);
        return foldview::renderScene(scene, whirlfold::RingModel::topCameraFitting(scene, size),
                                     size);
    };
    struct Case {
        QByteArrayList args;
        QImage expected;
        // Set only for fully folded views whose phase is band/4.
        int band;  // the band in front, whose faces are checked; -1: none
    };
    // The cases also show that options may come in any order and may use either "--size 120x90" or
    // "--size=64x48".
    const Case cases[] = {
        {words("--view 0 -o v.png 1.png 2.png 3.png 4.png"), drawn(0, 1, {800, 600}), 0},
        {words("--view=0.75 --size 120x90 -o v.png 1.png 2.png 3.png 4.png"),
         drawn(0.75, 1, {120, 90}), 3},
        {words("--fold 0.4 --view 0.5 --size=64x48 -o v.png 1.png 2.png 3.png 4.png"),
         drawn(0.5, 0.4, {64, 48}), -1},
    };
    // Every case writes to the same v.png, and each overwrites the last before it is read back.
    for (const Case& c : cases) {
        ASSERT_EQ(run(c.args), ExitCode::Success) << errors.constData();
        EXPECT_TRUE(errors.isEmpty());
        const QImage written(QStringLiteral("v.png"));
        EXPECT_EQ(written, c.expected) << c.args.join(' ').constData();
        if (c.band >= 0) {
            // The middle of each face of the band in front shows its picture.
            const double phase = c.band / 4.0;
            const foldview::Scene scene = model.sceneAt(phase, 1);
            const foldview::Camera camera =
                whirlfold::RingModel::topCameraFitting(scene, written.size());
            // Index i in this list is taken as the same triangle as scene.faces[i], so each face's
            // band can be read from it.
            const std::vector<whirlfold::RingFace> faces = whirlfold::foldedRing(phase);
            for (size_t i = 0; i < faces.size(); ++i) {
                if (faces[i].band != c.band) continue;
                const auto& k = scene.faces[i].corners;
                // The centroid of the three corners lies inside the triangle and away from its
                // edges. The pixel there should be the face's plain picture colour, not a blend.
                const auto at = foldview::projectPoint(camera, written.size(),
                                                       (1.0 / 3.0) * (k[0] + k[1] + k[2]));
                // Stops the test if the centroid has no projected position, since the pixel lookup
                // below needs one.
                ASSERT_TRUE(at.has_value());
                EXPECT_EQ(written.pixel(at->toPoint()), kColours[c.band])
                    << c.args.join(' ').constData() << ", triangle " << i;
            }
        }
    }
}

// Saving into a folder that does not exist fails. That is a Failure, not a Usage error, and the
// message names the path with the system's error text.
TEST_F(WhirlfoldViewTest, AnUnwritableViewIsNamed) {
    EXPECT_EQ(run(words("--view 0 -o no-such-folder/v.png 1.png 2.png 3.png 4.png")),
              ExitCode::Failure);
    EXPECT_EQ(errors,
              "picturecraft whirlfold: cannot write the view 'no-such-folder/v.png': No such "
              "file or directory\n");
}

}  // namespace
}  // namespace picturecraft::cli
