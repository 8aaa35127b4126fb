#pragma once

// The sheet window's file menu, built once for Whirlfold and Cubefold: the saved bitmap, a
// separator, the plain print, the sharp print, the PDF and the SVG, each run by the window's
// SheetOutput. Only the captions differ between the programs.

#include <QString>

class QMainWindow;

namespace picturecraft::sheetout {

class SheetOutput;

// The captions in the program's voice, top to bottom.
struct SheetMenuTexts {
    QString save;        // mnusave
    QString print;       // mnuprint
    QString sharpPrint;  // mnusharpprint
    QString pdf;         // mnupdf
    QString svg;         // mnusvg
};

// Adds the menu "ファイル" (mnufile2) to the window's menu bar; `output` outlives the window.
void addSheetFileMenu(QMainWindow& window, SheetOutput& output, const SheetMenuTexts& texts);

}  // namespace picturecraft::sheetout
