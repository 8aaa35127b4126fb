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

// Where a window's frame margins (title bar and edges) come from: the window system's own
// (QWindow::frameMargins) unless a test stands in for it (testsupport/fakedscreen.h).
using FrameMarginsSource = std::function<QMargins(const QWidget&)>;
// Sets the source; an empty function returns to the window system.
void setFrameMarginsSource(FrameMarginsSource source);

// The frame margins a window has, or will have once shown: its own when the window system has
// told them, else those of `likeWindow` (a shown window of the same program), else none. A
// window manager tells them only after it has framed the mapped window.
QMargins frameMarginsOf(const QWidget& window, const QWidget* likeWindow = nullptr);

// The window's frame on the screen: its client area grown by its frame margins.
QRect frameOf(const QWidget& window);

// Moves a top-level window so that its frame is centred on its screen's available area (the
// primary screen before the window has one), made to fit that area first as `whenTooBig` says.
// The frame is the window's own, else that of another shown window of the program. False when
// there is no screen to centre on.
bool centreOnScreen(QWidget& window, WhenTooBig whenTooBig = WhenTooBig::Shrink);

// Centres the window on its screen as it is first shown, fitted as centreOnScreen does; later
// shows leave it where it is (where the user may have moved it). When the window system tells
// the window's frame only after it is shown (a window manager), or tells another later, and that
// frame leaves the available area, the window is placed again with it.
void centreWhenFirstShown(QWidget& window, WhenTooBig whenTooBig = WhenTooBig::Shrink);

// Moves a dialog (not yet shown, or shown) so that its frame is centred on its owner's window
// and wholly on that window's screen, placed again as centreWhenFirstShown does when its own
// frame comes later and leaves the screen. Without an owner it is centred on its own screen.
void centreOnOwner(QWidget& dialog, const QWidget* owner);

// Resizes a main window so that its client area (the central widget) is `client` pixels, with
// the menu bar above it.
void resizeClientArea(QMainWindow& window, QSize client);

// Runs `follow` with the widget's new size after each resize (a window's client area laying out
// its controls along its edges).
void onResized(QWidget& widget, std::function<void(QSize)> follow);

// Puts a main window's central widget, at its present size, into a scroll area that becomes the
// central widget instead, so that the window can be smaller than its fixed layout. Done once:
// true when done by this call.
bool scrollClientArea(QMainWindow& window);

}  // namespace picturecraft
