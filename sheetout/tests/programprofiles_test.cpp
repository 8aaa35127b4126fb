// The three programs' sheet profiles as one table, each checked through what the user meets:
// the papers the dialog offers, the paper codes sent, the paper the dialog starts on, the save
// dialog with its kinds and the messages' texts. The profiles are plain data over sheetout, so this
// program builds their files itself instead of linking the programs' window libraries.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "cubefold/ui/cubefoldsheetprofile.h"
#include "sheetout/sheetout.h"
#include "testsupport/casename.h"
#include "twinlens/ui/twinlenssheetprofile.h"
#include "whirlfold/ui/whirlfoldsheetprofile.h"

namespace picturecraft::sheetout {
namespace {

using enum page::PaperOrientation;

// The seven message texts in kanji, in MessageVoice's field order, which the braced return fills
// in sequence; the sixth is the replace question and the seventh the TIFF message.
MessageVoice kanjiVoice() {
    return {QStringLiteral("ファイルを開けませんでした："),
            QStringLiteral("絵のファイルではありません："),
            QStringLiteral("ファイルが壊れています："),
            QStringLiteral("絵が大きすぎて開けません："),
            QStringLiteral("保存できませんでした："),
            QStringLiteral("同じ名前のファイルがあります。置き換えますか："),
            QStringLiteral("この種類のTIFFファイルは読めません：")};
}

// The same seven texts with several words in hiragana where kanjiVoice has kanji, as Whirlfold's
// profile uses them.
MessageVoice hiraganaVoice() {
    return {QStringLiteral("ファイルをひらけませんでした："),
            QStringLiteral("絵のファイルではありません："),
            QStringLiteral("ファイルがこわれています："),
            QStringLiteral("絵が大きすぎてひらけません："),
            QStringLiteral("ほぞんできませんでした："),
            QStringLiteral("おなじ名前のファイルがあります。おきかえますか："),
            QStringLiteral("このしゅるいのTIFFファイルはよめません：")};
}

// One program's expected profile, checked against what its real sheetProfile function returns
// through the profile pointer.
struct ProfileCase {
    const char* name;
    SheetProfile (*profile)();
    QString programName;
    QByteArray papers;  // the dialog's papers by their words, in its order
    // The paper codes sent for the size indices -1 to 4.
    std::array<std::optional<int>, 6> codes;
    PaperSettings startingPaper;
    page::PagePlacement placement = page::PagePlacement::AcrossTheWidth;
    bool busyWhilePrinting = false;
    bool asksBeforeReplacing = false;  // askOverwrite, and Cancel reported as such
    MessageVoice voice;
    QString saveFilter;  // the one save dialog's kinds
};

// Whirlfold's index −1 finds nothing, 0 to 4 send A4, B5, B4, A3 and Letter (9, 13, 12, 8, 1), and
// it starts on index 2, B4 in its list. Cubefold and Twinlens send B5 (13) for −1, 3 and 4, which
// lie beyond their three papers, and they start on A4. Only Twinlens fits and centres, shows the
// busy pointer and replaces without asking.
const ProfileCase kProfiles[] = {
    {"Whirlfold",
     whirlfold::sheetProfile,
     QStringLiteral("Whirlfold"),
     "a4|b5|b4|a3|letter",
     {std::nullopt, 9, 13, 12, 8, 1},
     {2, Landscape},
     page::PagePlacement::AcrossTheWidth,
     false,
     true,
     hiraganaVoice(),
     QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf|(*.svg)|*.svg")},
    {"Cubefold",
     cubefold::sheetProfile,
     QStringLiteral("Cubefold"),
     "a4|b5|letter",
     {13, 9, 13, 1, 13, 13},
     {0, Landscape},
     page::PagePlacement::AcrossTheWidth,
     false,
     true,
     kanjiVoice(),
     QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf|(*.svg)|*.svg")},
    {"Twinlens",
     twinlens::sheetProfile,
     QStringLiteral("Twinlens"),
     "a4|b5|letter",
     {13, 9, 13, 1, 13, 13},
     {0, Landscape},
     page::PagePlacement::FittedAndCentred,
     true,
     false,
     kanjiVoice(),
     QStringLiteral("画面の大きさの絵 (*.bmp)|*.bmp|大きいままの絵 (*.png)|*.png|"
                    "大きいままの絵 (*.jpg)|*.jpg;*.jpeg")},
};

class ProgramProfileTest : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProgramProfileTest, HoldsWhatTheProgramHandsOutWith) {
    const ProfileCase& expected = GetParam();
    // The program's own function is called, so a change made there shows up here.
    const SheetProfile profile = expected.profile();
    EXPECT_EQ(profile.programName, expected.programName);
    // paperWords joins the papers' words with "|", in the dialog's order.
    EXPECT_EQ(page::paperWords(profile.papers, "|"), expected.papers);
    // Array slot i holds the code for size index i − 1, so slot 0 tests −1 and slot 5 tests 4.
    for (int i = 0; i < static_cast<int>(expected.codes.size()); ++i) {
        const std::optional<page::Paper> paper =
            paperFor(profile, static_cast<std::int16_t>(i - 1));
        EXPECT_EQ(paper ? std::optional<int>(paper->code) : std::nullopt, expected.codes[i])
            << "size index " << i - 1;
    }
    EXPECT_EQ(profile.startingPaper.paperSize, expected.startingPaper.paperSize);
    EXPECT_EQ(profile.startingPaper.paperOrientation, expected.startingPaper.paperOrientation);
    EXPECT_EQ(profile.placement, expected.placement);
    EXPECT_EQ(profile.busyWhilePrinting, expected.busyWhilePrinting);

    const FileDialogSetup& save = profile.saveDialog;
    // The dialog setup's own filter is the bitmap entry alone for all three programs, while the
    // kinds they save are checked through saveFilterOf below.
    EXPECT_EQ(save.filter, "(*.bmp)|*.bmp");
    EXPECT_EQ(save.filterIndex, 0);
    EXPECT_EQ(save.fileName, "");
    EXPECT_EQ(save.askOverwrite, expected.asksBeforeReplacing);
    // cancelIsFailure follows askOverwrite in every profile here.
    EXPECT_EQ(save.cancelIsFailure, expected.asksBeforeReplacing);
    EXPECT_EQ(saveFilterOf(profile.saveKinds), expected.saveFilter);

    const MessageVoice& voice = expected.voice;
    // A folder with a non-ASCII name shows that the open messages take the file name alone,
    // cat.jpg, while the save message takes the whole path.
    const QString path = QStringLiteral("/tmp/絵/cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::CannotOpen, path),
              voice.cannotOpen + "cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::NotAPicture, path),
              voice.notAPicture + "cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::Damaged, path), voice.damaged + "cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::TooLarge, path), voice.tooLarge + "cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::UnsupportedTiff, path),
              voice.unsupportedTiff + "cat.jpg");
    EXPECT_EQ(saveFailedText(profile, path), voice.saveFailed + path);
    // The replace question is compared as stored, with no path appended.
    EXPECT_EQ(profile.voice.replaceQuestion, voice.replaceQuestion);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramProfileTest, testing::ValuesIn(kProfiles), ByCaseName());

}  // namespace
}  // namespace picturecraft::sheetout
