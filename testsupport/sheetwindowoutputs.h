#pragma once

// Every output of a sheet window, gathered as a person gathers them: the sheet shown, the
// bitmap and the PDF saved through the one save item, the pages printed through the one print
// item, and the open preview's faces. The one-job tests of Whirlfold and Cubefold hold a
// window's outputs against a fresh start's with them.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "canvas/canvas.h"
#include "foldview/previewwindow.h"
#include "platform/scriptedplatform.h"
#include "sheetout/paperdialog.h"
#include "sheetout/sheetout.h"
#include "testsupport/children.h"
#include "testsupport/savedfiles.h"

namespace picturecraft::testing {

struct SheetWindowOutputs {
    QImage sheet;
    QByteArray bitmap;
    QByteArray pdf;  // without its dates
    std::vector<QImage> printed;
    std::vector<foldview::FoldedFace> preview;
};

// The outputs of `window` (its file menu's mnusave and mnuprint, its SheetOutput, the canvas it
// shows and its open preview, if any); the files are written into `folder` under `tag`.
inline SheetWindowOutputs sheetWindowOutputs(QMainWindow& window, sheetout::SheetOutput& output,
                                             const Canvas& shown, foldview::PreviewWindow* preview,
                                             ScriptedPlatform& platform,
                                             const QTemporaryDir& folder, const QString& tag) {
    SheetWindowOutputs out;
    out.sheet = shown.picture();
    const QString bitmap = folder.filePath(tag + QStringLiteral(".bmp"));
    platform.saveAnswers.push_back(bitmap);
    childNamed<QAction>(window, QStringLiteral("mnusave"))->trigger();
    out.bitmap = fileBytes(bitmap);
    const QString pdf = folder.filePath(tag + QStringLiteral(".pdf"));
    platform.saveAnswers.push_back(pdf);
    childNamed<QAction>(window, QStringLiteral("mnusave"))->trigger();
    out.pdf = pdfWithoutDates(fileBytes(pdf));
    auto log = std::make_shared<RecordingPrinter::Log>();
    platform.previewAnswers.push_back(true);
    platform.answerPrinterWith(log);
    childNamed<QAction>(window, QStringLiteral("mnuprint"))->trigger();
    output.paperDialog()->okButton()->click();
    out.printed = log->pages;
    if (preview) out.preview = preview->model().sceneAt(0.3, 1).faces;
    return out;
}

// Every output alike, each named where it differs.
inline void expectSameOutputs(const SheetWindowOutputs& now, const SheetWindowOutputs& fresh) {
    EXPECT_TRUE(now.sheet == fresh.sheet) << "the sheet window";
    EXPECT_FALSE(now.bitmap.isEmpty());
    EXPECT_TRUE(now.bitmap == fresh.bitmap) << "the saved bitmap";
    EXPECT_FALSE(now.pdf.isEmpty());
    EXPECT_TRUE(now.pdf == fresh.pdf) << "the saved PDF";
    ASSERT_FALSE(now.printed.empty());
    ASSERT_EQ(now.printed.size(), fresh.printed.size());
    for (size_t page = 0; page < now.printed.size(); ++page)
        EXPECT_TRUE(now.printed[page] == fresh.printed[page]) << "printed page " << page;
    ASSERT_FALSE(now.preview.empty());
    ASSERT_EQ(now.preview.size(), fresh.preview.size());
    for (size_t face = 0; face < now.preview.size(); ++face)
        EXPECT_EQ(now.preview[face].texturePoints, fresh.preview[face].texturePoints)
            << "the preview's face " << face;
}

}  // namespace picturecraft::testing
