#pragma once

// Where the programs' fixed-size windows go and how big they are.

#include <QSize>

class QMainWindow;
class QWidget;

namespace picturecraft {

// Moves a top-level window so that its frame is centred on its screen's available area (the
// primary screen before the window has one). False when there is no screen to centre on.
bool centreOnScreen(QWidget& window);

// Centres the window on its screen as it is first shown; later shows leave it where it is
// (where the user may have moved it).
void centreWhenFirstShown(QWidget& window);

// Resizes a main window so that its client area (the central widget) is `client` pixels, with
// the menu bar above it.
void resizeClientArea(QMainWindow& window, QSize client);

}  // namespace picturecraft
