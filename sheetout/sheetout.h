#pragma once

// sheetout: what the programs share to hand out their result picture.
//
//   print menu item --> showPaperDialog() --> Form3 (paper size, orientation)
//                                               |  ＯＫ: printSharpPages() (the sharp pages:
//                                               |       preview, printer), or PrintSheet()
//                                               |       for a program without them; then hide
//                                               |  やめる: hide
//                                               v
//                                   (the source's sheet window is shown again, if it has one)
//   save menu item  --> SaveSheet(): one dialog of every kind the profile lists (savekinds.h)
//
// The screen's bitmap and the plain print take their picture from one path:
//
//   SheetSource::prepare (if any) --> SheetSource::canvas's current contents
//       --> save: encoded as a bitmap    print: placed on the page by the profile's rule
//
// The sharp print, the PNG, PDF and SVG take the sharp pages (setSharpSource), each placed on
// the paper chosen last by the profile's rule.
//
// Each program makes one SheetOutput with its SheetProfile (sheetprofile.h), which decides the
// sizes offered, the dialog's layout, the paper codes, the placement on the page, the busy
// pointer, the save dialog's set-up and the messages' voice.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "canvas/canvas.h"
#include "page/placement.h"
#include "page/sharppage.h"
#include "picturefiles/picturefile.h"
#include "platform/platform.h"
#include "sheetout/dialogfolders.h"
#include "sheetout/savekinds.h"
#include "sheetout/sheetprofile.h"

class QWidget;

namespace picturecraft::sheetout {

// What a program hands the library.
struct SheetSource {
    // The canvas whose current contents are saved and printed.
    std::function<const Canvas&()> canvas;
    // Readies the canvas before it is taken, for save and print alike (Twinlens crops its
    // composite to the output); false: nothing to hand out. Empty: the canvas as it is.
    std::function<bool()> prepare;
    // Shown again after the paper dialog hides (the window the print started from), if any.
    std::function<void()> showSheetWindowAgain;
    // The window whose menus save and print: the save dialog and its message belong to it.
    QWidget* window = nullptr;
};

// The picture to hand out: the canvas's raster, and its outer size in the canvas's own unit,
// whose ratio places it on the page.
struct HandOut {
    QImage picture;
    QSizeF outerSize;
};

// The one render path of save and print: runs the source's preparation, then takes the
// canvas's current contents. nullopt when the source has no canvas or the preparation found
// nothing to hand out. Throws what the preparation throws.
std::optional<HandOut> pictureToHandOut(const SheetSource& source);

class PaperDialog;

class SheetOutput {
  public:
    // The platform must outlive the SheetOutput.
    SheetOutput(SheetProfile profile, Platform& platform, SheetSource source);
    ~SheetOutput();

    const SheetProfile& profile() const { return profile_; }
    PaperSettings& paperSettings() { return settings_; }
    const PaperSettings& paperSettings() const { return settings_; }

    // Where the sharp print and the documents take their pages from: the program's sheet as it
    // stands when asked (page 1, then any further pages), or nullopt when there is nothing to
    // hand out. Empty: no sharp output, and the paper dialog's ＯＫ prints the canvas.
    void setSharpSource(std::function<std::optional<page::SharpPages>()> source);

    // Makes a saved file of `kind` instead of the sharp pages (Twinlens's full-resolution PNG
    // and JPEG): the file's bytes for its final name, empty when nothing could be made.
    void setKindWriter(SaveKind kind, std::function<QByteArray(const QString& path)> writer);

    // The print menu item: shows Form3 modeless, creating it if needed, bringing it to front.
    // Its ＯＫ prints the sharp pages (printSharpPages) when there is a sharp source, else the
    // canvas (PrintSheet).
    void showPaperDialog();
    // The paper dialog while it exists (hidden or shown), else nullptr. For tests and the
    // programs' window handling.
    PaperDialog* paperDialog() const;

    // Printer dialog, then (under the busy pointer where the profile says so) the picture to
    // hand out, paper and orientation codes, placement, one page. Silent on failure.
    void PrintSheet();

    // The picture to hand out, then the save dialog listing the profile's kinds, starting in
    // the folder the program's save dialogs were last left in (dialogfolders.h), which it
    // remembers; then the kind and name asked for (saveTargetOf), where the profile asks before
    // replacing and the name given its extension is taken, the profile's replaceQuestion (Cancel
    // ends the save); then written atomically: the bitmap
    // as a 24-bit bitmap of the picture, a kind with a writer by it, a PNG, PDF or SVG from the
    // sharp pages on the paper chosen last (the PNG the sheet alone at kSharpPngDpi, the SVG
    // page 1 in the profile's layers), each centred as a saved page places it (documentPage).
    // Nothing to hand out and Cancel are silent; a failed write (nothing to write included)
    // shows a short message and leaves any earlier file as it was. The busy pointer, where the
    // profile asks for it, while a kind other than the bitmap is made. Returns true when a file
    // was written.
    bool SaveSheet();

    // The print preview of the sharp pages on the paper chosen last (going back from it ends
    // here), then the printer dialog, then (under the busy pointer where the profile says so)
    // each page drawn by the device at its own resolution as the saved PDF holds it (the
    // profile's printedLayout: a sheet's documentPage with its scale bar, or Twinlens's picture
    // where its placement puts it), counted from the paper's corner. Silent on failure.
    void printSharpPages();

  private:
    // The target written: the bitmap of `screen`, or the bytes of its kind.
    bool writeSaved(const SaveTarget& target, const QImage& screen);
    // The bytes of a kind other than the bitmap; empty when nothing could be made.
    QByteArray savedBytes(const SaveTarget& target) const;
    // The sharp pages now, or nullopt (nothing to hand out, or the source failed).
    std::optional<page::SharpPages> sharpPagesNow() const;
    // The paper chosen last as a row of the paper table.
    page::Paper chosenPaper() const;

    SheetProfile profile_;
    Platform& platform_;
    SheetSource source_;
    PaperSettings settings_;
    std::function<std::optional<page::SharpPages>()> sharpSource_;
    std::map<SaveKind, std::function<QByteArray(const QString&)>> kindWriters_;
    class DialogHolder;
    std::unique_ptr<DialogHolder> dialog_;
};

// The folder of the running executable, always ending in "/".
QString ProgramFolder();

// The folder with one "/" appended unless it already ends in one (the root "/" stays "/").
QString folderWithSeparator(const QString& folder);

// The message for a picture file that could not be opened, in the profile's voice: why, then
// the file's name without its folder, as in "ファイルが壊れています：cat.jpg". `problem` is
// not None.
QString openFailedText(const SheetProfile& profile, PictureProblem problem, const QString& path);

// Says openFailedText in a message box titled with the program's name, over `owner`: what the
// three windows show when a picture file they were asked to open cannot be read.
void showOpenFailed(Platform& platform, const SheetProfile& profile, PictureProblem problem,
                    const QString& path, QWidget* owner);

// The message for a bitmap that could not be written: the lead, then the whole chosen name.
QString saveFailedText(const SheetProfile& profile, const QString& path);

// The paper of a paperSize index: the profile's paper at that index, or its paperBeyondOffered
// for an index without an option. PrintSheet sends its code.
std::optional<page::Paper> paperFor(const SheetProfile& profile, std::int16_t paperSize);

}  // namespace picturecraft::sheetout
