#include "sheetout.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "numbers.h"
#include "paperdialog.h"
#include "picturefile.h"

namespace picturecraft::sheetout {

namespace {

constexpr double kPrintedShare = 0.9;  // of the page width (and height, for the fitted box)
constexpr double kSheetOffset = 0.05;  // twips: in effect the printable area's corner

// The paper codes of A4, JIS B5, JIS B4 and A3, in the order the paper dialog offers them.
constexpr int kPaperCodes[] = {9, 13, 12, 8};
constexpr int kPaperSizeCount = static_cast<int>(std::size(kPaperCodes));

// Shows the busy pointer, where the profile asks for it, and restores the normal pointer
// however the print ends.
class BusyPointer {
  public:
    BusyPointer(Platform& platform, bool shown) : platform_(shown ? &platform : nullptr) {
        if (platform_) platform_->setBusyPointer(true);
    }
    ~BusyPointer() {
        if (platform_) platform_->setBusyPointer(false);
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    Platform* platform_;
};

void setPaperAndOrientation(Printer& printer, const SheetProfile& profile,
                            const PaperSettings& settings) {
    if (const auto code = paperCodeFor(profile, settings.paperSize)) printer.setPaperCode(*code);
    printer.setOrientationCode(orientationCodeFor(settings.paperOrientation));
}

// The lead of the message for a picture file that could not be opened.
const QString& openFailedLead(const MessageVoice& voice, PictureProblem problem) {
    switch (problem) {
        case PictureProblem::NotAPicture:
            return voice.notAPicture;
        case PictureProblem::Damaged:
            return voice.damaged;
        case PictureProblem::TooLarge:
            return voice.tooLarge;
        case PictureProblem::None:
        case PictureProblem::CannotOpen:
            break;
    }
    return voice.cannotOpen;
}

}  // namespace

std::optional<HandOut> pictureToHandOut(const SheetSource& source) {
    if (!source.canvas) return std::nullopt;
    if (source.prepare && !source.prepare()) return std::nullopt;
    const Canvas& canvas = source.canvas();
    return HandOut{canvas.picture(), QSizeF(canvas.width(), canvas.height())};
}

FileDialogSetup bitmapSaveDialog(Replacing replacing) {
    const bool asking = replacing == Replacing::AskFirst;
    FileDialogSetup setup;
    setup.filter = QStringLiteral("(*.bmp)|*.bmp");
    setup.filterIndex = 0;
    setup.fileName = QString();
    setup.askOverwrite = asking;
    setup.cancelIsFailure = asking;
    return setup;
}

QString openFailedText(const SheetProfile& profile, PictureProblem problem, const QString& path) {
    return openFailedLead(profile.voice, problem) + QFileInfo(path).fileName();
}

QString saveFailedText(const SheetProfile& profile, const QString& path) {
    return profile.voice.saveFailed + path;
}

QString folderWithSeparator(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

QString ProgramFolder() {
    return folderWithSeparator(QCoreApplication::applicationDirPath());
}

std::optional<int> paperCodeFor(const SheetProfile& profile, std::int16_t paperSize) {
    const int offered = std::clamp(profile.offeredSizes, 1, kPaperSizeCount);
    if (paperSize >= 0 && paperSize < offered) return kPaperCodes[paperSize];
    return profile.codeBeyondOffered;
}

int orientationCodeFor(std::int16_t paperOrientation) {
    return paperOrientation == 0 ? 2 : 1;
}

QRectF placeOnPage(PagePlacement placement, int pageWidth, int pageHeight, double picWidth,
                   double picHeight) {
    switch (placement) {
        case PagePlacement::FittedAndCentred:
            return fittedPlacement(pageWidth, pageHeight, picWidth, picHeight).target;
        case PagePlacement::AcrossTheWidth:
            break;
    }
    return sheetPlacement(pageWidth, picWidth, picHeight);
}

QRectF sheetPlacement(int pageWidth, double picWidth, double picHeight) {
    const double printW = pageWidth * kPrintedShare;
    const double printH = toSingle(picHeight) * (printW / toSingle(picWidth));
    return QRectF(toSingle(kSheetOffset), toSingle(kSheetOffset), toSingle(printW),
                  toSingle(printH));
}

FittedPlacement fittedPlacement(int pageWidth, int pageHeight, double outputWidth,
                                double outputHeight) {
    const double boxW = pageWidth * kPrintedShare;
    const double boxH = pageHeight * kPrintedShare;
    double printW = 0;
    double printH = 0;
    const bool taller = boxH / boxW < outputHeight / outputWidth;
    if (taller) {
        printW = (outputWidth * boxH) / outputHeight;
        printH = boxH;
    } else {
        printH = (outputHeight * boxW) / outputWidth;
        printW = boxW;
    }
    const double x = (pageWidth - printW) / 2;
    const double y = (pageHeight - printH) / 2;
    return {QRectF(toSingle(x), toSingle(y), toSingle(printW), toSingle(printH)), !taller};
}

class SheetOutput::DialogHolder {
  public:
    QPointer<PaperDialog> dialog;
};

SheetOutput::SheetOutput(SheetProfile profile, Platform& platform, SheetSource source)
    : profile_(std::move(profile)),
      platform_(platform),
      source_(std::move(source)),
      settings_(profile_.startingPaper),
      dialog_(std::make_unique<DialogHolder>()) {}

SheetOutput::~SheetOutput() {
    // The dialog calls back into this object; it must not outlive it.
    if (dialog_->dialog && QCoreApplication::instance()) delete dialog_->dialog.data();
}

void SheetOutput::ShowPaperDialog() {
    if (!dialog_->dialog) {
        PaperDialog::Actions actions;
        actions.print = [this] { PrintSheet(); };
        actions.afterHide = [this] {
            if (source_.showSheetWindowAgain) source_.showSheetWindowAgain();
        };
        actions.closed = [this] { dialog_->dialog = nullptr; };
        dialog_->dialog = new PaperDialog(profile_, settings_, std::move(actions));
    }
    PaperDialog* dialog = dialog_->dialog;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->selectFromSettings();
}

PaperDialog* SheetOutput::paperDialog() const {
    return dialog_->dialog;
}

void SheetOutput::PrintSheet() {
    const std::unique_ptr<Printer> printer = platform_.askPrinter(dialog_->dialog);
    if (!printer || !source_.canvas) return;
    try {
        const BusyPointer busy(platform_, profile_.busyWhilePrinting);
        const std::optional<HandOut> handOut = pictureToHandOut(source_);
        if (!handOut) return;
        setPaperAndOrientation(*printer, profile_, settings_);
        const QRectF target =
            placeOnPage(profile_.placement, printer->pageWidthTwips(), printer->pageHeightTwips(),
                        handOut->outerSize.width(), handOut->outerSize.height());
        if (!printer->drawPicture(handOut->picture, target)) return;
        printer->endDocument();
    } catch (const std::exception&) {
        // A failure while printing ends the print without a page and without a message.
    }
}

bool SheetOutput::SaveSheet() {
    try {
        const std::optional<HandOut> handOut = pictureToHandOut(source_);
        return handOut && savePicture(handOut->picture);
    } catch (const std::exception&) {
        // A preparation that fails ends the save before the dialog, without a message.
        return false;
    }
}

bool SheetOutput::savePicture(const QImage& picture) {
    FileDialogSetup setup = profile_.saveDialog;
    setup.initialFolder = ProgramFolder();
    setup.owner = source_.window;

    const std::optional<QString> chosen = platform_.askSaveFile(setup);
    if (!chosen || chosen->isEmpty()) return false;
    if (writeBitmapFile(picture, *chosen)) return true;
    platform_.showMessage(saveFailedText(profile_, *chosen), profile_.programName,
                          MessageButtons::Ok, source_.window);
    return false;
}

}  // namespace picturecraft::sheetout
