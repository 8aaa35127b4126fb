#pragma once

// Ending a program from a test the ways a person does: the file menu's quit item, its key
// (Ctrl+Q), or the window's close button, inside the application's running event loop, so the
// test sees the status exec() returns as the program's exit status.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "testsupport/children.h"

namespace picturecraft::testing {

enum class QuitWay { Item, Key, Close };

// Runs the event loop and, inside it, asks `window` to end the program the given way. Returns
// exec()'s status; 1 at once when `quits` (which the program's quit callback counts before it
// quits) is still 0 afterwards, so that a request that ends nothing fails instead of hanging.
inline int exitStatusAfterQuitting(QWidget& window, QuitWay way, const int& quits) {
    QTimer::singleShot(0, &window, [&window, way, &quits] {
        if (way == QuitWay::Item) {
            childNamed<QAction>(window, "mnuquit")->trigger();
        } else if (way == QuitWay::Key) {
            window.activateWindow();
            if (QTest::qWaitForWindowActive(&window))
                QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        } else {
            window.close();
        }
        if (quits == 0) QCoreApplication::exit(1);
    });
    return QApplication::exec();
}

// The objectNames of the top-level windows still on screen.
inline QStringList visibleWindows() {
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) names << window->objectName();
    return names;
}

// The quit item in `window`'s menus: its caption, and the standard quit key Ctrl+Q.
inline void expectQuitItem(const QWidget& window, const QString& caption) {
    const auto* item = childNamed<QAction>(window, "mnuquit");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), caption);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

}  // namespace picturecraft::testing
