/*
 * Builds the "ほかの形で保存" dialog: one radio option per row of kForms, the wiggle GIF row also
 * carrying the delay spin box, and a note below describing the chosen form. The constructor, a
 * clicked option and setViewsAvailable all go through choose, which keeps chosen_, the checked
 * option, the delay box and the note in step. ＯＫ accepts and やめる rejects the window-modal dialog.
 */
#include "twinlens/ui/stereosavedialog.h"

#include <algorithm>
#include <iterator>

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "picturefiles/animatedgif.h"
#include "widgets/windowplacement.h"

namespace picturecraft::twinlens {

namespace {

// One listed form: its layout, its option caption, and the UTF-8 note shown while it is chosen.
struct FormRow {
    StereoLayout layout;
    const char* caption;
    const char* about;
};

// The forms in the order the dialog lists them.
constexpr FormRow kForms[] = {
    {StereoLayout::Parallel, "平行法の横ならび",
     "左目の写真を左に、右目の写真を右にならべた１枚の絵です（JPEG か PNG）。"},
    {StereoLayout::Cross, "交差法の横ならび",
     "右目の写真を左に、左目の写真を右にならべた１枚の絵です（JPEG か PNG）。"},
    {StereoLayout::MultiPicture, "MPO",
     "２枚の写真を入れた、立体カメラやビューアーのファイルです（.mpo）。"},
    {StereoLayout::WiggleGif, "うごくGIF",
     "左右の写真をかわるがわる見せる、動く絵です（.gif、横はば 1000 画素まで）。"},
    {StereoLayout::Anaglyph, "アナグリフ",
     "めがねで見る合成を、写真の大きさのまま保存します（PNG か JPEG）。"},
};
constexpr int kFormCount = int(std::size(kForms));

// The layout's row in kForms; a layout not listed falls back to the last row, the anaglyph, so
// indexing options_ with the result stays in range.
int rowOf(StereoLayout layout) {
    for (int i = 0; i < kFormCount; ++i)
        if (kForms[i].layout == layout) return i;
    return kFormCount - 1;
}

const QString kViewsMissing =
    QStringLiteral("（絵１と絵２を読み込むと、アナグリフのほかの形も選べます）");

}  // namespace

StereoSaveDialog::StereoSaveDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("form10"));
    setWindowTitle(QStringLiteral("ほかの形で保存"));
    if (owner) setFont(owner->font());

    auto* frame = new QGroupBox(QStringLiteral("保存する形"), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* group = new QButtonGroup(this);
    auto* choices = new QVBoxLayout(frame);
    for (int i = 0; i < kFormCount; ++i) {
        options_[i] = new QRadioButton(QString::fromUtf8(kForms[i].caption), frame);
        options_[i]->setObjectName(QStringLiteral("Option3(%1)").arg(i));
        // The button id is the row index, so the idClicked handler below looks the form up in
        // kForms by it.
        group->addButton(options_[i], i);
        if (kForms[i].layout != StereoLayout::WiggleGif) {
            choices->addWidget(options_[i]);
            continue;
        }
        // Only the wiggle GIF row gets the delay box, on one line with a stretch and a caption;
        // since kForms lists that form, delay_ is set before choose or wiggleDelay reads it.
        delay_ = new QSpinBox(frame);
        delay_->setObjectName(QStringLiteral("Text1"));
        delay_->setRange(kLeastWiggleDelay, kMostWiggleDelay);
        delay_->setSingleStep(kGifDelayStep);
        delay_->setValue(kDefaultWiggleDelay);
        delay_->setSuffix(QStringLiteral(" ミリ秒"));
        auto* row = new QHBoxLayout;
        row->addWidget(options_[i]);
        row->addStretch();
        row->addWidget(new QLabel(QStringLiteral("切りかえ"), frame));
        row->addWidget(delay_);
        choices->addLayout(row);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int i) { choose(kForms[i].layout); });

    about_ = new QLabel(this);
    about_->setObjectName(QStringLiteral("Label4"));
    about_->setWordWrap(true);
    // Wide enough for the longest line, so that no form's words break mid-phrase.
    int widest = about_->fontMetrics().horizontalAdvance(kViewsMissing);
    for (const FormRow& form : kForms)
        widest = std::max(widest,
                          about_->fontMetrics().horizontalAdvance(QString::fromUtf8(form.about)));
    about_->setMinimumWidth(widest);

    ok_ = new QPushButton(QStringLiteral("ＯＫ"), this);
    ok_->setObjectName(QStringLiteral("Command5(0)"));
    ok_->setDefault(true);
    stop_ = new QPushButton(QStringLiteral("やめる"), this);
    stop_->setObjectName(QStringLiteral("Command5(1)"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(stop_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(stop_);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(frame);
    whole->addWidget(about_);
    whole->addLayout(buttons);
    setWindowModality(Qt::WindowModal);
    // Must come last: choose reads delay_ and about_, which exist only from here on.
    choose(chosen_);
}

void StereoSaveDialog::setViewsAvailable(bool available) {
    for (int i = 0; i < kFormCount; ++i)
        if (needsBothViews(kForms[i].layout)) options_[i]->setEnabled(available);
    // A form needing both photographs can no longer be picked, so the choice falls back to the
    // anaglyph.
    if (!available && needsBothViews(chosen_)) chosen_ = StereoLayout::Anaglyph;
    // Set before choose so the note it writes reflects the new state.
    viewsAvailable_ = available;
    choose(chosen_);
}

int StereoSaveDialog::wiggleDelay() const {
    return delay_->value();
}

QRadioButton* StereoSaveDialog::formOption(StereoLayout layout) const {
    return options_[rowOf(layout)];
}

// Makes the layout the chosen form and checks its option; the delay box is usable only for the
// wiggle GIF, and the note is the form's text plus the missing-views line while viewsAvailable_ is
// false.
void StereoSaveDialog::choose(StereoLayout layout) {
    chosen_ = layout;
    const int row = rowOf(layout);
    options_[row]->setChecked(true);
    delay_->setEnabled(layout == StereoLayout::WiggleGif);
    QString about = QString::fromUtf8(kForms[row].about);
    if (!viewsAvailable_) about += QLatin1Char('\n') + kViewsMissing;
    about_->setText(about);
}

void StereoSaveDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the owner each time the dialog is shown, after the base handling.
    centreOnOwner(*this, parentWidget());
}

}  // namespace picturecraft::twinlens
