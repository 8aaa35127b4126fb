/*
 * Carries out the scripted doubles declared beside it. RecordingPrinter appends every call to a
 * shared Log and sizes its pages from a fixed table of paper codes. ScriptedTimer runs its handler
 * only when a test calls fire(). ScriptedPlatform records each request, then pops that dialog's
 * answer off the front of its queue. Every dialog goes through runDialog, which counts the dialog
 * as open while duringDialog and the answer run; timers made by createTimer read that count, so a
 * tick fired inside a dialog is held and reposted to the event loop. Printer drawings and preview
 * pages are both rendered by renderedPage, so tests read their pixels the same way.
 */
#include "platform/scriptedplatform.h"

#include <cmath>

#include <QPainter>
#include <QTimer>

namespace picturecraft {

namespace {

// Pops the next scripted answer, if any. A string in the queue, even an empty one, is returned as
// chosen; a nullopt entry or an empty queue stands for cancelling, which comes back as nullopt
// when the set-up counts cancelling as failure and as an empty QString otherwise.
std::optional<QString> answerFileDialog(std::deque<std::optional<QString>>& answers,
                                        const FileDialogSetup& setup) {
    std::optional<QString> chosen;
    if (!answers.empty()) {
        chosen = answers.front();
        answers.pop_front();
    }
    if (chosen) return chosen;
    if (setup.cancelIsFailure) return std::nullopt;
    return QString();
}

}  // namespace

RecordingPrinter::RecordingPrinter(std::shared_ptr<Log> log, int paperCode, int orientationCode)
    : log_(std::move(log)), paperCode_(paperCode), orientationCode_(orientationCode) {}

// Any code outside this table gives an empty size; setPaperCode relies on that to refuse the code,
// and showPrintPreview then renders no pages. Example: A4's 210 mm is 210 / 25.4 × 1440 ≈ 11906
// twips.
QSize RecordingPrinter::portraitTwips(int code) {
    switch (code) {
        case 9:
            return {11906, 16838};  // A4 210 x 297 mm
        case 13:
            return {10319, 14571};  // JIS B5 182 x 257 mm
        case 12:
            return {14571, 20636};  // JIS B4 257 x 364 mm
        case 8:
            return {16838, 23811};  // A3 297 x 420 mm
        case 1:
            return {12240, 15840};  // Letter 8.5 x 11 in
        default:
            return {};
    }
}

void RecordingPrinter::setPaperCode(int code) {
    // The code is logged before it is checked, so a test sees every code the program asked for,
    // including ones that did not take effect.
    log_->paperCodes.push_back(code);
    if (!portraitTwips(code).isEmpty()) paperCode_ = code;
}

void RecordingPrinter::setOrientationCode(int code) {
    log_->orientationCodes.push_back(code);
    // Any orientation code is accepted; only 2 swaps width and height in the page size getters,
    // and every other value reads as portrait.
    orientationCode_ = code;
}

int RecordingPrinter::pageWidthTwips() const {
    const QSize portrait = portraitTwips(paperCode_);
    // Example: A4 with orientation 2 gives width 16838 and height 11906. An unknown paper code
    // passed to the constructor gives 0 for both sizes.
    return orientationCode_ == 2 ? portrait.height() : portrait.width();
}

int RecordingPrinter::pageHeightTwips() const {
    const QSize portrait = portraitTwips(paperCode_);
    return orientationCode_ == 2 ? portrait.width() : portrait.height();
}

bool RecordingPrinter::drawPicture(const QImage& picture, const QRectF& target) {
    // Target stays in the caller's twips, unscaled, so tests compare it with the program's own
    // coordinates.
    log_->drawings.push_back({picture, target});
    return true;
}

namespace {

// A painter drawing in twips rendered on white paper of `twips` at kDrawingDpi.
QImage renderedPage(QSizeF twips, const std::function<void(QPainter&)>& draw) {
    constexpr double kTwipsPerInch = 1440.0;
    // Example: at 96 dpi the scale is 96 / 1440 = 1/15, so an A4 portrait page of 11906 × 16838
    // twips becomes an image of 794 × 1123 pixels.
    const double scale = RecordingPrinter::kDrawingDpi / kTwipsPerInch;
    QImage page(int(std::lround(twips.width() * scale)), int(std::lround(twips.height() * scale)),
                QImage::Format_RGB32);
    // RGB32 has no alpha, and the white fill stands for the paper, so pixels the drawing leaves
    // alone read back as white.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(scale, scale);
    draw(painter);
    // Ends the painter before the image is returned, so all of the drawing is in the image.
    painter.end();
    return page;
}

}  // namespace

bool RecordingPrinter::drawInTwips(const std::function<void(QPainter&)>& draw) {
    // The corner is read from the log on each call, so a test may move it between pages. The
    // translate below moves the drawing, which counts from the printable area, onto an image of
    // the whole paper.
    const QPointF corner = log_->printableCorner;
    log_->pages.push_back(
        renderedPage(QSizeF(pageWidthTwips(), pageHeightTwips()), [&](QPainter& painter) {
            painter.translate(corner);
            draw(painter);
        }));
    return true;
}

bool RecordingPrinter::newPage() {
    // Only counted; each drawInTwips call already makes its own page image.
    ++log_->newPages;
    return true;
}

bool RecordingPrinter::endDocument() {
    log_->ended = true;
    return true;
}

ScriptedTimer::ScriptedTimer(std::function<bool()> dialogOpen)
    : dialogOpen_(std::move(dialogOpen)) {}

void ScriptedTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    intervals_.push_back(milliseconds);
}

bool ScriptedTimer::fire() {
    // A zero or negative interval means stopped, and without a handler there is nothing to run;
    // neither case counts a tick.
    if (interval_ <= 0 || !handler_) return false;
    if (dialogOpen_ && dialogOpen_()) {
        // holding_ makes sure repeated fire() calls during one dialog post only a single held
        // tick. Posting it to receiver_ drops the tick if the timer is destroyed first.
        if (!holding_) QTimer::singleShot(0, &receiver_, [this] { runHeldTick(); });
        holding_ = true;
        return false;
    }
    // Counted before the handler runs, so a handler reading ticks() sees its own tick.
    ++ticks_;
    handler_();
    return true;
}

// holding_ is cleared first, so fire() can post a new held tick if a dialog is open again by then;
// fire() also rechecks the interval, so a timer stopped meanwhile runs nothing.
void ScriptedTimer::runHeldTick() {
    holding_ = false;
    fire();
}

void ScriptedPlatform::answerPrinterWith(std::shared_ptr<RecordingPrinter::Log> log, int paperCode,
                                         int orientationCode) {
    // Every printer made from this answer writes to the same log, so the log stays readable after
    // the program destroys the printer.
    printerAnswers.push_back([log, paperCode, orientationCode]() -> std::unique_ptr<Printer> {
        return std::make_unique<RecordingPrinter>(log, paperCode, orientationCode);
    });
}

template <typename Answer>
auto ScriptedPlatform::runDialog(Answer answer) {
    // Open raises the count in its constructor and lowers it in its destructor, so dialogOpen()
    // holds only while duringDialog and answer run, and drops back even when either throws.
    struct Open {
        int& count;
        explicit Open(int& openDialogs) : count(++openDialogs) {}
        ~Open() { --count; }
    } open(openDialogs_);
    if (duringDialog) duringDialog();
    return answer();
}

std::optional<QString> ScriptedPlatform::askOpenFile(const FileDialogSetup& setup) {
    openRequests.push_back(setup);
    return runDialog([&] { return answerFileDialog(openAnswers, setup); });
}

std::optional<SaveChoice> ScriptedPlatform::askSaveFile(const FileDialogSetup& setup) {
    saveRequests.push_back(setup);
    // The filter answer is taken before the dialog and even when the path answer is a cancel, so
    // each save request uses up one filter answer whenever there is one.
    int filterIndex = setup.filterIndex;
    if (!saveFilterAnswers.empty()) {
        filterIndex = saveFilterAnswers.front();
        saveFilterAnswers.pop_front();
    }
    const std::optional<QString> path =
        runDialog([&] { return answerFileDialog(saveAnswers, setup); });
    // An empty path, given for a cancel when cancelIsFailure is false, still becomes a SaveChoice
    // here.
    if (!path) return std::nullopt;
    return SaveChoice{*path, filterIndex};
}

std::unique_ptr<Printer> ScriptedPlatform::askPrinter(QWidget* owner) {
    ++printerRequests;
    printerOwners.push_back(owner);
    return runDialog([this]() -> std::unique_ptr<Printer> {
        if (printerAnswers.empty()) return nullptr;
        const auto make = std::move(printerAnswers.front());
        printerAnswers.pop_front();
        // An empty function in the queue also answers nullptr, like Cancel, but it still uses up
        // its place.
        return make ? make() : nullptr;
    });
}

bool ScriptedPlatform::showPrintPreview(const PrintPreview& preview, QWidget* owner) {
    (void)owner;
    Preview shown{preview, {}};
    const QSize portrait = RecordingPrinter::portraitTwips(preview.paperCode);
    const QSizeF page =
        preview.orientationCode == 2 ? QSizeF(portrait.transposed()) : QSizeF(portrait);
    // Pages are rendered before the dialog runs. None are rendered when drawPage is empty, when
    // pageCount is not positive, or when the paper code is unknown, yet the request is still
    // recorded below.
    for (int index = 0; index < preview.pageCount && preview.drawPage && !page.isEmpty(); ++index)
        shown.pages.push_back(
            renderedPage(page, [&](QPainter& painter) { preview.drawPage(painter, index, page); }));
    previews.push_back(std::move(shown));
    return runDialog([this] {
        // With no scripted answer the preview goes back (false), as closing it would.
        if (previewAnswers.empty()) return false;
        const bool goOn = previewAnswers.front();
        previewAnswers.pop_front();
        return goOn;
    });
}

MessageAnswer ScriptedPlatform::showMessage(const QString& text, const QString& title,
                                            MessageButtons buttons, QWidget* owner) {
    messages.push_back({text, title, buttons, owner});
    return runDialog([this] {
        // With no scripted answer the message answers Cancel.
        if (messageAnswers.empty()) return MessageAnswer::Cancel;
        const MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    });
}

void ScriptedPlatform::setBusyPointer(bool isBusy) {
    busy = isBusy;
    pointerChanges.push_back(isBusy);
}

std::unique_ptr<Timer> ScriptedPlatform::createTimer() {
    // The lambda captures this platform, so every timer must be gone before it; timers keeps only
    // raw pointers, because the caller owns each timer.
    auto timer = std::make_unique<ScriptedTimer>([this] { return dialogOpen(); });
    timers.push_back(timer.get());
    return timer;
}

}  // namespace picturecraft
