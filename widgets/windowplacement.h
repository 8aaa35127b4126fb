#pragma once

// Where the programs' fixed-size windows go and how big they are.

#include <QSize>

class QMainWindow;
class QWidget;

namespace picturecraft {

// Moves a top-level window so that its frame is centred on its screen's available area (the
// primary screen before the window has one).
void centreOnScreen(QWidget& window);

// Resizes a main window so that its client area (the central widget) is `client` pixels, with
// the menu bar above it.
void resizeClientArea(QMainWindow& window, QSize client);

}  // namespace picturecraft
