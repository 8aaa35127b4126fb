#pragma once

// sheetout: what the programs share to hand out their result picture.
//
//   print menu item --> ShowPaperDialog() --> Form3 (paper size, orientation)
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

#include "canvas.h"
#include "picturefile.h"
#include "platform.h"
#include "sheetprofile.h"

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

    // The print menu item: shows Form3 modeless, creating it if needed, bringing it to front.
    void ShowPaperDialog();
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

  private:
    bool savePicture(const QImage& picture);

    SheetProfile profile_;
    Platform& platform_;
    SheetSource source_;
    PaperSettings settings_;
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

// The message for a bitmap that could not be written: the lead, then the whole chosen name.
QString saveFailedText(const SheetProfile& profile, const QString& path);

// The Windows paper-size code PrintSheet sends for a paperSize index: 9 A4, 13 JIS B5, 12 JIS
// B4, 8 A3 for an offered size; the profile's codeBeyondOffered for any other index.
std::optional<int> paperCodeFor(const SheetProfile& profile, std::int16_t paperSize);

// The orientation code PrintSheet sends: 2 (landscape) for 0, 1 (portrait) for anything else.
int orientationCodeFor(std::int16_t paperOrientation);

// The target rectangle of `placement` for a page of pageWidth x pageHeight twips and a
// picture of picWidth x picHeight (any unit, only the ratio counts).
QRectF placeOnPage(PagePlacement placement, int pageWidth, int pageHeight, double picWidth,
                   double picHeight);

// PagePlacement::AcrossTheWidth: the sheet drawn 90 % of the page width wide, its height by
// the picture's ratio (not compared with the page height), at (0.05, 0.05).
//   pageWidth: PW in twips; picWidth, picHeight: the canvas's outer size (any unit, only the
//   ratio counts; taken in single precision).
// The rectangle is in twips from the printable area's corner, each value in single precision.
QRectF sheetPlacement(int pageWidth, double picWidth, double picHeight);

// PagePlacement::FittedAndCentred: the picture fitted into a box of 90 % of the page each way
// and centred on the page.
//
//   +---------------- PW -----------------+
//   |        (PH - printH) / 2            |
//   |   +-------- box 0.9 PW ---------+   |
//   |   |  +--- printW x printH ---+  |   |
//   |   |  |                       |  |   |
//   |   |  +-----------------------+  |   |
//   |   +-----------------------------+   |
//   +-------------------------------------+
//
// fittedToWidth: the width branch was taken (the picture is not taller in proportion than the
// box, ties included): printW = box width. Otherwise printH = box height.
struct FittedPlacement {
    QRectF target;  // twips from the printable area's corner, each value in single precision
    bool fittedToWidth = true;
};
FittedPlacement fittedPlacement(int pageWidth, int pageHeight, double outputWidth,
                                double outputHeight);

}  // namespace picturecraft::sheetout
