// `picturecraft cubefold` in-process: the sheet written as the program's save writes it,
// usage errors and failures told in one line.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli/subcommand.h"
#include "cubefold/core/cornermodel.h"
#include "cubefold/core/outsidesheet.h"
#include "cubefold/core/sheetjob.h"
#include "cubefold/core/sheetlayout.h"
#include "cubefold/tests/core/codedpicture.h"
#include "foldview/renderer.h"
#include "picturefiles/filebytes.h"
#include "picturefiles/picturefile.h"
#include "testsupport/casename.h"

namespace picturecraft::cli {
namespace {

using cubefold::FitMode;
using cubefold::testing::codedPicture;

// Splits only at single spaces and drops empty pieces, so doubled spaces add no empty argument; a
// name holding a space cannot be passed this way.
QByteArrayList words(const char* text) {
    QByteArrayList list;
    for (const QByteArray& word : QByteArray(text).split(' '))
        if (!word.isEmpty()) list << word;
    return list;
}

// Gives empty bytes when the file cannot be opened, so a sheet that was never written fails the
// comparison with the expected bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs in a folder holding the pictures p.png, a.png, b.png, "-x" and "--fit".
class CubefoldCommandTest : public ::testing::Test {
  protected:
    // Each test gets a fresh fixture, so each case runs in its own temporary folder and relative
    // names such as "s.bmp" cannot see files left by another case.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // The format is given explicitly because "-x" and "--fit" carry no extension to choose it
        // from; those two names let cases pass pictures after "--".
        for (const char* name : {"p.png", "a.png", "b.png", "-x", "--fit"})
            ASSERT_TRUE(codedPicture(64, 48).save(QString::fromUtf8(name), "PNG"));
    }
    // Restores the working folder before `folder` is destroyed with the fixture.
    void TearDown() override { QDir::setCurrent(previous); }

    // runCubefold takes no standard output, so only its reports are captured; they are kept in
    // `errors` for the checks and for the failure messages.
    ExitCode run(const QByteArrayList& args) {
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        const ExitCode code = runCubefold(args, err);
        errors = err.data();
        return code;
    }

    QTemporaryDir folder;
    QString previous;
    QByteArray errors;
};

struct SheetCase {
    const char* name;
    // `picture` names which saved file the expected sheet is made from, and `fit` the fit mode it
    // is made with.
    const char* args;  // the sheet is s.bmp
    const char* picture;
    FitMode fit;
};

class CubefoldSheetTest : public CubefoldCommandTest,
                          public ::testing::WithParamInterface<SheetCase> {};

TEST_P(CubefoldSheetTest, WritesTheSheetOfThePicture) {
    const SheetCase& c = GetParam();
    // The reports are streamed on failure, so a failing case shows the command's own message.
    ASSERT_EQ(run(words(c.args)), ExitCode::Success) << errors.data();
    EXPECT_TRUE(errors.isEmpty());
    const PictureFile picture = readPictureFileBytes(c.picture);
    ASSERT_TRUE(picture.read.ok());
    // The written file must equal, byte for byte, encodeBitmap of makeSheet on the same picture as
    // readPictureFileBytes decodes it.
    EXPECT_EQ(readAll(QStringLiteral("s.bmp")),
              encodeBitmap(cubefold::makeSheet(picture.read.picture, c.fit)));
}

// "the_inside_corner_asked_for" expects the same bytes as no --corner at all. The two "last ...
// counts" cases show that a repeated --fit or --corner takes its last value instead of being
// refused, unlike -o.
INSTANTIATE_TEST_SUITE_P(
    Cubefold, CubefoldSheetTest,
    ::testing::Values(
        SheetCase{"contain_by_default", "-o s.bmp p.png", "p.png", FitMode::Contain},
        SheetCase{"picture_before_the_output", "p.png -o s.bmp", "p.png", FitMode::Contain},
        SheetCase{"fit_none", "--fit none -o s.bmp p.png", "p.png", FitMode::None},
        SheetCase{"fit_with_equals", "--fit=none -o s.bmp p.png", "p.png", FitMode::None},
        SheetCase{"the_last_fit_counts", "--fit none --fit contain -o s.bmp p.png", "p.png",
                  FitMode::Contain},
        SheetCase{"a_picture_named_like_an_option_after_the_end_of_options", "-o s.bmp -- -x", "-x",
                  FitMode::Contain},
        SheetCase{"options_after_the_end_of_options_are_pictures", "-o s.bmp -- --fit", "--fit",
                  FitMode::Contain},
        SheetCase{"the_inside_corner_asked_for", "--corner inside -o s.bmp p.png", "p.png",
                  FitMode::Contain},
        SheetCase{"the_last_corner_counts",
                  "--corner=outside --fit none --corner inside -o s.bmp "
                  "p.png",
                  "p.png", FitMode::None}),
    ByCaseName());

struct UsageCase {
    const char* name;
    const char* args;
    // Only the first line is given; the test appends the whole usage text after it.
    const char* message;  // the first line
};

class CubefoldUsageTest : public CubefoldCommandTest,
                          public ::testing::WithParamInterface<UsageCase> {};

TEST_P(CubefoldUsageTest, TellsTheFirstMistakeAndTheUsage) {
    const UsageCase& c = GetParam();
    EXPECT_EQ(run(words(c.args)), ExitCode::Usage);
    // The entire report is compared, so nothing beyond the one mistake and the usage may be
    // written.
    EXPECT_EQ(errors,
              "picturecraft cubefold: " + QByteArray(c.message) + "\n" + cubefoldUsage().toUtf8());
    // A usage error must leave no sheet behind.
    EXPECT_FALSE(QFile::exists(QStringLiteral("s.bmp")));
}

// The two ordering cases show that mistakes are reported in argument order: with "a.png b.png -y"
// the second picture is met first, and with "a.png -y b.png" the unknown option is.
INSTANTIATE_TEST_SUITE_P(
    Cubefold, CubefoldUsageTest,
    ::testing::Values(
        UsageCase{"unknown_fit", "--fit stretch -o s.bmp p.png",
                  "unknown --fit 'stretch' (contain or none)"},
        UsageCase{"no_output", "p.png", "no sheet file given (-o SHEET.bmp)"},
        UsageCase{"output_without_name", "p.png -o", "-o needs a value"},
        UsageCase{"fit_without_value", "-o s.bmp p.png --fit", "--fit needs a value"},
        UsageCase{"no_picture", "-o s.bmp", "no picture given"},
        UsageCase{"two_pictures", "-o s.bmp a.png b.png", "more than one picture given"},
        UsageCase{"unknown_option", "-x -o s.bmp p.png", "unknown option '-x'"},
        UsageCase{"output_given_twice", "-o s.bmp -o t.bmp p.png", "-o given twice"},
        UsageCase{"the_second_picture_comes_before_the_unknown_option", "a.png b.png -y -o s.bmp",
                  "more than one picture given"},
        UsageCase{"the_unknown_option_comes_before_the_second_picture", "a.png -y b.png -o s.bmp",
                  "unknown option '-y'"},
        UsageCase{"unknown_corner", "--corner round -o s.bmp p.png",
                  "unknown --corner 'round' (inside or outside)"},
        UsageCase{"corner_without_value", "-o s.bmp p.png --corner", "--corner needs a value"},
        UsageCase{"the_sheet_is_the_picture", "-o p.png p.png",
                  "the sheet 'p.png' is the same file as the picture 'p.png'"}),
    ByCaseName());

// The degrees of turn: must be a finite number within -360 to 360, so "inf", "361", an empty value
// and words are all refused with the same message. --size needs both sides from 1 to 8192, --fold
// needs a number from 0 to 1, and --paper and --dpi are refused once --view makes the output a
// view.
INSTANTIATE_TEST_SUITE_P(
    CubefoldView, CubefoldUsageTest,
    ::testing::Values(
        UsageCase{"unknown_view", "--view side -o s.bmp p.png",
                  "unknown --view 'side' (eye or turn:DEG, DEG from -360 to 360)"},
        UsageCase{"turn_without_degrees", "--view turn: -o s.bmp p.png",
                  "unknown --view 'turn:' (eye or turn:DEG, DEG from -360 to 360)"},
        UsageCase{"turn_by_words", "--view turn:ten -o s.bmp p.png",
                  "unknown --view 'turn:ten' (eye or turn:DEG, DEG from -360 to 360)"},
        UsageCase{"turn_past_a_whole_turn", "--view turn:361 -o s.bmp p.png",
                  "unknown --view 'turn:361' (eye or turn:DEG, DEG from -360 to 360)"},
        UsageCase{"turn_by_infinity", "--view=turn:inf -o s.bmp p.png",
                  "unknown --view 'turn:inf' (eye or turn:DEG, DEG from -360 to 360)"},
        UsageCase{"size_without_view", "--size 10x10 -o s.bmp p.png",
                  "--size and --fold need --view"},
        UsageCase{"fold_without_view", "--fold 0.5 -o s.bmp p.png",
                  "--size and --fold need --view"},
        UsageCase{"size_with_one_side", "--view eye --size 10 -o s.bmp p.png",
                  "unknown --size '10' (WxH, each from 1 to 8192)"},
        UsageCase{"size_of_zero", "--view eye --size 0x10 -o s.bmp p.png",
                  "unknown --size '0x10' (WxH, each from 1 to 8192)"},
        UsageCase{"size_negative", "--view eye --size 10x-5 -o s.bmp p.png",
                  "unknown --size '10x-5' (WxH, each from 1 to 8192)"},
        UsageCase{"size_too_large", "--view eye --size 8193x10 -o s.bmp p.png",
                  "unknown --size '8193x10' (WxH, each from 1 to 8192)"},
        UsageCase{"fold_beyond_folded", "--view eye --fold 1.5 -o s.bmp p.png",
                  "unknown --fold '1.5' (a number from 0 to 1)"},
        UsageCase{"fold_below_flat", "--view eye --fold -0.1 -o s.bmp p.png",
                  "unknown --fold '-0.1' (a number from 0 to 1)"},
        UsageCase{"fold_by_words", "--view eye --fold half -o s.bmp p.png",
                  "unknown --fold 'half' (a number from 0 to 1)"},
        UsageCase{"view_without_output", "--view eye p.png", "no view file given (-o VIEW.png)"},
        UsageCase{"paper_with_a_view", "--view eye --paper b5 -o v.png p.png",
                  "--paper is for a sheet, not a view"},
        UsageCase{"dpi_with_a_view", "--view eye --dpi 300 -o v.png p.png",
                  "--dpi is for a sheet, not a view"},
        UsageCase{"the_view_is_the_picture", "--view eye -o p.png p.png",
                  "the view 'p.png' is the same file as the picture 'p.png'"}),
    ByCaseName());

TEST_F(CubefoldCommandTest, AViewIsTheFoldedCornerDrawnAsAPng) {
    const QImage picture = QImage(QStringLiteral("p.png"));
    // The expected images are made through the same model and renderer the command uses, from the
    // picture placed on the main canvas.
    const PlacedPicture placed{
        picture, cubefold::mainPicturePlacement(picture.size(), cubefold::makeMainCanvas())};
    const cubefold::CornerModel corner(placed);
    const foldview::Camera eye = cubefold::CornerModel::eyeCamera();
    // The second argument of sceneTurned follows --fold: this default scene matches commands
    // without --fold, and the third case uses 0.25 for "--fold 0.25".
    const foldview::Scene folded = corner.sceneTurned(0, 1);
    struct Case {
        QByteArrayList args;
        QImage expected;
    };
    // The eye view without --size comes out at 1013 x 717; the other cases mix joined forms
    // ("--view=turn:40", "--size=60x40") with separate ones.
    const Case cases[] = {
        {{"--view", "eye", "-o", "v.png", "p.png"},
         foldview::renderScene(folded, eye, {1013, 717})},
        {{"--view=turn:40", "--size", "101x71", "-o", "v.png", "p.png"},
         foldview::renderScene(folded, cubefold::CornerModel::turnedCamera(folded, 40, {101, 71}),
                               {101, 71})},
        {{"--fold", "0.25", "--view", "eye", "--size=60x40", "-o", "v.png", "p.png"},
         foldview::renderScene(corner.sceneTurned(0, 0.25), eye, {60, 40})},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(c.args), ExitCode::Success) << errors.constData();
        EXPECT_TRUE(errors.isEmpty());
        // The bytes must begin with the PNG signature, so the view is written as a PNG file, not
        // merely decodable as some image.
        EXPECT_TRUE(readAll(QStringLiteral("v.png")).startsWith("\x89PNG"));
        // Decoded pixels are compared rather than bytes, so the PNG encoder's settings do not
        // affect the check.
        EXPECT_EQ(QImage(QStringLiteral("v.png")), c.expected) << c.args.join(' ').constData();
    }
}

TEST_F(CubefoldCommandTest, ATurnedViewShowsTheWholeCornerWithWhiteAllRound) {
    for (const char* view : {"--view=turn:-45", "--view=turn:45"}) {
        ASSERT_EQ(run({view, "-o", "v.png", "p.png"}), ExitCode::Success) << errors.constData();
        const QImage written =
            QImage(QStringLiteral("v.png")).convertToFormat(QImage::Format_RGB32);
        // Without --size a turned view takes eyeViewSize.
        ASSERT_EQ(written.size(), cubefold::CornerModel::eyeViewSize());
        const auto white = [&](int x, int y) { return written.pixel(x, y) == 0xFFFFFFFF; };
        for (int x = 0; x < written.width(); ++x)
            ASSERT_TRUE(white(x, 0) && white(x, written.height() - 1)) << view << " " << x;
        for (int y = 0; y < written.height(); ++y)
            ASSERT_TRUE(white(0, y) && white(written.width() - 1, y)) << view << " " << y;
        // White on every edge pixel, but not at the centre: for both directions the turned corner
        // is drawn inside the frame with a margin of white around it.
        EXPECT_FALSE(white(written.width() / 2, written.height() / 2)) << view;
    }
}

TEST_F(CubefoldCommandTest, TheOutsideCornerGivesEveryOutputOfItsOwn) {
    const QImage picture = QImage(QStringLiteral("p.png"));
    // The expected sheet comes from the sheet originals through outsideScreenSheet, not from
    // makeSheet as in the default-corner cases.
    const cubefold::SheetOriginals sharp = cubefold::makeSheetOriginals(picture, FitMode::Contain);
    const cubefold::OutsideCornerModel cube(PlacedPicture{
        picture, cubefold::mainPicturePlacement(picture.size(), cubefold::makeMainCanvas())});
    const foldview::Scene folded = cube.sceneTurned(0, 1);
    const QSize size = cubefold::CornerModel::eyeViewSize();
    ASSERT_EQ(run(words("--corner outside -o s.bmp p.png")), ExitCode::Success) << errors.data();
    // With --corner outside the bitmap sheet must be the outside corner's screen sheet.
    EXPECT_EQ(readAll(QStringLiteral("s.bmp")), encodeBitmap(cubefold::outsideScreenSheet(sharp)));
    struct Case {
        const char* args;
        QImage expected;
    };
    const Case views[] = {
        {"--corner outside --view eye -o v.png p.png",
         foldview::renderScene(folded, cubefold::outsideEyeCamera(), size)},
        {"--view turn:30 --corner=outside -o v.png p.png",
         foldview::renderScene(folded, cubefold::OutsideCornerModel::turnedCamera(folded, 30, size),
                               size)},
    };
    for (const Case& c : views) {
        ASSERT_EQ(run(words(c.args)), ExitCode::Success) << errors.data();
        EXPECT_EQ(QImage(QStringLiteral("v.png")), c.expected) << c.args;
    }
    // The sharp kinds: the outside corner's pages, not the inside corner's.
    for (const char* kind : {"pdf", "svg", "png"}) {
        // Each sharp kind is written twice under the same name, first with the default corner and
        // then with the outside one; each result is read before the next run replaces it.
        const QByteArray name = QByteArray("s.") + kind;
        ASSERT_EQ(run({"-o", name, "p.png"}), ExitCode::Success) << errors.data();
        const QByteArray inside = readAll(QString::fromLatin1(name));
        ASSERT_EQ(run({"--corner", "outside", "-o", name, "p.png"}), ExitCode::Success)
            << errors.data();
        const QByteArray outside = readAll(QString::fromLatin1(name));
        EXPECT_FALSE(outside.isEmpty()) << kind;
        // Non-empty and different is all that is checked: the outside corner must produce a file
        // of its own for every kind.
        EXPECT_NE(outside, inside) << kind;
    }
}

TEST_F(CubefoldCommandTest, AnUndecodablePictureIsNamedAndNothingIsWritten) {
    QFile broken(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Text that no image reader decodes, under a picture's extension.
    broken.write("not a picture");
    broken.close();
    // A picture that fails to decode is a failure (exit 1), not a usage error, so no usage text
    // follows the one line.
    EXPECT_EQ(run({"-o", "s.bmp", "broken.jpg"}), ExitCode::Failure);
    EXPECT_EQ(errors,
              "picturecraft cubefold: cannot read the picture 'broken.jpg': the file is not a "
              "picture\n");
    // The sheet must not be created when the picture cannot be read.
    EXPECT_FALSE(QFile::exists(QStringLiteral("s.bmp")));
}

TEST_F(CubefoldCommandTest, AnUnwritableSheetIsNamedAndNoFileIsKept) {
    // The folder in the output path does not exist, so the write fails; the report names the sheet
    // and ends with the reason for the failure.
    EXPECT_EQ(run({"-o", "no-such-folder/s.bmp", "p.png"}), ExitCode::Failure);
    EXPECT_EQ(errors,
              "picturecraft cubefold: cannot write the sheet 'no-such-folder/s.bmp': No such file "
              "or directory\n");
}

}  // namespace
}  // namespace picturecraft::cli
