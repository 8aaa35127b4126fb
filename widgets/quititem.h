#pragma once

// Quitting: the file menu's quit item, and what a main window does with the program's other
// windows when it closes.

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace picturecraft {

// Adds, after a separator (mnuquitsep), the quit item mnuquit with the caption in the program's
// voice and
// the desktop's standard quit key (QKeySequence::Quit; Ctrl+Q where the desktop names none).
// It closes `window`, whose close request ends the program: the item, its key and the title
// bar's close button take the one path.
QAction* addQuitItem(QMenu& menu, const QString& caption, QWidget& window);

// Hides every other window of the program still on screen (the sheet, placing and 3D windows,
// dialogs), so that none stays up while the program ends.
void hideOtherWindows(const QWidget& window);

}  // namespace picturecraft
