#pragma once

// MainWindow (Form1): Cubefold's start-up window. It holds the main picture (mainCanvas and
// the picture it was filled from), the message line, the Convert button, the File menu and the
// one-shot conversion timer, and creates the sheet window on the first conversion. A file
// dropped on the picture loads as one chosen through File > Open does.
//
//   state              Convert (Command1)   message line (Label1)
//   no picture         hidden               "ファイルから絵を開いてください"
//   picture loaded     shown                hidden (caption preset to "ちょっと待ってね")
//   pending/converting hidden               "ちょっと待ってね"
//   sheet shown        hidden               "ちょっと待ってね"
//   returned (Back)    shown                "ファイルから絵を開いてください"
//
// Controls by objectName:
//   Form1      this window          Picture1   the main picture
//   Command1   Convert              Label1     the message line
//   Image2     the emblem           mnufile, menuopen: the File menu and its Open item
//   mnuquit    File > 終了 (Ctrl+Q; widgets/quititem.h)
//   CornerChoice  内側の角 / 外側の角: the corner the picture is read as a view of
//              (outsidecorner.h); the sheet, its outputs, the preview and the placement
//              view's guide follow it
//
// Closing this window ends the program: the other windows are hidden and `quit` runs.

#include <functional>
#include <memory>

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include "canvas/canvas.h"
#include "cubefold/core/conversion.h"
#include "cubefold/core/mainpicture.h"
#include "cubefold/core/outsidecorner.h"
#include "platform/platform.h"
#include "widgets/placementview.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace picturecraft {
class CanvasView;
}

namespace picturecraft::cubefold {

class SheetWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The platform must outlive the window. `quit` ends the program; it defaults to
    // QCoreApplication::quit.
    explicit MainWindow(Platform& platform, std::function<void()> quit = {});
    ~MainWindow() override;

    const MainPicture& mainPicture() const { return mainPicture_; }
    const Canvas& mainCanvas() const { return mainPicture_.canvas(); }
    const QString& pictureFile() const { return pictureFile_; }
    // The sheet window, or nullptr before the first conversion creates it.
    SheetWindow* sheetWindow() const { return sheetWindow_.get(); }

    // Convert: the wait notice, then the timer armed for 1000 ms.
    void convertClicked();
    // The timer's tick: the whole conversion, then the sheet window shown.
    void conversionTick();
    // File > Open: the open dialog, then LoadMainPicture.
    void openClicked();
    // The message line reads "ちょっと待ってね" and shows; Convert hides.
    void ShowWaitNotice();
    // Reads pictureFile; once it has the picture, fills the main picture with it, fitted, and
    // offers Convert. A file that cannot be read leaves the main picture and the controls as
    // they were and says so in a message box.
    void LoadMainPicture();
    // The sheet window's Back: the start message and Convert, the sheet hidden, this shown.
    void returnFromSheet();

    // Places the picture over its fit and shows it: the main view, the larger view, an open
    // preview. The placement gestures (placementgestures.h) work on the main view.
    void placePicture(const Placement& placement, PlacedDrawing drawing);
    // "位置を決める": the larger placement view with the corner's guide (the corner point and
    // the cube's three edges from it, dashed), replacing one opened before.
    void openPlacementView();
    // The larger placement view, or nullptr before the first openPlacementView.
    PlacementView* placementView() const { return placementView_.get(); }

    // The corner chosen (CornerChoice), inside unless changed; choosing it makes the sheet
    // again, once there is one.
    CornerKind cornerKind() const { return corner_; }
    void setCornerKind(CornerKind corner);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenu();
    // The main picture converted onto the sheet window's canvases, the views shown at once.
    // Once the sheet window exists, every change of the picture or its placement runs this
    // (and hands the preview the picture), so the sheet, what it saves and prints, and the
    // preview follow the job.
    void convertToSheet(SheetWindow& sheet);
    // The convert button shows, the message hides.
    void showConvertReady();
    // A drop on the picture: its first file, loaded as a file chosen in the open dialog is.
    void openDroppedFile(const QStringList& files);
    SheetWindow& sheetWindowCreated();
    PlacementTarget placementTarget();

    Platform& platform_;
    std::function<void()> quit_;
    MainPicture mainPicture_;
    QString pictureFile_;
    Conversion conversion_;
    std::unique_ptr<Timer> conversionTimer_;    // Timer1
    std::unique_ptr<SheetWindow> sheetWindow_;  // Form2
    CanvasView* mainView_ = nullptr;            // Picture1, shows mainCanvas
    QLabel* messageLabel_ = nullptr;            // Label1
    QPushButton* convertButton_ = nullptr;      // Command1
    std::unique_ptr<PlacementView> placementView_;
    CornerKind corner_ = CornerKind::Inside;
    QComboBox* cornerChoice_ = nullptr;  // CornerChoice
    // The inside corner's sheet canvas as its conversion left it, while the outside corner's
    // sheet is drawn over the canvas; null otherwise.
    QImage insideSheet_;

  public:
    // The file named at start-up, as if opened through File > Open; only the first of `paths`
    // is taken. A file that cannot be read is reported and the program goes on without it.
    void openFilesAtStart(const QStringList& paths);
};

}  // namespace picturecraft::cubefold
