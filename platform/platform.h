#pragma once

// Platform: every place where a program waits for a person or the machine.
//
// Windows receive one Platform at construction and reach dialogs, the clipboard, the printer,
// the mouse pointer and timers only through it. QtPlatform is the real one; tests hand in a
// ScriptedPlatform (scriptedplatform.h) that answers from a script and records every request.

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QWidget;

namespace picturecraft {

// Every dialog belongs to the window it was opened from (its owner): it stays in front of that
// window, and that window is in front again once the dialog closes. A null owner stands for
// the window active when the dialog opens.

// How an open or save dialog is set up. Filters use the "description|pattern;pattern" form
// ("絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif"), several entries joined by '|'.
struct FileDialogSetup {
    QString filter;
    int filterIndex = 0;
    QString initialFolder;
    QString fileName;
    bool cancelIsFailure = true;  // Cancel answers nullopt; otherwise an empty name
    bool askOverwrite = false;    // save only: ask before replacing an existing file
    QWidget* owner = nullptr;
};

// What a save dialog answers: the name as chosen, and the filter entry (from 0) chosen when it
// closed, which tells the kind of file wanted when the name does not.
struct SaveChoice {
    QString path;
    int filterIndex = 0;
};

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// A printer chosen in the printer dialog: one document of one page or more.
class Printer {
  public:
    virtual ~Printer() = default;
    // A Windows paper-size code of the paper table (page/paper.h: 9 A4, 13 JIS B5, ...).
    // Others are ignored.
    virtual void setPaperCode(int code) = 0;
    // 1 portrait, 2 landscape (page::orientationCode).
    virtual void setOrientationCode(int code) = 0;
    // The whole sheet of paper in the chosen size and orientation, in twips.
    virtual int pageWidthTwips() const = 0;
    virtual int pageHeightTwips() const = 0;
    // Draws the whole picture scaled into `target` (twips from the printable area's corner).
    // False when the drawing failed.
    virtual bool drawPicture(const QImage& picture, const QRectF& target) = 0;
    // Runs `draw` on the page with a painter that counts twips from the printable area's
    // corner, the device drawing at its own resolution. False when the drawing could not
    // start; a printer that draws pictures only answers false.
    virtual bool drawInTwips(const std::function<void(QPainter&)>& draw) {
        (void)draw;
        return false;
    }
    // Where the printable area's top-left corner lies on the paper, twips from the paper's own
    // corner: a page laid out on the whole paper is drawn moved back by it.
    virtual QPointF printableCornerTwips() const { return {}; }
    // Starts the next page; what is drawn after it goes there. False when the printer cannot
    // (one that prints a single page only).
    virtual bool newPage() { return false; }
    // Ends the document and sends the page. False on a printer error.
    virtual bool endDocument() = 0;
};

// What the print preview shows: the pages as the printer will print them, on the program's
// paper.
struct PrintPreview {
    int paperCode = 0;        // of the paper table (page/paper.h)
    int orientationCode = 0;  // 1 portrait, 2 landscape
    int pageCount = 1;
    // Draws page `index` (from 0) with a painter counting twips from the page's corner, on a
    // page `pageTwips` large.
    std::function<void(QPainter& painter, int index, QSizeF pageTwips)> drawPage;
};

// The one-shot conversion timer: a tick every interval while the interval is above 0. A tick
// that falls due while a modal dialog is open waits until the dialog has closed, then runs.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;  // 0 stops the timer
    virtual int interval() const = 0;
    virtual void onTick(std::function<void()> handler) = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Open and save dialogs: the chosen path (and the save dialog's filter entry); nullopt for
    // Cancel when cancelIsFailure, else an empty path.
    virtual std::optional<QString> askOpenFile(const FileDialogSetup& setup) = 0;
    virtual std::optional<SaveChoice> askSaveFile(const FileDialogSetup& setup) = 0;

    // The printer dialog: the chosen printer, or nullptr for Cancel.
    virtual std::unique_ptr<Printer> askPrinter(QWidget* owner) = 0;

    // The print preview: true when the user goes on to print, false when they go back.
    virtual bool showPrintPreview(const PrintPreview& preview, QWidget* owner) = 0;

    // A message box with a text, a title and no icon; closing it answers Cancel.
    virtual MessageAnswer showMessage(const QString& text, const QString& title,
                                      MessageButtons buttons, QWidget* owner) = 0;

    // The clipboard's picture: a copied picture file read as the open dialog's file is
    // (pictureFromMimeData), else its picture in any format, laid on white paper where it is
    // transparent (layOnPaper); nullopt when it holds none.
    virtual std::optional<QImage> clipboardPicture() = 0;
    virtual void clearClipboard() = 0;
    virtual void putClipboardBitmap(const QImage& picture) = 0;

    // The busy (hourglass) or normal mouse pointer.
    virtual void setBusyPointer(bool busy) = 0;

    virtual std::unique_ptr<Timer> createTimer() = 0;
};

}  // namespace picturecraft
