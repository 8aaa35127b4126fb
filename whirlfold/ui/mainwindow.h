#pragma once

// MainWindow (Form1): Whirlfold's start-up window. Four picture slots shown as thumbnails with
// their hexagon guides, the open buttons, Convert and the status text. It owns the program's
// state (slots, fitMode, currentSlot, the sheet sizes), the sheet window Form2 and the
// picture-size dialog Form4, both created hidden at start-up.
//
// Convert shows "ちょっと待ってね" and arms the one-shot timer with 1000 ms; the tick stops the
// timer and runs the whole conversion without yielding, so the wait text is on screen while the
// sheet is built, then shows the sheet window.
//
// Drops: a file dropped on a slot's thumbnail or open button fills that slot as the open
// button does, a picture dragged out of a page as pasting does. Files dropped elsewhere on the
// window fill the slots in the order of their captions (絵１ first), one file each; a picture
// dropped there goes to 絵１.
//
// Controls by objectName:
//   Form1                 this window              Picture4(k)   slot k's thumbnail
//   Command2(p)           open button at place p   Label2(k)     slot k's caption
//   Command1              Convert                  Label1        the wait text
//   Image2                the emblem               mnufile, mnuhenshu, mnuset: the menus
//   menuopen1..4          File > open 絵１..絵４     mnupaste1..4  Edit > paste 絵１..絵４
//   mnuookisa             Settings > 元の絵の大きさ (the picture-size dialog, Form4)
//   mnuichi1..4           Edit > いちをきめる 絵１..絵４ (the larger placement view)
//   mnuquit               File > おわる (Ctrl+Q; widgets/quititem.h)
//
// Closing this window ends the program: the other windows are hidden and `quit` runs.
//
// Placing: on a thumbnail that holds a picture the placement gestures (placementgestures.h)
// move, zoom and turn the picture over its fit; the larger view does the same over the working
// canvas with the hexagon's three rhombi as its guide. Once a sheet has been made, the sheet
// window (and all it saves and prints) and an open preview follow every change at once.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>

#include "platform/platform.h"
#include "whirlfold/core/picturefit.h"
#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/sheetcanvases.h"
#include "whirlfold/ui/picturesizedialog.h"
#include "whirlfold/ui/sheetwindow.h"
#include "widgets/canvasview.h"
#include "widgets/droppedpictures.h"
#include "widgets/placementview.h"

namespace picturecraft::whirlfold {

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Runs the start-up sequence. `quit` ends the program; it runs on a close request of this
    // window or of the sheet window. The platform outlives the window.
    MainWindow(Platform& platform, std::function<void()> quit);
    ~MainWindow() override;

    // The operations of the slots; each works on currentSlot.
    // OpenPictureFile: the open dialog, then LoadPictureFile with the chosen path.
    void OpenPictureFile();
    // Reads pictureFile and fills the slot with it. A file that cannot be read leaves the slot
    // and the controls as they were and says so in a message box.
    void LoadPictureFile();
    // Fills the slot from the clipboard's picture, without asking.
    void PastePicture();

    // Label1 reads "ちょっと待ってね" and shows, Convert hides.
    void ShowWaitNotice();

    PictureSlots& pictureSlots() { return slots_; }
    SheetWindow& sheetWindow() { return *sheetWindow_; }
    PictureSizeDialog& pictureSizeDialog() { return *pictureSizeDialog_; }
    FitMode fitMode() const { return fitMode_; }
    // Places slot `slot`'s picture and shows it: thumbnail, larger view, open preview.
    void placeSlot(int slot, const Placement& placement, PlacedDrawing drawing);
    // "いちをきめる": the larger placement view of `slot`, replacing one opened before.
    void openPlacementView(int slot);
    // The larger placement view, or nullptr before the first openPlacementView.
    PlacementView* placementView() const { return placementView_.get(); }
    int currentSlot() const { return currentSlot_; }
    const QString& pictureFile() const { return pictureFile_; }
    const SheetSizes& sheetSizes() const { return sheetSizes_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void runStartup();
    void convertClicked();
    void convertOnTick();
    void thumbnailPressed(int slot, Qt::MouseButton button);
    void showConvertReady();
    // After "もどる": ready to convert again while any slot holds a picture, else the request
    // to open pictures.
    void showBackFromSheet();
    std::array<PlacedPicture, kSlotCount> placedPictures() const;
    // The slots' working canvases mapped onto the sheet window's canvases, shown at once.
    void convertSlotsToSheet();
    // Once a sheet has been made, every change of the pictures (loaded, pasted, fitted anew)
    // makes it again from the slots as they are now, and hands the preview the new pictures:
    // the sheet window, what it saves and prints, and the preview follow the job.
    void sheetFollowsPictures();
    // The picture-size option chose `mode`: the pictures already loaded are fitted anew with
    // it, each keeping its placement, as a fresh start with that option would load them.
    void fitPicturesAnew(FitMode mode);
    void refreshThumbnail(int slot);
    // Fills currentSlot as PastePicture does, from `readPicture` in place of the clipboard.
    void pasteFrom(const std::function<std::optional<QImage>()>& readPicture);
    void acceptSlotDrops(QWidget& target, int slot);
    void dropFile(int slot, const QString& path);
    void dropPicture(int slot, const QImage& picture);
    void dropOnWindow(const DroppedPictures& dropped);
    // What the gestures place on slot `slot`, on a view showing `canvas`.
    PlacementTarget placementTarget(int slot, const Canvas& canvas);

    Platform& platform_;
    std::function<void()> quit_;
    PictureSlots slots_;
    std::unique_ptr<SheetWindow> sheetWindow_;              // Form2
    std::unique_ptr<PictureSizeDialog> pictureSizeDialog_;  // Form4
    std::unique_ptr<Timer> timer_;                          // Timer1
    std::unique_ptr<PlacementView> placementView_;

    FitMode fitMode_ = FitMode::Wide;
    bool sheetMade_ = false;  // a conversion has run: the sheet follows the pictures from now on
    int currentSlot_ = 0;
    QString pictureFile_;
    SheetSizes sheetSizes_;

    std::array<CanvasView*, kSlotCount> thumbnailViews_{};  // Picture4(k), by slot
    QPushButton* convertButton_ = nullptr;                  // Command1
    QLabel* statusLabel_ = nullptr;                         // Label1

  public:
    // The files named at start-up, as if opened one by one through the open buttons from the
    // left: the first fills picture 1, the second picture 2, and so on; beyond four are left
    // out. Each file that cannot be read is reported, and the others load all the same.
    void openFilesAtStart(const QStringList& paths);
};

}  // namespace picturecraft::whirlfold
