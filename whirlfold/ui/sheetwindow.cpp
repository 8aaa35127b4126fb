/*
 * Builds the sheet window: two hidden canvas views keep the canvases' widgets at their sizes,
 * while a SheetView of the backdrop fills the client area above a row of three buttons, which a
 * resize handler keeps at a fixed distance from the bottom. The sheet output is given the backdrop
 * canvas, showSheet and this window as its source. The last conversion's pictures and triangles
 * are stored so that the preview button can fold a RingModel from them; the preview owns that
 * model, and this window keeps only a raw pointer for refolds and placement updates.
 */
#include "whirlfold/ui/sheetwindow.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "foldview/previewwindow.h"
#include "sheetout/sheetmenu.h"
#include "whirlfold/core/ringmodel.h"
#include "whirlfold/ui/whirlfoldsheetprofile.h"
#include "widgets/colouredbutton.h"
#include "widgets/quititem.h"
#include "widgets/sheetview.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

namespace picturecraft::whirlfold {

namespace {

// The preview opens with room for an 800 x 600 view and its controls.
constexpr QSize kPreviewSize(800, 660);

// The client area as designed; the button row keeps its distance from the bottom edge when the
// window is resized, and the sheet view takes all the room above it.
constexpr QSize kClientSize(pixelsFromTwips(11730), pixelsFromTwips(8655));
constexpr int kButtonRowTop = pixelsFromTwips(8040);
constexpr int kButtonRowFromBottom = kClientSize.height() - kButtonRowTop;

}  // namespace

// canvases_ is declared before output_, so the backdrop that the source lambda returns already
// exists while output_ is being built. Reordering these members would break that.
SheetWindow::SheetWindow(Platform& platform, std::function<void()> quit)
    : platform_(platform),
      output_(sheetProfile(), platform,
              sheetout::SheetSource{
                  [this]() -> const Canvas& { return canvases_.backdrop; },
                  {},
                  [this] { showSheet(); },
                  this,
              }),
      quit_(std::move(quit)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Whirlfold"));
    centreWhenFirstShown(*this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form2.client"));
    setCentralWidget(client);

    sheetView_ = new CanvasView(canvases_.sheet, client);
    sheetView_->setObjectName(QStringLiteral("Picture1"));
    sheetView_->move(0, 0);
    backdropView_ = new CanvasView(canvases_.backdrop, client);
    backdropView_->setObjectName(QStringLiteral("Picture3"));
    backdropView_->move(0, 0);
    // The form's canvases keep their places and sizes; the sheet view over them shows the
    // backdrop, whole or at 100 %.
    sheetView_->hide();
    backdropView_->hide();
    shownSheet_ = new SheetView(canvases_.backdrop, client);
    shownSheet_->setObjectName(QStringLiteral("sheetView"));
    shownSheet_->setGeometry(0, 0, kClientSize.width(), kButtonRowTop);

    QPushButton* back =
        makeColouredButton(client, QStringLiteral("Command1(1)"), QStringLiteral("もどる"),
                           rgb(0xFF, 0xC0, 0xFF), twipsRect(120, 8040, 1215, 495));
    connect(back, &QPushButton::clicked, this, &SheetWindow::backRequested);
    QPushButton* preview = makeColouredButton(
        client, QStringLiteral("previewButton"), QStringLiteral("くみたててみる"),
        rgb(0xFF, 0xC0, 0xFF), twipsRect(1455, 8040, 1815, 495));
    connect(preview, &QPushButton::clicked, this, [this] { previewClicked(); });
    QPushButton* zoom = makeColouredButton(client, QStringLiteral("zoomButton"), QString(),
                                           rgb(0xFF, 0xC0, 0xFF), twipsRect(3390, 8040, 1215, 495));
    connectZoomButton(*zoom, *shownSheet_, {QStringLiteral("100%"), QStringLiteral("ぜんたい")});

    // On each client resize, the sheet view takes the full width and all the height above the
    // button row, and the buttons keep their x while moving to the new row top. For example, a
    // client 100 px taller than designed moves the row down by 100 px.
    onResized(*client, [this, buttons = std::array{back, preview, zoom}](QSize size) {
        const int buttonRowTop = size.height() - kButtonRowFromBottom;
        shownSheet_->setGeometry(0, 0, size.width(), buttonRowTop);
        for (QPushButton* button : buttons) button->move(button->x(), buttonRowTop);
    });
    buildMenus();
    resizeClientArea(*this, kClientSize);
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::buildMenus() {
    sheetout::addSheetFileMenu(
        *this, output_, {QStringLiteral("名前をつけて　ほぞん"), QStringLiteral("いんさつ")});
    // The file menu is found by its objectName, so addSheetFileMenu must already have added it.
    // The quit item then goes after that menu's entries.
    addQuitItem(*menuBar()->findChild<QMenu*>(QStringLiteral("mnufile2")), QStringLiteral("おわる"),
                *this);
}

void SheetWindow::syncCanvasSizes() {
    sheetView_->syncSize();
    backdropView_->syncSize();
    shownSheet_->refresh();
}

void SheetWindow::showSheet() {
    refreshViews();
    show();
    raise();
    activateWindow();
}

void SheetWindow::refreshViews() {
    sheetView_->update();
    backdropView_->update();
    shownSheet_->refresh();
}

void SheetWindow::setFoldedPictures(const std::array<PlacedPicture, 4>& pictures,
                                    std::vector<SheetTriangle> triangles) {
    foldedPictures_ = pictures;
    foldedTriangles_ = std::move(triangles);
    // With no preview open, the data is only stored for the next previewClicked. An open preview
    // gets a rebuilt model assigned in place, so the preview keeps ownership of it.
    if (!preview_ || !ringModel_) return;
    *ringModel_ = RingModel(foldedPictures_, foldedTriangles_);
    refreshPreview();
}

void SheetWindow::refreshPreview() {
    preview_->update();
    for (QWidget* part : preview_->findChildren<QWidget*>()) part->update();
}

void SheetWindow::followPlacedPictures(const std::array<PlacedPicture, 4>& pictures) {
    // Placements are followed only if each slot still holds the picture the preview was folded
    // from, compared by image cache key. Any changed picture leaves foldedPictures_ and the
    // preview untouched.
    for (size_t k = 0; k < pictures.size(); ++k)
        if (pictures[k].original.cacheKey() != foldedPictures_[k].original.cacheKey()) return;
    foldedPictures_ = pictures;
    if (!preview_ || !ringModel_) return;
    ringModel_->followPlacements(pictures);
    refreshPreview();
}

void SheetWindow::previewClicked() {
    // Before the first conversion there are no triangles to fold, so the button does nothing.
    if (foldedTriangles_.empty()) return;
    const foldview::PreviewSetup setup{QStringLiteral("Whirlfold"),
                                       QStringLiteral("まわす"),
                                       QStringLiteral("とめる"),
                                       QStringLiteral("おりかた"),
                                       true,
                                       QStringLiteral("もとにもどす")};
    auto model = std::make_unique<RingModel>(foldedPictures_, foldedTriangles_);
    // The raw pointer is taken before the model moves into the window that owns it. Replacing
    // preview_ destroys the window opened before.
    ringModel_ = model.get();
    preview_ = std::make_unique<foldview::PreviewWindow>(platform_, std::move(model), setup);
    preview_->present(kPreviewSize);
}

void SheetWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Accepting the close, hiding the other windows and calling quit_ (when one was given) makes
    // closing this window end the program.
    hideOtherWindows(*this);
    if (quit_) quit_();
}

}  // namespace picturecraft::whirlfold
