#pragma once

// MainWindow (form9): Twinlens's main window (client area 13680 x 8235 twips, 912 x 549 pixels).
//
//   slot 1: read, clear, label, thumbnail 1      conversion buttons along the top
//   arrow pad (nine buttons)                     label and composite Picture3 (640 x 480)
//   slot 2: read, clear, label, thumbnail 2      settings frame (the glasses) at the right,
//   "自動", "もどす" and "入れかえ" by the pad,   the method frame and "ゆらゆら" under it
//   the depth and the offsets above it
//
// The window owns the workflow: its handlers ask the Platform for files, the clipboard and
// answers, run the Anaglyph, and show the result. Controls carry their names as objectName,
// so tests find them as a person finds them:
//
//   form9          this window               Picture3       the composite (Picture9: ゆらゆら)
//   Command1(0/1)  絵１/絵２　読み込み          Command2(0/1)  clear slot 1/2
//   Command1(2)    変換・合成                 Command2(2)    clear the composite
//   Command1(3/4)  絵１のみ変換/絵２のみ変換    Image1/Image2  the thumbnails; Image3 decoration
//   Command3(i)    the arrow pad (ArrowButton)  Label1(0..2)  the captions of slots and composite
//   Command4(0..2) 自動, 入れかえ, ゆらゆら      Frame1/Option1(i)  the glasses (設定)
//   Command4(3)    もどす (undoes 自動)         Label4(0)  the offsets in pad steps
//   Label4(1)      the depth range 自動 measured
//   Frame2/Option2(i) the colour method (方式)  Label2(i), Label3(0)  notes in the frames
//   CommonDialog1/2  the open dialogs of slots 1 and 2
//   mnufile: mnuopen1, mnuopen2, mnusave, mnusaveother, mnuprint,
//            mnuquit (終了, Ctrl+Q; widgets/quititem.h)
//   form10         ほかの形で保存 (StereoSaveDialog, its own controls in its header)
//   mnuhenshu: mnucopy, mnupaste1, mnupaste2

#include <functional>
#include <optional>

#include <QMainWindow>
#include <QStringList>

#include "platform/platform.h"
#include "sheetout/sheetout.h"
#include "twinlens/core/anaglyph.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace picturecraft {
class CanvasView;
struct DroppedPictures;
}  // namespace picturecraft

namespace picturecraft::twinlens {

class StandardDialog;
class StereoSaveDialog;
class ThumbnailView;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The platform must outlive the window. The window starts as the program does: colour
    // option "赤・水", the channels filled, the composite black, both thumbnails empty.
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What a close request runs; QApplication::quit unless replaced.
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

    // The workflow, as the buttons, menus and thumbnails run it.
    void OpenPicture1();
    void OpenPicture2();
    void PastePicture1();
    void PastePicture2();
    void clearSlot1();
    void clearSlot2();
    void CopyComposite();
    // "保存": CropOutput, then the save dialog of the sheet output: the screen's composite as a
    // bitmap, or the output at full resolution (Anaglyph::enlarged) as a PNG or JPEG, written
    // atomically under the chosen name (the kind by the name, else the filter chosen).
    void SaveComposite();
    // "印刷": the paper dialog, whose ＯＫ shows the print preview of the page
    // "picturecraft twinlens -o OUT.pdf" writes (the output at full resolution, fitted and
    // centred), then prints it.
    void printComposite();
    // The anaglyph form of "ほかの形で保存": the save dialog (PNG or JPEG), then the output at
    // full resolution written atomically under the chosen name. Nothing to hand out and Cancel
    // are silent; a failed write says so and leaves any earlier file as it was.
    void saveFullResolution();
    // "ほかの形で保存": the dialog of the forms (StereoSaveDialog), window-modal; its ＯＫ asks
    // for the file (the save dialog's filter by the form) and writes the pair in that form at
    // full resolution, atomically: side by side as JPEG (or PNG by the name), MPO, the wiggle
    // GIF, or the anaglyph as "保存" writes it at full resolution. The forms of both photographs
    // wait for both slots to be filled. Cancel is silent; a failed write says so.
    void saveInOtherForm();
    StereoSaveDialog* stereoSaveDialog() const { return stereoSaveDialog_; }
    // "自動": the pair straightened and the offsets from the photographs themselves; a pair
    // that does not decide them is said so, and why, in a message box, and keeps its
    // photographs and offsets. A depth range beyond kComfortableDepth is noted in a message box.
    void alignAutomatically();
    // "もどす": the photographs and offsets as they were before "自動".
    void restoreAlignment();
    // "入れかえ": the photographs change slots and the composite is made again; an aligned pair
    // keeps its alignment.
    void swapPictures();
    // The depth range (a fraction of the width) beyond which the eyes may strain.
    static constexpr double kComfortableDepth = 1.0 / 30.0;
    // "ゆらゆら": on, the composite area shows the left and the right photograph in turn at
    // every tick of the timer (kWiggleInterval); off, the composite again.
    void setWiggling(bool on);
    static constexpr int kWiggleInterval = 250;  // milliseconds

    const Anaglyph& anaglyph() const { return anaglyph_; }
    sheetout::SheetOutput& sheetOutput() { return sheetOutput_; }

    // The open-dialog filter of both slots.
    static QString openFilter();
    // The font of the labels: "ＭＳ Ｐゴシック", or an installed Japanese font in its place.
    static QString labelFontFamily();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls(QWidget* client);
    void buildSlotControls(QWidget* client);
    void buildConversionControls(QWidget* client);
    void buildArrowPad(QWidget* client);
    void buildSettingsFrame(QWidget* client);
    void buildMethodFrame(QWidget* client);
    void buildPairButtons(QWidget* client);
    void buildAlignmentReadouts(QWidget* client);
    void showAlignment();
    // The method options follow the glasses: Dubois is for red/cyan glasses only.
    void showMethodAvailability();
    void showWiggleFrame();
    void buildMenus();
    void connectThumbnail(ThumbnailView* thumbnail, int slot);
    void askToPaste(int slot);
    // The open dialog, then the chosen file into the slot (1 or 2). A file that cannot be read
    // leaves the slot as it was and says so in a message box.
    void openPicture(int slot);
    // The file into the slot (1 or 2), as the open dialog's choice goes: read once by the
    // picture reader, which also tells why a file cannot be read (the slot then stays as it
    // was). A stereo-camera file (.mpo, .jps) fills both slots, its left view slot 1; one that
    // cannot be split leaves both slots as they were and says why.
    void loadPicture(int slot, const QString& path);
    void loadStereoPair(const QString& path);
    // The files into slot 1 then slot 2 (beyond two are left out); a stereo file first fills
    // both by itself.
    void openFiles(const QStringList& paths);
    // The picture into the slot (1 or 2), as the clipboard's goes.
    void pastePicture(int slot, const QImage& picture);
    // Drops: on a slot's thumbnail or read button, its first file or its picture fills that
    // slot; on the rest of the window, the files fill slot 1 then slot 2, a picture slot 1.
    void acceptSlotDrops(QWidget& target, int slot);
    void dropOnWindow(const DroppedPictures& dropped);
    // Crops the output and makes it again at full resolution into fullPicture_; false when
    // there is nothing to hand out.
    bool makeFullResolution();
    // The output at full resolution encoded by the name (PNG, or JPEG for ".jpg"/".jpeg");
    // empty when there is nothing to hand out.
    QByteArray fullResolutionBytes(const QString& name);
    // The print's page: the output at full resolution as a picture sheet; nullopt when there is
    // nothing to hand out.
    std::optional<page::SharpPages> fullResolutionPage();
    // The save dialog with the filter (its first entry chosen), in the dialogs' folder; the
    // name chosen, or nullopt for Cancel.
    std::optional<QString> askSaveName(const QString& filter);
    // The form chosen in "ほかの形で保存" saved: the save dialog, then the file.
    void saveChosenForm();
    // The end of a save begun with the busy pointer: the bytes written under the name
    // atomically, the pointer back to normal, and a failure (or no bytes) said in a message.
    void finishSaving(const QByteArray& bytes, const QString& name);
    void runAndShow(const std::function<void()>& step);
    void showState();
    // A conversion button's conversion, remembered as the one the composite shows.
    void runConversion(Conversion kind);
    // The glasses or the method changed: a composite made since the last "clear" is made again
    // as it was made (an arrow, "自動" and "入れかえ" make both photographs'), so the composite
    // and all that is saved and printed from it show the settings chosen.
    void compositeFollowsSettings();

    Platform& platform_;
    Anaglyph anaglyph_;
    // What the composite shows: none before the first conversion and after "clear".
    std::optional<Conversion> shownConversion_;
    std::optional<Conversion> conversionBeforeAlignment_;  // what "もどす" shows again
    sheetout::SheetOutput sheetOutput_;
    // The output at full resolution while it is saved or printed.
    Canvas fullPicture_{0.0, 0.0, CanvasUnit::Twips};
    std::function<void()> quit_;

    CanvasView* composite_ = nullptr;        // Picture3
    ThumbnailView* thumbnail1_ = nullptr;    // Image1
    ThumbnailView* thumbnail2_ = nullptr;    // Image2
    QButtonGroup* colourOptions_ = nullptr;  // Option1(0 ... 2)
    QButtonGroup* methodOptions_ = nullptr;  // Option2(0 ... 3)
    QPushButton* wiggleButton_ = nullptr;    // Command4(2)
    QPushButton* restoreButton_ = nullptr;   // Command4(3)
    QLabel* offsetReadout_ = nullptr;        // Label4(0)
    QLabel* depthReadout_ = nullptr;         // Label4(1)
    Canvas wiggleFrame_;                     // what one eye sees, while wiggling
    CanvasView* wiggleView_ = nullptr;       // Picture9, over Picture3
    std::unique_ptr<Timer> wiggleTimer_;
    int wiggleEye_ = 1;
    StandardDialog* openDialog1_ = nullptr;         // CommonDialog1
    StandardDialog* openDialog2_ = nullptr;         // CommonDialog2
    StereoSaveDialog* stereoSaveDialog_ = nullptr;  // form10, made when first asked for

  public:
    // The files named at start-up, as if opened through the read buttons: the first into the
    // left slot (1), the second into the right (2); beyond two are left out (a stereo file
    // first fills both, and the rest are left out). Each file that
    // cannot be read is reported, and the other loads all the same.
    void openFilesAtStart(const QStringList& paths);
};

}  // namespace picturecraft::twinlens
