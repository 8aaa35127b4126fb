#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <QApplication>
#include <QDirIterator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "testsupport/fakedscreen.h"

namespace {

// Whether one of Qt's pooled threads (the painter converts large pictures on them) is still
// part of this process.
bool pooledThreadAlive() {
    std::error_code error;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end;
         !error && task != end; task.increment(error)) {
        std::ifstream comm(task->path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "Thread (pooled)") return true;
    }
    return false;
}

// The application, as it goes, wakes Qt's pooled threads and waits until each says it has
// finished; but a thread may still be releasing its per-thread data when main returns. The
// sanitizer build's leak check runs at exit and would count that data as lost, so the test
// program lets those threads end first (for at most two seconds).
void letPooledThreadsEnd() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (pooledThreadAlive() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

// Each test starts with empty settings in a folder of this test program's own: what a program
// remembers (where its dialogs start) reaches neither the user's settings nor the next test.
class FreshSettings : public ::testing::EmptyTestEventListener {
  public:
    explicit FreshSettings(QString folder) : folder_(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        QDirIterator files(folder_, {QStringLiteral("*.conf"), QStringLiteral("*.ini")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) QSettings(files.next(), QSettings::IniFormat).clear();
    }

  private:
    QString folder_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    picturecraft::testing::fakeDesktopScreen();
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(settings.path()));
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    letPooledThreadsEnd();
    return result;
}
