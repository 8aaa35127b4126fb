#pragma once

// SheetWindow (Form2): shows the finished cut-out sheet after each conversion. It owns the two
// sheet canvases (the sheet Picture1, hidden under the backdrop Picture3) and the sheet output
// (save, paper dialog, printing). The sheet view above the buttons shows the backdrop whole,
// scaled down to the window, or at 100 % with scroll bars ("100%" / "ぜんたい"); the window may be
// resized and maximised, the buttons staying along its bottom edge. "くみたててみる" opens the
// ring folded from the sheet in a preview window.
//
// Controls by objectName:
//   Form2           this window               Picture1   the sheet (hidden, under Picture3)
//   Picture3        the backdrop (hidden)     sheetView  the backdrop as shown (sheetview.h)
//   Command1(1)     もどる                     zoomButton "100%" / "ぜんたい"
//   previewButton   くみたててみる              mnufile2   the file menu (sheetout/sheetmenu.h)
//   mnuquit         File > おわる, at the file menu's end (Ctrl+Q; widgets/quititem.h)

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QPushButton>

#include "canvas/placedpicture.h"
#include "platform/platform.h"
#include "sheetout/sheetout.h"
#include "whirlfold/core/sheetcanvases.h"
#include "whirlfold/core/sheettransforms.h"
#include "widgets/canvasview.h"

namespace picturecraft {
class SheetView;
}
namespace picturecraft::foldview {
class PreviewWindow;
}

namespace picturecraft::whirlfold {

class RingModel;

class SheetWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `quit` ends the program; it runs on a close request. The platform outlives the window.
    SheetWindow(Platform& platform, std::function<void()> quit);
    ~SheetWindow() override;

    SheetCanvases& canvases() { return canvases_; }
    sheetout::SheetOutput& sheetOutput() { return output_; }

    // After the canvases were resized: the views follow their canvases' sizes.
    void syncCanvasSizes();
    // Shows the window modeless with the canvases' current contents, in front.
    void showSheet();
    // The views show the canvases' current contents, the window staying as it is.
    void refreshViews();

    // The slots' pictures the sheet was made from and the sheet's triangles, for the preview;
    // an open preview folds them at once.
    void setFoldedPictures(const std::array<PlacedPicture, 4>& pictures,
                           std::vector<SheetTriangle> triangles);
    // The slots' pictures placed anew: an open preview follows them at once, as long as they are
    // the pictures it was folded from.
    void followPlacedPictures(const std::array<PlacedPicture, 4>& pictures);
    // "くみたててみる": a new preview window of the ring folded from those pictures, turning,
    // replacing the one opened before.
    void previewClicked();
    // The preview window, or nullptr before the first previewClicked.
    foldview::PreviewWindow* previewWindow() const { return preview_.get(); }

  signals:
    // "もどる" was clicked; the main window restores itself and hides this window.
    void backRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void refreshPreview();

    Platform& platform_;
    SheetCanvases canvases_;
    sheetout::SheetOutput output_;
    std::function<void()> quit_;
    CanvasView* sheetView_ = nullptr;     // Picture1
    CanvasView* backdropView_ = nullptr;  // Picture3
    SheetView* shownSheet_ = nullptr;     // sheetView
    std::array<PlacedPicture, 4> foldedPictures_;
    std::vector<SheetTriangle> foldedTriangles_;
    std::unique_ptr<foldview::PreviewWindow> preview_;
    RingModel* ringModel_ = nullptr;  // the open preview's model, owned by it
};

}  // namespace picturecraft::whirlfold
