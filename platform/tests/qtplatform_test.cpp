/*
 * Drives the real QtPlatform against live Qt widgets: filter strings, clipboard round trips,
 * timers, and the modal file, message and print preview dialogs. A dialog test calls whenModal
 * before making the blocking call; its polling timer then runs inside the dialog's own event loop,
 * inspects or drives the dialog, and closes it so the call returns. processEventsUntil waits, with
 * a deadline, for effects that come only after the dialog has closed, such as a window becoming
 * active or a held tick running.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qtplatform.h"
#include "testsupport/casename.h"

using namespace picturecraft;

namespace {

// Each "description|patterns" pair becomes one entry: the description as written, then its
// patterns in parentheses with semicolons turned into spaces. The first case shows that commas and
// a missing dot inside the description are left alone; the second shows that two pairs give two
// entries.
TEST(QtPlatform, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(
        QtPlatform::qtNameFilters(QStringLiteral("絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif")),
        QStringList{QStringLiteral("絵ファイル(*.bmp,*.jpg,*gif) (*.bmp *.jpg *.gif)")});
    EXPECT_EQ(QtPlatform::qtNameFilters(QStringLiteral("(*.bmp)|*.bmp|(*.gif)|*.gif")),
              (QStringList{QStringLiteral("(*.bmp) (*.bmp)"), QStringLiteral("(*.gif) (*.gif)")}));
}

TEST(QtPlatform, ClipboardCarriesABitmap) {
    QtPlatform platform;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    platform.putClipboardBitmap(picture);
    const auto back = platform.clipboardPicture();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), QSize(3, 2));
    // The 0xFFFFFF masks compare the colour bits only, leaving out the alpha byte.
    EXPECT_EQ(back->pixel(1, 1) & 0xFFFFFF, qRgb(10, 200, 30) & 0xFFFFFF);
    platform.clearClipboard();
    EXPECT_FALSE(platform.clipboardPicture());
}

// Clip-art pasted from another program comes with transparent areas: they are paper.
TEST(QtPlatform, ClipboardPictureLiesOnWhite) {
    QtPlatform platform;
    QImage clipArt(2, 1, QImage::Format_ARGB32);
    clipArt.setPixel(0, 0, qRgba(0, 0, 0, 0));
    clipArt.setPixel(1, 0, qRgba(200, 0, 0, 255));
    // Puts the picture straight on the system clipboard, not through putClipboardBitmap, the way a
    // picture from another program would arrive.
    QApplication::clipboard()->setImage(clipArt);
    const auto back = platform.clipboardPicture();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(back->pixel(1, 0), qRgb(200, 0, 0));
}

TEST(QtPlatform, TimerStopsAtIntervalZero) {
    QtPlatform platform;
    auto timer = platform.createTimer();
    timer->setInterval(1000);
    EXPECT_EQ(timer->interval(), 1000);
    timer->setInterval(0);
    // Zero is kept and read back, not refused.
    EXPECT_EQ(timer->interval(), 0);
}

// Runs `inspect` on the modal dialog once one is open, then closes that dialog.
void whenModal(std::function<void(QWidget*)> inspect) {
    // Heap-made and self-deleting, so the poll outlives this function and keeps checking every 5
    // ms until a modal widget exists; it must be started before the call that opens the dialog
    // blocks.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        poll->stop();
        poll->deleteLater();
        inspect(modal);
        // Closing without accepting is how most tests here get the cancel answer.
        modal->close();
    });
    poll->start();
}

// Processes events until `done` holds or a generous deadline passes.
bool processEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events for at most 10 ms. The 5000 ms deadline keeps a test from hanging
    // when the effect never comes, and done() is asked once more so the result reflects the final
    // state.
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

struct FilterRow {
    std::string name;
    QString filter;
    QStringList shown;
    bool save;
};

class FileDialogFilterTest : public testing::TestWithParam<FilterRow> {};

TEST_P(FileDialogFilterTest, ShowsEachDescriptionAsWrittenAndBelongsToItsOwner) {
    QtPlatform platform;
    QWidget owner;
    owner.show();
    FileDialogSetup setup;
    setup.filter = GetParam().filter;
    setup.owner = &owner;
    QStringList shown;
    QWidget* parent = nullptr;
    whenModal([&](QWidget* modal) {
        parent = modal->parentWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Finds the type list by the object name it carries inside QFileDialog.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
    });
    const bool answered = GetParam().save ? platform.askSaveFile(setup).has_value()
                                          : platform.askOpenFile(setup).has_value();
    // whenModal only closes the dialog and never accepts it, so both kinds answer nothing.
    EXPECT_FALSE(answered);
    EXPECT_EQ(shown, GetParam().shown);
    // The dialog's parent is the set-up's owner window.
    EXPECT_EQ(parent, &owner);
}

// In each row the list shows the description before "|" exactly as written, without the pattern
// part that qtNameFilters adds.
const FilterRow kFilterRows[] = {
    {"sheet_makers_open",
     QStringLiteral("絵ファイル(*.bmp,*.jpg,*gif)|*.bmp;*.jpg;*.gif"),
     {QStringLiteral("絵ファイル(*.bmp,*.jpg,*gif)")},
     false},
    {"twinlens_open",
     QStringLiteral("(*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg"),
     {QStringLiteral("(*.bmp;*.gif;*.jpg)")},
     false},
    {"sheet_save", QStringLiteral("(*.bmp)|*.bmp"), {QStringLiteral("(*.bmp)")}, true},
    {"twinlens_save",
     QStringLiteral("画面の大きさの絵 (*.bmp)|*.bmp|大きいままの絵 (*.png)|*.png|"
                    "大きいままの絵 (*.jpg)|*.jpg;*.jpeg"),
     {QStringLiteral("画面の大きさの絵 (*.bmp)"), QStringLiteral("大きいままの絵 (*.png)"),
      QStringLiteral("大きいままの絵 (*.jpg)")},
     true},
};

INSTANTIATE_TEST_SUITE_P(Filters, FileDialogFilterTest, testing::ValuesIn(kFilterRows),
                         ByCaseName());

// The save dialog answers the entry a person chose in it; a name typed there without an
// extension takes that entry's (so that replacing a file is asked about under the name saved).
TEST(QtPlatform, SaveDialogAnswersTheEntryChosenInIt) {
    QtPlatform platform;
    QTemporaryDir folder;
    FileDialogSetup setup;
    setup.filter = QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf");
    setup.initialFolder = folder.path();
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // Picks the third entry the way a click would, by setting the index and sending both
        // activation signals, then gives a bare name and accepts. The expected "sheet.pdf" comes
        // from that entry's extension, and filterIndex counts from 0.
        types->setCurrentIndex(2);
        emit types->activated(2);
        emit types->textActivated(types->itemText(2));
        dialog->selectFile(QStringLiteral("sheet"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    const std::optional<SaveChoice> chosen = platform.askSaveFile(setup);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->filterIndex, 2);
    EXPECT_EQ(chosen->path, folder.filePath(QStringLiteral("sheet.pdf")));
}

enum class DialogKind { Message, Open, Save };

struct PlacementRow {
    std::string name;
    DialogKind kind;
    bool ownerAtTheEdge;  // mostly off the screen's bottom-right corner, else in its middle
};

class DialogPlacementTest : public testing::TestWithParam<PlacementRow> {};

// The dialog opens centred on its owner; an owner at the screen's edge still has it wholly on
// the screen.
TEST_P(DialogPlacementTest, OpensCentredOnItsOwnerWhollyOnItsScreen) {
    const PlacementRow& row = GetParam();
    QtPlatform platform;
    QWidget owner;
    owner.resize(400, 300);
    const QRect screen = owner.screen()->availableGeometry();
    // The owner is 400 × 300. At the edge its top-left corner is 100 pixels in from the screen's
    // bottom-right, so only a 100 × 100 part of it is on screen and a dialog centred on it would
    // run off. In the middle, the owner's centre is the screen's centre.
    owner.move(row.ownerAtTheEdge ? screen.bottomRight() - QPoint(100, 100)
                                  : screen.center() - QPoint(200, 150));
    owner.show();
    QRect frame;
    whenModal([&frame](QWidget* modal) { frame = modal->frameGeometry(); });
    FileDialogSetup setup;
    setup.owner = &owner;
    switch (row.kind) {
        case DialogKind::Message:
            platform.showMessage(QStringLiteral("t"), QStringLiteral("Whirlfold"),
                                 MessageButtons::Ok, &owner);
            break;
        case DialogKind::Open:
            platform.askOpenFile(setup);
            break;
        case DialogKind::Save:
            platform.askSaveFile(setup);
            break;
    }
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_TRUE(screen.contains(frame));
    if (!row.ownerAtTheEdge) {
        // Allows at most one pixel in total between the two centres, as halving an odd size
        // rounds.
        EXPECT_LE((frame.center() - owner.frameGeometry().center()).manhattanLength(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPlacementTest,
    testing::Values(PlacementRow{"message_on_its_owner", DialogKind::Message, false},
                    PlacementRow{"message_at_the_screens_edge", DialogKind::Message, true},
                    PlacementRow{"open_on_its_owner", DialogKind::Open, false},
                    PlacementRow{"open_at_the_screens_edge", DialogKind::Open, true},
                    PlacementRow{"save_on_its_owner", DialogKind::Save, false},
                    PlacementRow{"save_at_the_screens_edge", DialogKind::Save, true}),
    ByCaseName());

TEST(QtPlatform, AMessageBelongsToItsOwnerWhichIsInFrontAfterwards) {
    QtPlatform platform;
    QWidget main, sheet;
    main.show();
    sheet.show();
    // The main window is active when the message opens, so the sheet coming to the front
    // afterwards is the platform's doing.
    main.activateWindow();
    QWidget* parent = nullptr;
    whenModal([&](QWidget* modal) { parent = modal->parentWidget(); });
    platform.showMessage(QStringLiteral("t"), QStringLiteral("Cubefold"), MessageButtons::Ok,
                         &sheet);
    EXPECT_EQ(parent, &sheet);
    // Activation arrives through events, so the test waits for it instead of checking once.
    EXPECT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == &sheet; }));
}

TEST(QtPlatform, WithoutAnOwnerADialogBelongsToTheActiveWindow) {
    QtPlatform platform;
    QWidget main, sheet;
    main.show();
    sheet.show();
    sheet.activateWindow();
    // Activation is waited for before the dialog opens, because without an owner the platform
    // takes whichever window is active at that moment.
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == &sheet; }));
    QWidget* parent = nullptr;
    whenModal([&](QWidget* modal) { parent = modal->parentWidget(); });
    platform.showMessage(QStringLiteral("t"), QStringLiteral("Cubefold"), MessageButtons::Ok,
                         nullptr);
    EXPECT_EQ(parent, &sheet);
}

TEST(QtPlatform, ATickDueUnderAModalDialogRunsOnlyAfterItCloses) {
    QtPlatform platform;
    auto timer = platform.createTimer();
    int ticks = 0;
    // Stops the timer on its first run, so at most one tick can ever happen.
    timer->onTick([&] {
        ++ticks;
        timer->setInterval(0);
    });
    timer->setInterval(1);
    // -1 stays only if the inspector never ran.
    int ticksWhileOpen = -1;
    whenModal([&](QWidget*) {
        QElapsedTimer open;
        open.start();
        while (open.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ticksWhileOpen = ticks;
    });
    platform.showMessage(QStringLiteral("t"), QStringLiteral("Whirlfold"), MessageButtons::Ok,
                         nullptr);
    EXPECT_EQ(ticksWhileOpen, 0);
    EXPECT_TRUE(processEventsUntil([&] { return ticks == 1; }));
    EXPECT_EQ(timer->interval(), 0);
}

}  // namespace

namespace {

// The print preview's own print button, found as a person finds it: by its caption.
QAction* previewPrintButton(QWidget* dialog) {
    // Translated in QPrintPreviewDialog's context, so the caption matches even when Qt is
    // translated.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog->findChildren<QAction*>())
        if (action->text() == print) return action;
    return nullptr;
}

// Paper code 1 with orientation code 2 is expected as Letter landscape, 15840 × 12240 twips.
// drawPage counts its calls and keeps the last page size it was given, through references to the
// caller's locals, which must outlive the preview.
PrintPreview letterLandscapePreview(int& drawn, QSizeF& page) {
    PrintPreview preview;
    preview.paperCode = 1;
    preview.orientationCode = 2;
    preview.pageCount = 2;
    preview.drawPage = [&drawn, &page](QPainter&, int, QSizeF pageTwips) {
        ++drawn;
        page = pageTwips;
    };
    return preview;
}

}  // namespace

TEST(QtPlatform, ThePrintPreviewShowsThePagesOnTheProgramsPaperAndItsPrintButtonGoesOn) {
    QtPlatform platform;
    int drawn = 0;
    QSizeF page;
    bool sawPaper = false;
    whenModal([&sawPaper](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        sawPaper = dialog->printer()->pageLayout().pageSize().id() == QPageSize::Letter;
        QAction* print = previewPrintButton(dialog);
        ASSERT_NE(print, nullptr);
        print->trigger();  // ends the preview, asking for no printer of its own
    });
    EXPECT_TRUE(platform.showPrintPreview(letterLandscapePreview(drawn, page), nullptr));
    EXPECT_TRUE(sawPaper);
    // Asks for at least two because the preview may draw a page more than once.
    EXPECT_GE(drawn, 2) << "both pages shown";
    EXPECT_EQ(page.toSize(), QSize(15840, 12240)) << "Letter, landscape, in twips";
}

TEST(QtPlatform, ClosingThePrintPreviewGoesBack) {
    QtPlatform platform;
    int drawn = 0;
    QSizeF page;
    // The inspector does nothing, so the dialog is simply closed, and the platform answers false.
    whenModal([](QWidget*) {});
    EXPECT_FALSE(platform.showPrintPreview(letterLandscapePreview(drawn, page), nullptr));
}
