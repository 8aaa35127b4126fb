/*
 * Shows a converted sheet in its own window: a hidden layout area of face canvas views, a visible
 * sheet view, a Back button and a File menu whose Save and Print hand the sheet canvas to output_.
 * Whoever writes the canvases calls CanvasesChanged so the views repaint. The window centres
 * itself on its first show only.
 */
#include "form2.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>

#include "canvasview.h"
#include "controls.h"

namespace picturecraft::cubefold {

namespace {

// Client area 14745 x 9675 twips.
constexpr int kClientWidth = pixelsFromTwips(14745);
constexpr int kClientHeight = pixelsFromTwips(9675);

}  // namespace

// output_ is given a function that returns the sheet canvas, read at each request, and a function
// that brings this window back.
Form2::Form2(Platform& platform, std::function<void()> back, std::function<void()> quit)
    : back_(std::move(back)),
      quit_(std::move(quit)),
      output_(sheetout::Variant::Cubefold, platform,
              {[this]() -> const Canvas& { return canvases_.sheet; },
               {},
               [this] { showAgain(); },
               this}) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Cubefold"));
    setWindowIcon(QIcon(cubeEmblem()));
    buildControls();
    buildMenu();
    // The menu bar's height is added so that the client area under it keeps the full 14745 x 9675
    // twips.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

Form2::~Form2() = default;

void Form2::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // The layout area is never seen; it places the face canvases the mappers fill.
    auto* picture2 = new QWidget(client);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setGeometry(0, 0, kLayoutAreaWidth, kLayoutAreaHeight);
    // One view per face canvas, each placed at its kFacePlaces position; hiding the parent below
    // keeps them out of sight but leaves them for the mappers to fill.
    for (size_t i = 0; i < picture1_.size(); ++i) {
        picture1_[i] = new CanvasView(canvases_.faces[i], picture2);
        picture1_[i]->setObjectName(QStringLiteral("Picture1(%1)").arg(i));
        picture1_[i]->move(kFacePlaces[i]);
    }
    picture2->hide();

    picture3_ = new CanvasView(canvases_.sheet, client);
    picture3_->setObjectName(QStringLiteral("Picture3"));
    picture3_->move(0, 0);

    command1_ = makeColouredButton(QStringLiteral("戻る"), QColor(0xFF, 0xC0, 0xFF), client);
    command1_->setObjectName(QStringLiteral("Command1(1)"));
    command1_->setGeometry(twipsRect(240, 120, 1215, 495));
    command1_->raise();
    command1_->setFocus();
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

void Form2::buildMenu() {
    QMenu* mnufile2 = menuBar()->addMenu(QStringLiteral("ファイル"));
    mnufile2->setObjectName(QStringLiteral("mnufile2"));
    QAction* mnusave = mnufile2->addAction(QStringLiteral("名前をつけて保存"));
    mnusave->setObjectName(QStringLiteral("mnusave"));
    QAction* mnuh2 = mnufile2->addSeparator();
    mnuh2->setObjectName(QStringLiteral("mnuh2"));
    QAction* mnuprint = mnufile2->addAction(QStringLiteral("印刷"));
    mnuprint->setObjectName(QStringLiteral("mnuprint"));
    connect(mnusave, &QAction::triggered, this, [this] { mnusave_Click(); });
    connect(mnuprint, &QAction::triggered, this, [this] { mnuprint_Click(); });
}

// Repaints the sheet view and each face view once the canvases have been written.
void Form2::CanvasesChanged() {
    picture3_->update();
    for (CanvasView* face : picture1_) face->update();
}

// Only index 1 leads back; any other index, or an empty back callback, does nothing.
void Form2::Command1_Click(int index) {
    if (index == 1 && back_) back_();
}

void Form2::mnusave_Click() {
    output_.SaveSheet(canvases_.sheet);
}

void Form2::mnuprint_Click() {
    output_.ShowPaperDialog();
}

void Form2::showAgain() {
    show();
    raise();
    activateWindow();
}

// Closing this window ends the program through quit_, when one was given.
void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    if (quit_) quit_();
}

void Form2::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // placed_ makes the centring happen on the first show alone, so later shows keep wherever the
    // window was moved.
    if (placed_) return;
    placed_ = true;
    centreOnScreen(*this);
}

}  // namespace picturecraft::cubefold
