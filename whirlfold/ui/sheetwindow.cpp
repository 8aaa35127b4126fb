#include "sheetwindow.h"

#include <QCloseEvent>

#include "colouredbutton.h"
#include "previewwindow.h"
#include "ringmodel.h"
#include "sheetmenu.h"
#include "twips.h"
#include "whirlfoldsheetprofile.h"
#include "windowplacement.h"

namespace picturecraft::whirlfold {

namespace {

// The preview opens with room for an 800 x 600 view and its controls.
constexpr QSize kPreviewSize(800, 660);

}  // namespace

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

    QPushButton* back =
        makeColouredButton(client, QStringLiteral("Command1(1)"), QStringLiteral("もどる"),
                           rgb(0xFF, 0xC0, 0xFF), twipsRect(120, 8040, 1215, 495));
    connect(back, &QPushButton::clicked, this, &SheetWindow::backRequested);
    QPushButton* preview = makeColouredButton(
        client, QStringLiteral("previewButton"), QStringLiteral("くみたててみる"),
        rgb(0xFF, 0xC0, 0xFF), twipsRect(1455, 8040, 1815, 495));
    connect(preview, &QPushButton::clicked, this, [this] { previewClicked(); });

    buildMenus();
    resizeClientArea(*this, twipsRect(0, 0, 11730, 8655).size());
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::buildMenus() {
    sheetout::addSheetFileMenu(*this, output_,
                               {QStringLiteral("名前をつけて　ほぞん"), QStringLiteral("いんさつ"),
                                QStringLiteral("きれいにいんさつ"), QStringLiteral("PDFでほぞん")});
}

void SheetWindow::syncCanvasSizes() {
    sheetView_->syncSize();
    backdropView_->syncSize();
}

void SheetWindow::showSheet() {
    sheetView_->update();
    backdropView_->update();
    show();
    raise();
    activateWindow();
}

void SheetWindow::setFoldedPictures(const std::array<PlacedPicture, 4>& pictures,
                                    std::vector<SheetTriangle> triangles) {
    foldedPictures_ = pictures;
    foldedTriangles_ = std::move(triangles);
}

void SheetWindow::followPlacedPictures(const std::array<PlacedPicture, 4>& pictures) {
    for (size_t k = 0; k < pictures.size(); ++k)
        if (pictures[k].original.cacheKey() != foldedPictures_[k].original.cacheKey()) return;
    foldedPictures_ = pictures;
    if (!preview_ || !ringModel_) return;
    ringModel_->followPlacements(pictures);
    preview_->update();
    for (QWidget* part : preview_->findChildren<QWidget*>()) part->update();
}

void SheetWindow::previewClicked() {
    if (foldedTriangles_.empty()) return;
    const foldview::PreviewSetup setup{QStringLiteral("Whirlfold"), QStringLiteral("まわす"),
                                       QStringLiteral("とめる"), QStringLiteral("おりかた"), true};
    auto model = std::make_unique<RingModel>(foldedPictures_, foldedTriangles_);
    ringModel_ = model.get();
    preview_ = std::make_unique<foldview::PreviewWindow>(platform_, std::move(model), setup);
    preview_->resize(kPreviewSize);
    centreWhenFirstShown(*preview_);
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
}

void SheetWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (quit_) quit_();
}

}  // namespace picturecraft::whirlfold
