#pragma once

// Where the programs' windows and dialogs go and how big they are. Every window opens wholly on
// its screen's available area (the screen less its panels), its title and menus in reach; a
// dialog opens centred on the window it belongs to.

#include <functional>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

namespace picturecraft {

// What a window whose frame is larger than its screen's available area does.
enum class WhenTooBig {
    Shrink,  // it is made smaller: its contents follow its size (a layout, a fitting view)
    Scroll,  // its fixed client area keeps its size and scrolls inside the smaller window
};

// Where a frame of `size` goes: centred on `around`, then moved wholly into `available`; a frame
// larger than `available` keeps its top-left corner (title and menus) inside it.
QPoint centredPosition(const QRect& around, QSize size, const QRect& available);

// The frame margins a window has, or will have once shown: its own when the window system has
// told them, else those of `likeWindow` (a shown window of the same program), else none.
QMargins frameMarginsOf(const QWidget& window, const QWidget* likeWindow = nullptr);

// Moves a top-level window so that its frame is centred on its screen's available area (the
// primary screen before the window has one), made to fit that area first as `whenTooBig` says.
// False when there is no screen to centre on.
bool centreOnScreen(QWidget& window, WhenTooBig whenTooBig = WhenTooBig::Shrink);

// Centres the window on its screen as it is first shown, fitted as centreOnScreen does; later
// shows leave it where it is (where the user may have moved it).
void centreWhenFirstShown(QWidget& window, WhenTooBig whenTooBig = WhenTooBig::Shrink);

// Moves a dialog (not yet shown, or shown) so that its frame is centred on its owner's window
// and wholly on that window's screen. Without an owner it is centred on its own screen.
void centreOnOwner(QWidget& dialog, const QWidget* owner);

// Resizes a main window so that its client area (the central widget) is `client` pixels, with
// the menu bar above it.
void resizeClientArea(QMainWindow& window, QSize client);

// Runs `follow` with the widget's new size after each resize (a window's client area laying out
// its controls along its edges).
void onResized(QWidget& widget, std::function<void(QSize)> follow);

// Puts a main window's central widget, at its present size, into a scroll area that becomes the
// central widget instead, so that the window can be smaller than its fixed layout. Done once.
void scrollClientArea(QMainWindow& window);

}  // namespace picturecraft
