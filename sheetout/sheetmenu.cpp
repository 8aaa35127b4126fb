/*
 * Builds the sheet window's file menu: a save item and a print item with a separator between them,
 * each with an object name and wired to a call on the shared SheetOutput.
 */
#include "sheetout/sheetmenu.h"

#include <functional>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "sheetout/sheetout.h"

namespace picturecraft::sheetout {

namespace {

void addItem(QMenu& menu, const char* name, const QString& caption, std::function<void()> run) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    // The menu is the connection's context, so the connection ends when the menu is destroyed; the
    // lambdas hold `output` by reference.
    QObject::connect(item, &QAction::triggered, &menu, std::move(run));
}

}  // namespace

void addSheetFileMenu(QMainWindow& window, SheetOutput& output, const SheetMenuTexts& texts) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("mnufile2"));
    addItem(*file, "mnusave", texts.save, [&output] { output.SaveSheet(); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuh2"));
    addItem(*file, "mnuprint", texts.print, [&output] { output.showPaperDialog(); });
}

}  // namespace picturecraft::sheetout
