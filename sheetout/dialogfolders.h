#pragma once

// Where the open and save dialogs start. Each program remembers, across runs, the folder its
// open dialogs and its save dialogs were last left in (two folders, in the program's own
// settings); until then an open dialog starts in the user's pictures folder and a save dialog
// in the documents folder (the desktop's own folders), or home when there is none.

#include <QString>

namespace picturecraft::sheetout {

enum class DialogUse { Open, Save };

// The folder the program's `use` dialogs start in: the one remembered while it still exists,
// else standardDialogFolder(use). Ends in "/". `programName` as the profile names the program.
QString dialogFolder(const QString& programName, DialogUse use);

// Remembers the folder holding `chosenPath` (a file chosen in a `use` dialog) for the program's
// next dialogs of that use, in this run and later ones. An empty path is ignored.
void rememberDialogFolder(const QString& programName, DialogUse use, const QString& chosenPath);

// The user's pictures folder (open) or documents folder (save) when it exists, else home.
// Ends in "/".
QString standardDialogFolder(DialogUse use);

}  // namespace picturecraft::sheetout
