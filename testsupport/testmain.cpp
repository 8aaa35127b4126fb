#include <gtest/gtest.h>

#include <QApplication>

#include "testsupport/fakedscreen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    picturecraft::testing::fakeDesktopScreen();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
