#pragma once

// The sheet window's file menu, built once for Whirlfold and Cubefold: the one save (every kind
// in one dialog), a separator and the one print (the sharp page, through the paper dialog and
// the preview), each run by the window's SheetOutput. Only the captions differ between the
// programs.

#include <QString>

class QMainWindow;

namespace picturecraft::sheetout {

class SheetOutput;

// The captions in the program's voice, top to bottom.
struct SheetMenuTexts {
    QString save;   // mnusave
    QString print;  // mnuprint
};

// Adds the menu "ファイル" (mnufile2) to the window's menu bar; `output` outlives the window.
void addSheetFileMenu(QMainWindow& window, SheetOutput& output, const SheetMenuTexts& texts);

}  // namespace picturecraft::sheetout
