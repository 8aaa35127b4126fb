// The one save dialog's kinds: the filter it lists, and the kind and name an answer asks for.

#include <gtest/gtest.h>

#include "sheetout/savekinds.h"
#include "testsupport/casename.h"

using namespace picturecraft::sheetout;

namespace {

// Each entry becomes its label, a bar, then its extensions as *.ext joined by semicolons, and
// entries are joined by bars; jpg and jpeg give "*.jpg;*.jpeg".
TEST(SaveKinds, TheFilterListsEveryKindInOrderWithAllItsPatterns) {
    EXPECT_EQ(saveFilterOf(sheetSaveKinds()),
              QStringLiteral("(*.bmp)|*.bmp|(*.png)|*.png|(*.pdf)|*.pdf|(*.svg)|*.svg"));
    // A single entry gives one label-and-pattern pair with no trailing bar.
    EXPECT_EQ(saveFilterOf({bitmapSaveKind()}), QStringLiteral("(*.bmp)|*.bmp"));
    const std::vector<SaveKindEntry> pictures = {
        {SaveKind::Png, QStringLiteral("絵 (*.png)"), {QStringLiteral("png")}},
        {SaveKind::Jpeg,
         QStringLiteral("写真 (*.jpg)"),
         {QStringLiteral("jpg"), QStringLiteral("jpeg")}}};
    EXPECT_EQ(saveFilterOf(pictures), QStringLiteral("絵 (*.png)|*.png|写真 (*.jpg)|*.jpg;*.jpeg"));
}

// One row holds the dialog entry chosen (0 bmp, 1 png, 2 pdf, 3 svg, 4 jpg), the name typed, and
// the kind and path expected.
struct TargetCase {
    const char* name;
    int filterIndex;
    const char* typed;
    SaveKind kind;
    const char* saved;
};

class SaveTargetTest : public ::testing::TestWithParam<TargetCase> {};

// A sheet program's dialog (bmp, png, pdf, svg) plus a JPEG entry with two extensions, so that
// a second extension and a kind outside the sheet programs' are both in the table.
TEST_P(SaveTargetTest, FollowsATypedKnownExtensionElseTheChosenEntry) {
    std::vector<SaveKindEntry> kinds = sheetSaveKinds();
    kinds.push_back({SaveKind::Jpeg,
                     QStringLiteral("(*.jpg)"),
                     {QStringLiteral("jpg"), QStringLiteral("jpeg")}});
    const TargetCase& c = GetParam();
    // The kind comes from the typed extension when any entry lists it; otherwise it comes from the
    // chosen entry, whose first extension is then appended.
    const SaveTarget target = saveTargetOf(kinds, c.filterIndex, QString::fromUtf8(c.typed));
    EXPECT_EQ(target.kind, c.kind);
    EXPECT_EQ(target.path, QString::fromUtf8(c.saved));
}

// An extension counts only after a dot in the last path part, in any case. An unknown one is kept
// and the entry's is appended, so sheet.v2 becomes sheet.v2.png. A final dot takes the extension
// without a second dot. Index 9, beyond the five entries, falls back to the bitmap entry.
INSTANTIATE_TEST_SUITE_P(
    Sheetout, SaveTargetTest,
    ::testing::Values(
        TargetCase{"BareNameTakesThePdfEntrys", 2, "/d/w-noext", SaveKind::Pdf, "/d/w-noext.pdf"},
        TargetCase{"BareNameTakesTheBitmapEntrys", 0, "/d/sheet", SaveKind::Bitmap, "/d/sheet.bmp"},
        TargetCase{"TypedPngWinsOverTheBitmapEntry", 0, "/d/sheet.png", SaveKind::Png,
                   "/d/sheet.png"},
        TargetCase{"TypedBmpWinsOverTheSvgEntry", 3, "/d/sheet.bmp", SaveKind::Bitmap,
                   "/d/sheet.bmp"},
        TargetCase{"ExtensionInAnyCase", 0, "/d/SHEET.Pdf", SaveKind::Pdf, "/d/SHEET.Pdf"},
        TargetCase{"SecondExtensionOfAnEntry", 0, "/d/photo.jpeg", SaveKind::Jpeg, "/d/photo.jpeg"},
        TargetCase{"UnknownExtensionKeepsItAndTakesTheEntrys", 1, "/d/sheet.v2", SaveKind::Png,
                   "/d/sheet.v2.png"},
        TargetCase{"FinalDotTakesTheExtensionWithoutAnother", 3, "/d/sheet.", SaveKind::Svg,
                   "/d/sheet.svg"},
        TargetCase{"ExtensionOfTheFolderDoesNotCount", 2, "/d/pictures.png/sheet", SaveKind::Pdf,
                   "/d/pictures.png/sheet.pdf"},
        TargetCase{"ExtensionWithoutItsDotDoesNotCount", 0, "/d/sheetpng", SaveKind::Bitmap,
                   "/d/sheetpng.bmp"},
        TargetCase{"JapaneseName", 1, "/d/絵/くるくる", SaveKind::Png, "/d/絵/くるくる.png"},
        TargetCase{"EntryOutOfRangeIsTheFirst", 9, "/d/sheet", SaveKind::Bitmap, "/d/sheet.bmp"}),
    picturecraft::ByCaseName());

}  // namespace
