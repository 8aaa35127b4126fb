#pragma once

// PaperDialog: the paper dialog Form3, a modeless top-level window with two frames of option
// buttons (paper size: the profile's papers with their captions; paper orientation) and the
// two coloured push buttons ＯＫ and やめる.
//
//   Form3 (three or four sizes 370 x 303 px, each size beyond four one option taller;
//          one or two 347 x 267 px)
//   +--------------------------------------+
//   |  +- 紙の大きさ -+                    |
//   |  | o Ａ４        |                   |
//   |  | o Ｂ５        |                   |
//   |  | (o Ｂ４ o Ａ３: the tall dialog)  |
//   |  +---------------+        [ ＯＫ  ]  |
//   |  +- 紙の向き ---+                    |
//   |  | o 横長        |        [ やめる ] |
//   |  | o たて長      |                   |
//   |  +---------------+                   |
//   +--------------------------------------+
//
// Every placement is given in twips and shown at 15 twips to a pixel. The options always show
// the settings: they are selected from them each time the window is shown or activated, and a
// click stores the clicked index at once. The dialog owns no settings and prints nothing
// itself; what ＯＫ and やめる do beyond hiding it comes from its Actions.
//
// Controls by objectName:
//   Form3        this window            Command1(0)   ＯＫ
//   Frame1       紙の大きさ              Command1(1)   やめる
//   Option1(i)   paper i of the profile
//   Frame2       紙の向き                Option2(i)    0 横長, 1 たて長

#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "sheetout/sheetout.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace picturecraft::sheetout {

class PaperDialog : public QWidget {
    Q_OBJECT

  public:
    struct Actions {
        // ＯＫ: runs to its end before the dialog hides.
        std::function<void()> print;
        // After ＯＫ or やめる has hidden the dialog.
        std::function<void()> afterHide;
        // The close box: the dialog is about to be destroyed (WA_DeleteOnClose).
        std::function<void()> closed;
    };

    // `settings` must outlive the dialog. The dialog is top-level, without a parent; it takes
    // its caption, sizes and layout from `profile`. Each time it opens it is centred on
    // `owner`'s window (the window whose menu opened it), wholly on that window's screen; on its
    // own screen without an owner (or once the owner is gone).
    PaperDialog(const SheetProfile& profile, PaperSettings& settings, Actions actions,
                QWidget* owner = nullptr);
    ~PaperDialog() override;

    // Selects Option1(paperSize) and the paper orientation's Option2; a size index without a
    // button leaves that frame with none selected.
    void selectFromSettings();

    // A size option by index (nullptr for an index without a button); an orientation's option.
    QRadioButton* sizeOption(int index) const;
    QRadioButton* orientationOption(page::PaperOrientation orientation) const;
    QPushButton* okButton() const { return ok_; }
    QPushButton* stopButton() const { return stop_; }

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void build(const std::vector<page::Paper>& papers);
    void okClicked();
    void stopClicked();
    void hideAndHandBack();

    PaperSettings& settings_;
    Actions actions_;
    QPointer<QWidget> owner_;
    QList<QRadioButton*> sizeOptions_;
    QList<QRadioButton*> orientationOptions_;
    QPushButton* ok_ = nullptr;
    QPushButton* stop_ = nullptr;
};

}  // namespace picturecraft::sheetout
