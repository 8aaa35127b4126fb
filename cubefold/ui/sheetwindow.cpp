/*
 * Shows the converted sheet and offers Back, a zoom switch, a fold preview, and the File menu's
 * save, print and quit. The canvases are written elsewhere, and refreshViews must follow each
 * write so that the hidden face views, the hidden form-sized sheet view and the sheet view filling
 * the client area all repaint. setFoldedPicture stores the picture the preview folds.
 * previewClicked builds a fresh preview window around a model chosen by corner_. Later picture
 * changes overwrite that model in place through a pointer that does not own it. Closing this
 * window ends the program.
 */
#include "cubefold/ui/sheetwindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>

#include "cubefold/core/cornermodel.h"
#include "cubefold/ui/cubefoldsheetprofile.h"
#include "foldview/previewwindow.h"
#include "sheetout/sheetmenu.h"
#include "widgets/canvasview.h"
#include "widgets/colouredbutton.h"
#include "widgets/quititem.h"
#include "widgets/sheetview.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

namespace picturecraft::cubefold {

namespace {

// Client area 14745 x 9675 twips.
constexpr QSize kClientSize(pixelsFromTwips(14745), pixelsFromTwips(9675));

constexpr QRgb kBackColour = 0xFFC0FF;

// The preview opens with room for the main canvas's picture and its controls.
constexpr QSize kPreviewSize(1033, 780);

}  // namespace

// output_ reads the sheet canvas through this function at each save or print, and uses showAgain
// to bring the window back.
SheetWindow::SheetWindow(Platform& platform, std::function<void()> back, std::function<void()> quit)
    : platform_(platform),
      back_(std::move(back)),
      quit_(std::move(quit)),
      output_(sheetProfile(), platform,
              {[this]() -> const Canvas& { return canvases_.sheet; },
               {},
               [this] { showAgain(); },
               this}) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Cubefold"));
    centreWhenFirstShown(*this);
    buildControls();
    buildMenu();
    resizeClientArea(*this, kClientSize);
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // The layout area is never seen; it places the face canvases the mappers fill.
    auto* layoutArea = new QWidget(client);
    layoutArea->setObjectName(QStringLiteral("Picture2"));
    layoutArea->setGeometry(0, 0, kLayoutAreaWidth, kLayoutAreaHeight);
    for (size_t i = 0; i < faceViews_.size(); ++i) {
        faceViews_[i] = new CanvasView(canvases_.faces[i], layoutArea);
        faceViews_[i]->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        faceViews_[i]->move(kFacePlaces[i]);
    }
    layoutArea->hide();

    sheetView_ = new CanvasView(canvases_.sheet, client);
    sheetView_->setObjectName(QStringLiteral("Picture3"));
    sheetView_->move(0, 0);
    // The form's canvas keeps its place and size; the sheet view over it shows the sheet, whole
    // or at 100 %, in all of the client area, however the window is sized.
    sheetView_->hide();
    shownSheet_ = new SheetView(canvases_.sheet, client);
    shownSheet_->setObjectName(QStringLiteral("sheetView"));
    shownSheet_->setGeometry(QRect(QPoint(0, 0), kClientSize));
    // Keeps the shown sheet covering the whole client area whenever the client is resized.
    onResized(*client, [this](QSize size) { shownSheet_->resize(size); });

    QPushButton* back =
        makeColouredButton(client, QStringLiteral("Command1(1)"), QStringLiteral("戻る"),
                           kBackColour, twipsRect(240, 120, 1215, 495));
    back->raise();
    back->setFocus();
    connect(back, &QPushButton::clicked, this, [this] { backClicked(); });

    // Over the empty strip above the blank piece, clear of the pictures.
    QPushButton* preview = makeColouredButton(client, QStringLiteral("previewButton"),
                                              QStringLiteral("組み立ててみる"), kBackColour,
                                              twipsRect(12300, 60, 2175, 495));
    preview->raise();
    connect(preview, &QPushButton::clicked, this, [this] { previewClicked(); });

    // In the same empty strip, left of the preview button.
    QPushButton* zoom = makeColouredButton(client, QStringLiteral("zoomButton"), QString(),
                                           kBackColour, twipsRect(10200, 60, 1215, 495));
    zoom->raise();
    // The zoom button gets no caption here; connectZoomButton is handed its two captions and the
    // sheet view it switches.
    connectZoomButton(*zoom, *shownSheet_, {QStringLiteral("100%"), QStringLiteral("全体")});
}

void SheetWindow::buildMenu() {
    sheetout::addSheetFileMenu(*this, output_,
                               {QStringLiteral("名前をつけて保存"), QStringLiteral("印刷")});
    // The quit item goes into the File menu made just above, found by its objectName, so
    // addSheetFileMenu must run first.
    addQuitItem(*menuBar()->findChild<QMenu*>(QStringLiteral("mnufile2")), QStringLiteral("終了"),
                *this);
}

// Called after each conversion writes the canvases, so every view of them repaints.
void SheetWindow::refreshViews() {
    sheetView_->update();
    shownSheet_->refresh();
    for (CanvasView* face : faceViews_) face->update();
}

void SheetWindow::backClicked() {
    if (back_) back_();
}

void SheetWindow::setFoldedPicture(const PlacedPicture& picture) {
    foldedPicture_ = picture;
    foldPreviewAgain(picture);
}

// Only the placement is taken into the kept picture; the rest of foldedPicture_ stays as
// setFoldedPicture left it.
void SheetWindow::followPlacedPicture(const PlacedPicture& picture) {
    foldedPicture_.userPlacement = picture.userPlacement;
    foldPreviewAgain(picture);
}

// Choosing the current corner again does nothing. A visible preview is rebuilt with the new
// corner's model, while a hidden or absent one waits for the next click.
void SheetWindow::setCornerKind(CornerKind corner) {
    if (corner == corner_) return;
    corner_ = corner;
    if (preview_ && preview_->isVisible()) previewClicked();
}

void SheetWindow::foldPreviewAgain(const PlacedPicture& picture) {
    if (!preview_) return;
    // At most one of the two pointers is set, the one previewClicked made last. Assigning into it
    // keeps the same model object the preview window holds, and then the window and all its
    // children repaint.
    if (cornerModel_) *cornerModel_ = CornerModel(picture);
    if (outsideModel_) *outsideModel_ = OutsideCornerModel(picture);
    preview_->update();
    for (QWidget* part : preview_->findChildren<QWidget*>()) part->update();
}

void SheetWindow::previewClicked() {
    foldview::PreviewSetup setup{QStringLiteral("Cubefold"),
                                 QStringLiteral("まわす"),
                                 QStringLiteral("とめる"),
                                 QStringLiteral("折り方"),
                                 false,
                                 QStringLiteral("元に戻す")};
    std::unique_ptr<foldview::FoldModel> model;
    // Both pointers are cleared first because the old preview window, with the model it was
    // handed, is destroyed when preview_ is replaced below.
    cornerModel_ = nullptr;
    outsideModel_ = nullptr;
    if (corner_ == CornerKind::Outside) {
        auto outside = std::make_unique<OutsideCornerModel>(foldedPicture_);
        outsideModel_ = outside.get();
        model = std::move(outside);
    } else {
        auto inside = std::make_unique<CornerModel>(foldedPicture_);
        cornerModel_ = inside.get();
        model = std::move(inside);
    }
    // The model folds foldedPicture_, so setFoldedPicture must already have run for the current
    // picture; each click replaces the earlier preview window.
    preview_ = std::make_unique<foldview::PreviewWindow>(platform_, std::move(model), setup);
    preview_->present(kPreviewSize);
}

void SheetWindow::showAgain() {
    show();
    raise();
    activateWindow();
}

// Closing here hides the other windows and ends the program, when a quit callback was given.
void SheetWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hideOtherWindows(*this);
    if (quit_) quit_();
}

}  // namespace picturecraft::cubefold
