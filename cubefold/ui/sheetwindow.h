#pragma once

// SheetWindow (Form2): shows the sheet canvas (Picture3) and holds, in the hidden layout area
// (Picture2), the three face canvases the mappers fill. The sheet view shows the sheet whole,
// scaled down to a window smaller than the sheet, or at 100 % with scroll bars ("100%" /
// "全体"); the window may be resized and maximised. Back returns to the main window; the File
// menu saves or prints the sheet; "組み立ててみる" opens the folded corner (the corner chosen,
// setCornerKind) in a preview window.
//
// Controls by objectName:
//   Form2           this window                     Picture3      the sheet (hidden)
//   sheetView       the sheet as shown              zoomButton    100% / 全体
//   Picture2        the hidden layout area          Picture1(i)   face i's canvas in it
//   Command1(1)     戻る                             previewButton 組み立ててみる
//   mnufile2        the file menu (sheetout/sheetmenu.h); mnuquit 終了 at its end (Ctrl+Q)

#include <array>
#include <functional>
#include <memory>

#include <QMainWindow>

#include "canvas/placedpicture.h"
#include "cubefold/core/cornermodel.h"
#include "cubefold/core/outsidecorner.h"
#include "cubefold/core/sheetlayout.h"
#include "platform/platform.h"
#include "sheetout/sheetout.h"

namespace picturecraft {
class CanvasView;
class SheetView;
}  // namespace picturecraft
namespace picturecraft::foldview {
class PreviewWindow;
}

namespace picturecraft::cubefold {

class SheetWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `back` runs the main window's side of Back; `quit` ends the program. The platform must
    // outlive the window.
    SheetWindow(Platform& platform, std::function<void()> back, std::function<void()> quit);
    ~SheetWindow() override;

    SheetCanvases& canvases() { return canvases_; }
    // Saving and printing of the sheet canvas, with the program's paper settings.
    sheetout::SheetOutput& sheetOutput() { return output_; }
    Canvas& sheetCanvas() { return canvases_.sheet; }

    // Repaints the sheet and face views after a conversion changed their canvases.
    void refreshViews();

    // The main picture the sheet was made from, for the folded preview.
    void setFoldedPicture(const PlacedPicture& picture);
    // The same picture placed anew (during a drag its reduced copy stands for it): an open
    // preview follows at once.
    void followPlacedPicture(const PlacedPicture& picture);
    // "組み立ててみる": a new preview window of the corner folded from foldedPicture, at the eye
    // point, replacing the one opened before.
    void previewClicked();
    // The preview window, or nullptr before the first previewClicked.
    foldview::PreviewWindow* previewWindow() const { return preview_.get(); }

    // The corner the preview folds; an open preview is opened again with it.
    void setCornerKind(CornerKind corner);

    // Back ("戻る").
    void backClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenu();
    void showAgain();
    // An open preview folds `picture` as it is now.
    void foldPreviewAgain(const PlacedPicture& picture);

    Platform& platform_;
    std::function<void()> back_;
    std::function<void()> quit_;
    SheetCanvases canvases_;
    sheetout::SheetOutput output_;
    CanvasView* sheetView_ = nullptr;         // Picture3
    SheetView* shownSheet_ = nullptr;         // sheetView
    std::array<CanvasView*, 3> faceViews_{};  // Picture1(0..2): left, right, bottom face
    PlacedPicture foldedPicture_;
    std::unique_ptr<foldview::PreviewWindow> preview_;
    CornerModel* cornerModel_ = nullptr;  // the open preview's model, owned by it
    CornerKind corner_ = CornerKind::Inside;
    OutsideCornerModel* outsideModel_ = nullptr;  // the same for the outside corner
};

}  // namespace picturecraft::cubefold
