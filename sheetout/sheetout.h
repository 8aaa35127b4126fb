#pragma once

// sheetout: what the programs share to hand out their result picture.
//
//   print menu item --> showPaperDialog() --> Form3 (paper size, orientation)
//                                               |  ＯＫ: PrintSheet(), then hide
//                                               |  やめる: hide
//                                               v
//                                   (the source's sheet window is shown again, if it has one)
//   save menu item  --> SaveSheet()
//
// Both save and print take their picture from one path:
//
//   SheetSource::prepare (if any) --> SheetSource::canvas's current contents
//       --> save: encoded as a bitmap    print: placed on the page by the profile's rule
//
// Each program makes one SheetOutput with its SheetProfile (sheetprofile.h), which decides the
// sizes offered, the dialog's layout, the paper codes, the placement on the page, the busy
// pointer, the save dialog's set-up and the messages' voice.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "canvas/canvas.h"
#include "canvas/picturefile.h"
#include "page/placement.h"
#include "page/sharppage.h"
#include "platform/platform.h"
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
    // hand out. Empty: no sharp output.
    void setSharpSource(std::function<std::optional<SharpPages>()> source);

    // The print menu item: shows Form3 modeless, creating it if needed, bringing it to front.
    void showPaperDialog();
    // The sharp print menu item: the same paper dialog, whose ＯＫ prints the sharp page.
    void showSharpPaperDialog();
    // The paper dialog while it exists (hidden or shown), else nullptr. For tests and the
    // programs' window handling.
    PaperDialog* paperDialog() const;

    // Printer dialog, then (under the busy pointer where the profile says so) the picture to
    // hand out, paper and orientation codes, placement, one page. Silent on failure.
    void PrintSheet();

    // The picture to hand out, then the save dialog, then the picture written as a 24-bit
    // bitmap under exactly the chosen name. Nothing to hand out and Cancel are silent; a failed
    // write shows a short message and leaves any earlier file as it was. Returns true when a
    // file was written.
    bool SaveSheet();

    // The print preview of the sharp pages on the paper chosen last (going back from it ends
    // here), then the printer dialog, then (under the busy pointer where the profile says so)
    // each page drawn by the device at its own resolution, placed as PrintSheet places the
    // picture. Silent on failure.
    void printSharpSheet();

    // The save dialog for a PDF, then the sharp pages on the paper chosen last (the starting
    // paper until the paper dialog changes it), each centred as a saved page places it
    // (documentPage), written atomically under exactly the chosen name. Cancel and nothing to
    // hand out are silent; a failed write shows the save message and leaves any earlier file as
    // it was. Returns true when a file was written.
    bool savePdf();

    // The same for a cutting machine's SVG of the sheet (page 1 alone), at true size on that
    // paper, in the profile's layers.
    bool saveSvg();

  private:
    bool savePicture(const QImage& picture);
    // The sharp pages now, or nullopt (nothing to hand out, or the source failed).
    std::optional<SharpPages> sharpPagesNow() const;
    // The paper chosen last as a row of the paper table.
    Paper chosenPaper() const;
    // The save dialog with `filter`, then `bytes(pages, paper)` written atomically.
    bool saveDocument(const QString& filter,
                      const std::function<QByteArray(const SharpPages&, const Paper&)>& bytes);
    void showPaperDialogFor(bool sharp);

    SheetProfile profile_;
    Platform& platform_;
    SheetSource source_;
    PaperSettings settings_;
    std::function<std::optional<SharpPages>()> sharpSource_;
    bool sharpPrintNext_ = false;  // the paper dialog's ＯＫ prints the sharp page
    class DialogHolder;
    std::unique_ptr<DialogHolder> dialog_;
};

// The folder of the running executable, always ending in "/".
QString ProgramFolder();

// Where the open and save dialogs start: the program's own folder, as the programs always have,
// when they run from a copy of their own (a build tree, an unpacked folder); an installed
// program's folder (the install's bin folder, /usr/bin) holds no pictures, so there the dialogs
// start in the user's pictures folder, or home when there is none. Ends in "/".
QString dialogFolder();

// dialogFolder's rule for a program in `programFolder`, installed into `installedFolder`, with
// the user's `picturesFolder` (empty or missing: `homeFolder`). Folders without a final "/".
QString dialogFolderFor(const QString& programFolder, const QString& installedFolder,
                        const QString& picturesFolder, const QString& homeFolder);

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

// The save dialog for a document: the profile's save dialog with `filter`, "(*.pdf)|*.pdf" for
// a PDF, "(*.svg)|*.svg" for an SVG.
FileDialogSetup documentSaveDialog(const SheetProfile& profile, const QString& filter);

// The message for a bitmap that could not be written: the lead, then the whole chosen name.
QString saveFailedText(const SheetProfile& profile, const QString& path);

// The paper of a paperSize index: the profile's paper at that index, or its paperBeyondOffered
// for an index without an option. PrintSheet sends its code.
std::optional<Paper> paperFor(const SheetProfile& profile, std::int16_t paperSize);

}  // namespace picturecraft::sheetout
