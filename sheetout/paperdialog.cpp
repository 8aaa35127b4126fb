#include "sheetout/paperdialog.h"

#include <algorithm>
#include <cstddef>

#include <QCloseEvent>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/colouredbutton.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

namespace picturecraft::sheetout {

namespace {

// Placements in twips, relative to the control's container (the window, or the frame).
struct Place {
    int left, top, width, height;
};

struct Layout {
    Place client;  // left and top unused
    Place sizeFrame;
    Place orientationFrame;
    Place okButton;
    Place stopButton;
    int sizeRoom;  // size options the frame has room for
};

constexpr Layout kTallLayout{{0, 0, 5550, 4545},      {600, 480, 2295, 1935},
                             {600, 2760, 2295, 1215}, {4200, 3120, 1095, 495},
                             {4200, 3840, 1095, 495}, 4};
constexpr Layout kCompactLayout{{0, 0, 5205, 4005},      {600, 480, 2295, 1215},
                                {600, 2040, 2295, 1215}, {3720, 2640, 1095, 495},
                                {3720, 3240, 1095, 495}, 2};

// Option buttons inside their frame: left 480, one every 360 twips from 360.
constexpr int kOptionLeft = 480;
constexpr int kOptionFirstTop = 360;
constexpr int kOptionStep = 360;
constexpr int kSizeOptionWidth = 1455;
constexpr int kSizeOptionHeight = 255;
constexpr int kOrientationOptionWidth = 1215;
constexpr int kOrientationOptionHeight = 375;

// The orientation options from the top; the size options are the profile's papers.
struct OrientationOption {
    page::PaperOrientation orientation;
    const char* caption;
};
constexpr OrientationOption kOrientationOptions[] = {{page::PaperOrientation::Landscape, "横長"},
                                                     {page::PaperOrientation::Portrait, "たて長"}};

constexpr QRgb kOkColour = 0xC0FFFF;
constexpr QRgb kStopColour = 0xFFC0FF;

QRect pixels(const Place& place) {
    return twipsRect(place.left, place.top, place.width, place.height);
}

// One or two sizes take the compact dialog, more the tall one; each size beyond the tall one's
// room makes its size frame one option longer and moves everything below down by as much.
Layout layoutFor(int sizeCount) {
    if (sizeCount <= kCompactLayout.sizeRoom) return kCompactLayout;
    Layout layout = kTallLayout;
    const int extra = std::max(0, sizeCount - layout.sizeRoom) * kOptionStep;
    layout.client.height += extra;
    layout.sizeFrame.height += extra;
    layout.orientationFrame.top += extra;
    layout.okButton.top += extra;
    layout.stopButton.top += extra;
    return layout;
}

}  // namespace

PaperDialog::PaperDialog(const SheetProfile& profile, PaperSettings& settings, Actions actions,
                         QWidget* owner)
    : QWidget(nullptr, Qt::Window),
      settings_(settings),
      actions_(std::move(actions)),
      owner_(owner) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(profile.programName);
    setAttribute(Qt::WA_DeleteOnClose);
    // The dialog never keeps the program alive on its own; the main window decides that.
    setAttribute(Qt::WA_QuitOnClose, false);
    build(profile.papers);
    selectFromSettings();
}

PaperDialog::~PaperDialog() = default;

void PaperDialog::build(const std::vector<page::Paper>& papers) {
    const int sizeCount = static_cast<int>(papers.size());
    const Layout layout = layoutFor(sizeCount);
    resize(pixels(layout.client).size());

    auto* sizeFrame = new QGroupBox(QStringLiteral("紙の大きさ"), this);
    sizeFrame->setObjectName(QStringLiteral("Frame1"));
    sizeFrame->setGeometry(pixels(layout.sizeFrame));
    for (int i = 0; i < sizeCount; ++i) {
        auto* option =
            new QRadioButton(QString::fromUtf8(papers[std::size_t(i)].caption), sizeFrame);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option->setGeometry(pixels(
            {kOptionLeft, kOptionFirstTop + i * kOptionStep, kSizeOptionWidth, kSizeOptionHeight}));
        connect(option, &QRadioButton::clicked, this,
                [this, i] { settings_.paperSize = static_cast<std::int16_t>(i); });
        sizeOptions_.append(option);
    }

    auto* orientationFrame = new QGroupBox(QStringLiteral("紙の向き"), this);
    orientationFrame->setObjectName(QStringLiteral("Frame2"));
    orientationFrame->setGeometry(pixels(layout.orientationFrame));
    int i = 0;
    for (const OrientationOption& choice : kOrientationOptions) {
        auto* option = new QRadioButton(QString::fromUtf8(choice.caption), orientationFrame);
        option->setObjectName(QStringLiteral("Option2(%1)").arg(i));
        option->setGeometry(pixels({kOptionLeft, kOptionFirstTop + i * kOptionStep,
                                    kOrientationOptionWidth, kOrientationOptionHeight}));
        connect(option, &QRadioButton::clicked, this,
                [this, choice] { settings_.paperOrientation = choice.orientation; });
        orientationOptions_.append(option);
        ++i;
    }

    ok_ = makeColouredButton(this, QStringLiteral("Command1(0)"), QStringLiteral("ＯＫ"), kOkColour,
                             pixels(layout.okButton));
    connect(ok_, &QPushButton::clicked, this, &PaperDialog::okClicked);

    stop_ = makeColouredButton(this, QStringLiteral("Command1(1)"), QStringLiteral("やめる"),
                               kStopColour, pixels(layout.stopButton));
    connect(stop_, &QPushButton::clicked, this, &PaperDialog::stopClicked);
}

namespace {

void selectOnly(const QList<QRadioButton*>& options, int index) {
    for (int i = 0; i < options.size(); ++i) {
        // Auto-exclusive buttons cannot all be cleared; an index without a button clears them.
        options[i]->setAutoExclusive(false);
        options[i]->setChecked(i == index);
        options[i]->setAutoExclusive(true);
    }
}

// The orientation's option, counted from the top.
int orientationIndex(page::PaperOrientation orientation) {
    int index = 0;
    while (kOrientationOptions[index].orientation != orientation) ++index;
    return index;
}

}  // namespace

void PaperDialog::selectFromSettings() {
    selectOnly(sizeOptions_, settings_.paperSize);
    selectOnly(orientationOptions_, orientationIndex(settings_.paperOrientation));
}

QRadioButton* PaperDialog::sizeOption(int index) const {
    return index >= 0 && index < sizeOptions_.size() ? sizeOptions_[index] : nullptr;
}

QRadioButton* PaperDialog::orientationOption(page::PaperOrientation orientation) const {
    return orientationOptions_[orientationIndex(orientation)];
}

bool PaperDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) selectFromSettings();
    return QWidget::event(event);
}

void PaperDialog::showEvent(QShowEvent* event) {
    selectFromSettings();
    centreOnOwner(*this, owner_);
    QWidget::showEvent(event);
}

void PaperDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    if (actions_.closed) actions_.closed();
}

void PaperDialog::okClicked() {
    // The printer dialog runs its own event loop, where the close box may destroy this window.
    const QPointer<PaperDialog> alive(this);
    if (actions_.print) actions_.print();
    if (alive) hideAndHandBack();
}

void PaperDialog::stopClicked() {
    hideAndHandBack();
}

void PaperDialog::hideAndHandBack() {
    hide();
    if (actions_.afterHide) actions_.afterHide();
}

}  // namespace picturecraft::sheetout
