/*
 * Tests the scripted platform that stands in for dialogs, timers and printers. File dialogs answer
 * from queued answers and record every request, while message boxes and the printer dialog cancel
 * by default. The recording printer logs each paper code it is given and reports page sizes. Timer
 * ticks that arrive while any dialog is open are held, not run, until the Qt event loop runs. The
 * duringDialog hook runs while a dialog is open, which lets a test fire timers at exactly that
 * moment.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "platform/scriptedplatform.h"
#include "testsupport/casename.h"

using namespace picturecraft;

// The answers are used up in order: the first askOpenFile takes "/tmp/a.bmp", and the second finds
// the script empty and cancels. With cancelIsFailure false, the save call returns a choice with an
// empty path instead of nullopt.
TEST(ScriptedPlatform, FileDialogsAnswerFromTheScriptAndCancelAsSetUp) {
    ScriptedPlatform platform;
    platform.openAnswers = {QStringLiteral("/tmp/a.bmp")};
    FileDialogSetup setup;
    setup.filter = QStringLiteral("(*.bmp)|*.bmp");
    EXPECT_EQ(platform.askOpenFile(setup), QStringLiteral("/tmp/a.bmp"));
    EXPECT_EQ(platform.askOpenFile(setup), std::nullopt) << "empty script cancels";
    setup.cancelIsFailure = false;
    const std::optional<SaveChoice> cancelled = platform.askSaveFile(setup);
    ASSERT_TRUE(cancelled) << "cancel not a failure";
    EXPECT_EQ(cancelled->path, QString()) << "an empty name";
    // Both open calls are recorded, including the one that cancelled, which is why the count is 2.
    ASSERT_EQ(platform.openRequests.size(), 2u);
    EXPECT_EQ(platform.openRequests[0].filter, QStringLiteral("(*.bmp)|*.bmp"));
}

// The save dialog answers the scripted filter entry with each name, else the set-up's.
TEST(ScriptedPlatform, SaveDialogAnswersTheScriptedFilterEntry) {
    ScriptedPlatform platform;
    platform.saveAnswers = {QStringLiteral("/tmp/a"), QStringLiteral("/tmp/b")};
    // This single filter answer is used up by the first save, so the second save falls back to
    // setup.filterIndex, which is 1.
    platform.saveFilterAnswers = {3};
    FileDialogSetup setup;
    setup.filterIndex = 1;
    const std::optional<SaveChoice> first = platform.askSaveFile(setup);
    const std::optional<SaveChoice> second = platform.askSaveFile(setup);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->path, QStringLiteral("/tmp/a"));
    EXPECT_EQ(first->filterIndex, 3);
    EXPECT_EQ(second->path, QStringLiteral("/tmp/b"));
    EXPECT_EQ(second->filterIndex, 1);
}

TEST(ScriptedPlatform, TimerTicksOnlyWhileArmed) {
    ScriptedPlatform platform;
    auto timer = platform.createTimer();
    int ticks = 0;
    // The handler disarms its own timer by setting interval 0, so a fire after the first tick
    // finds it stopped.
    timer->onTick([&] {
        ++ticks;
        timer->setInterval(0);
    });
    // Before any interval is set, the timer is unarmed and fire reports that it did not tick.
    EXPECT_FALSE(platform.timers.front()->fire());
    timer->setInterval(1000);
    EXPECT_TRUE(platform.timers.front()->fire());
    EXPECT_FALSE(platform.timers.front()->fire());
    EXPECT_EQ(ticks, 1);
    // intervals() lists every setInterval call in order, including the 0 set from inside the
    // handler.
    EXPECT_EQ(platform.timers.front()->intervals(), (std::vector<int>{1000, 0}));
}

TEST(ScriptedPlatform, RecordingPrinterReportsPagesByPaperAndOrientation) {
    // The log is shared, so the test can read it while the printer still holds it.
    auto log = std::make_shared<RecordingPrinter::Log>();
    RecordingPrinter printer(log);
    printer.setPaperCode(9);
    printer.setOrientationCode(2);
    // Paper 9 in landscape (orientation 2) reports 16838 by 11906 twips, the same size QtPrinter
    // is expected to give.
    EXPECT_EQ(printer.pageWidthTwips(), 16838);
    EXPECT_EQ(printer.pageHeightTwips(), 11906);
    printer.setPaperCode(12);
    printer.setOrientationCode(1);
    EXPECT_EQ(printer.pageWidthTwips(), 14571);
    // Only setPaperCode calls are logged, in call order; orientation changes do not appear in this
    // list.
    EXPECT_EQ(log->paperCodes, (std::vector<int>{9, 12}));
}

TEST(ScriptedPlatform, MessagesAndPrinterCancelByDefault) {
    ScriptedPlatform platform;
    // With nothing scripted, even an OkCancel message answers Cancel.
    EXPECT_EQ(platform.showMessage("t", "確認", MessageButtons::OkCancel, nullptr),
              MessageAnswer::Cancel);
    EXPECT_EQ(platform.askPrinter(nullptr), nullptr);
    // A printer request is counted even though it returned no printer.
    EXPECT_EQ(platform.printerRequests, 1);
}

// Each kind of dialog keeps its owner: file dialogs keep it in their setup, while the printer
// dialog and the message keep it as the argument passed.
TEST(ScriptedPlatform, DialogsRecordTheWindowTheyBelongTo) {
    ScriptedPlatform platform;
    QWidget window;
    FileDialogSetup setup;
    setup.owner = &window;
    platform.askOpenFile(setup);
    platform.askSaveFile(setup);
    platform.askPrinter(&window);
    platform.showMessage("t", "確認", MessageButtons::Ok, &window);
    EXPECT_EQ(platform.openRequests.at(0).owner, &window);
    EXPECT_EQ(platform.saveRequests.at(0).owner, &window);
    EXPECT_EQ(platform.printerOwners, (std::vector<QWidget*>{&window}));
    EXPECT_EQ(platform.messages.at(0).owner, &window);
}

// Each kind of dialog, opened on the platform with an empty script.
struct DialogRow {
    std::string name;
    // Opens one dialog with nothing scripted, so it closes at once with its default answer.
    std::function<void(Platform&)> open;
};

class TickUnderDialogTest : public testing::TestWithParam<DialogRow> {};

// The timer is armed before the dialog opens, so any fire inside the dialog lands on an armed
// timer that must hold its tick instead of running it.
TEST_P(TickUnderDialogTest, WaitsForTheDialogToCloseThenRuns) {
    ScriptedPlatform platform;
    auto timer = platform.createTimer();
    int ticks = 0;
    timer->onTick([&] { ++ticks; });
    timer->setInterval(1000);
    ScriptedTimer& scripted = *platform.timers.front();
    platform.duringDialog = [&] {
        EXPECT_TRUE(platform.dialogOpen());
        EXPECT_FALSE(scripted.fire());
        // Two fires during one dialog leave a single held tick, which is why exactly one tick runs
        // afterwards.
        EXPECT_FALSE(scripted.fire()) << "a second tick joins the held one";
    };
    GetParam().open(platform);
    EXPECT_FALSE(platform.dialogOpen());
    EXPECT_EQ(ticks, 0) << "nothing runs before the event loop";
    EXPECT_TRUE(scripted.holding());
    // The held tick is delivered through the Qt event queue, so it runs only here, after the
    // dialog has closed.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(scripted.holding());
}

// Every row passes an empty setup or a null owner; only the kind of dialog differs between rows.
const DialogRow kDialogRows[] = {
    {"open_dialog", [](Platform& p) { p.askOpenFile({}); }},
    {"save_dialog", [](Platform& p) { p.askSaveFile({}); }},
    {"printer_dialog", [](Platform& p) { p.askPrinter(nullptr); }},
    {"message_box", [](Platform& p) { p.showMessage("t", "確認", MessageButtons::Ok, nullptr); }},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, TickUnderDialogTest, testing::ValuesIn(kDialogRows),
                         ByCaseName());

// The tick is held during the dialog, and the timer is stopped before the event loop runs; the
// delivery then finds it disarmed and drops the tick.
TEST(ScriptedPlatform, AHeldTickOfATimerStoppedMeanwhileNeverRuns) {
    ScriptedPlatform platform;
    auto timer = platform.createTimer();
    int ticks = 0;
    timer->onTick([&] { ++ticks; });
    timer->setInterval(1000);
    platform.duringDialog = [&] { platform.timers.front()->fire(); };
    platform.askOpenFile({});
    timer->setInterval(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

TEST(ScriptedPlatform, AHeldTickDiesWithItsTimer) {
    ScriptedPlatform platform;
    auto timer = platform.createTimer();
    int ticks = 0;
    timer->onTick([&] { ++ticks; });
    timer->setInterval(1000);
    platform.duringDialog = [&] { platform.timers.front()->fire(); };
    platform.askOpenFile({});
    // Releasing the timer before the event loop must also drop its held tick; the handler never
    // runs after its timer has been destroyed.
    timer.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}
