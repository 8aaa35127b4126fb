#pragma once

// A program's sheet profile checked against the values its tests expect, through what the
// user meets: the paper codes sent, the paper the dialog starts on, the save dialog, the
// messages' texts.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "sheetout.h"

namespace picturecraft::sheetout::testing {

struct ExpectedProfile {
    QString programName;
    int offeredSizes = 0;
    // The paper codes sent for the size indices -1 to 4.
    std::array<std::optional<int>, 6> codes;
    PaperSettings startingPaper;
    PagePlacement placement = PagePlacement::AcrossTheWidth;
    bool busyWhilePrinting = false;
    bool asksBeforeReplacing = false;  // askOverwrite, and Cancel reported as such
    MessageVoice voice;
};

inline void expectProfile(const SheetProfile& profile, const ExpectedProfile& expected) {
    EXPECT_EQ(profile.programName, expected.programName);
    EXPECT_EQ(profile.offeredSizes, expected.offeredSizes);
    for (int i = 0; i < static_cast<int>(expected.codes.size()); ++i)
        EXPECT_EQ(paperCodeFor(profile, static_cast<std::int16_t>(i - 1)), expected.codes[i])
            << "size index " << i - 1;
    EXPECT_EQ(profile.startingPaper.paperSize, expected.startingPaper.paperSize);
    EXPECT_EQ(profile.startingPaper.paperOrientation, expected.startingPaper.paperOrientation);
    EXPECT_EQ(profile.placement, expected.placement);
    EXPECT_EQ(profile.busyWhilePrinting, expected.busyWhilePrinting);

    const FileDialogSetup& save = profile.saveDialog;
    EXPECT_EQ(save.filter, "(*.bmp)|*.bmp");
    EXPECT_EQ(save.filterIndex, 0);
    EXPECT_EQ(save.fileName, "");
    EXPECT_EQ(save.askOverwrite, expected.asksBeforeReplacing);
    EXPECT_EQ(save.cancelIsFailure, expected.asksBeforeReplacing);

    const MessageVoice& voice = expected.voice;
    const QString path = QStringLiteral("/tmp/絵/cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::CannotOpen, path),
              voice.cannotOpen + "cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::NotAPicture, path),
              voice.notAPicture + "cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::Damaged, path), voice.damaged + "cat.jpg");
    EXPECT_EQ(openFailedText(profile, PictureProblem::TooLarge, path), voice.tooLarge + "cat.jpg");
    EXPECT_EQ(saveFailedText(profile, path), voice.saveFailed + path);
}

}  // namespace picturecraft::sheetout::testing
