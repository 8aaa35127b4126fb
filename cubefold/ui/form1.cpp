/*
 * Builds and runs Cubefold's main window: a client area with the picture canvas, emblem, message
 * label and Convert button, plus a file menu with an open item. Opening reads the chosen file onto
 * the main canvas and offers Convert. Convert shows the wait notice and arms the platform timer,
 * and the tick runs the conversion into a sheet window that is created once and reused. The sheet
 * window calls back to return here, and closing this window ends the program through the quit
 * callback.
 */
#include "form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "canvasview.h"
#include "controls.h"
#include "form2.h"
#include "picturefile.h"
#include "picturefit.h"
#include "sheetlayout.h"
#include "sheetout.h"

namespace picturecraft::cubefold {

namespace {

const QString kOpenPrompt = QStringLiteral("ファイルから絵を開いてください");
const QString kWaitNotice = QStringLiteral("ちょっと待ってね");
const QString kPictureFilter = QStringLiteral("絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif");
// Delay between pressing Convert and the tick that does the conversion, long enough for the wait
// notice to be seen.
constexpr int kConversionDelayMs = 1000;

// Client area 15240 x 10710 twips.
constexpr int kClientWidth = pixelsFromTwips(15240);
constexpr int kClientHeight = pixelsFromTwips(10710);

}  // namespace

// An empty quit callback falls back to QCoreApplication::quit. The timer comes from the platform,
// so it can be scripted.
Form1::Form1(Platform& platform, std::function<void()> quit)
    : platform_(platform),
      quit_(quit ? std::move(quit) : [] { QCoreApplication::quit(); }),
      mainCanvas_(makeMainCanvas()),
      timer1_(platform.createTimer()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Cubefold"));
    setWindowIcon(QIcon(cubeEmblem()));
    buildControls();
    buildMenu();
    // The menu bar's height is added so the client area keeps its full twips size.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    timer1_->onTick([this] { Timer1_Timer(); });

    command1_->hide();
    label1_->show();
    label1_->setText(kOpenPrompt);
}

Form1::~Form1() = default;

void Form1::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    picture1_ = new CanvasView(mainCanvas_, client);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->move(0, 0);

    auto* image2 = new QLabel(picture1_);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(cubeEmblem());
    image2->setGeometry(twipsRect(120, 120, 750, 750));

    label1_ = new QLabel(picture1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(twipsRect(1080, 360, 2535, 255));
    label1_->setAutoFillBackground(true);
    QPalette white = label1_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    label1_->setPalette(white);
    fitFontToWidth(*label1_, {kOpenPrompt, kWaitNotice});

    command1_ = makeColouredButton(QStringLiteral("変換"), QColor(0xC0, 0xFF, 0xFF), client);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(120, 960, 1935, 615));
    command1_->raise();
    command1_->setFocus();
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form1::buildMenu() {
    QMenu* mnufile = menuBar()->addMenu(QStringLiteral("ファイル"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    menuopen_ = mnufile->addAction(QStringLiteral("開く"));
    menuopen_->setObjectName(QStringLiteral("menuopen"));
    connect(menuopen_, &QAction::triggered, this, [this] { menuopen_Click(); });
}

void Form1::ShowWaitNotice() {
    label1_->setText(kWaitNotice);
    label1_->show();
    command1_->hide();
}

// Only arms the timer; the work waits for the tick, so the notice is drawn first.
void Form1::Command1_Click() {
    ShowWaitNotice();
    timer1_->setInterval(kConversionDelayMs);
}

// Setting the interval to 0 before the work disarms the timer, so one click gives one conversion.
void Form1::Timer1_Timer() {
    timer1_->setInterval(0);
    Form2& sheet = sheetWindowCreated();
    conversion_.run(mainCanvas_, sheet.canvases());
    sheet.CanvasesChanged();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
}

// Created on the first tick and kept afterwards, so later conversions draw into the same window;
// it receives the back callback and the shared quit callback.
Form2& Form1::sheetWindowCreated() {
    if (!form2_)
        form2_ = std::make_unique<Form2>(
            platform_, [this] { ReturnFromSheet(); }, quit_);
    return *form2_;
}

// A cancelled dialog returns before pictureFile_ is touched; otherwise the name is stored first
// and LoadMainPicture reads it from there.
void Form1::menuopen_Click() {
    FileDialogSetup setup;
    setup.cancelIsFailure = true;
    setup.fileName = QString();
    setup.initialFolder = sheetout::ProgramFolder();
    setup.filter = kPictureFilter;
    setup.owner = this;
    const std::optional<QString> chosen = platform_.askOpenFile(setup);
    if (!chosen) return;
    pictureFile_ = *chosen;
    LoadMainPicture();
}

// A failed read shows one message built from the problem and the file name, owned by this window,
// and returns with the canvas and buttons unchanged.
void Form1::LoadMainPicture() {
    const PictureRead read = readPictureFile(pictureFile_);
    if (!read.ok()) {
        platform_.showMessage(
            sheetout::openFailedText(sheetout::Variant::Cubefold, read.problem, pictureFile_),
            sheetout::programName(sheetout::Variant::Cubefold), MessageButtons::Ok, this);
        return;
    }
    drawMainPicture(read.picture, mainCanvas_);
    picture1_->update();
    command1_->show();
    label1_->setText(kWaitNotice);
    label1_->hide();
}

// Hides the sheet window if one exists and brings this window to the front.
void Form1::ReturnFromSheet() {
    label1_->setText(kOpenPrompt);
    label1_->show();
    command1_->show();
    if (form2_) form2_->hide();
    show();
    raise();
    activateWindow();
}

// Accepting first and then calling quit_ ends the program even while the sheet window is open.
void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    quit_();
}

// placed_ makes centring happen on the first show only, so later shows keep where the user moved
// the window.
void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    centreOnScreen(*this);
}

}  // namespace picturecraft::cubefold
