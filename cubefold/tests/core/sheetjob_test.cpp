#include <gtest/gtest.h>

#include "cubefold/core/sheetjob.h"
#include "cubefold/tests/core/codedpicture.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using picturecraft::cubefold::testing::codedPicture;
using picturecraft::cubefold::testing::codeOf;

TEST(SheetJob, UnfittedPictureFeedsTheFacesFromItsOwnPixels) {
    const QImage sheet = makeSheet(codedPicture(1013, 717), FitMode::None);
    EXPECT_EQ(sheet.size(), QSize(973, 637));
    // Right face pixel (148, 148) takes main pixel (697, 250) and lands at (328 + 148, 2 + 148).
    EXPECT_EQ(sheet.pixel(476, 150) & 0xFFFFFFu, codeOf(697, 250));
    // Left face pixel (148, 148) takes (319, 251) and lands at (32 + 148, 2 + 148).
    EXPECT_EQ(sheet.pixel(180, 150) & 0xFFFFFFu, codeOf(319, 251));
}
