// Photographs named on the command line: the first opened as 絵１ 読み込み would open it, the
// second as 絵２ 読み込み.

#include <string>

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/scriptedplatform.h"
#include "testsupport/casename.h"
#include "twinlens/tests/core/pictures.h"
#include "twinlens/ui/mainwindow.h"
#include "twinlens/ui/thumbnailview.h"

using namespace picturecraft;
using namespace picturecraft::twinlens;
using namespace picturecraft::twinlens::testing;

namespace {

// One letter a file: 1 or 2 the photograph of that eye, x a missing file, n no picture.
struct StartupPhotographsRow {
    std::string name;
    // Read one character at a time by writeFiles, and each character becomes one file in that
    // order: "x2" gives a missing file first and photograph 2 second.
    const char* files;
    // How many messages each window must show. A missing or unreadable file among the first two
    // counts one; "12x" counts none because only two slots are ever filled.
    size_t failures;
};

class StartupPhotographsTest : public ::testing::TestWithParam<StartupPhotographsRow> {
  protected:
    // Every code gets a path numbered by its position, so names never clash: "1n" gives 0-1.bmp
    // and 1-n.bmp. Only 1, 2 and n put a file on disk, so x stays a path to nothing.
    QStringList writeFiles() {
        QStringList paths;
        for (const char* code = GetParam().files; *code; ++code) {
            paths << folder.filePath(QStringLiteral("%1-%2.bmp").arg(paths.size()).arg(*code));
            if (*code == '1' || *code == '2') {
                EXPECT_TRUE(writePicture(solidPicture(40, 30, *code == '1' ? kPhoto1 : kPhoto2),
                                         paths.last()));
            } else if (*code == 'n') {
                QFile file(paths.last());
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                // These bytes exist on disk but are no picture, so this failure differs from the
                // missing-file case.
                file.write("this is no picture");
            }
        }
        return paths;
    }
    // The named view must exist in the window, since the found child is used without a check.
    static QImage thumbnail(const MainWindow& window, const char* name) {
        return window.findChild<ThumbnailView*>(QString::fromUtf8(name))->picture();
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    // Its reports collect in platform, apart from the reference window below, which keeps its own
    // platform.
    MainWindow started{platform};
};

TEST_P(StartupPhotographsTest, FillTheSlotsAsTheReadButtonsWould) {
    const QStringList paths = writeFiles();
    started.openFilesAtStart(paths);

    // A second window, filled through the read buttons, is the reference that start-up opening
    // must match pixel for pixel.
    ScriptedPlatform buttonsPlatform;
    MainWindow byButtons(buttonsPlatform);
    // Only the first two paths are clicked. Each click takes the next queued open answer, so
    // Command1(0) gets the first path and Command1(1) the second.
    for (int slot = 0; slot < 2 && slot < paths.size(); ++slot) {
        buttonsPlatform.openAnswers.push_back(paths.at(slot));
        byButtons.findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(slot))->click();
    }

    const char* files = GetParam().files;
    const auto isPhotograph = [](char code) { return code == '1' || code == '2'; };
    // For the empty row files[0] is the terminating zero, so both slots are expected empty.
    // files[1] is read only when files[0] is non-zero, which keeps the index inside the string.
    EXPECT_EQ(started.anaglyph().hasPicture1(), isPhotograph(files[0]));
    EXPECT_EQ(!thumbnail(started, "Image2").isNull(), files[0] && isPhotograph(files[1]));
    EXPECT_EQ(started.anaglyph().leftChannel().picture(),
              byButtons.anaglyph().leftChannel().picture());
    EXPECT_EQ(started.anaglyph().rightChannel().picture(),
              byButtons.anaglyph().rightChannel().picture());
    EXPECT_EQ(thumbnail(started, "Image1"), thumbnail(byButtons, "Image1"));
    EXPECT_EQ(thumbnail(started, "Image2"), thumbnail(byButtons, "Image2"));
    EXPECT_EQ(started.anaglyph().placedPicture(2).original,
              byButtons.anaglyph().placedPicture(2).original);
    ASSERT_EQ(platform.messages.size(), GetParam().failures);
    ASSERT_EQ(buttonsPlatform.messages.size(), GetParam().failures);
    for (size_t i = 0; i < platform.messages.size(); ++i) {
        EXPECT_EQ(platform.messages[i].text, buttonsPlatform.messages[i].text);
        EXPECT_EQ(platform.messages[i].title, QStringLiteral("Twinlens"));
        // Failures at start-up are reported with the started window as their owner.
        EXPECT_EQ(platform.messages[i].owner, &started);
    }
    // Start-up reads the paths directly, so any open request would mean a file dialog had been
    // shown.
    EXPECT_TRUE(platform.openRequests.empty()) << "no open dialog at start-up";
}

const StartupPhotographsRow kStartupPhotographsRows[] = {
    {"no_files_leave_both_slots_empty", "", 0},
    {"one_file_fills_the_left_slot", "1", 0},
    {"two_files_fill_left_then_right", "12", 0},
    {"a_missing_left_file_is_reported_and_the_right_loads", "x2", 1},
    {"a_right_file_that_is_no_picture_is_reported_and_the_left_loads", "1n", 1},
    {"a_third_file_is_left_out", "12x", 0},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, StartupPhotographsTest,
                         ::testing::ValuesIn(kStartupPhotographsRows), ByCaseName());

}  // namespace
