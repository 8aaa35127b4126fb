// The sheet window's one print and one save: "印刷" prints the sheet drawn from the original
// picture through the paper dialog, the preview and the printer dialog; "名前をつけて保存"
// writes it as a PDF page or an SVG when the name or the chosen entry asks for one.

#include <memory>

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cubefold/ui/mainwindow.h"
#include "cubefold/ui/sheetwindow.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;

namespace {

class CubefoldSharpOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(platform, [] {});
        QImage picture(1800, 1300, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x / 8 % 256, y / 6 % 256, (x + y) / 12 % 256));
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(picture.save(path));
        platform.openAnswers.push_back(path);
        window->findChild<QAction*>(QStringLiteral("menuopen"))->trigger();
        window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        ASSERT_TRUE(platform.timers.at(0)->fire());
        ASSERT_NE(window->sheetWindow(), nullptr);
    }
    QAction* sheetAction(const char* name) {
        return window->sheetWindow()->findChild<QAction*>(QString::fromUtf8(name));
    }

    QTemporaryDir folder;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;
};

TEST_F(CubefoldSharpOutput, TheFileMenuHasOneSaveAndOnePrint) {
    const struct {
        const char* name;
        const char* text;
    } kItems[] = {{"mnusave", "名前をつけて保存"}, {"mnuprint", "印刷"}};
    for (const auto& item : kItems) {
        QAction* action = sheetAction(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.text));
    }
    for (const char* gone : {"mnusharpprint", "mnupdf", "mnusvg"})
        EXPECT_EQ(sheetAction(gone), nullptr) << gone;
}

TEST_F(CubefoldSharpOutput, PrintGoesThroughThePaperDialogToTheSheetAndItsAssemblySteps) {
    sheetAction("mnuprint")->trigger();
    sheetout::PaperDialog* dialog = window->sheetWindow()->sheetOutput().paperDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(platform.printerRequests, 0);
    auto log = std::make_shared<RecordingPrinter::Log>();
    platform.previewAnswers.push_back(true);
    platform.answerPrinterWith(log);
    dialog->okButton()->click();
    ASSERT_EQ(platform.previews.size(), 1u) << "the print preview before the printer dialog";
    EXPECT_EQ(platform.previews[0].request.paperCode, 9);
    EXPECT_EQ(log->paperCodes, std::vector<int>{9});
    EXPECT_TRUE(log->drawings.empty());
    ASSERT_EQ(log->pages.size(), 2u) << "the sheet, then the assembly steps";
    // The left face's picture is on the page, not white paper: about a fifth of the sheet's
    // width in from its corner, a third of the way down.
    const QImage& page = log->pages[0];
    const QRgb inFace = page.pixel(page.width() / 5, page.height() / 5);
    EXPECT_NE(inFace & 0xFFFFFF, 0xFFFFFFu);
}

// A typed ".pdf" wins over the bitmap entry; a bare name with the SVG entry takes ".svg".
TEST_F(CubefoldSharpOutput, SaveWritesAPdfOrAnSvgAsTheNameOrTheEntryAsks) {
    const QString chosen = folder.filePath(QStringLiteral("シート.pdf"));
    platform.saveAnswers.push_back(chosen);
    platform.saveFilterAnswers.push_back(0);
    sheetAction("mnusave")->trigger();
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].filter,
              QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf|(*.svg)|*.svg"));
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");

    platform.saveAnswers.push_back(folder.filePath(QStringLiteral("net")));
    platform.saveFilterAnswers.push_back(3);
    sheetAction("mnusave")->trigger();
    QFile svg(folder.filePath(QStringLiteral("net.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    EXPECT_EQ(platform.saveRequests.at(1).initialFolder, folder.path() + "/")
        << "the save dialog starts where the last save went";
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
