#pragma once

// ScriptedPlatform: the test double of Platform. Each service answers from a queue the test
// fills beforehand (an empty queue gives the "cancel" answer) and records every request, so a
// workflow runs headless and the test checks both what was asked and what came of it.

#include <deque>
#include <vector>

#include <QObject>

#include "picturefiles/picturefile.h"
#include "platform/platform.h"

namespace picturecraft {

// A printer that remembers every call. Page sizes follow the paper and orientation set, in
// twips (A4 portrait 11906 x 16838); an unknown code keeps the paper as it was.
class RecordingPrinter : public Printer {
  public:
    struct Drawing {
        QImage picture;
        QRectF target;
    };
    // The resolution the printer renders a painter drawing at.
    static constexpr int kDrawingDpi = 96;
    struct Log {
        std::vector<int> paperCodes;
        std::vector<int> orientationCodes;
        std::vector<Drawing> drawings;
        // Each painter drawing rendered on white paper of the page's size at kDrawingDpi.
        std::vector<QImage> pages;
        int newPages = 0;  // newPage() calls
        bool ended = false;
        // Where the printable area's corner lies on the paper, twips: a painter drawing starts
        // there, as on a real printer, and the page shows the whole paper.
        QPointF printableCorner;
    };

    // The log outlives the printer (the program destroys its printer after the page).
    explicit RecordingPrinter(std::shared_ptr<Log> log, int paperCode = 9, int orientationCode = 1);

    void setPaperCode(int code) override;
    void setOrientationCode(int code) override;
    int pageWidthTwips() const override;
    int pageHeightTwips() const override;
    bool drawPicture(const QImage& picture, const QRectF& target) override;
    bool drawInTwips(const std::function<void(QPainter&)>& draw) override;
    QPointF printableCornerTwips() const override { return log_->printableCorner; }
    bool newPage() override;
    bool endDocument() override;

    // Portrait width and height of a paper code, in twips.
    static QSize portraitTwips(int code);

  private:
    std::shared_ptr<Log> log_;
    int paperCode_;
    int orientationCode_;
};

// A timer that ticks when the test says so. A tick fired while a scripted dialog is open is
// held: it runs from the event loop once the dialog has closed, as the real timer's does.
class ScriptedTimer : public Timer {
  public:
    // `dialogOpen` answers whether a dialog is open; none ever is when it is empty.
    explicit ScriptedTimer(std::function<bool()> dialogOpen = {});

    void setInterval(int milliseconds) override;
    int interval() const override { return interval_; }
    void onTick(std::function<void()> handler) override { handler_ = std::move(handler); }

    // Runs one tick if the timer is armed and no dialog is open. False when it is stopped, or
    // when the tick was held for a dialog (it then runs at the next processEvents() after
    // the dialog has closed, if the timer is still armed).
    bool fire();
    // Whether a held tick is waiting for the event loop.
    bool holding() const { return holding_; }
    // Every interval set, in order.
    const std::vector<int>& intervals() const { return intervals_; }
    int ticks() const { return ticks_; }

  private:
    void runHeldTick();

    std::function<bool()> dialogOpen_;
    int interval_ = 0;
    int ticks_ = 0;
    bool holding_ = false;
    std::vector<int> intervals_;
    std::function<void()> handler_;
    QObject receiver_;  // held ticks are posted to it, so they die with the timer
};

class ScriptedPlatform : public Platform {
  public:
    struct Message {
        QString text;
        QString title;
        MessageButtons buttons;
        QWidget* owner;
    };

    // Scripts: answers handed out in order. An empty queue answers Cancel / nothing.
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    // The save dialog's filter entry chosen with each answer; an empty queue keeps the set-up's.
    std::deque<int> saveFilterAnswers;
    // Each entry makes the printer the dialog returns; nullptr (or an empty queue) = Cancel.
    std::deque<std::function<std::unique_ptr<Printer>()>> printerAnswers;
    std::deque<MessageAnswer> messageAnswers;
    // The print preview's answers: true goes on to print; an empty queue goes back.
    std::deque<bool> previewAnswers;

    // The clipboard's content.
    std::optional<QImage> clipboard;

    // Runs inside every dialog while it is open (a tick fired here is held, for instance).
    std::function<void()> duringDialog;

    // Records.
    std::vector<FileDialogSetup> openRequests;
    std::vector<FileDialogSetup> saveRequests;
    int printerRequests = 0;
    std::vector<QWidget*> printerOwners;
    std::vector<Message> messages;
    // Each preview shown, with its pages rendered as RecordingPrinter renders a drawing.
    struct Preview {
        PrintPreview request;
        std::vector<QImage> pages;
    };
    std::vector<Preview> previews;
    std::vector<bool> pointerChanges;  // true busy, false normal
    bool busy = false;
    std::vector<ScriptedTimer*> timers;  // owned by whoever asked for them

    // Helpers for the common scripts.
    void answerPrinterWith(std::shared_ptr<RecordingPrinter::Log> log, int paperCode = 9,
                           int orientationCode = 1);

    std::optional<QString> askOpenFile(const FileDialogSetup& setup) override;
    std::optional<SaveChoice> askSaveFile(const FileDialogSetup& setup) override;
    std::unique_ptr<Printer> askPrinter(QWidget* owner) override;
    bool showPrintPreview(const PrintPreview& preview, QWidget* owner) override;
    MessageAnswer showMessage(const QString& text, const QString& title, MessageButtons buttons,
                              QWidget* owner) override;
    std::optional<QImage> clipboardPicture() override {
        if (!clipboard) return std::nullopt;
        return layOnPaper(*clipboard);
    }
    void clearClipboard() override { clipboard.reset(); }
    void putClipboardBitmap(const QImage& picture) override { clipboard = picture; }
    void setBusyPointer(bool isBusy) override;
    std::unique_ptr<Timer> createTimer() override;

    bool dialogOpen() const { return openDialogs_ > 0; }

  private:
    // Counts the dialog open while `answer` runs, with duringDialog before it.
    template <typename Answer>
    auto runDialog(Answer answer);

    int openDialogs_ = 0;
};

}  // namespace picturecraft
