/*
 * Builds Twinlens's main window: two photograph slots, conversion buttons, an arrow pad, glasses
 * and colour-method option frames, automatic alignment, swapping and a wiggle preview, all driving
 * the anaglyph_ model. Each change goes through runAndShow, which then calls showState to refresh
 * the composite, the alignment readouts, the wiggle view and both thumbnails. shownConversion_
 * records which conversion the composite shows, so a change of setting or a nudge reruns that
 * conversion. Pictures arrive from dialogs, drops, the clipboard or stereo files. Saves and prints
 * go through sheetOutput_, which gets full-resolution pictures built on demand from an enlarged
 * copy of the anaglyph, or through StereoSaveDialog for other stereo forms.
 */
#include "twinlens/ui/mainwindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "picturefiles/filebytes.h"
#include "picturefiles/picturefile.h"
#include "picturefiles/stereofile.h"
#include "twinlens/core/autoalign.h"
#include "twinlens/core/pictureencoding.h"
#include "twinlens/core/stereoformats.h"
#include "twinlens/ui/artwork.h"
#include "twinlens/ui/standarddialog.h"
#include "twinlens/ui/stereosavedialog.h"
#include "twinlens/ui/thumbnailview.h"
#include "twinlens/ui/twinlenssheetprofile.h"
#include "widgets/canvasview.h"
#include "widgets/colouredbutton.h"
#include "widgets/contrast.h"
#include "widgets/droppedpictures.h"
#include "widgets/picturefilter.h"
#include "widgets/quititem.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

namespace picturecraft::twinlens {

namespace {

// One row of a button table. place is already in pixels, made by twipsRect, and back is the fill
// colour passed to makeColouredButton.
struct ButtonLayout {
    const char* name;
    const char* caption;
    QRect place;  // pixels
    QRgb back;
};

// A push button drawn in the graphical style, filled with its back colour. A click does not
// take the focus from where it is.
QPushButton* makeButton(QWidget* parent, const ButtonLayout& layout) {
    QPushButton* button =
        makeColouredButton(parent, QString::fromUtf8(layout.name),
                           QString::fromUtf8(layout.caption), layout.back, layout.place);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Sets the Window role to back and the text colour from readableColour. autoFillBackground makes
// the widget paint that Window colour itself instead of showing its parent's background.
void paintWith(QWidget* widget, QRgb back, QRgb text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(back));
    // Words readable on their background: the program's colour, or the nearest that is.
    palette.setColor(QPalette::WindowText,
                     readableColour(QColor::fromRgb(text), QColor::fromRgb(back)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Builds a centred label in the label font at the given point size. bordered adds a one-pixel
// plain box.
QLabel* makeLabel(QWidget* parent, const char* name, const char* caption, QRect place, QRgb back,
                  QRgb text, double points, bool bordered) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    paintWith(label, back, text);
    QFont font(MainWindow::labelFontFamily());
    font.setPointSizeF(points);
    label->setFont(font);
    if (bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

// The two questions a right click on a thumbnail asks before pasting the clipboard into slot 1 or
// slot 2.
const QString kPasteQuestion1 = QStringLiteral("絵１にクリップボードの内容をはりつけますか");
const QString kPasteQuestion2 = QStringLiteral("絵２にクリップボードの内容をはりつけますか");
const QString kConfirmTitle = QStringLiteral("確認");
// A stereo file that holds one photograph, or none the program can tell apart.
const QString kSingleViewLead = QStringLiteral("左右の写真がそろっていません：");

// The save dialog's filter for a form of the two photographs: the side-by-side picture JPEG
// first, as people share it.
QString saveFilterOf(StereoLayout layout) {
    // MPO and wiggle GIF each get a single pattern. Every other layout is offered JPEG first and
    // PNG second, and askSaveName's filterIndex 0 chooses JPEG.
    switch (layout) {
        case StereoLayout::MultiPicture:
            return QStringLiteral("(*.mpo)|*.mpo");
        case StereoLayout::WiggleGif:
            return QStringLiteral("(*.gif)|*.gif");
        default:
            return QStringLiteral("(*.jpg)|*.jpg|(*.png)|*.png");
    }
}

constexpr QRgb kWindowBack = 0xC0C0C0;
constexpr QRgb kBlack = 0x000000;
// The option frames' words: the options' and their notes'.
constexpr QRgb kOptionText = 0xFFFF00;
constexpr QRgb kNoteText = 0xFFE0C0;

// A frame of radio options ("設定", "方式"), every option in `group` by its index, the first
// chosen.
struct OptionFrameLayout {
    // The option frame's object name, caption and place come from this layout, and optionName, for
    // example "Option2(%1)", gets the option's index.
    const char* name;
    const char* caption;
    QRect place;                                         // pixels, in the client area
    const char* optionName;                              // with %1 for the option's index
    std::vector<std::pair<const char*, QRect>> options;  // caption, place in the frame
    double optionPoints = 0;  // the options' size in points; 0: the frame's own font
};

// Each option's id in group is its index in options, so an idClicked id can be cast straight to
// the matching enum. At least one option is needed, because button(0) is checked at the end.
QGroupBox* makeOptionFrame(QWidget* parent, const OptionFrameLayout& layout, QButtonGroup* group) {
    auto* frame = new QGroupBox(QString::fromUtf8(layout.caption), parent);
    frame->setObjectName(QString::fromUtf8(layout.name));
    frame->setGeometry(layout.place);
    paintWith(frame, kWindowBack, kOptionText);
    for (int i = 0; i < int(layout.options.size()); ++i) {
        const auto& [caption, place] = layout.options[size_t(i)];
        auto* option = new QRadioButton(QString::fromUtf8(caption), frame);
        option->setObjectName(QString::fromUtf8(layout.optionName).arg(i));
        option->setGeometry(place);
        // The method frame passes 8.25 points. The settings frame leaves 0, so its options inherit
        // the frame's font.
        if (layout.optionPoints > 0) {
            QFont font(MainWindow::labelFontFamily());
            font.setPointSizeF(layout.optionPoints);
            option->setFont(font);
        }
        paintWith(option, kWindowBack, kOptionText);
        // A button fills itself from the Button role, which the style keeps near white.
        option->setBackgroundRole(QPalette::Window);
        group->addButton(option, i);
    }
    // Checking an option in code emits no idClicked, so the model is not told about this starting
    // choice.
    group->button(0)->setChecked(true);
    return frame;
}

}  // namespace

// The crop callback returns CropOutput's result, so sheetOutput_ can stop when there is no
// composite. wiggleFrame_ is initialised from anaglyph_, which therefore must be constructed
// first, that is, declared earlier in the class.
MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      sheetOutput_(sheetProfile(), platform,
                   sheetout::SheetSource{[this]() -> const Canvas& { return anaglyph_.output(); },
                                         [this] { return anaglyph_.CropOutput(); },
                                         {},
                                         this}),
      quit_([] { QApplication::quit(); }),
      wiggleFrame_(anaglyph_.eyeView(1)) {
    setObjectName(QStringLiteral("form9"));
    setWindowTitle(QStringLiteral("Twinlens"));
    centreWhenFirstShown(*this, WhenTooBig::Scroll);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The window font sets the default for every child. Labels and method options override it with
    // their own point sizes.
    QFont font(labelFontFamily());
    font.setPointSizeF(9.0);
    setFont(font);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(pixelsFromTwips(13680), pixelsFromTwips(8235));
    paintWith(client, kWindowBack, kBlack);
    setCentralWidget(client);
    openDialog1_ = new StandardDialog(QStringLiteral("CommonDialog1"), platform_, this);
    openDialog2_ = new StandardDialog(QStringLiteral("CommonDialog2"), platform_, this);
    // buildControls must come before showState and before any writer that runs, because showState
    // uses composite_, wiggleView_ and the thumbnails created there.
    buildControls(client);
    buildMenus();
    // The print is the page "picturecraft twinlens -o OUT.pdf" writes; the PNG and JPEG are the
    // output at full resolution.
    sheetOutput_.setSharpSource([this] { return fullResolutionPage(); });
    // Only PNG and JPEG get a writer here. Each writer receives the chosen path and returns the
    // encoded bytes, where an empty result means failure.
    for (const sheetout::SaveKind kind : {sheetout::SaveKind::Png, sheetout::SaveKind::Jpeg})
        sheetOutput_.setKindWriter(
            kind, [this](const QString& path) { return fullResolutionBytes(path); });
    // A fixed size constraint makes the main window take the size of the client plus the menu bar
    // and keeps it from being resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    showState();
}

MainWindow::~MainWindow() = default;

QString MainWindow::openFilter() {
    // Every kind read, the stereo photographs included, first; then the filter as it always was.
    return allPicturesFilter({QStringLiteral("mpo"), QStringLiteral("jps")}) +
           QStringLiteral("|(*.bmp;*.gif;*.jpg;*.mpo;*.jps)|*.bmp;*.gif;*.jpg;*.mpo;*.jps");
}

// Returns the first installed family from the list of preferred names. If none is installed, it
// returns the first family that supports Japanese. If no family supports Japanese either, it
// returns the first name anyway and leaves Qt to substitute a font.
QString MainWindow::labelFontFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* wanted : {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック",
                               "IPAGothic", "IPAゴシック"}) {
        const QString family = QString::fromUtf8(wanted);
        if (installed.contains(family)) return family;
    }
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    return japanese.isEmpty() ? QString::fromUtf8("ＭＳ Ｐゴシック") : japanese.constFirst();
}

// --- Building the window -----------------------------------------------------------------

void MainWindow::buildControls(QWidget* client) {
    buildSlotControls(client);
    buildConversionControls(client);
    buildArrowPad(client);
    buildSettingsFrame(client);
    buildMethodFrame(client);
    buildPairButtons(client);
    buildAlignmentReadouts(client);

    // The composite view is created after the option frames and readouts, and raise() puts it
    // above any of them it overlaps when it is large.
    composite_ = new CanvasView(anaglyph_.composite(), client);
    composite_->setObjectName(QStringLiteral("Picture3"));
    composite_->move(twipsRect(2640, 960, 0, 0).topLeft());
    composite_->raise();
    // The wiggle view lies exactly over the composite and starts hidden. setWiggling shows it and
    // sets the timer's interval.
    wiggleView_ = new CanvasView(wiggleFrame_, client);
    wiggleView_->setObjectName(QStringLiteral("Picture9"));
    wiggleView_->move(composite_->pos());
    wiggleView_->hide();
    wiggleTimer_ = platform_.createTimer();
    wiggleTimer_->onTick([this] {
        // Flips wiggleEye_ between 1 and 2: 3 − 1 = 2 and 3 − 2 = 1. Each tick therefore shows the
        // other eye.
        wiggleEye_ = 3 - wiggleEye_;
        showWiggleFrame();
    });

    auto* decoration = new QLabel(client);
    decoration->setObjectName(QStringLiteral("Image3"));
    decoration->setGeometry(twipsRect(12720, 7320, 735, 735));
    decoration->setScaledContents(true);
    // glassesPicture() draws at 50 pixels, and scaled contents fit it to the 735-twip square.
    decoration->setPixmap(QPixmap::fromImage(glassesPicture()));
}

void MainWindow::buildSlotControls(QWidget* client) {
    const ButtonLayout buttons[] = {
        {"Command1(0)", "絵１　読み込み", twipsRect(360, 120, 1335, 375), 0xC0FFFF},
        {"Command2(0)", "clear", twipsRect(1800, 120, 495, 375), 0xFFC0FF},
        {"Command1(1)", "絵２　読み込み", twipsRect(360, 5520, 1335, 375), 0xFFC0C0},
        {"Command2(1)", "clear", twipsRect(1800, 5520, 495, 375), 0xFFC0FF},
    };
    const std::function<void()> actions[] = {[this] { OpenPicture1(); }, [this] { clearSlot1(); },
                                             [this] { OpenPicture2(); }, [this] { clearSlot2(); }};
    // The buttons are kept by index so that the two load buttons, made[0] and made[2], can also
    // accept drops for slots 1 and 2.
    QPushButton* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        made[i] = makeButton(client, buttons[i]);
        connect(made[i], &QPushButton::clicked, this, actions[i]);
    }
    acceptSlotDrops(*made[0], 1);
    acceptSlotDrops(*made[2], 2);

    makeLabel(client, "Label1(0)", "左目でみた写真", twipsRect(0, 600, 2565, 255), 0xC0FFFF, kBlack,
              9.75, true);
    makeLabel(client, "Label1(1)", "右目で見た写真", twipsRect(0, 6000, 2565, 255), 0xFFC0C0,
              kBlack, 9.75, true);

    thumbnail1_ = new ThumbnailView(client);
    thumbnail1_->setObjectName(QStringLiteral("Image1"));
    thumbnail1_->setGeometry(twipsRect(0, 840, 2565, 1920));
    connectThumbnail(thumbnail1_, 1);
    thumbnail2_ = new ThumbnailView(client);
    thumbnail2_->setObjectName(QStringLiteral("Image2"));
    thumbnail2_->setGeometry(twipsRect(0, 6240, 2565, 1920));
    connectThumbnail(thumbnail2_, 2);
    acceptSlotDrops(*thumbnail1_, 1);
    acceptSlotDrops(*thumbnail2_, 2);
    // A drop anywhere else in the window goes to dropOnWindow, which decides the slot from what
    // was dropped.
    acceptPictureDrops(*this, DropKinds::FilesAndPictures,
                       [this](const DroppedPictures& dropped) { dropOnWindow(dropped); });
}

void MainWindow::acceptSlotDrops(QWidget& target, int slot) {
    // Dropped files go through loadPicture, so a stereo file fills both slots even when it is
    // dropped on one slot. Dropped pictures are pasted into that slot.
    picturecraft::acceptSlotDrops(
        target, [this, slot](const QString& file) { loadPicture(slot, file); },
        [this, slot](const QImage& picture) { pastePicture(slot, picture); });
}

void MainWindow::buildConversionControls(QWidget* client) {
    const ButtonLayout buttons[] = {
        {"Command1(3)", "絵１のみ変換", twipsRect(3120, 120, 1215, 495), 0xC0FFFF},
        {"Command1(4)", "絵２のみ変換", twipsRect(4560, 120, 1215, 495), 0xFFC0C0},
        {"Command1(2)", "変換・合成", twipsRect(8520, 120, 3015, 495), 0xC0FFC0},
        {"Command2(2)", "clear", twipsRect(11640, 120, 615, 495), 0xFFC0FF},
    };
    const std::function<void()> actions[] = {[this] { runConversion(Conversion::LeftOnly); },
                                             [this] { runConversion(Conversion::RightOnly); },
                                             [this] { runConversion(Conversion::Both); },
                                             [this] {
                                                 // Clearing forgets the shown conversion first, so a
                                                 // later change of glasses or method does not rebuild
                                                 // a composite the user has cleared.
                                                 shownConversion_.reset();
                                                 runAndShow([this] { anaglyph_.ClearComposite(); });
                                             }};
    for (int i = 0; i < 4; ++i)
        connect(makeButton(client, buttons[i]), &QPushButton::clicked, this, actions[i]);
    makeLabel(client, "Label1(2)", "合成した写真", twipsRect(2640, 720, 9615, 255), 0xC0FFC0,
              kBlack, 9.75, true);
}

void MainWindow::buildArrowPad(QWidget* client) {
    const ButtonLayout buttons[] = {
        {"Command3(0)", "←", twipsRect(600, 3840, 375, 495), 0xE0E0E0},
        {"Command3(1)", "→", twipsRect(1680, 3840, 375, 495), 0xE0E0E0},
        {"Command3(2)", "↑", twipsRect(1080, 3360, 495, 375), 0xE0E0E0},
        {"Command3(3)", "↓", twipsRect(1080, 4440, 495, 375), 0xE0E0E0},
        {"Command3(4)", "←←", twipsRect(120, 3840, 375, 495), 0xFFFFFF},
        {"Command3(5)", "↑↑", twipsRect(1080, 2880, 495, 375), 0xFFFFFF},
        {"Command3(6)", "→→", twipsRect(2160, 3840, 375, 495), 0xFFFFFF},
        {"Command3(7)", "↓↓", twipsRect(1080, 4920, 495, 375), 0xFFFFFF},
        {"Command3(8)", "0", twipsRect(1080, 3840, 495, 495), 0xC0C0C0},
    };
    // The button's position i in the table is cast to ArrowButton, so the row order decides which
    // move each button makes.
    for (int i = 0; i < 9; ++i) {
        connect(makeButton(client, buttons[i]), &QPushButton::clicked, this, [this, i] {
            runAndShow([this, i] {
                // When the nudge changed something, the composite now shows both pictures
                // converted, so later setting changes redo Both.
                if (anaglyph_.nudge(static_cast<ArrowButton>(i)))
                    shownConversion_ = Conversion::Both;
            });
        });
    }
}

void MainWindow::buildSettingsFrame(QWidget* client) {
    colourOptions_ = new QButtonGroup(this);
    QGroupBox* frame = makeOptionFrame(client,
                                       {"Frame1",
                                        "設定",
                                        twipsRect(12360, 840, 1215, 2055),
                                        "Option1(%1)",
                                        {{"赤・水", twipsRect(120, 360, 855, 255)},
                                         {"赤・青", twipsRect(120, 960, 855, 255)},
                                         {"赤・緑", twipsRect(120, 1560, 855, 255)}}},
                                       colourOptions_);
    // The order matters: the model takes the new glasses first, then the method frame is updated
    // for them (Dubois may become disabled), and only then is the shown conversion rerun with the
    // new settings.
    connect(colourOptions_, &QButtonGroup::idClicked, this, [this](int i) {
        anaglyph_.setGlasses(static_cast<Glasses>(i));
        showMethodAvailability();
        compositeFollowsSettings();
    });
    makeLabel(frame, "Label2(1)", "（標準）", twipsRect(120, 600, 855, 255), kWindowBack, kNoteText,
              8.25, false);
    makeLabel(frame, "Label2(0)", "（セロファン）", twipsRect(120, 1200, 975, 255), kWindowBack,
              kNoteText, 8.25, false);
}

void MainWindow::buildMethodFrame(QWidget* client) {
    methodOptions_ = new QButtonGroup(this);
    std::vector<std::pair<const char*, QRect>> options;
    const char* const captions[] = {"そのまま", "ハーフカラー", "グレー", "デュボア"};
    for (int i = 0; i < 4; ++i)
        options.emplace_back(captions[i], twipsRect(90, 300 + 360 * i, 1215, 255));
    QGroupBox* frame = makeOptionFrame(
        client,
        {"Frame2", "方式", twipsRect(12300, 3000, 1335, 1995), "Option2(%1)", options, 8.25},
        methodOptions_);
    // The id is the caption's index, so the order of captions must match ColourMethod.
    // showMethodAvailability looks Dubois up by its enum value.
    connect(methodOptions_, &QButtonGroup::idClicked, this, [this](int i) {
        anaglyph_.setMethod(static_cast<ColourMethod>(i));
        showMethodAvailability();
        compositeFollowsSettings();
    });
    makeLabel(frame, "Label3(0)", "（赤・水のみ）", twipsRect(90, 1680, 1215, 255), kWindowBack,
              kNoteText, 8.25, false);
}

void MainWindow::buildPairButtons(QWidget* client) {
    const ButtonLayout buttons[] = {
        {"Command4(0)", "自動", twipsRect(120, 4440, 855, 375), 0xE0E0E0},
        {"Command4(1)", "入れかえ", twipsRect(1680, 4440, 855, 375), 0xE0E0E0},
        {"Command4(2)", "ゆらゆら", twipsRect(12300, 5100, 1335, 375), 0xE0E0E0},
    };
    connect(makeButton(client, buttons[0]), &QPushButton::clicked, this,
            [this] { alignAutomatically(); });
    connect(makeButton(client, buttons[1]), &QPushButton::clicked, this,
            [this] { swapPictures(); });
    // The restore button is kept in a member because showAlignment enables and disables it after
    // each change.
    restoreButton_ =
        makeButton(client, {"Command4(3)", "もどす", twipsRect(120, 4920, 855, 375), 0xE0E0E0});
    // Greyed while there is no "自動" to undo.
    restoreButton_->setStyleSheet(restoreButton_->styleSheet() +
                                  QStringLiteral("QPushButton:disabled { color: gray; }"));
    connect(restoreButton_, &QPushButton::clicked, this, [this] { restoreAlignment(); });
    // The wiggle button is kept in a member because setWiggling reads and sets its checked state.
    wiggleButton_ = makeButton(client, buttons[2]);
    wiggleButton_->setCheckable(true);
    // While on, the toggle stays sunk as a pressed button does.
    wiggleButton_->setStyleSheet(wiggleButton_->styleSheet() +
                                 QStringLiteral("QPushButton:checked { border-style: inset; }"));
    connect(wiggleButton_, &QPushButton::toggled, this, [this](bool on) { setWiggling(on); });
}

void MainWindow::buildAlignmentReadouts(QWidget* client) {
    // Both readouts start empty. showAlignment fills them after each change.
    offsetReadout_ = makeLabel(client, "Label4(0)", "", twipsRect(1680, 2880, 855, 615),
                               kWindowBack, kBlack, 8.25, false);
    offsetReadout_->setToolTip(QStringLiteral("絵１のずれ（矢印ボタンの回数）"));
    depthReadout_ = makeLabel(client, "Label4(1)", "", twipsRect(120, 2880, 855, 615), kWindowBack,
                              kBlack, 8.25, false);
}

// The offsets in pad steps, the depth "自動" measured, and whether "もどす" has anything to undo.
void MainWindow::showAlignment() {
    // Converts twips to whole arrow-pad steps, truncating toward zero, and puts "+" before
    // positive counts only. With an offset of 3·kStep it gives "+3", with −2·kStep it gives "-2",
    // and with 0 it gives "0".
    const auto signedSteps = [](int twips) {
        const int steps = twips / kStep;
        return (steps > 0 ? QStringLiteral("+") : QString()) + QString::number(steps);
    };
    offsetReadout_->setText(
        QStringLiteral("横 %1\n縦 %2")
            .arg(signedSteps(anaglyph_.offsetX()), signedSteps(anaglyph_.offsetY())));
    restoreButton_->setEnabled(anaglyph_.canRestoreAlignment());
    const std::optional<PairMeasure>& alignment = anaglyph_.alignment();
    // Without a measured alignment, the depth readout is emptied and its tooltip and colours are
    // reset, so no earlier measurement stays visible.
    if (!alignment) {
        depthReadout_->clear();
        depthReadout_->setToolTip(QString());
        paintWith(depthReadout_, kWindowBack, kBlack);
        return;
    }
    const bool strains = alignment->depth > kComfortableDepth;
    // depth is a fraction of the width, shown as a percentage with one decimal. For example,
    // 0.0412 is shown as "4.1%".
    depthReadout_->setText(QStringLiteral("奥行き\n%1%").arg(alignment->depth * 100.0, 0, 'f', 1));
    depthReadout_->setToolTip(strains ? QStringLiteral("奥行きが大きく、目が疲れるかもしれません")
                                      : QStringLiteral("奥行きの幅（横幅に対して）"));
    // A measured depth above kComfortableDepth turns the readout pink, along with its warning
    // tooltip.
    paintWith(depthReadout_, strains ? QRgb(0xFFC0C0) : kWindowBack, kBlack);
}

void MainWindow::showMethodAvailability() {
    // Dubois is enabled only when methodFitsGlasses allows it for the current glasses. Its tooltip
    // gives the reason when it is disabled.
    QAbstractButton* dubois = methodOptions_->button(static_cast<int>(ColourMethod::Dubois));
    const bool fits = methodFitsGlasses(ColourMethod::Dubois, anaglyph_.glasses());
    dubois->setEnabled(fits);
    dubois->setToolTip(fits ? QString() : QStringLiteral("デュボアは赤・水のめがねだけに使えます"));
    // The checked option is taken from anaglyph_.method(), so the frame shows the method the model
    // holds after a glasses change.
    methodOptions_->button(static_cast<int>(anaglyph_.method()))->setChecked(true);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("mnufile"));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("mnuhenshu"));
    auto item = [this](QMenu* menu, const char* name, const char* caption,
                       std::function<void()> action) {
        QAction* added = menu->addAction(QString::fromUtf8(caption));
        added->setObjectName(QString::fromUtf8(name));
        connect(added, &QAction::triggered, this, std::move(action));
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromUtf8(name));
    };
    item(file, "mnuopen1", "絵１を開く", [this] { OpenPicture1(); });
    item(file, "mnuopen2", "絵２を開く", [this] { OpenPicture2(); });
    separator(file, "mnu2");
    item(file, "mnusave", "保存", [this] { SaveComposite(); });
    item(file, "mnusaveother", "ほかの形で保存", [this] { saveInOtherForm(); });
    item(file, "mnuprint", "印刷", [this] { printComposite(); });
    item(edit, "mnucopy", "コピー", [this] { CopyComposite(); });
    separator(edit, "mnu1");
    item(edit, "mnupaste1", "絵１に貼り付け", [this] { PastePicture1(); });
    item(edit, "mnupaste2", "絵２に貼り付け", [this] { PastePicture2(); });
    // The quit item is added last, so it ends the File menu.
    addQuitItem(*file, QStringLiteral("終了"), *this);
}

void MainWindow::connectThumbnail(ThumbnailView* thumbnail, int slot) {
    connect(thumbnail, &ThumbnailView::mousePressed, this, [this, slot](Qt::MouseButton button) {
        // A left press opens a file into the slot and a right press offers to paste. Other mouse
        // buttons do nothing.
        if (button == Qt::LeftButton) openPicture(slot);
        if (button == Qt::RightButton) askToPaste(slot);
    });
}

// --- The workflow ------------------------------------------------------------------------

void MainWindow::OpenPicture1() {
    openPicture(1);
}
void MainWindow::OpenPicture2() {
    openPicture(2);
}

void MainWindow::openPicture(int slot) {
    StandardDialog* dialog = slot == 1 ? openDialog1_ : openDialog2_;
    // Slot 1 uses openDialog1_ and any other slot uses openDialog2_. Cancelling returns no path,
    // and then nothing is loaded.
    const std::optional<QString> path = sheetout::askPictureToOpen(
        sheetOutput_.profile().programName, openFilter(), this,
        [dialog](const FileDialogSetup& setup) { return dialog->showOpen(setup); });
    if (!path) return;
    loadPicture(slot, *path);
}

void MainWindow::loadPicture(int slot, const QString& path) {
    // The stereo check uses only the file name. A stereo file fills both slots whichever slot it
    // was meant for.
    if (stereoKindOfName(path) != StereoKind::None) {
        loadStereoPair(path);
        return;
    }
    // The file is read before anything changes, so a failed read shows the problem and leaves both
    // slots and the views as they were.
    const PictureRead read = readPictureFile(path);
    if (!read.ok()) {
        sheetout::showOpenFailed(platform_, sheetOutput_.profile(), read.problem, path, this);
        return;
    }
    runAndShow([&] {
        if (slot == 1) anaglyph_.loadPicture1(read.picture);
        if (slot == 2) anaglyph_.loadPicture2(read.picture);
    });
}

void MainWindow::loadStereoPair(const QString& path) {
    const StereoRead read = readStereoFile(path);
    // singleView is tested before ok(), so a stereo file holding one usable view gets its own
    // message ending with the file's name, not the general open failure.
    if (read.singleView) {
        platform_.showMessage(kSingleViewLead + QFileInfo(path).fileName(),
                              sheetOutput_.profile().programName, MessageButtons::Ok, this);
        return;
    }
    if (!read.ok()) {
        sheetout::showOpenFailed(platform_, sheetOutput_.profile(), read.problem, path, this);
        return;
    }
    // Both views are loaded inside one runAndShow, so the views refresh once with both new slots.
    runAndShow([&] {
        anaglyph_.loadPicture1(read.left);
        anaglyph_.loadPicture2(read.right);
    });
}

void MainWindow::PastePicture1() {
    // When the clipboard holds no picture, nothing happens and the views are not refreshed.
    if (const std::optional<QImage> picture = platform_.clipboardPicture())
        pastePicture(1, *picture);
}

void MainWindow::PastePicture2() {
    if (const std::optional<QImage> picture = platform_.clipboardPicture())
        pastePicture(2, *picture);
}

void MainWindow::pastePicture(int slot, const QImage& picture) {
    // Slot numbers other than 1 and 2 change nothing, but the views are still refreshed.
    runAndShow([&] {
        if (slot == 1) anaglyph_.PastePicture1(picture);
        if (slot == 2) anaglyph_.PastePicture2(picture);
    });
}

void MainWindow::dropOnWindow(const DroppedPictures& dropped) {
    // A drop that carries only a picture and no files always goes to slot 1. Files are handed to
    // openFiles, which spreads them over the slots.
    if (dropped.files.isEmpty()) {
        pastePicture(1, dropped.picture);
        return;
    }
    openFiles(dropped.files);
}

void MainWindow::askToPaste(int slot) {
    const QString& question = slot == 1 ? kPasteQuestion1 : kPasteQuestion2;
    // Any answer other than Ok, including cancel or closing the box, leaves both slots as they
    // were.
    if (platform_.showMessage(question, kConfirmTitle, MessageButtons::OkCancel, this) !=
        MessageAnswer::Ok)
        return;
    if (slot == 1) PastePicture1();
    if (slot == 2) PastePicture2();
}

void MainWindow::clearSlot1() {
    runAndShow([this] { anaglyph_.clearSlot1(); });
}

void MainWindow::clearSlot2() {
    runAndShow([this] { anaglyph_.clearSlot2(); });
}

void MainWindow::CopyComposite() {
    // When CropOutput fails, the clipboard is left untouched. Otherwise it is cleared first and
    // then given the cropped composite as a bitmap.
    if (!anaglyph_.CropOutput()) return;
    platform_.clearClipboard();
    platform_.putClipboardBitmap(anaglyph_.output().picture());
}

void MainWindow::SaveComposite() {
    // The crop is not done here; sheetOutput_ asks for it through the crop callback given in the
    // constructor.
    sheetOutput_.SaveSheet();
}

void MainWindow::printComposite() {
    sheetOutput_.showPaperDialog();
}

// Crops the shown composite, then builds an enlarged copy of the anaglyph at fullResolutionFactor
// and crops that copy too. A failure at either step returns false and leaves fullPicture_ as it
// was. On success, fullPicture_ holds the large output.
bool MainWindow::makeFullResolution() {
    if (!anaglyph_.CropOutput()) return false;
    Anaglyph enlarged = anaglyph_.enlarged(anaglyph_.fullResolutionFactor());
    if (!enlarged.CropOutput()) return false;
    fullPicture_ = enlarged.output();
    return true;
}

QByteArray MainWindow::fullResolutionBytes(const QString& name) {
    const bool made = makeFullResolution();
    const QByteArray bytes = made ? encodeByName(fullPicture_.picture(), name) : QByteArray();
    // The large picture is replaced with an empty canvas once it is encoded, so it is not kept
    // between saves.
    fullPicture_ = Canvas(0.0, 0.0, CanvasUnit::Twips);
    return bytes;
}

// Makes the full-resolution picture and wraps it as a single page for printing. No value means
// there is no composite to print.
std::optional<page::SharpPages> MainWindow::fullResolutionPage() {
    if (!makeFullResolution()) return std::nullopt;
    page::SharpPages pages{page::picturePage(fullPicture_.picture())};
    fullPicture_ = Canvas(0.0, 0.0, CanvasUnit::Twips);
    return pages;
}

// Starts from the profile's save dialog setup and changes only the filter, its first entry, the
// folder and the owner. Cancelling or choosing an empty path returns no value. Otherwise the
// folder is remembered for the next save.
std::optional<QString> MainWindow::askSaveName(const QString& filter) {
    const QString& program = sheetOutput_.profile().programName;
    FileDialogSetup setup = sheetOutput_.profile().saveDialog;
    setup.filter = filter;
    setup.filterIndex = 0;
    setup.initialFolder = sheetout::dialogFolder(program, sheetout::DialogUse::Save);
    setup.owner = this;
    const std::optional<SaveChoice> chosen = platform_.askSaveFile(setup);
    if (!chosen || chosen->path.isEmpty()) return std::nullopt;
    sheetout::rememberDialogFolder(program, sheetout::DialogUse::Save, chosen->path);
    return chosen->path;
}

void MainWindow::saveFullResolution() {
    // Cropping first means that when there is no composite, no dialog is shown at all.
    if (!anaglyph_.CropOutput()) return;
    const std::optional<QString> chosen =
        askSaveName(QStringLiteral("(*.png)|*.png|(*.jpg)|*.jpg"));
    if (!chosen) return;
    // The busy pointer is turned on here and turned off in finishSaving, which every path after
    // this point reaches.
    platform_.setBusyPointer(true);
    finishSaving(fullResolutionBytes(*chosen), *chosen);
}

void MainWindow::finishSaving(const QByteArray& bytes, const QString& name) {
    // The save counts as done only when there are bytes and writeFileBytes returns 0. Empty bytes,
    // from a failed build or encode, lead to the failure message without writing anything.
    const bool written = !bytes.isEmpty() && writeFileBytes(QFile::encodeName(name), bytes) == 0;
    // The busy pointer is turned off before any message, so the message box does not show the busy
    // cursor.
    platform_.setBusyPointer(false);
    if (!written)
        platform_.showMessage(sheetout::saveFailedText(sheetOutput_.profile(), name),
                              sheetOutput_.profile().programName, MessageButtons::Ok, this);
}

void MainWindow::saveInOtherForm() {
    // The dialog is created and connected on first use only, so later opens do not add a second
    // accepted connection.
    if (!stereoSaveDialog_) {
        stereoSaveDialog_ = new StereoSaveDialog(this);
        connect(stereoSaveDialog_, &QDialog::accepted, this, [this] { saveChosenForm(); });
    }
    stereoSaveDialog_->setViewsAvailable(anaglyph_.hasPicture1() && !anaglyph_.slot(2).isEmpty());
    // open() does not wait for the user. The save itself runs from the accepted connection in
    // saveChosenForm.
    stereoSaveDialog_->open();
}

void MainWindow::saveChosenForm() {
    const StereoLayout layout = stereoSaveDialog_->chosenLayout();
    // A form that needs only the composite is saved as the full-resolution PNG or JPEG, with that
    // save's own dialog.
    if (!needsBothViews(layout)) return saveFullResolution();
    const std::optional<QString> chosen = askSaveName(saveFilterOf(layout));
    if (!chosen) return;
    platform_.setBusyPointer(true);
    // When the views are empty, finishSaving gets empty bytes and shows the failure message.
    const StereoViews views = anaglyph_.fullResolutionViews();
    finishSaving(views.isEmpty()
                     ? QByteArray()
                     : encodeStereoViews(views, layout, *chosen, stereoSaveDialog_->wiggleDelay()),
                 *chosen);
}

namespace {

// Why "自動" changed nothing, in the window's words.
QString alignRefusalText(Anaglyph::AlignOutcome outcome) {
    // Every refusal except NoPair ends with the advice to align with the arrow buttons.
    const QString byHand = QStringLiteral("矢印ボタンで合わせてください。");
    switch (outcome) {
        case Anaglyph::AlignOutcome::NoPair:
            return QStringLiteral("絵１と絵２を読み込んでから押してください。");
        case Anaglyph::AlignOutcome::Disagreeing:
            return QStringLiteral(
                       "２枚の写真の模様の対応がそろわないため（くり返し模様や、別の場面の写真"
                       "など）、自動では合わせられません。") +
                   byHand;
        case Anaglyph::AlignOutcome::NoModule:
            return QStringLiteral("自動で合わせる部品を読み込めません（%1）。")
                       .arg(alignmentModuleProblem().value_or(QString())) +
                   byHand;
        case Anaglyph::AlignOutcome::TooFewMatches:
        // TooFewMatches falls through to the final sentence. Aligned does too, though
        // alignAutomatically never asks for a text when it is Aligned.
        case Anaglyph::AlignOutcome::Aligned:
            break;
    }
    return QStringLiteral("２枚の写真に同じ模様が少なすぎて、自動では合わせられません。") + byHand;
}

}  // namespace

void MainWindow::alignAutomatically() {
    Anaglyph::AlignOutcome outcome = Anaglyph::AlignOutcome::NoPair;
    platform_.setBusyPointer(true);
    // The conversion shown before aligning is taken first, so restoreAlignment can bring it back.
    // It is stored only when the alignment succeeds.
    const std::optional<Conversion> shownBefore = shownConversion_;
    runAndShow([&] { outcome = anaglyph_.alignAutomatically(); });
    if (outcome == Anaglyph::AlignOutcome::Aligned) {
        conversionBeforeAlignment_ = shownBefore;
        shownConversion_ = Conversion::Both;
    }
    // The busy pointer is turned off before either message, so neither message box shows the busy
    // cursor.
    platform_.setBusyPointer(false);
    const QString& title = sheetOutput_.profile().programName;
    if (outcome != Anaglyph::AlignOutcome::Aligned) {
        platform_.showMessage(alignRefusalText(outcome), title, MessageButtons::Ok, this);
        return;
    }
    // This runs only after Aligned, where the code relies on alignment() holding a measurement. A
    // depth above kComfortableDepth gets an extra warning.
    const double depth = anaglyph_.alignment()->depth;
    if (depth > kComfortableDepth)
        platform_.showMessage(QStringLiteral("奥行きの幅が横幅の%1%あり、1/30 をこえています。"
                                             "目が疲れるかもしれません。")
                                  .arg(depth * 100.0, 0, 'f', 1),
                              title, MessageButtons::Ok, this);
}

void MainWindow::restoreAlignment() {
    runAndShow([this] {
        // The earlier conversion is brought back only when the restore actually changed something.
        if (anaglyph_.restoreAlignment()) shownConversion_ = conversionBeforeAlignment_;
    });
}

void MainWindow::swapPictures() {
    // After a swap, the composite is always rebuilt from both pictures, whichever conversion was
    // shown before.
    shownConversion_ = Conversion::Both;
    runAndShow([this] {
        anaglyph_.swapPictures();
        anaglyph_.convert(Conversion::Both);
    });
}

void MainWindow::runConversion(Conversion kind) {
    // The kind is recorded before converting, so compositeFollowsSettings can repeat it after a
    // later change of setting.
    shownConversion_ = kind;
    runAndShow([this, kind] { anaglyph_.convert(kind); });
}

void MainWindow::compositeFollowsSettings() {
    // Nothing is rerun when no conversion is shown, for example at start or after clearing the
    // composite.
    if (shownConversion_) runConversion(*shownConversion_);
}

void MainWindow::setWiggling(bool on) {
    // The button's toggle comes back here.
    if (wiggleButton_->isChecked() != on) return wiggleButton_->setChecked(on);
    // kWiggleInterval sets the ticking rate while on, and 0 is given when off. Every start shows
    // eye 1 first.
    wiggleTimer_->setInterval(on ? kWiggleInterval : 0);
    wiggleEye_ = 1;
    wiggleView_->setVisible(on);
    if (on) showWiggleFrame();
}

void MainWindow::showWiggleFrame() {
    // The chosen eye's view is assigned into wiggleFrame_, the canvas wiggleView_ was built on,
    // and then the view is resized to it and raised above the composite.
    wiggleFrame_ = anaglyph_.eyeView(wiggleEye_);
    wiggleView_->syncSize();
    wiggleView_->raise();
}

void MainWindow::runAndShow(const std::function<void()>& step) {
    step();
    showState();
}

void MainWindow::showState() {
    composite_->syncSize();
    showAlignment();
    // A visible wiggle view is redrawn too, so nudges and conversions appear in it without waiting
    // for the next tick.
    if (wiggleView_ && wiggleView_->isVisible()) showWiggleFrame();
    const std::pair<ThumbnailView*, const Thumbnail*> views[] = {
        {thumbnail1_, &anaglyph_.slot(1).thumbnail()},
        {thumbnail2_, &anaglyph_.slot(2).thumbnail()}};
    for (const auto& [view, thumbnail] : views) {
        // The picture is replaced only when the cache key differs, or when one side is null and
        // the other is not.
        if (view->picture().cacheKey() != thumbnail->picture.cacheKey() ||
            view->picture().isNull() != thumbnail->picture.isNull())
            view->setPicture(thumbnail->picture);
        // Thumbnail sizes are in twips, rounded to pixels. For example, 2565 × 1920 twips gives
        // 171 × 128.
        view->resize(qRound(thumbnail->size.width() / 15.0),
                     qRound(thumbnail->size.height() / 15.0));
    }
}

// --- Window events -----------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Other windows are hidden before the application quits.
    hideOtherWindows(*this);
    if (quit_) quit_();
}

void MainWindow::openFilesAtStart(const QStringList& paths) {
    openFiles(paths);
}

void MainWindow::openFiles(const QStringList& paths) {
    // A stereo file fills both slots by itself.
    const int filled =
        !paths.isEmpty() && stereoKindOfName(paths.first()) != StereoKind::None ? 1 : 2;
    for (int slot = 1; slot <= filled && slot <= paths.size(); ++slot)
        loadPicture(slot, paths.at(slot - 1));
}

}  // namespace picturecraft::twinlens
