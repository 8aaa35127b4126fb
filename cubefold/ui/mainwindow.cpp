#include "cubefold/ui/mainwindow.h"

#include <cmath>
#include <optional>
#include <utility>

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "cubefold/core/facemapper.h"
#include "cubefold/core/facetransforms.h"
#include "cubefold/core/outsidecorner.h"
#include "cubefold/core/sheetlayout.h"
#include "cubefold/ui/controls.h"
#include "cubefold/ui/cubefoldsheetprofile.h"
#include "cubefold/ui/sharppages.h"
#include "cubefold/ui/sheetwindow.h"
#include "picturefiles/picturefile.h"
#include "sheetout/sheetout.h"
#include "widgets/canvasview.h"
#include "widgets/colouredbutton.h"
#include "widgets/droppedpictures.h"
#include "widgets/picturefilter.h"
#include "widgets/quititem.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

namespace picturecraft::cubefold {

namespace {

const QString kOpenPrompt = QStringLiteral("ファイルから絵を開いてください");
const QString kWaitNotice = QStringLiteral("ちょっと待ってね");
// Every kind read first, then the filter as it always was.
const QString kPictureFilter =
    allPicturesFilter() + QStringLiteral("|絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif");
constexpr int kConversionDelayMs = 1000;

// Client area 15240 x 10710 twips.
constexpr QSize kClientSize(pixelsFromTwips(15240), pixelsFromTwips(10710));

constexpr QRgb kConvertColour = 0xC0FFFF;

// The larger view's guide on mainCanvas: the point where the cube's corner falls and the three
// edges from it (the one up, the two along the floor), dashed, reaching past the faces.
void drawCornerGuide(QPainter& painter, const Canvas& mainCanvas) {
    const Canvas face = makeFaceCanvas();
    const auto mapOf = [&](FaceSide side) -> std::optional<QTransform> {
        const std::optional<FaceTransform> transform =
            faceTransformOf(side, readFaceSizes(side, mainCanvas, face));
        if (!transform) return std::nullopt;
        return transform->faceToMain;
    };
    const std::optional<QTransform> left = mapOf(FaceSide::Left);
    const std::optional<QTransform> right = mapOf(FaceSide::Right);
    if (!left || !right) return;
    // Face pixels: the corner is the left face's bottom-right corner; the upward edge runs up
    // its right side, the edges along the floor along its bottom and the right face's bottom.
    const double size = kFaceSize;
    const QPointF centre(0.5, 0.5);  // raster pixel centres -> drawing coordinates
    const QPointF corner = left->map(QPointF(size, size)) + centre;
    const QPointF ends[] = {left->map(QPointF(size, 0)) + centre,
                            left->map(QPointF(0, size)) + centre,
                            right->map(QPointF(size, size)) + centre};
    QPen pen(QColor(0xFF, 0x40, 0x00), 2, Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const QPointF& end : ends) painter.drawLine(corner, corner + 1.5 * (end - corner));
    painter.setBrush(QColor(0xFF, 0x40, 0x00));
    painter.setPen(Qt::NoPen);
    const double radius = 6 / std::sqrt(std::abs(painter.transform().determinant()));
    painter.drawEllipse(corner, radius, radius);
}

// The guide for the outside corner: the outlines of the three faces as the eye sees them, a
// hexagon round the corner, dashed, and the point where the corner falls.
void drawOutsideCornerGuide(QPainter& painter) {
    QPen pen(QColor(0xFF, 0x40, 0x00), 2, Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF face(0, 0, kFaceSize, kFaceSize);
    for (int side = 0; side < 3; ++side) painter.drawPolygon(outsideFaceToMain(side).map(face));
    // The top face's bottom-right corner is the cube's corner.
    const QPointF corner = outsideFaceToMain(0).map(QPointF(kFaceSize, kFaceSize));
    painter.setBrush(QColor(0xFF, 0x40, 0x00));
    painter.setPen(Qt::NoPen);
    const double radius = 6 / std::sqrt(std::abs(painter.transform().determinant()));
    painter.drawEllipse(corner, radius, radius);
}

}  // namespace

MainWindow::MainWindow(Platform& platform, std::function<void()> quit)
    : platform_(platform),
      quit_(quit ? std::move(quit) : [] { QCoreApplication::quit(); }),
      conversionTimer_(platform.createTimer()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Cubefold"));
    centreWhenFirstShown(*this, WhenTooBig::Scroll);
    buildControls();
    buildMenu();
    // The main picture is a few pixels larger than the form's client area: all of it shows.
    resizeClientArea(*this, kClientSize.expandedTo(mainView_->sizeHint()));
    conversionTimer_->onTick([this] { conversionTick(); });

    convertButton_->hide();
    messageLabel_->show();
    messageLabel_->setText(kOpenPrompt);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    mainView_ = new CanvasView(mainPicture_.canvas(), client);
    mainView_->setObjectName(QStringLiteral("Picture1"));
    mainView_->move(0, 0);
    // The program has no paste, so the picture takes files alone.
    acceptPictureDrops(*mainView_, DropKinds::Files,
                       [this](const DroppedPictures& dropped) { openDroppedFile(dropped.files); });
    new PlacementGestures(*mainView_, placementTarget());

    auto* emblem = new QLabel(mainView_);
    emblem->setObjectName(QStringLiteral("Image2"));
    emblem->setPixmap(cubeEmblem());
    emblem->setGeometry(twipsRect(120, 120, 750, 750));

    messageLabel_ = new QLabel(mainView_);
    messageLabel_->setObjectName(QStringLiteral("Label1"));
    messageLabel_->setGeometry(twipsRect(1080, 360, 2535, 255));
    messageLabel_->setAutoFillBackground(true);
    QPalette white = messageLabel_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    messageLabel_->setPalette(white);
    fitFontToWidth(*messageLabel_, {kOpenPrompt, kWaitNotice});

    convertButton_ = makeColouredButton(client, QStringLiteral("Command1"), QStringLiteral("変換"),
                                        kConvertColour, twipsRect(120, 960, 1935, 615));
    convertButton_->raise();
    convertButton_->setFocus();
    connect(convertButton_, &QPushButton::clicked, this, [this] { convertClicked(); });

    cornerChoice_ = new QComboBox(client);
    cornerChoice_->setObjectName(QStringLiteral("CornerChoice"));
    cornerChoice_->addItems({QStringLiteral("内側の角"), QStringLiteral("外側の角")});
    cornerChoice_->setGeometry(twipsRect(120, 1695, 1935, 375));
    cornerChoice_->setFocusPolicy(Qt::StrongFocus);
    cornerChoice_->raise();
    connect(cornerChoice_, &QComboBox::activated, this, [this](int index) {
        setCornerKind(index == 1 ? CornerKind::Outside : CornerKind::Inside);
    });
}

void MainWindow::buildMenu() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("ファイル"));
    fileMenu->setObjectName(QStringLiteral("mnufile"));
    QAction* open = fileMenu->addAction(QStringLiteral("開く"));
    open->setObjectName(QStringLiteral("menuopen"));
    connect(open, &QAction::triggered, this, [this] { openClicked(); });
    addQuitItem(*fileMenu, QStringLiteral("終了"), *this);
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("編集"));
    editMenu->setObjectName(QStringLiteral("mnuhenshu"));
    QAction* placing = editMenu->addAction(QStringLiteral("位置を決める"));
    placing->setObjectName(QStringLiteral("mnuichi"));
    connect(placing, &QAction::triggered, this, [this] { openPlacementView(); });
}

PlacementTarget MainWindow::placementTarget() {
    PlacementTarget target;
    target.hasPicture = [this] { return !mainPicture_.placedPicture().isEmpty(); };
    target.placement = [this] { return mainPicture_.placement(); };
    target.place = [this](const Placement& placement, PlacedDrawing drawing) {
        placePicture(placement, drawing);
    };
    const Canvas& canvas = mainPicture_.canvas();
    target.canvasSize = [&canvas] { return QSizeF(canvas.width(), canvas.height()); };
    // The view shows the canvas pixel for pixel inside its edge.
    target.toCanvas = [&canvas](QPointF at) {
        const double edge = canvas.edgePixels();
        return (at - QPointF(edge, edge)) * canvas.unitsPerPixel();
    };
    return target;
}

void MainWindow::placePicture(const Placement& placement, PlacedDrawing drawing) {
    mainPicture_.setPlacement(placement, drawing);
    mainView_->update();
    if (placementView_) placementView_->canvasView().update();
    if (!sheetWindow_) return;
    // The same picture moved: the sheet is mapped again, the preview only moves its texture.
    convertToSheet(*sheetWindow_);
    sheetWindow_->followPlacedPicture(mainPicture_.placedPicture(drawing));
}

void MainWindow::convertToSheet(SheetWindow& sheet) {
    // The inside corner's conversion runs on its own sheet whichever corner is shown, so that
    // its sheet is the same as if the outside corner had never been chosen.
    Canvas& sheetCanvas = sheet.canvases().sheet;
    if (!insideSheet_.isNull()) sheetCanvas.raster() = std::exchange(insideSheet_, QImage());
    conversion_.run(mainPicture_.canvas(), sheet.canvases());
    if (corner_ == CornerKind::Outside) {
        insideSheet_ = sheetCanvas.raster().copy();
        drawOutsideScreenSheet(mainPicture_, sheet.canvases());
    }
    sheet.refreshViews();
}

void MainWindow::setCornerKind(CornerKind corner) {
    cornerChoice_->setCurrentIndex(corner == CornerKind::Outside ? 1 : 0);
    if (corner == corner_) return;
    corner_ = corner;
    if (placementView_) placementView_->canvasView().update();
    if (!sheetWindow_) return;
    convertToSheet(*sheetWindow_);
    sheetWindow_->setCornerKind(corner);
}

void MainWindow::openPlacementView() {
    const Canvas& canvas = mainPicture_.canvas();
    placementView_ = std::make_unique<PlacementView>(
        canvas, placementTarget(),
        [this, &canvas](QPainter& painter) {
            if (corner_ == CornerKind::Outside)
                drawOutsideCornerGuide(painter);
            else
                drawCornerGuide(painter, canvas);
        },
        PlacementViewTexts{
            QStringLiteral("位置を決める"), QStringLiteral("元に戻す"),
            QStringLiteral("ドラッグで移動　ホイールで拡大・縮小　右ボタンのドラッグで回転　"
                           "Shift＋ホイールで少しずつ回転"),
            QStringLiteral("左へ90度回す（[）"), QStringLiteral("右へ90度回す（]）"),
            QStringLiteral("ぴったり合う大きさと位置に戻す（ダブルクリック）")},
        this);
    placementView_->setWindowFlag(Qt::Window);
    placementView_->show();
    placementView_->raise();
    placementView_->activateWindow();
}

void MainWindow::ShowWaitNotice() {
    messageLabel_->setText(kWaitNotice);
    messageLabel_->show();
    convertButton_->hide();
}

void MainWindow::convertClicked() {
    ShowWaitNotice();
    conversionTimer_->setInterval(kConversionDelayMs);
}

void MainWindow::conversionTick() {
    conversionTimer_->setInterval(0);
    SheetWindow& sheet = sheetWindowCreated();
    convertToSheet(sheet);
    sheet.setFoldedPicture(mainPicture_.placedPicture());
    // The wait is over: under the sheet the main window is ready for the next change.
    showConvertReady();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
}

SheetWindow& MainWindow::sheetWindowCreated() {
    if (!sheetWindow_) {
        sheetWindow_ = std::make_unique<SheetWindow>(
            platform_, [this] { returnFromSheet(); }, quit_);
        sheetWindow_->setCornerKind(corner_);
        sheetWindow_->sheetOutput().setSharpSource([this] {
            return std::optional(sharpPagesNow(mainPicture_, sheetWindow_->canvases(), corner_));
        });
    }
    return *sheetWindow_;
}

void MainWindow::openClicked() {
    const std::optional<QString> chosen = sheetout::askPictureToOpen(
        sheetProfile().programName, kPictureFilter, this,
        [this](const FileDialogSetup& setup) { return platform_.askOpenFile(setup); });
    if (!chosen) return;
    pictureFile_ = *chosen;
    LoadMainPicture();
}

void MainWindow::openDroppedFile(const QStringList& files) {
    pictureFile_ = files.constFirst();
    LoadMainPicture();
}

void MainWindow::LoadMainPicture() {
    const PictureRead read = readPictureFile(pictureFile_);
    if (!read.ok()) {
        sheetout::showOpenFailed(platform_, sheetProfile(), read.problem, pictureFile_, this);
        return;
    }
    mainPicture_.draw(read.picture);
    mainPicture_.keepOrigin(read.origin);
    mainView_->update();
    if (placementView_) placementView_->canvasView().update();
    // Once a sheet has been made it follows the new picture, as does an open preview.
    if (sheetWindow_) {
        convertToSheet(*sheetWindow_);
        sheetWindow_->setFoldedPicture(mainPicture_.placedPicture());
    }
    showConvertReady();
}

void MainWindow::showConvertReady() {
    convertButton_->show();
    messageLabel_->setText(kWaitNotice);
    messageLabel_->hide();
}

void MainWindow::returnFromSheet() {
    // The picture the sheet was made from is still loaded: ready to convert again.
    showConvertReady();
    if (sheetWindow_) sheetWindow_->hide();
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hideOtherWindows(*this);
    quit_();
}

void MainWindow::openFilesAtStart(const QStringList& paths) {
    if (paths.isEmpty()) return;
    pictureFile_ = paths.first();
    LoadMainPicture();
}

}  // namespace picturecraft::cubefold
