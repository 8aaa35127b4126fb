/*
 * Implements Platform with Qt widgets. Every dialog goes through runDialog, which picks the parent
 * window, counts the dialog in openDialogs_ while it runs and raises that window again afterwards.
 * The file dialogs turn the program's "description|pattern" filters into Qt name filters and map
 * the chosen Qt filter back to an entry index. Before each tick, QtTimer asks dialogOpen through
 * the lambda createTimer gives it, so a tick that falls due during any modal dialog is held and
 * polled. setBusyPointer keeps busy_ so that it pushes and pops Qt's override cursor only on a
 * change.
 */
#include "platform/qtplatform.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTimer>

#include "platform/clipboardpicture.h"
#include "platform/qtprinter.h"
#include "widgets/windowplacement.h"

namespace picturecraft {

namespace {

// While a dialog is open a due tick is held, and looked at again every kHeldTickCheckMs until
// the dialog has closed; then it runs and the timer goes on at its interval.
constexpr int kHeldTickCheckMs = 50;

// Uses timer_ for two things: ticking at interval_, and polling every kHeldTickCheckMs while a
// tick is held.
class QtTimer : public Timer {
  public:
    explicit QtTimer(std::function<bool()> dialogOpen) : dialogOpen_(std::move(dialogOpen)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void setInterval(int milliseconds) override {
        interval_ = milliseconds;
        // A new interval drops any held tick: the next timeout is an ordinary one at the new
        // interval, or none for 0 and below.
        held_ = false;
        if (milliseconds <= 0) {
            timer_.stop();
        } else {
            timer_.start(milliseconds);
        }
    }
    int interval() const override { return interval_; }
    void onTick(std::function<void()> handler) override { handler_ = std::move(handler); }

  private:
    void tick() {
        if (dialogOpen_()) {
            // Only the first held tick switches timer_ to the polling interval; later polls find
            // held_ set and leave it running.
            if (!held_) timer_.start(kHeldTickCheckMs);
            held_ = true;
            return;
        }
        // The first poll after the dialog closes restores the real interval and then runs the
        // handler. Example: interval 1000 ms, dialog open from 900 to 2000 ms. The tick at 1000 is
        // held, polls run at 1050, 1100, and so on; the one at 2050 runs the handler, and the next
        // tick comes at 3050.
        if (held_) {
            held_ = false;
            timer_.start(interval_);
        }
        if (handler_) handler_();
    }

    QTimer timer_;
    // Kept apart from timer_, whose own interval is 50 ms while a tick is held; this is what the
    // timer returns to.
    int interval_ = 0;
    bool held_ = false;
    std::function<bool()> dialogOpen_;
    std::function<void()> handler_;
};

// A dialog that centres itself on its parent, the window it belongs to, wholly on that window's
// screen. It does so as it shows: only then has a message box taken its final size.
template <typename Dialog>
class CentredOnOwner : public Dialog {
  public:
    using Dialog::Dialog;

  protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        centreOnOwner(*this, this->parentWidget());
    }
};

// The extension of a filter entry's first pattern ("*.png;*.PNG": "png"); empty for a pattern
// that is not one extension.
QString firstExtension(const QString& filter, qsizetype entry) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Entries come in description and pattern pairs, so entry n's patterns are part 2n+1. Example:
    // in "Pictures|*.png;*.PNG", entry 0 is part 1, its first pattern "*.png", giving "png".
    if (entry < 0 || 2 * entry + 1 >= parts.size()) return {};
    const QString pattern = parts.at(2 * entry + 1).section(QLatin1Char(';'), 0, 0);
    // Under three characters, a pattern such as "*." has no extension at all.
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.size() < 3) return {};
    const QString extension = pattern.mid(2);
    // Wildcards such as "*.*" or "*.jp?" name no single extension, so no default suffix is set.
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?'))) return {};
    return extension;
}

// The entry of `filters` (qtNameFilters) a dialog names as chosen: the whole filter, or, as the
// dialog shows it, its description alone; 0 when none is.
int chosenEntry(const QStringList& filters, const QString& chosen) {
    // Because of HideNameFilterDetails, the dialog may name only the description. So "Bitmap"
    // matches "Bitmap (*.bmp)", and the first match wins between equal descriptions.
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (filters.at(i) == chosen || filters.at(i).startsWith(chosen + QStringLiteral(" (")))
            return int(i);
    return 0;
}

std::optional<SaveChoice> runFileDialog(QWidget* parent, const FileDialogSetup& setup,
                                        QFileDialog::AcceptMode mode) {
    CentredOnOwner<QFileDialog> dialog(parent);
    dialog.setAcceptMode(mode);
    // Any typed name is attempted, existing or not.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtPlatform::qtNameFilters(setup.filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    // An out-of-range filterIndex leaves Qt's own initial filter selected.
    if (setup.filterIndex >= 0 && setup.filterIndex < filters.size())
        dialog.selectNameFilter(filters.at(setup.filterIndex));
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension is asked about (replacing a file) with the chosen
        // entry's, as the program will save it.
        const auto followFilter = [&dialog, &filters, &setup](const QString& chosen) {
            dialog.setDefaultSuffix(firstExtension(setup.filter, chosenEntry(filters, chosen)));
        };
        // Set once for the filter shown at the start, then again each time the user picks a
        // filter.
        followFilter(dialog.selectedNameFilter());
        // Uses the dialog as the connection's context, so the lambda and its references to locals
        // are never called after the dialog is gone.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    }
    dialog.setDirectory(setup.initialFolder);
    dialog.selectFile(setup.fileName);
    if (mode == QFileDialog::AcceptSave && !setup.askOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A cancel and an accept with no file are treated alike. When failure is not wanted, the
    // caller gets an empty path with entry 0.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        if (setup.cancelIsFailure) return std::nullopt;
        return SaveChoice{QString(), 0};
    }
    // The entry is read as the dialog closes, so it follows any filter the user changed to.
    return SaveChoice{dialog.selectedFiles().constFirst(),
                      chosenEntry(filters, dialog.selectedNameFilter())};
}

}  // namespace

QStringList QtPlatform::qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts are taken in pairs: a trailing description with no pattern is dropped, and an empty
    // filter gives no entries. Example: "Pictures|*.bmp;*.gif" gives "Pictures (*.bmp *.gif)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return result;
}

bool QtPlatform::dialogOpen() const {
    // openDialogs_ covers this platform's dialogs for all of runDialog, before exec shows them and
    // after they close. activeModalWidget covers modal widgets opened elsewhere.
    return openDialogs_ > 0 || QApplication::activeModalWidget() != nullptr;
}

template <typename Show>
auto QtPlatform::runDialog(QWidget* owner, Show show) {
    // With no owner and no active window, the parent is null.
    QWidget* parent = owner ? owner->window() : QApplication::activeWindow();
    // A QPointer turns null if the window is destroyed while the dialog is open, so a deleted
    // window is never raised.
    const QPointer<QWidget> front(parent);
    // Its destructor lowers the count on every way out of show, so no path leaves openDialogs_
    // raised.
    struct Open {
        int& count;
        explicit Open(int& openDialogs) : count(++openDialogs) {}
        ~Open() { --count; }
    } open(openDialogs_);
    auto answer = show(parent);
    // Only a window still alive and visible is brought to the front again.
    if (front && front->isVisible()) {
        front->raise();
        front->activateWindow();
    }
    return answer;
}

std::optional<QString> QtPlatform::askOpenFile(const FileDialogSetup& setup) {
    return runDialog(setup.owner, [&setup](QWidget* parent) -> std::optional<QString> {
        const std::optional<SaveChoice> chosen =
            runFileDialog(parent, setup, QFileDialog::AcceptOpen);
        if (!chosen) return std::nullopt;
        return chosen->path;
    });
}

std::optional<SaveChoice> QtPlatform::askSaveFile(const FileDialogSetup& setup) {
    return runDialog(setup.owner, [&setup](QWidget* parent) {
        return runFileDialog(parent, setup, QFileDialog::AcceptSave);
    });
}

std::unique_ptr<Printer> QtPlatform::askPrinter(QWidget* owner) {
    return runDialog(owner, [](QWidget* parent) -> std::unique_ptr<Printer> {
        // Owned here until the dialog is accepted; after that it moves into the QtPrinter, and
        // otherwise it is freed on return.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        CentredOnOwner<QPrintDialog> dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        return std::make_unique<QtPrinter>(std::move(printer));
    });
}

namespace {

// The preview's own print button ends the preview with "go on" (the printer dialog comes next,
// through askPrinter) instead of printing from the preview; its page set-up is left out, as the
// paper is the paper dialog's.
void handPrintButtonBack(QDialog& dialog) {
    // Found by the texts the preview dialog gives these actions under the current translation.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() == pageSetup) action->setVisible(false);
        if (action->text() != print) continue;
        // Drops the action's connections to the dialog, so Print no longer prints from the
        // preview; accept then makes exec answer Accepted.
        QObject::disconnect(action, nullptr, &dialog, nullptr);
        QObject::connect(action, &QAction::triggered, &dialog, &QDialog::accept);
    }
}

}  // namespace

bool QtPlatform::showPrintPreview(const PrintPreview& preview, QWidget* owner) {
    return runDialog(owner, [&preview](QWidget* parent) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QtPrinter paper(std::move(printer));
        paper.setPaperCode(preview.paperCode);
        paper.setOrientationCode(preview.orientationCode);
        // Taken once from the program's paper and orientation, so every previewed page is drawn at
        // this size.
        const QSizeF pageTwips(paper.pageWidthTwips(), paper.pageHeightTwips());
        CentredOnOwner<QPrintPreviewDialog> dialog(&paper.printer(), parent);
        handPrintButtonBack(dialog);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&](QPrinter* device) {
                             QPainter painter(device);
                             constexpr double kTwipsPerInch = 1440.0;
                             // Device dots per twip. At 600 dpi the scale is 600 / 1440 ≈ 0.417,
                             // so an inch of 1440 twips becomes 600 dots.
                             const double scale = device->resolution() / kTwipsPerInch;
                             for (int index = 0; index < preview.pageCount; ++index) {
                                 // A new page comes before every page but the first, so pageCount
                                 // pages give pageCount - 1 calls.
                                 if (index > 0) device->newPage();
                                 // Save and restore keep the scale from compounding: each page
                                 // starts from an unscaled painter.
                                 painter.save();
                                 painter.scale(scale, scale);
                                 if (preview.drawPage) preview.drawPage(painter, index, pageTwips);
                                 painter.restore();
                             }
                         });
        return dialog.exec() == QDialog::Accepted;
    });
}

MessageAnswer QtPlatform::showMessage(const QString& text, const QString& title,
                                      MessageButtons buttons, QWidget* owner) {
    return runDialog(owner, [&](QWidget* parent) {
        CentredOnOwner<QMessageBox> box(
            QMessageBox::NoIcon, title, text,
            buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel,
            parent);
        // Every result other than Ok answers Cancel.
        return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    });
}

std::optional<QImage> QtPlatform::clipboardPicture() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // A clipboard with no data holds no picture.
    if (!data) return std::nullopt;
    return pictureFromMimeData(*data);
}

void QtPlatform::clearClipboard() {
    QApplication::clipboard()->clear();
}

void QtPlatform::putClipboardBitmap(const QImage& picture) {
    // Converted to 24-bit RGB, so any alpha is dropped before the picture goes to the clipboard.
    QApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_RGB888));
}

void QtPlatform::setBusyPointer(bool busy) {
    // Repeated calls with the same value do nothing. Since busy_ starts false, the override cursor
    // is popped only after a push of its own.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

std::unique_ptr<Timer> QtPlatform::createTimer() {
    // The timer calls back into this platform, which must outlive every timer it creates.
    return std::make_unique<QtTimer>([this] { return dialogOpen(); });
}

}  // namespace picturecraft
