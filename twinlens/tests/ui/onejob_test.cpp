// One job, every output: once the composite has been made, each change of the job (the offsets,
// the method, the glasses, "自動") reaches the composite on screen, the saved bitmap, the
// full-resolution picture and the print at once; each equals what a fresh start from that job
// makes, and the files equal what the command line writes for it.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "cli/tests/inprocess.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "testsupport/children.h"
#include "testsupport/savedfiles.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/mainwindow.h"

namespace picturecraft::twinlens {
namespace {

using picturecraft::testing::childNamed;
using picturecraft::testing::fileBytes;

struct Job {
    QString left, right;
    // Must stay within 0..2 because it indexes kColours in commandLine; method likewise must stay
    // within 0..3 for kMethods.
    int glasses = 0;     // Option1(i): cyan, blue, green
    int method = 0;      // Option2(i): color, halfcolor, gray, dubois
    int shiftSteps = 0;  // presses of "→" before the conversion
    bool align = false;

    // Builds the arguments the command line gets for this job, ending with "-o", the output path
    // and both photographs. For example, after two presses with cyan glasses and the color method
    // it yields --colors cyan --method color --shift 30,0.
    QStringList commandLine(const QString& output) const {
        const char* const kColours[] = {"cyan", "blue", "green"};
        const char* const kMethods[] = {"color", "halfcolor", "gray", "dubois"};
        QStringList args{QStringLiteral("--colors"), QString::fromLatin1(kColours[glasses]),
                         QStringLiteral("--method"), QString::fromLatin1(kMethods[method])};
        // With align set, "--align auto" replaces the shift, so shiftSteps no longer counts, just
        // as setUp skips the arrow presses.
        if (align)
            args << QStringLiteral("--align") << QStringLiteral("auto");
        else
            args << QStringLiteral("--shift") << QStringLiteral("%1,0").arg(shiftSteps * 15);
        return args << QStringLiteral("-o") << output << left << right;
    }
};

struct Outputs {
    QImage composite;
    QByteArray bitmap;
    QByteArray large;
    std::vector<QImage> printed;
};

class OneJobTest : public ::testing::Test {
  protected:
    // The photographs must be on disk before setUp, because setUp hands their paths out as the
    // open answers; the window starts from the default job.
    void SetUp() override {
        const QImage photograph = testing::astronautPicture();
        job.left = write("left.bmp", photograph);
        job.right = write("right.bmp", testing::handHeldCopy(photograph));
        setUp(window, platform);
    }

    QString write(const char* name, const QImage& picture) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        // A failed save is only recorded, and the path is returned anyway, so later steps run
        // against a missing file.
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }

    // The job set up from the start: both photographs, the glasses and the method, the
    // conversion, then the arrows or "自動".
    void setUp(MainWindow& w, ScriptedPlatform& p) const {
        // Both answers are queued before the first click, in the same order as the two button
        // clicks that follow.
        p.openAnswers = {job.left, job.right};
        childNamed<QPushButton>(w, QStringLiteral("Command1(0)"))->click();
        childNamed<QPushButton>(w, QStringLiteral("Command1(1)"))->click();
        childNamed<QRadioButton>(w, QStringLiteral("Option1(%1)").arg(job.glasses))->click();
        childNamed<QRadioButton>(w, QStringLiteral("Option2(%1)").arg(job.method))->click();
        childNamed<QPushButton>(w, QStringLiteral("Command1(2)"))->click();
        // The loop is skipped entirely when align is set, so an aligned job never presses the
        // arrows.
        for (int k = 0; k < job.shiftSteps && !job.align; ++k)
            childNamed<QPushButton>(w, QStringLiteral("Command3(1)"))->click();
        if (job.align) childNamed<QPushButton>(w, QStringLiteral("Command4(0)"))->click();
    }

    // Collects every output of one window, writing files under the tag so the "now" and "fresh"
    // windows do not overwrite each other in the shared folder.
    Outputs outputsOf(MainWindow& w, ScriptedPlatform& p, const QString& tag) {
        Outputs out;
        out.composite = w.anaglyph().composite().picture();
        const QString bitmap = folder.filePath(tag + QStringLiteral(".bmp"));
        // Each save answer is queued just before its trigger; both saves go through the same menu
        // action and differ only in the file name given.
        p.saveAnswers.push_back(bitmap);
        childNamed<QAction>(w, QStringLiteral("mnusave"))->trigger();
        out.bitmap = fileBytes(bitmap);
        const QString large = folder.filePath(tag + QStringLiteral(".png"));
        p.saveAnswers.push_back(large);
        childNamed<QAction>(w, QStringLiteral("mnusave"))->trigger();
        out.large = fileBytes(large);
        auto log = std::make_shared<RecordingPrinter::Log>();
        // The preview answer and the recording printer are set up before the print action, and the
        // pages are read only after the paper dialog is confirmed.
        p.previewAnswers.push_back(true);
        p.answerPrinterWith(log);
        childNamed<QAction>(w, QStringLiteral("mnuprint"))->trigger();
        w.sheetOutput().paperDialog()->okButton()->click();
        out.printed = log->pages;
        return out;
    }

    // Compares the live window with a fresh window built from the same job, then checks that the
    // command line reproduces the live window's saved files byte for byte.
    void expectOneResult(const std::string& step) {
        SCOPED_TRACE(step);
        const Outputs now = outputsOf(window, platform, QStringLiteral("now"));
        ScriptedPlatform freshPlatform;
        // The fresh window has its own platform so its queued answers never mix with the live
        // window's; both are destroyed at the end of this call.
        MainWindow fresh(freshPlatform);
        setUp(fresh, freshPlatform);
        const Outputs start = outputsOf(fresh, freshPlatform, QStringLiteral("fresh"));

        EXPECT_TRUE(now.composite == start.composite) << "the composite on screen";
        EXPECT_FALSE(now.bitmap.isEmpty());
        EXPECT_TRUE(now.bitmap == start.bitmap) << "the saved bitmap";
        EXPECT_FALSE(now.large.isEmpty());
        EXPECT_TRUE(now.large == start.large) << "the full-resolution picture";
        ASSERT_FALSE(now.printed.empty());
        // The page counts must match before pages are compared one by one.
        ASSERT_EQ(now.printed.size(), start.printed.size());
        for (size_t page = 0; page < now.printed.size(); ++page)
            EXPECT_TRUE(now.printed[page] == start.printed[page]) << "printed page " << page;

        for (const QString& kind : {QStringLiteral("bmp"), QStringLiteral("png")}) {
            // The same command.bmp and command.png paths are reused and overwritten at every step.
            const QString output = folder.filePath(QStringLiteral("command.") + kind);
            const cli::testing::InProcessRun run =
                cli::testing::runInProcess(cli::runTwinlens, job.commandLine(output));
            ASSERT_EQ(run.code, cli::ExitCode::Success) << run.errors.toStdString();
            EXPECT_TRUE(fileBytes(output) ==
                        (kind == QLatin1String("bmp") ? now.bitmap : now.large))
                << "the command line's " << kind.toStdString();
        }
    }

    QTemporaryDir folder;
    // Declared before window, so the platform is built first and outlives the window that holds
    // it.
    ScriptedPlatform platform;
    MainWindow window{platform};
    Job job;
};

TEST_F(OneJobTest, EveryOutputFollowsEachChangeOfTheJobInTurn) {
    // Each change keeps the job and the window in step by updating the job field and then clicking
    // the matching control.
    const struct {
        std::string name;
        std::function<void()> change;
    } kSteps[] = {
        {"the offsets",
         [&] {
             job.shiftSteps = 2;
             for (int k = 0; k < 2; ++k)
                 childNamed<QPushButton>(window, QStringLiteral("Command3(1)"))->click();
         }},
        {"the method",
         [&] {
             job.method = 2;
             childNamed<QRadioButton>(window, QStringLiteral("Option2(2)"))->click();
         }},
        {"the glasses",
         [&] {
             job.glasses = 1;
             childNamed<QRadioButton>(window, QStringLiteral("Option1(1)"))->click();
         }},
        {"自動",
         [&] {
             job.align = true;
             childNamed<QPushButton>(window, QStringLiteral("Command4(0)"))->click();
         }},
    };
    // The changes add up in order, so every check covers all earlier changes too. By the last step
    // the job is method 2, glasses 1 and aligned, with shiftSteps 2 left in place but ignored.
    for (const auto& step : kSteps) {
        step.change();
        expectOneResult(step.name);
    }
}

}  // namespace
}  // namespace picturecraft::twinlens
