/*
 * Builds Whirlfold's start window and routes every open, paste and drop into the picture slots.
 * Each action first sets currentSlot_ (and pictureFile_ for files), then calls OpenPictureFile,
 * LoadPictureFile or pasteFrom, which fill that slot and refresh its thumbnail. The Convert button
 * arms the timer, and its tick maps the slots' working canvases onto the sheet window. After that
 * first conversion, sheetMade_ stays true, so every later load, paste, refit or placement rebuilds
 * the sheet at once. The constructor builds the controls before runStartup because startup sizes
 * the thumbnail views and sets the Convert button and status label that buildControls creates.
 */
#include "whirlfold/ui/mainwindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPolygonF>

#include "picturefiles/picturefile.h"
#include "sheetout/sheetout.h"
#include "whirlfold/core/hexagonguide.h"
#include "whirlfold/core/sheetconversion.h"
#include "whirlfold/ui/controls.h"
#include "whirlfold/ui/sharppages.h"
#include "whirlfold/ui/whirlfoldsheetprofile.h"
#include "widgets/colouredbutton.h"
#include "widgets/droppedpictures.h"
#include "widgets/picturefilter.h"
#include "widgets/quititem.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

namespace picturecraft::whirlfold {

namespace {

// Every kind read first, then the filter as it always was.
const QString kOpenFilter =
    allPicturesFilter() + QStringLiteral("|絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif");
const QString kWaitText = QStringLiteral("ちょっと待ってね");
const QString kOpenPicturesText = QStringLiteral("絵を開いてください");

// Each place moves its button, thumbnail and caption right by this step; for example, place 2's
// button starts at 480 + 2 × 2280 = 5040 twips.
constexpr int kPlaceStep = 2280;  // twips between neighbouring slots on screen

// Captions by place on screen, from the left, exactly as the user reads them (full-width and
// half-width digits mixed as they are).
const std::array<QString, kSlotCount> kOpenButtonCaptions{
    QStringLiteral("絵１を開く"), QStringLiteral("絵２を開く"), QStringLiteral("絵３を開く"),
    QStringLiteral("絵４を開く")};
const std::array<QString, kSlotCount> kOpenMenuCaptions{
    QStringLiteral("絵１を開く"), QStringLiteral("絵2を開く"), QStringLiteral("絵3を開く"),
    QStringLiteral("絵4を開く")};
const std::array<QString, kSlotCount> kPasteMenuCaptions{
    QStringLiteral("絵１にはりつけ"), QStringLiteral("絵２にはりつけ"),
    QStringLiteral("絵３にはりつけ"), QStringLiteral("絵４にはりつけ")};
const std::array<QString, kSlotCount> kPlaceMenuCaptions{
    QStringLiteral("いちをきめる 絵１"), QStringLiteral("いちをきめる 絵２"),
    QStringLiteral("いちをきめる 絵３"), QStringLiteral("いちをきめる 絵４")};
const std::array<QString, kSlotCount> kSlotCaptions{
    // by place
    QStringLiteral("絵１"), QStringLiteral("絵2"), QStringLiteral("絵3"), QStringLiteral("絵4")};

// Builds the question shown before a right-click paste; the slot index passes through numberOfSlot
// before it appears in the text.
QString pasteQuestion(int slot) {
    return QStringLiteral("クリップボードの内容を　絵") + QString::number(numberOfSlot(slot)) +
           QStringLiteral("にはりつけていいですか");
}

// Image2: a small hexagon cut into three rhombi, the shape every picture is cut into.
QPixmap decoration() {
    QPixmap pixmap(50, 50);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(25, 25);
    const double r = 23;
    // Half the hexagon's width is r·√3/2, about 19.9, so, for example, the upper right corner sits
    // at about (44.9, 13.5).
    const double half = r * 0.8660254037844386;
    const QPointF top(25, 25 - r), upperRight(25 + half, 25 - r / 2),
        lowerRight(25 + half, 25 + r / 2), bottom(25, 25 + r), lowerLeft(25 - half, 25 + r / 2),
        upperLeft(25 - half, 25 - r / 2);
    painter.setPen(QPen(QColor(0, 0, 0x80), 1));
    painter.setBrush(QColor(0xFF, 0xE0, 0x80));
    // The three rhombi (top, lower right, lower left) each join the centre to three neighbouring
    // corners, so together they cover the hexagon without overlapping.
    painter.drawPolygon(QPolygonF({top, upperRight, centre, upperLeft}));
    painter.setBrush(QColor(0x80, 0xC0, 0xFF));
    painter.drawPolygon(QPolygonF({centre, upperRight, lowerRight, bottom}));
    painter.setBrush(QColor(0xFF, 0xA0, 0xC0));
    painter.drawPolygon(QPolygonF({centre, bottom, lowerLeft, upperLeft}));
    return pixmap;
}

// The larger view's guide: the hexagon the sheet takes, cut into its three rhombi as the
// emblem shows them, on a working canvas of outer size `size`.
void drawRhombusGuide(QPainter& painter, QSizeF size) {
    const std::array<QPointF, 6> corners = hexagonGuidePoints(size.width(), size.height());
    const QPointF centre(size.width() / 2, size.height() / 2);
    // A cosmetic pen keeps its 2-pixel width on screen whatever scale the larger view paints the
    // canvas at.
    QPen pen(QColor(0, 0, 0x80), 0);
    pen.setCosmetic(true);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // After the hexagon's outline, the three spokes from the centre split it into the same three
    // rhombi as the decoration.
    painter.drawPolygon(corners.data(), int(corners.size()));
    // From the top: corners 1 (upper right), 3 (bottom) and 5 (upper left).
    for (const size_t k : {size_t(1), size_t(3), size_t(5)}) painter.drawLine(centre, corners[k]);
}

}  // namespace

// The timer's tick handler is wired before any control exists, and the timer only starts when
// Convert sets an interval.
MainWindow::MainWindow(Platform& platform, std::function<void()> quit)
    : platform_(platform), quit_(std::move(quit)), timer_(platform.createTimer()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Whirlfold"));
    centreWhenFirstShown(*this, WhenTooBig::Scroll);
    timer_->onTick([this] { convertOnTick(); });
    buildControls();
    buildMenus();
    resizeClientArea(*this, twipsRect(0, 0, 9720, 4560).size());
    runStartup();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1.client"));
    setCentralWidget(client);

    // Buttons are named by place, but thumbnails, captions and thumbnailViews_ are indexed by
    // slot, so the two numbers must not be mixed when renaming or looking controls up.
    for (int place = 0; place < kSlotCount; ++place) {
        const int slot = slotAtPlace(place);
        const int step = kPlaceStep * place;
        QPushButton* open = makeColouredButton(client, QStringLiteral("Command2(%1)").arg(place),
                                               kOpenButtonCaptions.at(place), rgb(0xFF, 0xFF, 0xC0),
                                               twipsRect(480 + step, 120, 1575, 375));
        // The slot is stored first because OpenPictureFile and LoadPictureFile act on
        // currentSlot_, not on an argument.
        connect(open, &QPushButton::clicked, this, [this, slot] {
            currentSlot_ = slot;
            OpenPictureFile();
        });
        acceptSlotDrops(*open, slot);

        // The view keeps showing the slot's thumbnail canvas, so refreshThumbnail only has to
        // repaint it. Only the position is set here; runStartup sizes the view with syncSize.
        auto* view = new CanvasView(slots_.thumbnail(slot), client);
        view->setObjectName(QStringLiteral("Picture4(%1)").arg(slot));
        view->move(twipsRect(240 + step, 600, 0, 0).topLeft());
        connect(view, &CanvasView::mousePressed, this,
                [this, slot](Qt::MouseButton button) { thumbnailPressed(slot, button); });
        acceptSlotDrops(*view, slot);
        thumbnailViews_.at(slot) = view;
        // The gestures reach the slot only through the callbacks that placementTarget builds.
        new PlacementGestures(*view, placementTarget(slot, slots_.thumbnail(slot)));

        makeLabel(client, QStringLiteral("Label2(%1)").arg(slot), kSlotCaptions.at(place),
                  twipsRect(720 + step, 2880, 1215, 255), Qt::AlignCenter);
    }

    convertButton_ =
        makeColouredButton(client, QStringLiteral("Command1"), QStringLiteral("変換（へんかん）"),
                           rgb(0xC0, 0xFF, 0xFF), twipsRect(360, 3600, 1815, 735));
    connect(convertButton_, &QPushButton::clicked, this, &MainWindow::convertClicked);

    statusLabel_ =
        makeLabel(client, QStringLiteral("Label1"), QString(), twipsRect(6600, 4080, 1935, 255));
    QPalette blueText = statusLabel_->palette();
    blueText.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    statusLabel_->setPalette(blueText);

    QLabel* image = makeLabel(client, QStringLiteral("Image2"), QString(),
                              twipsRect(8640, 3720, 750, 750), Qt::AlignCenter);
    image->setPixmap(decoration());

    // This covers drops anywhere else on the window; the buttons and thumbnails take their own
    // drops for a single slot.
    acceptPictureDrops(*this, DropKinds::FilesAndPictures,
                       [this](const DroppedPictures& dropped) { dropOnWindow(dropped); });
}

// Binds the slot into the shared helper's two callbacks, so a dropped file goes to dropFile and a
// dropped image goes to dropPicture.
void MainWindow::acceptSlotDrops(QWidget& target, int slot) {
    picturecraft::acceptSlotDrops(
        target, [this, slot](const QString& file) { dropFile(slot, file); },
        [this, slot](const QImage& picture) { dropPicture(slot, picture); });
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("mnufile"));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("へんしゅう"));
    edit->setObjectName(QStringLiteral("mnuhenshu"));
    QMenu* settings = menuBar()->addMenu(QStringLiteral("せってい"));
    settings->setObjectName(QStringLiteral("mnuset"));

    // Menu object names count places from 1, while each action carries the slot at that place.
    for (int place = 0; place < kSlotCount; ++place) {
        const int slot = slotAtPlace(place);
        QAction* open = file->addAction(kOpenMenuCaptions.at(place));
        open->setObjectName(QStringLiteral("menuopen%1").arg(place + 1));
        connect(open, &QAction::triggered, this, [this, slot] {
            currentSlot_ = slot;
            OpenPictureFile();
        });
        QAction* paste = edit->addAction(kPasteMenuCaptions.at(place));
        paste->setObjectName(QStringLiteral("mnupaste%1").arg(place + 1));
        connect(paste, &QAction::triggered, this, [this, slot] {
            currentSlot_ = slot;
            PastePicture();
        });
    }
    // Menu entries appear in call order: the four opens and then Quit under File, and under Edit
    // the four pastes, a separator, then the four placing items.
    addQuitItem(*file, QStringLiteral("おわる"), *this);
    edit->addSeparator()->setObjectName(QStringLiteral("mnuichisep"));
    for (int place = 0; place < kSlotCount; ++place) {
        const int slot = slotAtPlace(place);
        QAction* placing = edit->addAction(kPlaceMenuCaptions.at(place));
        placing->setObjectName(QStringLiteral("mnuichi%1").arg(place + 1));
        connect(placing, &QAction::triggered, this, [this, slot] { openPlacementView(slot); });
    }

    QAction* size = settings->addAction(QStringLiteral("元の絵の大きさ"));
    size->setObjectName(QStringLiteral("mnuookisa"));
    // pictureSizeDialog_ is only created in runStartup, but this lambda dereferences it only when
    // triggered, after construction. A dialog that is already visible is raised without being
    // recentred.
    connect(size, &QAction::triggered, this, [this] {
        if (!pictureSizeDialog_->isVisible()) centreOnOwner(*pictureSizeDialog_, this);
        pictureSizeDialog_->show();
        pictureSizeDialog_->raise();
        pictureSizeDialog_->activateWindow();
    });
}

void MainWindow::runStartup() {
    // The option index is cast straight to FitMode, so option i selects FitMode(i). fitMode_ is
    // set to Wide afterwards, whether or not selecting option 0 calls back.
    pictureSizeDialog_ =
        std::make_unique<PictureSizeDialog>([this](int index) { fitPicturesAnew(FitMode(index)); });
    pictureSizeDialog_->selectOption(0);
    fitMode_ = FitMode::Wide;

    sheetWindow_ = std::make_unique<SheetWindow>(platform_, quit_);
    connect(sheetWindow_.get(), &SheetWindow::backRequested, this, &MainWindow::showBackFromSheet);
    sheetWindow_->sheetOutput().paperSettings().paperSize = 2;
    // The lambda reads the slots and canvases each time the output asks, so saved and printed
    // pages use the pictures as they are at that moment.
    sheetWindow_->sheetOutput().setSharpSource(
        [this] { return std::optional(sharpPagesNow(slots_, sheetWindow_->canvases())); });
    sheetSizes_ = sheetWindow_->canvases().sizeForStartup();
    sheetWindow_->syncCanvasSizes();

    // Each slot's startup sizing runs with currentSlot_ set to that slot, and the view is synced
    // after it; the loop leaves currentSlot_ at the last slot.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        currentSlot_ = slot;
        slots_.sizeForStartup(slot);
        thumbnailViews_.at(slot)->syncSize();
    }

    convertButton_->hide();
    statusLabel_->setText(kOpenPicturesText);
    statusLabel_->show();
}

void MainWindow::OpenPictureFile() {
    // Cancelling the dialog returns no path and leaves pictureFile_ and the slot unchanged.
    const std::optional<QString> chosen = sheetout::askPictureToOpen(
        sheetProfile().programName, kOpenFilter, this,
        [this](const FileDialogSetup& setup) { return platform_.askOpenFile(setup); });
    if (!chosen) return;
    pictureFile_ = *chosen;
    LoadPictureFile();
}

void MainWindow::LoadPictureFile() {
    // On a read failure, the message box is the only effect. On success, Convert is offered only
    // if FillSlot reports the slot filled, but the thumbnail and the sheet are refreshed either
    // way.
    const PictureRead read = readPictureFile(pictureFile_);
    if (!read.ok()) {
        sheetout::showOpenFailed(platform_, sheetProfile(), read.problem, pictureFile_, this);
        return;
    }
    const bool filled = slots_.FillSlot(
        currentSlot_, PictureSource::File, [&read] { return read.picture; }, fitMode_);
    slots_.keepOrigin(currentSlot_, read.origin);
    refreshThumbnail(currentSlot_);
    sheetFollowsPictures();
    if (filled) showConvertReady();
}

void MainWindow::PastePicture() {
    pasteFrom([this] { return platform_.clipboardPicture(); });
}

// Same steps as a file load, except that no origin is kept for the slot.
void MainWindow::pasteFrom(const std::function<std::optional<QImage>()>& readPicture) {
    const bool filled =
        slots_.FillSlot(currentSlot_, PictureSource::Clipboard, readPicture, fitMode_);
    refreshThumbnail(currentSlot_);
    sheetFollowsPictures();
    if (filled) showConvertReady();
}

void MainWindow::dropFile(int slot, const QString& path) {
    currentSlot_ = slot;
    pictureFile_ = path;
    LoadPictureFile();
}

// The reader refers to the caller's image, so it is valid only for the duration of this call.
void MainWindow::dropPicture(int slot, const QImage& picture) {
    currentSlot_ = slot;
    pasteFrom([&picture] { return picture; });
}

// With no files, the dropped image goes to place 0's slot. With files, at most kSlotCount are
// used: for example, six files fill places 0 to 3 and the last two are ignored. currentSlot_ ends
// on the last slot filled.
void MainWindow::dropOnWindow(const DroppedPictures& dropped) {
    if (dropped.files.isEmpty()) {
        dropPicture(slotAtPlace(0), dropped.picture);
        return;
    }
    const int count = std::min<int>(dropped.files.size(), kSlotCount);
    for (int place = 0; place < count; ++place)
        dropFile(slotAtPlace(place), dropped.files.at(place));
}

void MainWindow::thumbnailPressed(int slot, Qt::MouseButton button) {
    // Only a right click asks the question, and any answer other than Cancel pastes into the slot.
    if (button != Qt::RightButton) return;
    currentSlot_ = slot;
    const MessageAnswer answer = platform_.showMessage(pasteQuestion(slot), QStringLiteral("確認"),
                                                       MessageButtons::OkCancel, this);
    if (answer != MessageAnswer::Cancel) PastePicture();
}

void MainWindow::ShowWaitNotice() {
    statusLabel_->setText(kWaitText);
    statusLabel_->show();
    convertButton_->hide();
}

void MainWindow::convertClicked() {
    ShowWaitNotice();
    // Nothing is converted here; the work waits for the tick so that the wait text can be painted
    // first.
    timer_->setInterval(1000);
}

void MainWindow::convertOnTick() {
    timer_->setInterval(0);
    // The flag must be set before sheetFollowsPictures, which does nothing while it is false; this
    // makes the first conversion run and lets every later change follow.
    sheetMade_ = true;
    sheetFollowsPictures();
    sheetWindow_->showSheet();
    // The wait is over: under the sheet the main window is ready for the next change.
    showConvertReady();
}

// The array is indexed by slot, not by place.
std::array<PlacedPicture, kSlotCount> MainWindow::placedPictures() const {
    std::array<PlacedPicture, kSlotCount> pictures;
    for (int k = 0; k < kSlotCount; ++k) pictures.at(size_t(k)) = slots_.placedPicture(k);
    return pictures;
}

void MainWindow::convertSlotsToSheet() {
    SheetCanvases& canvases = sheetWindow_->canvases();
    // convertSheet writes into the sheet window's sheet and backdrop canvases, so the views are
    // redrawn afterwards.
    convertSheet(slots_.workingCanvases(), canvases.sheet, canvases.backdrop);
    sheetWindow_->refreshViews();
}

void MainWindow::sheetFollowsPictures() {
    if (!sheetMade_) return;
    // The conversion runs before the triangles are taken, so sheetTriangles reads the freshly
    // built sheet.
    convertSlotsToSheet();
    sheetWindow_->setFoldedPictures(
        placedPictures(), sheetTriangles(slots_.workingCanvases(), sheetWindow_->canvases().sheet));
}

void MainWindow::fitPicturesAnew(FitMode mode) {
    fitMode_ = mode;
    bool refitted = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The placed picture is copied before FillSlot overwrites the slot, because the reader
        // lambda hands back this copy's original.
        const PlacedPicture placed = slots_.placedPicture(slot);
        if (placed.isEmpty()) continue;
        // Every refill is marked as coming from a file, even for a picture that was pasted or
        // dropped. A placement equal to the fit is not reapplied, so it is refitted under the new
        // mode.
        slots_.FillSlot(
            slot, PictureSource::File, [&placed] { return std::optional(placed.original); }, mode);
        slots_.keepOrigin(slot, placed.origin);
        if (!placed.userPlacement.isFit()) slots_.setPlacement(slot, placed.userPlacement);
        refreshThumbnail(slot);
        refitted = true;
    }
    // The sheet is rebuilt once, after all slots are done, and not at all when every slot is
    // empty.
    if (refitted) sheetFollowsPictures();
}

void MainWindow::showConvertReady() {
    convertButton_->show();
    statusLabel_->setText(kWaitText);
    statusLabel_->hide();
}

void MainWindow::showBackFromSheet() {
    const std::array<PlacedPicture, kSlotCount> pictures = placedPictures();
    const bool anyPicture = std::any_of(pictures.begin(), pictures.end(),
                                        [](const PlacedPicture& p) { return !p.isEmpty(); });
    if (anyPicture) {
        showConvertReady();
    } else {
        statusLabel_->setText(kOpenPicturesText);
        statusLabel_->show();
        convertButton_->show();
    }
    // The sheet window is hidden before this window is shown and brought to the front.
    sheetWindow_->hide();
    show();
    raise();
    activateWindow();
}

void MainWindow::refreshThumbnail(int slot) {
    thumbnailViews_.at(slot)->update();
    // An open larger view is repainted whichever slot it shows.
    if (placementView_) placementView_->canvasView().update();
}

PlacementTarget MainWindow::placementTarget(int slot, const Canvas& canvas) {
    PlacementTarget target;
    // Each callback reads slots_ when it is called, not when the target is built. The canvas is
    // held by reference, so it must outlive the view using this target.
    target.hasPicture = [this, slot] { return !slots_.placedPicture(slot).isEmpty(); };
    target.placement = [this, slot] { return slots_.placement(slot); };
    target.place = [this, slot](const Placement& placement, PlacedDrawing drawing) {
        placeSlot(slot, placement, drawing);
    };
    target.canvasSize = [&canvas] { return QSizeF(canvas.width(), canvas.height()); };
    // The view shows the canvas pixel for pixel inside its edge.
    target.toCanvas = [&canvas](QPointF at) {
        // For example, with a 4-pixel edge and 2 units per pixel, view point (10, 10) becomes ((10
        // − 4) × 2, (10 − 4) × 2) = (12, 12).
        const double edge = canvas.edgePixels();
        return (at - QPointF(edge, edge)) * canvas.unitsPerPixel();
    };
    return target;
}

void MainWindow::placeSlot(int slot, const Placement& placement, PlacedDrawing drawing) {
    slots_.setPlacement(slot, placement, drawing);
    refreshThumbnail(slot);
    // The same pictures moved: the sheet is mapped again, the preview only moves its textures.
    if (sheetMade_) convertSlotsToSheet();
    // The preview is handed the placed pictures even before the first conversion, when the sheet
    // itself is not remapped.
    sheetWindow_->followPlacedPictures(placedPictures());
}

void MainWindow::openPlacementView(int slot) {
    const Canvas& working = slots_.working(slot);
    // The new view is built before the old one is destroyed by the assignment. The guide lambda
    // holds the working canvas by reference and draws over its full size.
    placementView_ = std::make_unique<PlacementView>(
        working, placementTarget(slot, working),
        [&working](QPainter& painter) {
            drawRhombusGuide(painter, QSizeF(working.width(), working.height()));
        },
        PlacementViewTexts{
            QStringLiteral("いちをきめる（絵") + QString::number(numberOfSlot(slot)) +
                QStringLiteral("）"),
            QStringLiteral("もとにもどす"),
            QStringLiteral(
                "ドラッグでうごかす　ホイールでおおきく・ちいさく　みぎボタンのドラッグで"
                "まわす　シフト＋ホイールですこしずつまわす"),
            QStringLiteral("ひだりへ90どまわす（[）"), QStringLiteral("みぎへ90どまわす（]）"),
            QStringLiteral("ぴったりのおおきさにもどす（ダブルクリック）")},
        this);
    // The view keeps this window as its parent but becomes a separate top-level window.
    placementView_->setWindowFlag(Qt::Window);
    placementView_->show();
    placementView_->raise();
    placementView_->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted; quit_ runs only if one was given.
    event->accept();
    hideOtherWindows(*this);
    if (quit_) quit_();
}

void MainWindow::openFilesAtStart(const QStringList& paths) {
    for (int place = 0; place < kSlotCount && place < paths.size(); ++place) {
        // Like dropFile, each path sets currentSlot_ and pictureFile_ before loading. A failed
        // load only shows its message, so the loop goes on to the next path.
        currentSlot_ = slotAtPlace(place);
        pictureFile_ = paths.at(place);
        LoadPictureFile();
    }
}

}  // namespace picturecraft::whirlfold
