/*
 * Carries out saving and printing of a program's result picture for SheetOutput, plus the helpers
 * the programs share for messages, folders and paper lookup. The plain print and the bitmap save
 * take their picture through pictureToHandOut. The sharp print and the PNG, PDF and SVG saves take
 * pages through sharpPagesNow and place them on the paper chosenPaper returns. showPaperDialog
 * creates the paper dialog on first use and keeps it in DialogHolder; the dialog's closed callback
 * clears that pointer. Errors while printing end quietly, while a failed write shows a message.
 */
#include "sheetout/sheetout.h"

#include <cstddef>
#include <exception>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>

#include "page/sharpdocument.h"
#include "page/sheetpainter.h"
#include "picturefiles/filebytes.h"
#include "picturefiles/picturefile.h"
#include "sheetout/paperdialog.h"

namespace picturecraft::sheetout {

namespace {

// Shows the busy pointer, where the profile asks for it, and restores the normal pointer
// however the print ends.
class BusyPointer {
  public:
    // A null platform_ marks a pointer that was never shown, so the destructor only undoes what
    // the constructor set, on every exit, exceptions included.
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
    // When paperFor finds no paper, no paper code is sent and the printer keeps its own; the
    // orientation is sent in every case.
    if (const auto paper = paperFor(profile, settings.paperSize)) printer.setPaperCode(paper->code);
    printer.setOrientationCode(page::orientationCode(settings.paperOrientation));
}

// The lead of the message for a picture file that could not be opened.
const QString& openFailedLead(const MessageVoice& voice, PictureProblem problem) {
    // None and CannotOpen, like any value outside the listed cases, get the general cannotOpen
    // lead.
    switch (problem) {
        case PictureProblem::NotAPicture:
            return voice.notAPicture;
        case PictureProblem::Damaged:
            return voice.damaged;
        case PictureProblem::TooLarge:
            return voice.tooLarge;
        case PictureProblem::UnsupportedTiff:
            return voice.unsupportedTiff;
        case PictureProblem::None:
        case PictureProblem::CannotOpen:
            break;
    }
    return voice.cannotOpen;
}

}  // namespace

std::optional<HandOut> pictureToHandOut(const SheetSource& source) {
    if (!source.canvas) return std::nullopt;
    // Without a preparation the canvas is taken as it stands; a preparation answering false ends
    // with nothing before the canvas is read.
    if (source.prepare && !source.prepare()) return std::nullopt;
    const Canvas& canvas = source.canvas();
    return HandOut{canvas.picture(), QSizeF(canvas.width(), canvas.height())};
}

FileDialogSetup bitmapSaveDialog(Replacing replacing) {
    // One setting drives both flags: asking before replacing also makes Cancel come back as a
    // failure.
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

void showOpenFailed(Platform& platform, const SheetProfile& profile, PictureProblem problem,
                    const QString& path, QWidget* owner) {
    platform.showMessage(openFailedText(profile, problem, path), profile.programName,
                         MessageButtons::Ok, owner);
}

QString saveFailedText(const SheetProfile& profile, const QString& path) {
    return profile.voice.saveFailed + path;
}

QString folderWithSeparator(const QString& folder) {
    // "C:/work" becomes "C:/work/"; "C:/work/" and "/" come back unchanged.
    if (folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

QString ProgramFolder() {
    return folderWithSeparator(QCoreApplication::applicationDirPath());
}

std::optional<page::Paper> paperFor(const SheetProfile& profile, std::int16_t paperSize) {
    // With two papers offered, indexes 0 and 1 return them; 2 or -1 return paperBeyondOffered,
    // which may itself be nullopt.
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

void SheetOutput::setSharpSource(std::function<std::optional<page::SharpPages>()> source) {
    sharpSource_ = std::move(source);
}

void SheetOutput::setKindWriter(SaveKind kind,
                                std::function<QByteArray(const QString& path)> writer) {
    kindWriters_[kind] = std::move(writer);
}

void SheetOutput::showPaperDialog() {
    // The dialog is made once and then reused; the closed callback clears the holder, so the next
    // call makes a new one. The print action chooses between the sharp and the canvas print when
    // ＯＫ is pressed, not when the dialog is made.
    if (!dialog_->dialog) {
        PaperDialog::Actions actions;
        actions.print = [this] {
            if (sharpSource_) {
                printSharpPages();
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
    // The dialog's selection is reset from settings_ every time it is shown.
    dialog->selectFromSettings();
}

PaperDialog* SheetOutput::paperDialog() const {
    return dialog_->dialog;
}

void SheetOutput::PrintSheet() {
    // The printer dialog is owned by the paper dialog, or by nothing once it is gone; without a
    // printer or a canvas nothing happens.
    const std::unique_ptr<Printer> printer = platform_.askPrinter(dialog_->dialog);
    if (!printer || !source_.canvas) return;
    try {
        const BusyPointer busy(platform_, profile_.busyWhilePrinting);
        const std::optional<HandOut> handOut = pictureToHandOut(source_);
        if (!handOut) return;
        setPaperAndOrientation(*printer, profile_, settings_);
        const QRectF target = page::placeOnPage(
            profile_.placement, printer->pageWidthTwips(), printer->pageHeightTwips(),
            handOut->outerSize.width(), handOut->outerSize.height());
        // A picture that fails to draw ends the print without endDocument.
        if (!printer->drawPicture(handOut->picture, target)) return;
        printer->endDocument();
    } catch (const std::exception&) {
        // A failure while printing ends the print without a page and without a message.
    }
}

std::optional<page::SharpPages> SheetOutput::sharpPagesNow() const {
    if (!sharpSource_) return std::nullopt;
    try {
        std::optional<page::SharpPages> pages = sharpSource_();
        // An empty page list counts as nothing to hand out, so callers can use front() on any
        // result.
        if (!pages || pages->empty()) return std::nullopt;
        return pages;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

page::Paper SheetOutput::chosenPaper() const {
    // A size without a paper of its own keeps the starting paper (A4 failing that).
    return paperFor(profile_, settings_.paperSize)
        .value_or(paperFor(profile_, profile_.startingPaper.paperSize)
                      .value_or(page::paperOfSize(QPageSize::A4).value()));
}

void SheetOutput::printSharpPages() {
    const std::optional<page::SharpPages> pages = sharpPagesNow();
    if (!pages) return;
    PrintPreview preview;
    preview.paperCode = chosenPaper().code;
    preview.orientationCode = page::orientationCode(settings_.paperOrientation);
    preview.pageCount = int(pages->size());
    // Each page as the saved PDF holds it.
    const page::Paper paper = chosenPaper();
    // The lambda holds pages, paper and this by reference; the preview and the print loop below
    // both call it within this call.
    preview.drawPage = [&](QPainter& painter, int index, QSizeF pageTwips) {
        const page::SharpPage& page = pages->at(size_t(index));
        // SavedSheet lays the page out with documentPage on the chosen paper and ignores
        // pageTwips; otherwise the drawing is placed on the device's page by the profile's
        // placement.
        if (profile_.printedLayout == PrintedLayout::SavedSheet) {
            page::drawDocumentPage(
                painter, page,
                page::documentPage(page, profile_.placement, paper, settings_.paperOrientation));
            return;
        }
        page::drawSheetDrawing(
            painter, page.drawing,
            page::placeOnPage(profile_.placement, int(pageTwips.width()), int(pageTwips.height()),
                              page.outerSize.width(), page.outerSize.height()),
            page::kSharpLineTwips);
    };
    // Leaving the preview ends the print before the printer dialog is shown.
    if (!platform_.showPrintPreview(preview, dialog_->dialog)) return;

    const std::unique_ptr<Printer> printer = platform_.askPrinter(dialog_->dialog);
    if (!printer) return;
    try {
        const BusyPointer busy(platform_, profile_.busyWhilePrinting);
        setPaperAndOrientation(*printer, profile_, settings_);
        const QSizeF pageTwips(printer->pageWidthTwips(), printer->pageHeightTwips());
        // Page 0 uses the page the printer starts with, and each later page asks for a new one
        // first; any refused step ends the loop without endDocument.
        for (int index = 0; index < preview.pageCount; ++index) {
            if (index > 0 && !printer->newPage()) return;
            if (!printer->drawInTwips([&](QPainter& painter) {
                    // The page counts from the paper's corner, as the PDF's does.
                    painter.translate(-printer->printableCornerTwips());
                    preview.drawPage(painter, index, pageTwips);
                }))
                return;
        }
        printer->endDocument();
    } catch (const std::exception&) {
        // As with the screen print: no page and no message.
    }
}

bool SheetOutput::SaveSheet() {
    std::optional<HandOut> handOut;
    try {
        handOut = pictureToHandOut(source_);
    } catch (const std::exception&) {
        // A preparation that fails ends the save before the dialog, without a message.
        return false;
    }
    if (!handOut) return false;

    const std::vector<SaveKindEntry> kinds =
        profile_.saveKinds.empty() ? std::vector{bitmapSaveKind()} : profile_.saveKinds;
    FileDialogSetup setup = profile_.saveDialog;
    setup.filter = saveFilterOf(kinds);
    setup.initialFolder = dialogFolder(profile_.programName, DialogUse::Save);
    setup.owner = source_.window;
    const std::optional<SaveChoice> chosen = platform_.askSaveFile(setup);
    // A cancelled dialog and an empty name both end the save quietly.
    if (!chosen || chosen->path.isEmpty()) return false;
    const SaveTarget target = saveTargetOf(kinds, chosen->filterIndex, chosen->path);
    // The folder is remembered before the replace question, so it is kept even if that question is
    // cancelled.
    rememberDialogFolder(profile_.programName, DialogUse::Save, target.path);
    // The dialog already asked about the name as typed. This asks again only when saveTargetOf
    // appended an extension, for example "sheet" saved as "sheet.pdf" when that file exists.
    if (setup.askOverwrite && target.path != chosen->path && QFileInfo::exists(target.path) &&
        platform_.showMessage(profile_.voice.replaceQuestion + target.path, profile_.programName,
                              MessageButtons::OkCancel, source_.window) != MessageAnswer::Ok)
        return false;
    if (writeSaved(target, handOut->picture)) return true;
    platform_.showMessage(saveFailedText(profile_, target.path), profile_.programName,
                          MessageButtons::Ok, source_.window);
    return false;
}

bool SheetOutput::writeSaved(const SaveTarget& target, const QImage& screen) {
    // The bitmap is written straight from the screen picture, without the busy pointer.
    if (target.kind == SaveKind::Bitmap) return writeBitmapFile(screen, target.path);
    QByteArray bytes;
    {
        // The busy pointer covers only the making of the bytes and is gone before the file is
        // written.
        const BusyPointer busy(platform_, profile_.busyWhilePrinting);
        try {
            bytes = savedBytes(target);
        } catch (const std::exception&) {
            // Nothing made: said as a failed save.
        }
    }
    // Empty bytes count as a failed save; writeFileBytes returning 0 counts as success.
    return !bytes.isEmpty() && writeFileBytes(QFile::encodeName(target.path), bytes) == 0;
}

QByteArray SheetOutput::savedBytes(const SaveTarget& target) const {
    // A registered writer wins over the sharp pages for its kind, PNG, PDF or SVG included. An
    // empty function registered gives empty bytes and so a failed save.
    if (const auto writer = kindWriters_.find(target.kind); writer != kindWriters_.end())
        return writer->second ? writer->second(target.path) : QByteArray();
    const std::optional<page::SharpPages> pages = sharpPagesNow();
    if (!pages) return {};
    const page::Paper paper = chosenPaper();
    const page::PaperOrientation orientation = settings_.paperOrientation;
    switch (target.kind) {
        case SaveKind::Png:
            // The PNG and the SVG take the first page alone; the PDF takes every page.
            return page::sharpSheetPng(pages->front(), profile_.placement, paper, orientation);
        case SaveKind::Pdf:
            return page::sharpPagesPdf(*pages, profile_.placement, paper, orientation);
        case SaveKind::Svg:
            return page::sharpSheetSvg(pages->front(), profile_.placement, paper, orientation,
                                       profile_.layerLabels);
        // writeSaved never sends the bitmap here, and JPEG has no sharp form, so without a writer
        // both give empty bytes.
        case SaveKind::Bitmap:
        case SaveKind::Jpeg:
            break;
    }
    return {};
}

}  // namespace picturecraft::sheetout
