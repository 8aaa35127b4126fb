#include "sheetout/sheetout.h"

#include <cstddef>
#include <exception>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include "canvas/filebytes.h"
#include "canvas/picturefile.h"
#include "sheetout/paperdialog.h"

namespace picturecraft::sheetout {

namespace {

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
    if (const auto paper = paperFor(profile, settings.paperSize)) printer.setPaperCode(paper->code);
    printer.setOrientationCode(orientationCode(settings.paperOrientation));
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

FileDialogSetup pdfSaveDialog(const SheetProfile& profile) {
    FileDialogSetup setup = profile.saveDialog;
    setup.filter = QStringLiteral("(*.pdf)|*.pdf");
    setup.filterIndex = 0;
    setup.fileName = QString();
    return setup;
}

QString openFailedText(const SheetProfile& profile, PictureProblem problem, const QString& path) {
    return openFailedLead(profile.voice, problem) + QFileInfo(path).fileName();
}

void showOpenFailed(Platform& platform, const SheetProfile& profile, PictureProblem problem,
                    const QString& path, QWidget* owner) {
    platform.showMessage(openFailedText(profile, problem, path), profile.programName,
                         MessageButtons::Ok, owner);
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

QString dialogFolderFor(const QString& programFolder, const QString& installedFolder,
                        const QString& picturesFolder, const QString& homeFolder) {
    if (QDir::cleanPath(programFolder) != QDir::cleanPath(installedFolder))
        return folderWithSeparator(programFolder);
    if (!picturesFolder.isEmpty() && QFileInfo(picturesFolder).isDir())
        return folderWithSeparator(picturesFolder);
    return folderWithSeparator(homeFolder);
}

QString dialogFolder() {
    return dialogFolderFor(QCoreApplication::applicationDirPath(),
                           QStringLiteral(PICTURECRAFT_INSTALLED_PROGRAM_FOLDER),
                           QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                           QDir::homePath());
}

std::optional<Paper> paperFor(const SheetProfile& profile, std::int16_t paperSize) {
    if (paperSize >= 0 && paperSize < static_cast<int>(profile.papers.size()))
        return profile.papers[static_cast<std::size_t>(paperSize)];
    return profile.paperBeyondOffered;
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

void SheetOutput::setSharpSource(std::function<std::optional<SharpSheet>()> source) {
    sharpSource_ = std::move(source);
}

void SheetOutput::showPaperDialog() {
    showPaperDialogFor(false);
}

void SheetOutput::showSharpPaperDialog() {
    showPaperDialogFor(true);
}

void SheetOutput::showPaperDialogFor(bool sharp) {
    sharpPrintNext_ = sharp;
    if (!dialog_->dialog) {
        PaperDialog::Actions actions;
        actions.print = [this] {
            if (sharpPrintNext_) {
                printSharpSheet();
            } else {
                PrintSheet();
            }
        };
        actions.afterHide = [this] {
            if (source_.showSheetWindowAgain) source_.showSheetWindowAgain();
        };
        actions.closed = [this] { dialog_->dialog = nullptr; };
        dialog_->dialog = new PaperDialog(profile_, settings_, std::move(actions), source_.window);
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

void SheetOutput::printSharpSheet() {
    const std::unique_ptr<Printer> printer = platform_.askPrinter(dialog_->dialog);
    if (!printer || !sharpSource_) return;
    try {
        const BusyPointer busy(platform_, profile_.busyWhilePrinting);
        const std::optional<SharpSheet> sheet = sharpSource_();
        if (!sheet) return;
        setPaperAndOrientation(*printer, profile_, settings_);
        const QRectF target =
            placeOnPage(profile_.placement, printer->pageWidthTwips(), printer->pageHeightTwips(),
                        sheet->outerSize.width(), sheet->outerSize.height());
        if (!printer->drawInTwips([&](QPainter& painter) { sheet->draw(painter, target); })) return;
        printer->endDocument();
    } catch (const std::exception&) {
        // As with the screen print: no page and no message.
    }
}

bool SheetOutput::savePdf() {
    std::optional<SharpSheet> sheet;
    try {
        if (sharpSource_) sheet = sharpSource_();
    } catch (const std::exception&) {
        return false;
    }
    if (!sheet) return false;
    FileDialogSetup setup = pdfSaveDialog(profile_);
    setup.initialFolder = dialogFolder();
    setup.owner = source_.window;
    const std::optional<QString> chosen = platform_.askSaveFile(setup);
    if (!chosen || chosen->isEmpty()) return false;

    // A size without a paper of its own keeps the starting paper (A4 failing that).
    const Paper paper = paperFor(profile_, settings_.paperSize)
                            .value_or(paperFor(profile_, profile_.startingPaper.paperSize)
                                          .value_or(paperOfSize(QPageSize::A4).value()));
    const QByteArray pdf =
        sharpPagePdf(*sheet, profile_.placement, paper, settings_.paperOrientation);
    if (!pdf.isEmpty() && writeFileBytes(QFile::encodeName(*chosen), pdf) == 0) return true;
    platform_.showMessage(saveFailedText(profile_, *chosen), profile_.programName,
                          MessageButtons::Ok, source_.window);
    return false;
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
    setup.initialFolder = dialogFolder();
    setup.owner = source_.window;

    const std::optional<QString> chosen = platform_.askSaveFile(setup);
    if (!chosen || chosen->isEmpty()) return false;
    if (writeBitmapFile(picture, *chosen)) return true;
    platform_.showMessage(saveFailedText(profile_, *chosen), profile_.programName,
                          MessageButtons::Ok, source_.window);
    return false;
}

}  // namespace picturecraft::sheetout
