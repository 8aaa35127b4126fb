/*
 * Fakes the screens and window frames that the window tests run on, through the offscreen
 * platform's JSON configuration file. fakeDesktopScreen rewrites QT_QPA_PLATFORM before the
 * application exists, so the process gets one kDesktopScreen-sized screen. runOnScreen starts this
 * program again as a child with its own screen file and QT_SCALE_FACTOR, and collects what it
 * printed for expectChildPassed to judge. FakedFrame watches every event as the application's
 * filter and takes in each top-level window only after its first events are handled. It then hands
 * its margins to widgets/windowplacement.h through setFrameMarginsSource and sends the move events
 * a window manager would.
 */
#include "testsupport/fakedscreen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMoveEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "widgets/windowplacement.h"

namespace picturecraft::testing {

// The file is overwritten on each call and holds one screen at the origin with 96 dpi and a device
// pixel ratio of 1; for 1366 x 768 the screen reads "width": 1366, "height": 768.
std::string offscreenPlatformWith(QSize pixels, const std::string& configFile) {
    std::ofstream config(configFile);
    // No frame of the platform's own: the frame a test wants is a FakedFrame.
    config << R"({"windowFrameMargins": false, "screens": [{"name": "faked", "x": 0, "y": 0, )"
           << R"("width": )" << pixels.width() << R"(, "height": )" << pixels.height()
           << R"(, "dpi": 96, "dpr": 1}]})" << '\n';
    return "offscreen:configfile=" + configFile;
}

void fakeDesktopScreen() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Only the bare value "offscreen" is changed; a value that already carries options, another
    // platform, or no variable at all is left alone.
    if (!platform || std::string(platform) != "offscreen") return;
    // A file of this process's own, removed when it ends: test programs start side by side,
    // and none may find another's file missing or half written.
    static const std::filesystem::path config =
        std::filesystem::temp_directory_path() /
        ("picturecraft-desktop-screen-" + std::to_string(kDesktopScreen.width()) + "x" +
         std::to_string(kDesktopScreen.height()) + "." +
         std::to_string(QCoreApplication::applicationPid()) + ".json");
    // The returned platform string is not used here, because the same string is built again for
    // setenv below.
    offscreenPlatformWith(kDesktopScreen, config.string());
    std::atexit([] {
        // A failed removal, such as a file already gone, is reported into this error code instead
        // of throwing at exit.
        std::error_code ignored;
        std::filesystem::remove(config, ignored);
    });
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
}

ChildRun runOnScreen(const ScreenCase& screen, const QString& filter) {
    // The folder and its screen file are removed when this function returns, which is only after
    // the child has ended, since the wait below has no time limit.
    QTemporaryDir folder;
    const std::string platform = offscreenPlatformWith(
        screen.pixels, QDir(folder.path()).filePath(QStringLiteral("screen.json")).toStdString());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromStdString(platform));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(screen.scale));
    child.setProcessEnvironment(environment);
    // The child's standard error goes straight to ours, while its standard output is captured for
    // the checks.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=") + filter});
    ChildRun run;
    // If the wait fails, for example because the child never started, the run keeps exitCode -1
    // and empty output.
    if (!child.waitForFinished(-1)) return run;
    // A child that crashed counts as exit code -1, so expectChildPassed fails it.
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = QString::fromUtf8(child.readAllStandardOutput());
    return run;
}

FakedFrame::FakedFrame(QMargins margins) : margins_(margins) {
    qApp->installEventFilter(this);
    setFrameMarginsSource([this](const QWidget& window) {
        // A window reads no frame until the queued step in eventFilter has added it to framed_,
        // and none again once it is hidden.
        return framed_.count(&window) && window.isVisible() ? margins_ : QMargins();
    });
}

FakedFrame::~FakedFrame() {
    // This clears the source, so that nothing calls the lambda capturing this after the object is
    // gone.
    setFrameMarginsSource({});
}

void FakedFrame::frameShownWindows() {
    // Runs the queued insertions that eventFilter posted, so that each shown window is in framed_
    // before the move events are sent.
    QCoreApplication::processEvents();
    answerRequests();
}

void FakedFrame::changeFrame(QMargins margins) {
    margins_ = margins;
    answerRequests();
    answerRequests();
}

// Each move event keeps the same old and new position; it changes no place and only prompts the
// window to react to its frame.
void FakedFrame::answerRequests() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!framed_.count(window)) continue;
        QMoveEvent moved(window->pos(), window->pos());
        QCoreApplication::sendEvent(window, &moved);
    }
}

bool FakedFrame::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && window && window->isWindow() && !framed_.count(window)) {
        // framed_ holds plain addresses, so the entry is erased when the window is destroyed,
        // before the address can be reused.
        connect(window, &QObject::destroyed, this, [this, window] { framed_.erase(window); });
        // The insertion is queued, so the window's pending events, and with them its first
        // placing, run while it still reads no frame.
        QMetaObject::invokeMethod(
            this,
            [this, shown = QPointer<QWidget>(window)] {
                // The QPointer lets a window destroyed before the queue runs be skipped.
                if (!shown) return;
                framed_.insert(shown.data());
                QMoveEvent moved(shown->pos(), shown->pos());
                QCoreApplication::sendEvent(shown.data(), &moved);
            },
            Qt::QueuedConnection);
    }
    // Returning false lets every event go on to its target.
    return false;
}

void expectWhollyOnScreen(const QWidget& window) {
    // ASSERT returns from this function at once, so a hidden window never reaches the screen
    // lookup.
    ASSERT_TRUE(window.isVisible()) << window.objectName().toStdString();
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = frameOf(window);
    EXPECT_TRUE(available.contains(frame))
        << window.objectName().toStdString() << ": frame " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height() << " on " << available.x() << "," << available.y()
        << " " << available.width() << "x" << available.height();
}

void expectChildPassed(const ChildRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ]"))) << run.output.toStdString();
    // A filter that matches no disabled test still exits with 0 and prints a passed line with 0
    // tests, so that case is rejected as well.
    EXPECT_FALSE(run.output.contains(QStringLiteral("[  PASSED  ] 0 tests")))
        << run.output.toStdString();
}

}  // namespace picturecraft::testing
