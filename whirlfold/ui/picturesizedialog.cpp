/*
 * Builds a modeless window with two radio options in a frame, grouped so that only one is checked,
 * and passes the index of each newly checked option to the callback given at construction. A click
 * and selectOption both reach that callback through the same toggled handler. Closing the window
 * only hides it, so the checked option remains when it reopens.
 */
#include "whirlfold/ui/picturesizedialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>

#include "canvas/canvas.h"
#include "widgets/colouredbutton.h"
#include "widgets/twips.h"

namespace picturecraft::whirlfold {

PictureSizeDialog::PictureSizeDialog(std::function<void(int)> chooseFitMode)
    : QWidget(nullptr, Qt::Window), chooseFitMode_(std::move(chooseFitMode)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Whirlfold"));
    resize(twipsRect(0, 0, 4680, 3090).size());

    auto* frame = new QGroupBox(QStringLiteral("元の絵の大きさ"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(360, 360, 3015, 1695));

    const std::array<QString, 2> captions{QStringLiteral("小さい（ワイド）"),
                                          QStringLiteral("大きい（ズーム）")};
    const std::array<int, 2> tops{480, 960};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions.at(i), frame);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option->setGeometry(twipsRect(360, tops.at(i), 1935, 375));
        group->addButton(option, i);
        // toggled fires for the option losing its check as well as for the one gaining it. The
        // checked test lets only the newly selected index through, so one switch calls
        // chooseFitMode_ once. An empty callback is skipped.
        connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked && chooseFitMode_) chooseFitMode_(i);
        });
        options_.at(i) = option;
    }

    QPushButton* back =
        makeColouredButton(this, QStringLiteral("Command1"), QStringLiteral("もどる"),
                           rgb(0xFF, 0xC0, 0xFF), twipsRect(3480, 2400, 975, 495));
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
}

void PictureSizeDialog::selectOption(int index) {
    options_.at(index)->setChecked(true);
}

void PictureSizeDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

}  // namespace picturecraft::whirlfold
