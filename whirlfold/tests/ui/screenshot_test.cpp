// Pictures of the windows for a person to look at: written only when PICTURECRAFT_GRAB_DIR
// names a folder. The main window after start-up and with four photos loaded, the sheet window
// after converting them, and the whole backdrop as saved; the folded ring's preview at the four
// quarters of its turn and half folded.

#include <gtest/gtest.h>

#include <QDir>

#include "foldview/previewwindow.h"

#include "whirlfold/tests/ui/whirlfoldtesting.h"

namespace picturecraft::whirlfold::testing {
namespace {

using ScreenshotTest = WhirlfoldTest;

// Skips unless the environment variable names a folder; mkpath creates it together with any
// missing parents.
TEST_F(ScreenshotTest, GrabsTheWindows) {
    const QString target = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR");
    if (target.isEmpty()) GTEST_SKIP() << "PICTURECRAFT_GRAB_DIR is not set";
    QDir().mkpath(target);
    const QDir out(target);
    window.show();
    ASSERT_TRUE(window.grab().save(out.filePath(QStringLiteral("form1-startup.png"))));

    // Landscape, portrait, square and wide sizes, so the grabs show how each shape is fitted.
    const QSize sizes[] = {{640, 480}, {480, 640}, {600, 600}, {800, 450}};
    for (int number = 1; number <= 4; ++number)
        openThrough(QStringLiteral("Command2(%1)").arg(number - 1),
                    writePicture(testPhoto(number, sizes[number - 1]),
                                 QStringLiteral("photo%1.bmp").arg(number)));
    ASSERT_TRUE(window.grab().save(out.filePath(QStringLiteral("form1-loaded.png"))));
    // The source photos are saved next to the grabs so a person can compare them.
    for (int number = 1; number <= 4; ++number)
        ASSERT_TRUE(testPhoto(number, sizes[number - 1])
                        .save(out.filePath(QStringLiteral("photo%1.png").arg(number))));

    convertButton()->click();
    // Grabbed before the timer fires, so it shows the window while the conversion waits.
    ASSERT_TRUE(window.grab().save(out.filePath(QStringLiteral("form1-waiting.png"))));
    // Firing the scripted timer completes the conversion and fills the sheet window.
    timer().fire();
    ASSERT_TRUE(window.sheetWindow().grab().save(out.filePath(QStringLiteral("form2-sheet.png"))));
    ASSERT_TRUE(backdrop().picture().save(out.filePath(QStringLiteral("backdrop.png"))));
    window.pictureSizeDialog().show();
    ASSERT_TRUE(window.pictureSizeDialog().grab().save(out.filePath(QStringLiteral("form4.png"))));
}

TEST_F(ScreenshotTest, GrabsTheFoldedRing) {
    const QString target = qEnvironmentVariable("PICTURECRAFT_GRAB_DIR");
    if (target.isEmpty()) GTEST_SKIP() << "PICTURECRAFT_GRAB_DIR is not set";
    QDir().mkpath(target);
    const QDir out(target);
    for (int number = 1; number <= 4; ++number)
        openThrough(QStringLiteral("Command2(%1)").arg(number - 1),
                    writePicture(testPhoto(number), QStringLiteral("photo%1.bmp").arg(number)));
    convertButton()->click();
    timer().fire();
    window.sheetWindow().findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
    foldview::PreviewWindow& preview = *window.sheetWindow().previewWindow();
    // Stops the turning the preview opens with, so each phase set below stays put for its grab.
    preview.turnClicked();
    for (int k = 0; k < 4; ++k) {
        preview.setPhase(k / 4.0);
        ASSERT_TRUE(preview.grab().save(out.filePath(QStringLiteral("ring-%1.png").arg(k))));
    }
    preview.setPhase(0.1);
    ASSERT_TRUE(preview.grab().save(out.filePath(QStringLiteral("ring-turning.png"))));
    // Phase 0 with fold 0.5 gives the half-folded picture.
    preview.view().setState(0, 0.5);
    ASSERT_TRUE(preview.view().grab().save(out.filePath(QStringLiteral("ring-folding.png"))));
}

}  // namespace
}  // namespace picturecraft::whirlfold::testing
