#pragma once

// The screens the window tests run on. The offscreen platform's own screen (800 x 600) is smaller
// than the programs' fixed layouts, so every test program runs on a faked desktop screen that
// holds them; the tests of small and scaled screens run the program again as a child process on
// the screen they ask for (the display scale can only be set before the application starts).

#include <set>
#include <string>

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace picturecraft::testing {

// The faked desktop screen every window test runs on.
inline constexpr QSize kDesktopScreen(1920, 1200);

// In main(), before the application exists: a plain "offscreen" platform (QT_QPA_PLATFORM) gets a
// screen of kDesktopScreen pixels. Any other platform is left as it is.
void fakeDesktopScreen();

// The offscreen platform's configuration of one screen of `pixels` (its device pixels, as the
// screen is sold), written to `configFile`: the QT_QPA_PLATFORM value that uses it.
std::string offscreenPlatformWith(QSize pixels, const std::string& configFile);

// A screen a child run is given: its pixels and the display scale (QT_SCALE_FACTOR).
struct ScreenCase {
    std::string name;
    QSize pixels;
    double scale = 1;
};

// The screens every program's windows are tried on: common laptops and desktops at the display
// scales people choose, down to a small screen at 200 % (683 x 384 of the application's pixels).
inline const ScreenCase kScreenCases[] = {
    {"desktop_1600x1200_at_1", {1600, 1200}, 1},     // holds every fixed layout
    {"small_1366x768_at_1", {1366, 768}, 1},         // holds them all, Cubefold's narrowly
    {"small_1366x768_at_1_25", {1366, 768}, 1.25},   // 1093 x 614
    {"laptop_1920x1080_at_1_5", {1920, 1080}, 1.5},  // 1280 x 720: the common laptop
    {"tablet_2560x1600_at_2", {2560, 1600}, 2},      // 1280 x 800
    {"small_1366x768_at_2", {1366, 768}, 2},         // 683 x 384: no fixed layout fits
};

// A window manager's frame round every top-level window, standing in for the window system's
// frame margins while it lives: like a window manager it tells a window's frame only after the
// window is shown (its first events handled), and then moves the window (a move event), so the
// windows are first placed without knowing it. frameShownWindows() lets that happen.
class FakedFrame : public QObject {
  public:
    explicit FakedFrame(QMargins margins);
    ~FakedFrame() override;

    // Handles the pending events, so that every shown window has its frame, and answers the
    // windows' requests.
    void frameShownWindows();
    // Frames every framed window anew with `margins` and moves each (a window manager that told
    // a passing frame first, then its own), then answers the windows' requests.
    void changeFrame(QMargins margins);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A move event to every framed window, as a window manager answers a window's request to
    // be placed (or tells it a new frame).
    void answerRequests();

    QMargins margins_;
    std::set<const QObject*> framed_;
};

// A title bar and edges as window managers draw them.
inline constexpr QMargins kTitleBarFrame(4, 30, 4, 4);

// What a child run printed on its standard output and how it ended.
struct ChildRun {
    int exitCode = -1;
    QString output;
};

// Runs this test program again, only its disabled tests matching `filter` (the child's tests are
// disabled in an ordinary run), on the screen of `screen`.
ChildRun runOnScreen(const ScreenCase& screen, const QString& filter);

// Expects the window shown with its whole frame (frameOf, widgets/windowplacement.h) on its
// screen's available area.
void expectWhollyOnScreen(const QWidget& window);

// Expects a child run ended well after running at least one test; its output tells otherwise.
void expectChildPassed(const ChildRun& run);

}  // namespace picturecraft::testing
