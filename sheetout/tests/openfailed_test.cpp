// The message for a picture file that could not be opened: each program's voice, and the
// file's name without its folder.

#include <gtest/gtest.h>

#include "sheetout/sheetout.h"
#include "sheetout/tests/sampleprofiles.h"
#include "testsupport/casename.h"

using namespace picturecraft;
using namespace picturecraft::page;
using namespace picturecraft::sheetout;
using namespace picturecraft::sheetout::samples;

namespace {

// One message case: the program whose wording is used, the problem, the full path given and the
// exact text expected.
struct OpenFailedRow {
    std::string name;
    Sample sample;
    PictureProblem problem;
    QString path;
    QString text;
};

class OpenFailedTextTest : public testing::TestWithParam<OpenFailedRow> {};

TEST_P(OpenFailedTextTest, SaysWhyAndNamesTheFile) {
    // The whole string is compared, so the wording, the full-width colon and the bare file name
    // must all match exactly.
    EXPECT_EQ(openFailedText(sampleProfile(GetParam().sample), GetParam().problem, GetParam().path),
              GetParam().text);
}

// For the same problem, Whirlfold's texts use hiragana where Cubefold and Twinlens use kanji. The
// folder is dropped even when it is not ASCII: "/home/a/絵/cat.jpg" gives "cat.jpg".
const OpenFailedRow kRows[] = {
    {"whirlfold_cannot_open_in_hiragana", Sample::Whirlfold, PictureProblem::CannotOpen,
     QStringLiteral("/home/a/絵/cat.jpg"), QStringLiteral("ファイルをひらけませんでした：cat.jpg")},
    {"whirlfold_damaged_in_hiragana", Sample::Whirlfold, PictureProblem::Damaged,
     QStringLiteral("/tmp/cat.bmp"), QStringLiteral("ファイルがこわれています：cat.bmp")},
    {"whirlfold_too_large", Sample::Whirlfold, PictureProblem::TooLarge,
     QStringLiteral("/tmp/big.jpg"), QStringLiteral("絵が大きすぎてひらけません：big.jpg")},
    {"cubefold_cannot_open_in_kanji", Sample::Cubefold, PictureProblem::CannotOpen,
     QStringLiteral("/tmp/cat.jpg"), QStringLiteral("ファイルを開けませんでした：cat.jpg")},
    {"cubefold_not_a_picture", Sample::Cubefold, PictureProblem::NotAPicture,
     QStringLiteral("/tmp/notes.txt"), QStringLiteral("絵のファイルではありません：notes.txt")},
    {"twinlens_damaged_in_kanji", Sample::Twinlens, PictureProblem::Damaged,
     QStringLiteral("/tmp/left.jpg"), QStringLiteral("ファイルが壊れています：left.jpg")},
    {"twinlens_too_large_in_kanji", Sample::Twinlens, PictureProblem::TooLarge,
     QStringLiteral("/tmp/huge.gif"), QStringLiteral("絵が大きすぎて開けません：huge.gif")},
    {"whirlfold_unsupported_tiff_in_hiragana", Sample::Whirlfold, PictureProblem::UnsupportedTiff,
     QStringLiteral("/tmp/x.tif"), QStringLiteral("このしゅるいのTIFFファイルはよめません：x.tif")},
    {"cubefold_unsupported_tiff_in_kanji", Sample::Cubefold, PictureProblem::UnsupportedTiff,
     QStringLiteral("/tmp/x.tif"), QStringLiteral("この種類のTIFFファイルは読めません：x.tif")},
};

INSTANTIATE_TEST_SUITE_P(Sheetout, OpenFailedTextTest, testing::ValuesIn(kRows), ByCaseName());

}  // namespace
