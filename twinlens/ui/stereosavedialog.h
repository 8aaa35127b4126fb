#pragma once

// StereoSaveDialog: "ほかの形で保存", the choice of the form the pair is saved in. A window-modal
// dialog of the main window: five option buttons, the wiggle GIF's delay, a line that says
// what the chosen form is, ＯＫ and やめる. It saves nothing itself: ＯＫ accepts it, and the
// window asks for the file name (through the Platform) and writes the chosen form.
//
//   +- ほかの形で保存 -------------------------------+
//   |  +- 保存する形 ------------------------------+ |
//   |  | o 平行法の横ならび                        | |
//   |  | o 交差法の横ならび                        | |
//   |  | o MPO                                     | |
//   |  | o うごくGIF    切りかえ [ 150 ミリ秒 ]    | |
//   |  | o アナグリフ                              | |
//   |  +-------------------------------------------+ |
//   |  (what the chosen form is)                     |
//   |                           [ ＯＫ ] [ やめる ]   |
//   +------------------------------------------------+
//
// Controls by objectName (numbered on from the main window's, whose child the dialog is):
//   form10        this dialog             Frame3       保存する形
//   Option3(i)    the forms, in the order above (formOption)
//   Text1         the delay, milliseconds  Label4      what the chosen form is
//   Command5(0)   ＯＫ                     Command5(1)  やめる
//
// The forms made of both photographs are disabled while a slot is empty (the anaglyph is then
// chosen); the choice and the delay are kept from one showing to the next.

#include <QDialog>

#include "twinlens/core/stereoformats.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace picturecraft::twinlens {

class StereoSaveDialog : public QDialog {
    Q_OBJECT
  public:
    explicit StereoSaveDialog(QWidget* owner);

    // Enables the forms made of both photographs, or disables them and chooses the anaglyph.
    void setViewsAvailable(bool available);

    StereoLayout chosenLayout() const { return chosen_; }
    int wiggleDelay() const;

    QRadioButton* formOption(StereoLayout layout) const;
    QSpinBox* delayBox() const { return delay_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* stopButton() const { return stop_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void choose(StereoLayout layout);

    StereoLayout chosen_ = StereoLayout::Parallel;
    bool viewsAvailable_ = true;
    QRadioButton* options_[5] = {};
    QSpinBox* delay_ = nullptr;
    QLabel* about_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* stop_ = nullptr;
};

}  // namespace picturecraft::twinlens
