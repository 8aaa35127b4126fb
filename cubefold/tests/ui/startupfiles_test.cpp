// A file named on the command line is opened as File > Open would open it.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cubefold/ui/mainwindow.h"
#include "platform/scriptedplatform.h"
#include "testsupport/pixels.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

// Two windows: one started with files, one given the same file through File > Open.
class CubefoldStartupFiles : public ::testing::Test {
  protected:
    // The picture is saved in BMP format whatever the name says, as a solid 120×80 picture.
    QString picture(const char* name, QRgb colour) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(picturecraft::testing::solidPicture(120, 80, colour).save(path, "BMP"));
        return path;
    }
    // The file has a picture's extension but holds text, so it cannot be read as a picture.
    QString noPicture() {
        const QString path = dir.filePath(QStringLiteral("notes.jpg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no picture");
        return path;
    }
    // The answer goes to the menu window's own platform, so the window started with files never
    // sees an open request.
    void openByMenu(const QString& path) {
        menuPlatform.openAnswers.push_back(path);
        byMenu.findChild<QAction*>(QStringLiteral("menuopen"))->trigger();
    }
    static bool convertOffered(const MainWindow& window) {
        // isHidden is used rather than isVisible because the fixture never shows either window.
        return !window.findChild<QPushButton*>(QStringLiteral("Command1"))->isHidden();
    }
    static QString messageLine(const MainWindow& window) {
        return window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    }
    // Both windows must end up in the same state, and every message the started window shows must
    // carry the program's title and belong to that window.
    void expectSameAsByMenu() {
        EXPECT_EQ(started.mainCanvas().picture(), byMenu.mainCanvas().picture());
        EXPECT_EQ(started.pictureFile(), byMenu.pictureFile());
        EXPECT_EQ(convertOffered(started), convertOffered(byMenu));
        EXPECT_EQ(messageLine(started), messageLine(byMenu));
        ASSERT_EQ(platform.messages.size(), menuPlatform.messages.size());
        for (size_t i = 0; i < platform.messages.size(); ++i) {
            EXPECT_EQ(platform.messages[i].text, menuPlatform.messages[i].text);
            EXPECT_EQ(platform.messages[i].title, QStringLiteral("Cubefold"));
            EXPECT_EQ(platform.messages[i].owner, &started);
        }
        EXPECT_TRUE(platform.openRequests.empty()) << "no open dialog at start-up";
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    ScriptedPlatform menuPlatform;
    // Each window has its own platform, so messages and dialog requests are counted separately for
    // each.
    MainWindow started{platform, [] {}};
    MainWindow byMenu{menuPlatform, [] {}};
};

}  // namespace

TEST_F(CubefoldStartupFiles, TheFirstFileFillsTheMainPictureAndTheRestAreLeftOut) {
    const QString red = picture("red.bmp", rgb(0xE0, 0x10, 0x10));
    // Only the first file is opened; the missing second file is left out without any message.
    started.openFilesAtStart({red, dir.filePath(QStringLiteral("gone.bmp"))});
    openByMenu(red);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(convertOffered(started));
    EXPECT_FALSE(started.mainPicture().placedPicture().isEmpty());
    expectSameAsByMenu();
}

TEST_F(CubefoldStartupFiles, AFileThatCannotBeReadIsReportedAndTheProgramWaitsForAPicture) {
    // Both bad files are tried in turn on the same two windows, and each gives one message, which
    // makes two in all.
    for (const QString& path : {noPicture(), dir.filePath(QStringLiteral("gone.bmp"))}) {
        SCOPED_TRACE(path.toStdString());
        started.openFilesAtStart({path});
        openByMenu(path);
    }
    ASSERT_EQ(platform.messages.size(), 2u);
    // The message gives only the file's name, not the folder it is in.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("絵のファイルではありません：notes.jpg"));
    EXPECT_FALSE(convertOffered(started));
    EXPECT_TRUE(started.mainPicture().placedPicture().isEmpty());
    expectSameAsByMenu();
}

TEST_F(CubefoldStartupFiles, NoFilesLeaveTheFreshStart) {
    // An empty list must leave the window exactly as it was after construction.
    started.openFilesAtStart({});
    expectSameAsByMenu();
    EXPECT_TRUE(started.pictureFile().isEmpty());
}
