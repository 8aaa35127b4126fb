#include <gtest/gtest.h>

#include <QApplication>

#include "testsupport/fakedscreen.h"

// libx265, which libheif loads to encode the tests' HEIC samples, keeps a buffer from its
// start-up to the process's end. The sanitizer build's leak checker, run when the tests are
// listed, is told that this one is not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libx265\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    picturecraft::testing::fakeDesktopScreen();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
