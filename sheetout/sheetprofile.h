#pragma once

// SheetProfile: everything that sets one program's way of handing out its result apart from
// another's, as plain data. sheetout reads only the profile and knows no program by name.

#include <cstdint>
#include <optional>

#include <QString>

#include "placement.h"
#include "platform.h"

namespace picturecraft::sheetout {

// Indices of the chosen option buttons: paperSize 0 A4, 1 JIS B5, 2 JIS B4, 3 A3;
// paperOrientation 0 landscape, 1 portrait. One per program, never stored.
struct PaperSettings {
    std::int16_t paperSize = 0;
    std::int16_t paperOrientation = 0;
};

// A program's file messages, each a lead put before a file's name ("...：cat.jpg").
struct MessageVoice {
    QString cannotOpen;  // also for any problem without a lead of its own
    QString notAPicture;
    QString damaged;
    QString tooLarge;
    QString saveFailed;
};

struct SheetProfile {
    // The paper dialog's caption and the title of every message.
    QString programName;

    // The paper dialog offers the first `offeredSizes` of A4, JIS B5, JIS B4, A3 (1 to 4).
    // One or two fit the compact dialog (347 x 267 px); more take the tall one (370 x 303 px).
    int offeredSizes = 2;
    // The paper code sent for a size index without an option (negative ones included);
    // nullopt sends none, so the printer keeps its paper.
    std::optional<int> codeBeyondOffered;
    PaperSettings startingPaper;

    PagePlacement placement = PagePlacement::AcrossTheWidth;
    // The busy pointer from the printer dialog's answer to the end of the page.
    bool busyWhilePrinting = false;

    // The save dialog's filter, filter index, file name and overwrite rule (askOverwrite,
    // cancelIsFailure). Saving adds the program's folder and the owning window every time.
    FileDialogSetup saveDialog;

    MessageVoice voice;
};

// What the save dialog does when the chosen name is taken.
enum class Replacing {
    AskFirst,  // ask before replacing the file; Cancel is reported as such (cancelIsFailure)
    Silently,  // replace without asking; Cancel comes back as an empty name
};

// The save dialog for a bitmap: the filter "(*.bmp)|*.bmp", its first entry, no name offered.
FileDialogSetup bitmapSaveDialog(Replacing replacing);

}  // namespace picturecraft::sheetout
