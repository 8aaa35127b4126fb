#pragma once

// Where the open and save dialogs start. Each program remembers, across runs, the folder its
// open dialogs and its save dialogs were last left in (two folders, in the program's own
// settings); until then an open dialog starts in the user's pictures folder and a save dialog
// in the documents folder (the desktop's own folders), or home when there is none.

#include <functional>
#include <optional>

#include <QString>

#include "platform/platform.h"

class QWidget;

namespace picturecraft::sheetout {

enum class DialogUse { Open, Save };

// The folder the program's `use` dialogs start in: the one remembered while it still exists,
// else standardDialogFolder(use). Ends in "/". `programName` as the profile names the program.
QString dialogFolder(const QString& programName, DialogUse use);

// Remembers the folder holding `chosenPath` (a file chosen in a `use` dialog) for the program's
// next dialogs of that use, in this run and later ones. An empty path is ignored.
void rememberDialogFolder(const QString& programName, DialogUse use, const QString& chosenPath);

// The open dialog's set-up for a picture file: `filter` (FileDialogSetup's form) with its first
// entry chosen, no name, starting where the program's open dialogs start, owned by `owner`;
// Cancel answers nothing.
FileDialogSetup pictureOpenSetup(const QString& programName, const QString& filter, QWidget* owner);

// Asks for a picture file through `ask` (the platform's open dialog, or a window's own hold on
// it) with pictureOpenSetup's set-up, and remembers the folder of the file chosen for the next
// open dialog. nullopt when cancelled.
using OpenFileQuestion = std::function<std::optional<QString>(const FileDialogSetup&)>;
std::optional<QString> askPictureToOpen(const QString& programName, const QString& filter,
                                        QWidget* owner, const OpenFileQuestion& ask);

// The user's pictures folder (open) or documents folder (save) when it exists, else home.
// Ends in "/".
QString standardDialogFolder(DialogUse use);

}  // namespace picturecraft::sheetout
