// Libraries opened at run time: a system library by name and major version, its functions by
// name; what is missing is said, never a crash.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "moduleload/runtimelibrary.h"

namespace picturecraft {
namespace {

using ZlibVersion = const char* (*)();

TEST(RuntimeLibraryTest, ASystemLibraryOpensByItsNameAndGivesItsFunctions) {
    // QLibrary with major version 1 looks for libz.so.1, the name the system's loader uses.
    const RuntimeLibrary zlib = RuntimeLibrary::system(QStringLiteral("z"), 1);
    ASSERT_TRUE(zlib.isOpen()) << zlib.problem().toStdString();
    EXPECT_TRUE(zlib.problem().isEmpty());
    const auto version = zlib.function<ZlibVersion>("zlibVersion");
    ASSERT_NE(version, nullptr);
    // Only the first character is checked, as zlib's version string starts with its major version.
    EXPECT_EQ(version()[0], '1');
    // An unknown symbol gives nullptr even though the library itself is open.
    EXPECT_EQ(zlib.function<ZlibVersion>("noSuchFunction"), nullptr);
}

TEST(RuntimeLibraryTest, AMissingLibraryIsSaidAndGivesNoFunctions) {
    // function() checks isOpen() first, so a library that failed to load gives nullptr for any
    // symbol.
    const RuntimeLibrary missing = RuntimeLibrary::system(QStringLiteral("no-such-library"), 7);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.problem().isEmpty());
    EXPECT_EQ(missing.function<ZlibVersion>("zlibVersion"), nullptr);
}

TEST(RuntimeLibraryTest, AModuleIsLookedForBesideTheProgramThenInTheInstalledFolder) {
    const QStringList folders = moduleFolders();
    // Two folders are expected, which holds only when the executable's folder is found.
    ASSERT_EQ(folders.size(), 2);
    // This relies on the test program's QCoreApplication: with one, moduleFolders() takes
    // applicationDirPath().
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    EXPECT_EQ(folders[1], QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/" PICTURECRAFT_MODULE_DIR_FROM_BIN)));
    const RuntimeLibrary missing = RuntimeLibrary::module(QStringLiteral("libno-such-module.so"));
    EXPECT_FALSE(missing.isOpen());
    // When no folder holds the file, the message names every folder tried, joined with " nor ".
    EXPECT_EQ(missing.problem(), QStringLiteral("libno-such-module.so is in neither ") +
                                     folders[0] + QStringLiteral(" nor ") + folders[1]);
}

}  // namespace
}  // namespace picturecraft
