// The one render path: save and print hand out the same picture, taken after the source's
// preparation (a crop of a composite to its output, as the fitted profile's program does).

#include <gtest/gtest.h>

#include <stdexcept>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "canvas/canvas.h"
#include "platform/scriptedplatform.h"
#include "sheetout/sheetout.h"
#include "sheetout/tests/sampleprofiles.h"
#include "testsupport/casename.h"

using namespace picturecraft;
using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using namespace picturecraft::sheetout::samples;

namespace {

// Every pixel differs from its neighbours, so a shifted, flipped or stale picture shows.
void paintPattern(Canvas& canvas, int seed) {
    // Red follows x, green follows y and blue is the seed, all kept below 256 by the modulo. For
    // example, seed 1 at (2, 3) gives red (74 + 1) % 256 = 75, green (159 + 1) % 256 = 160 and
    // blue 1. Seeds 1, 2 and 3 give every pixel different colours, so the composite, the
    // handed-out canvas and a repainted one can never be mistaken for each other.
    for (int y = 0; y < canvas.rasterHeight(); ++y) {
        for (int x = 0; x < canvas.rasterWidth(); ++x) {
            canvas.setPixel(x, y, rgb((x * 37 + seed) % 256, (y * 53 + seed) % 256, seed));
        }
    }
}

// The colours of every pixel, alpha left out, row by row.
std::vector<QRgb> colours(const QImage& picture) {
    std::vector<QRgb> all;
    for (int y = 0; y < picture.height(); ++y) {
        // Masking off alpha makes two pictures that differ only in alpha compare equal, such as
        // one read back from a BMP file and one taken from a canvas.
        for (int x = 0; x < picture.width(); ++x) all.push_back(picture.pixel(x, y) & 0xFFFFFF);
    }
    return all;
}

// One program case: the profile factory used for the output, and whether its source prepares by
// cropping.
struct HandOutRow {
    std::string name;
    SheetProfile (*profile)();
    bool crops;  // the source prepares its canvas by cropping a composite
};

// A program's source: the composite shown, and the canvas handed out. A cropping source
// rebuilds the handed-out canvas from the composite at every preparation.
class HandOutTest : public testing::TestWithParam<HandOutRow> {
  protected:
    // output_ is declared after platform_, composite_ and handedOut_, so they already exist when
    // it is built around them. The canvas getter returns handedOut_ by reference, so each hand out
    // sees its current contents. Rows that do not crop get an empty preparation function.
    HandOutTest()
        : output_(GetParam().profile(), platform_,
                  SheetSource{[this]() -> const Canvas& { return handedOut_; },
                              GetParam().crops ? std::function<bool()>([this] { return crop(); })
                                               : std::function<bool()>(),
                              {}}) {
        paintPattern(composite_, 1);
        paintPattern(handedOut_, 2);
    }

    // Records how many save dialogs had been asked for when preparation ran, so a test can check
    // the order. On success it rebuilds the handed-out canvas as the 12 x 9 region at (3, 2) of
    // the composite, so later changes to the composite show at the next preparation.
    bool crop() {
        ++crops_;
        savesAskedBeforeCrop_ = static_cast<int>(platform_.saveRequests.size());
        if (!cropSucceeds_) return false;
        handedOut_.resize(12, 9);
        handedOut_.copyRect(composite_, QRectF(3, 2, 12, 9), QPointF(0, 0));
        return true;
    }

    // What the source shows once prepared.
    std::vector<QRgb> expected() const {
        // This is read after each hand out, so it reflects the state of the source at that moment.
        // Cropping rows expect the same 12 x 9 region at (3, 2); other rows expect the 7 x 5
        // handed-out canvas as it is.
        return colours(GetParam().crops ? composite_.picture().copy(3, 2, 12, 9)
                                        : handedOut_.picture());
    }

    // Queues the temporary path as the save dialog's answer, then reads the file back as BMP. The
    // result is a null image if nothing was written.
    QImage saved(const QString& name) {
        platform_.saveAnswers.push_back(folder_.filePath(name));
        EXPECT_TRUE(output_.SaveSheet());
        return QImage(folder_.filePath(name), "BMP");
    }

    // A null image stands in when nothing was drawn, so the comparisons that follow fail instead
    // of reading an empty log.
    QImage printed() {
        platform_.answerPrinterWith(log_);
        output_.PrintSheet();
        EXPECT_FALSE(log_->drawings.empty());
        return log_->drawings.empty() ? QImage() : log_->drawings.back().picture;
    }

    QTemporaryDir folder_;
    ScriptedPlatform platform_;
    Canvas composite_{20, 15};
    Canvas handedOut_{7, 5};
    SheetOutput output_;
    std::shared_ptr<RecordingPrinter::Log> log_ = std::make_shared<RecordingPrinter::Log>();
    int crops_ = 0;
    int savesAskedBeforeCrop_ = -1;
    bool cropSucceeds_ = true;
};

}  // namespace

TEST_P(HandOutTest, SaveAndPrintHandOutTheSamePreparedPicture) {
    const QImage file = saved("sheet.bmp");
    const QImage page = printed();

    EXPECT_EQ(colours(file), expected());
    EXPECT_EQ(colours(page), expected());
    EXPECT_EQ(file.size(), page.size());
    // Save and print each prepare once, so a cropping source is prepared twice. A source that does
    // not crop is never prepared.
    EXPECT_EQ(crops_, GetParam().crops ? 2 : 0);
}

TEST_P(HandOutTest, EachHandOutTakesTheSourceAsItIsThen) {
    printed();
    // Cropping rows change the composite, which the next crop picks up. Other rows change the
    // handed-out canvas directly. A picture cached from the first print would then fail to match
    // expected().
    paintPattern(GetParam().crops ? composite_ : handedOut_, 3);
    const QImage file = saved("after.bmp");
    const QImage page = printed();
    EXPECT_EQ(colours(file), expected());
    EXPECT_EQ(colours(page), expected());
}

INSTANTIATE_TEST_SUITE_P(Sheetout, HandOutTest,
                         testing::Values(HandOutRow{"whirlfold", whirlfoldSample, false},
                                         HandOutRow{"cubefold", cubefoldSample, false},
                                         HandOutRow{"twinlens_cropped", twinlensSample, true}),
                         ByCaseName());

// Same fixture, instantiated below only with the cropping row.
class CroppingHandOutTest : public HandOutTest {};

TEST_P(CroppingHandOutTest, SaveCropsBeforeTheDialogAsks) {
    saved("sheet.bmp");
    // Zero means the crop ran before any save dialog had been requested.
    EXPECT_EQ(savesAskedBeforeCrop_, 0);
}

TEST_P(CroppingHandOutTest, NothingToHandOutEndsSaveAndPrintSilently) {
    cropSucceeds_ = false;
    EXPECT_FALSE(output_.SaveSheet());
    EXPECT_TRUE(platform_.saveRequests.empty());  // no dialog for nothing

    platform_.answerPrinterWith(log_);
    output_.PrintSheet();
    EXPECT_TRUE(log_->drawings.empty());
    EXPECT_FALSE(log_->ended);
    // The test expects the pointer to be switched on once and back off even when print finds
    // nothing to hand out.
    EXPECT_EQ(platform_.pointerChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(platform_.messages.empty());
    // Two means save and print each still asked the source to prepare.
    EXPECT_EQ(crops_, 2);
}

INSTANTIATE_TEST_SUITE_P(Sheetout, CroppingHandOutTest,
                         testing::Values(HandOutRow{"twinlens_cropped", twinlensSample, true}),
                         ByCaseName());

TEST(HandOut, APreparationThatThrowsEndsTheSaveBeforeTheDialog) {
    ScriptedPlatform platform;
    Canvas canvas(7, 5);
    SheetOutput output(twinlensSample(), platform,
                       SheetSource{[&]() -> const Canvas& { return canvas; },
                                   []() -> bool { throw std::runtime_error("no memory"); },
                                   {}});
    // The test expects the exception to end the save with a false result, no dialog and no
    // message.
    EXPECT_FALSE(output.SaveSheet());
    EXPECT_TRUE(platform.saveRequests.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST(HandOut, ASourceWithoutACanvasHandsOutNothing) {
    int prepared = 0;
    // With no canvas getter, nothing is handed out and the preparation is never called, so
    // prepared stays 0.
    EXPECT_FALSE(pictureToHandOut(SheetSource{{}, [&] { return ++prepared > 0; }, {}}));
    EXPECT_EQ(prepared, 0);
}
