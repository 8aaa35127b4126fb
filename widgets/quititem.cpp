/*
 * Adds a quit item that closes the given window instead of ending the program itself, and hides
 * the program's other visible top-level windows.
 */
#include "widgets/quititem.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace picturecraft {

QAction* addQuitItem(QMenu& menu, const QString& caption, QWidget& window) {
    menu.addSeparator()->setObjectName(QStringLiteral("mnuquitsep"));
    QAction* quit = menu.addAction(caption);
    quit->setObjectName(QStringLiteral("mnuquit"));
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty()) keys = {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    quit->setShortcuts(keys);
    // The window is captured by reference; as the connection's context, the window ends the
    // connection when it goes.
    QObject::connect(quit, &QAction::triggered, &window, [&window] { window.close(); });
    return quit;
}

void hideOtherWindows(const QWidget& window) {
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible()) other->hide();
}

}  // namespace picturecraft
