#pragma once

// QtPlatform: the real desktop services (Qt dialogs, clipboard, printer, cursor, timers).

#include <QStringList>

#include "platform/platform.h"

namespace picturecraft {

class QtPlatform : public Platform {
  public:
    std::optional<QString> askOpenFile(const FileDialogSetup& setup) override;
    std::optional<SaveChoice> askSaveFile(const FileDialogSetup& setup) override;
    std::unique_ptr<Printer> askPrinter(QWidget* owner) override;
    bool showPrintPreview(const PrintPreview& preview, QWidget* owner) override;
    MessageAnswer showMessage(const QString& text, const QString& title, MessageButtons buttons,
                              QWidget* owner) override;
    std::optional<QImage> clipboardPicture() override;
    void clearClipboard() override;
    void putClipboardBitmap(const QImage& picture) override;
    void setBusyPointer(bool busy) override;
    std::unique_ptr<Timer> createTimer() override;

    // "desc|*.a;*.b|desc2|*.c" as Qt name filters: "desc (*.a *.b)", "desc2 (*.c)". The file
    // dialogs show only each description, exactly as written.
    static QStringList qtNameFilters(const QString& filter);

    // Whether a modal dialog is open, one of this platform's or any other.
    bool dialogOpen() const;

  private:
    // Runs `show` with the dialog's parent (the owner's window, else the active window) while
    // the dialog counts as open, then brings that window back to the front.
    template <typename Show>
    auto runDialog(QWidget* owner, Show show);

    int openDialogs_ = 0;
    bool busy_ = false;
};

}  // namespace picturecraft
