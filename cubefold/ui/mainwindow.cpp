#include "cubefold/ui/mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "canvas/picturefile.h"
#include "cubefold/ui/controls.h"
#include "cubefold/ui/cubefoldsheetprofile.h"
#include "cubefold/ui/sharpsource.h"
#include "cubefold/ui/sheetwindow.h"
#include "sheetout/sheetout.h"
#include "widgets/canvasview.h"
#include "widgets/colouredbutton.h"
#include "widgets/droppedpictures.h"
#include "widgets/picturefilter.h"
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
}

void MainWindow::buildMenu() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("ファイル"));
    fileMenu->setObjectName(QStringLiteral("mnufile"));
    QAction* open = fileMenu->addAction(QStringLiteral("開く"));
    open->setObjectName(QStringLiteral("menuopen"));
    connect(open, &QAction::triggered, this, [this] { openClicked(); });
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
    conversion_.run(mainPicture_.canvas(), sheet.canvases());
    sheet.setFoldedPicture(mainPicture_.placedPicture());
    sheet.refreshViews();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
}

SheetWindow& MainWindow::sheetWindowCreated() {
    if (!sheetWindow_) {
        sheetWindow_ = std::make_unique<SheetWindow>(
            platform_, [this] { returnFromSheet(); }, quit_);
        sheetWindow_->sheetOutput().setSharpSource([this] {
            return std::optional(sharpSheetNow(mainPicture_, sheetWindow_->canvases()));
        });
    }
    return *sheetWindow_;
}

void MainWindow::openClicked() {
    FileDialogSetup setup;
    setup.cancelIsFailure = true;
    setup.fileName = QString();
    setup.initialFolder = sheetout::dialogFolder();
    setup.filter = kPictureFilter;
    setup.owner = this;
    const std::optional<QString> chosen = platform_.askOpenFile(setup);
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
    mainView_->update();
    convertButton_->show();
    messageLabel_->setText(kWaitNotice);
    messageLabel_->hide();
}

void MainWindow::returnFromSheet() {
    messageLabel_->setText(kOpenPrompt);
    messageLabel_->show();
    convertButton_->show();
    if (sheetWindow_) sheetWindow_->hide();
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    quit_();
}

void MainWindow::openFilesAtStart(const QStringList& paths) {
    if (paths.isEmpty()) return;
    pictureFile_ = paths.first();
    LoadMainPicture();
}

}  // namespace picturecraft::cubefold
