// Files named on the command line: each is opened as the open buttons from the left would open
// it, so the started window matches a second one filled through its buttons.

#include <string>

#include <gtest/gtest.h>

#include "testsupport/casename.h"
#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

// One letter a file: r, g, b, y a picture of that colour, x a missing file, n no picture.
struct StartupFilesRow {
    std::string name;
    // One code letter per file, in the order the files are named on the command line; an empty
    // string means the program starts with no files.
    const char* files;
};

class StartupFilesTest : public WhirlfoldTest,
                         public ::testing::WithParamInterface<StartupFilesRow> {
  protected:
    // Creates one file per code letter in the temporary folder and returns their paths in order.
    // Each name starts with its list index, so repeated letters still get distinct files: "rxb"
    // gives 0-r.bmp, 1-x.bmp and 2-b.bmp.
    QStringList writeFiles() {
        QStringList paths;
        for (const char* code = GetParam().files; *code; ++code) {
            const QString name = QStringLiteral("%1-%2.bmp").arg(paths.size()).arg(*code);
            // For 'x' only the path is added, so the file never exists and opening it must fail.
            if (*code == 'x') {
                paths << folder.filePath(name);
            } else if (*code == 'n') {
                // For 'n' the file exists under a .bmp name but holds text, so reading it must
                // fail as no picture.
                paths << folder.filePath(name);
                QFile file(paths.last());
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("this is no picture");
            } else {
                paths << writePicture(solidPicture(500, 500, colourOf(*code)), name);
            }
        }
        return paths;
    }

    // Gives the solid colour written for a letter. Every other code, including 'x', 'n' and the
    // blank used for places past the file list, gives white, which is what a slot that was never
    // filled shows at the probed pixel.
    static QRgb colourOf(char code) {
        switch (code) {
            case 'r':
                return rgb(0xE0, 0x10, 0x10);
            case 'g':
                return rgb(0x10, 0xC0, 0x10);
            case 'b':
                return rgb(0x10, 0x10, 0xE0);
            case 'y':
                return rgb(0xF0, 0xE0, 0x10);
        }
        return kWhite;
    }
};

// The same paths go to a second window through its open buttons, one click per place, so every
// comparison below checks start-up loading against the button route.
TEST_P(StartupFilesTest, FillPicturesInOrderAsTheOpenButtonsWould) {
    const QStringList paths = writeFiles();
    window.openFilesAtStart(paths);

    ScriptedPlatform buttonsPlatform;
    MainWindow byButtons(buttonsPlatform, [] {});
    // Stops at kSlotCount, so for "rgbyx" the fifth path is never clicked.
    for (int place = 0; place < kSlotCount && place < paths.size(); ++place) {
        buttonsPlatform.openAnswers.push_back(paths.at(place));
        byButtons.findChild<QPushButton*>(QStringLiteral("Command2(%1)").arg(place))->click();
    }

    // Only places below kSlotCount count: for "rxb" one message is expected, and for "rgbyx" none,
    // because the fifth file is never tried.
    size_t failures = 0;
    for (int place = 0; place < kSlotCount; ++place) {
        SCOPED_TRACE(place);
        // The open buttons and the slots are in different orders, so the slot is looked up from
        // the place.
        const int slot = slotAtPlace(place);
        // Places past the given files get a blank code, so colourOf expects white there.
        const char code = place < paths.size() ? GetParam().files[place] : ' ';
        if (code == 'x' || code == 'n') ++failures;
        EXPECT_EQ(working(slot).pixel(210, 240), colourOf(code));
        EXPECT_EQ(working(slot).picture(), byButtons.pictureSlots().working(slot).picture());
        EXPECT_EQ(thumbnail(slot).picture(), byButtons.pictureSlots().thumbnail(slot).picture());
    }
    ASSERT_EQ(platform.messages.size(), failures);
    ASSERT_EQ(buttonsPlatform.messages.size(), failures);
    for (size_t i = 0; i < platform.messages.size(); ++i) {
        EXPECT_EQ(platform.messages[i].text, buttonsPlatform.messages[i].text);
        EXPECT_EQ(platform.messages[i].title, QStringLiteral("Whirlfold"));
        EXPECT_EQ(platform.messages[i].owner, &window);
    }
    // Start-up files are read directly; the open dialog must never be asked.
    EXPECT_TRUE(platform.openRequests.empty()) << "no open dialog at start-up";
    EXPECT_EQ(window.currentSlot(), byButtons.currentSlot());
    EXPECT_EQ(window.pictureFile(), byButtons.pictureFile());
    EXPECT_EQ(convertButton()->isHidden(),
              byButtons.findChild<QPushButton*>(QStringLiteral("Command1"))->isHidden());
    EXPECT_EQ(statusLabel()->text(),
              byButtons.findChild<QLabel*>(QStringLiteral("Label1"))->text());
}

const StartupFilesRow kStartupFilesRows[] = {
    {"no_files_leave_the_fresh_start", ""},
    {"four_files_fill_pictures_1_to_4", "rgby"},
    {"two_files_fill_pictures_1_and_2", "rg"},
    {"a_missing_file_is_reported_and_the_others_load", "rxb"},
    {"a_file_that_is_no_picture_is_reported_and_the_others_load", "nrgy"},
    {"every_file_failing_leaves_the_program_waiting_for_pictures", "xn"},
    {"a_fifth_file_is_left_out", "rgbyx"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, StartupFilesTest, ::testing::ValuesIn(kStartupFilesRows),
                         ByCaseName());

}  // namespace
}  // namespace picturecraft::whirlfold::testing
