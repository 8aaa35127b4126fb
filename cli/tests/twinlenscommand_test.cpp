// `picturecraft twinlens` in-process: the anaglyph written, usage errors and failures told.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <QImageReader>

#include "cli/subcommand.h"
#include "picturefiles/picturefile.h"
#include "picturefiles/stereofile.h"
#include "testsupport/casename.h"
#include "testsupport/pillowreader.h"
#include "testsupport/stereofixtures.h"
#include "twinlens/tests/core/pictures.h"

using namespace picturecraft;
using picturecraft::cli::ExitCode;
using namespace picturecraft::twinlens::testing;
using picturecraft::testing::jpegBytes;
using picturecraft::testing::multiPictureFile;
using picturecraft::testing::pillowPresent;
using picturecraft::testing::PillowRead;
using picturecraft::testing::readWithPillow;
using picturecraft::testing::sideBySideFile;

namespace {

// A folder with left.bmp, right.bmp and right.png (all 4:3, solid), thin.bmp (a photograph
// fitted to less than half a pixel high), notes.bmp (not a picture) and the folder sub; for the
// full-resolution outputs big-left.png and big-right.png (1280 x 960, solid); stereo files
// pair.mpo, pair.jps (cross-eyed), one.mpo (one view) and cut.mpo (cut short).
class CommandLineTest : public ::testing::Test {
  protected:
    // Builds every fixture the tests name before each test, each write guarded by ASSERT_TRUE so a
    // fixture that cannot be written stops the test in SetUp rather than failing later with a
    // misleading message. The solid pictures are 8 x 6 and 1280 x 960, both 4:3, so expected sizes
    // depend only on the output window and the shift, not on any crop forced by the aspect ratio.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(writePicture(solidPicture(8, 6, kPhoto1), path("left.bmp")));
        ASSERT_TRUE(writePicture(solidPicture(8, 6, kPhoto2), path("right.bmp")));
        ASSERT_TRUE(solidPicture(8, 6, kPhoto2).save(path("right.png"), "PNG"));
        // Two thousand pixels wide and one high, so once fitted to the output width the height
        // falls below one pixel; the failure case that passes it twice expects the "too small to
        // make a pixel" message.
        ASSERT_TRUE(writePicture(solidPicture(2000, 1, kPhoto1), path("thin.bmp")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        // The name ends in .bmp but the bytes are plain text, so opening succeeds and only
        // decoding fails; this separates "not a picture" from "cannot be opened".
        QFile notes(path("notes.bmp"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("no picture here");
        ASSERT_TRUE(solidPicture(1280, 960, kPhoto1).save(path("big-left.png"), "PNG"));
        ASSERT_TRUE(solidPicture(1280, 960, kPhoto2).save(path("big-right.png"), "PNG"));
        // Each view is encoded once and the same bytes feed pair.mpo, one.mpo and cut.mpo, so the
        // three stereo files differ only in how many views they hold and where they end.
        const QByteArray leftJpeg = jpegBytes(solidPicture(64, 48, kPhoto1));
        const QByteArray rightJpeg = jpegBytes(solidPicture(64, 48, kPhoto2));
        const QByteArray pair = multiPictureFile({leftJpeg, rightJpeg});
        // pair.jps gets kPhoto2 in its left half and kPhoto1 in its right half; because the file
        // is read cross-eyed, photograph 1 still comes out as kPhoto1 and the output matches the
        // default red-cyan colour. cut.mpo is the whole pair minus half the second JPEG's byte
        // count, so the file ends partway through the right view.
        const std::pair<const char*, QByteArray> stereo[] = {
            {"pair.mpo", pair},
            {"pair.jps",
             sideBySideFile(solidPicture(64, 48, kPhoto2), solidPicture(64, 48, kPhoto1))},
            {"one.mpo", multiPictureFile({leftJpeg})},
            {"cut.mpo", pair.left(pair.size() - rightJpeg.size() / 2)}};
        // The structured binding names each file and its bytes; only the open is asserted before
        // the bytes are written.
        for (const auto& [name, bytes] : stereo) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    }
    // Joins a bare name onto the temporary folder; the file need not exist, which is how {gone}
    // names a missing photograph.
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Runs the command with {out}, {left}, {right}, {png}, {thin}, {notes}, {gone} (no such
    // file), {blocked} (below a file) and {sub} standing for paths in the folder.
    ExitCode run(const QStringList& args) {
        // The placeholder table maps each token to a name in the folder. {blocked} puts a file
        // name below left.bmp, which is a file, so writing there fails with "Not a directory".
        // {sub} is the folder made in SetUp.
        const std::pair<const char*, const char*> names[] = {{"{out}", "out.bmp"},
                                                             {"{left}", "left.bmp"},
                                                             {"{right}", "right.bmp"},
                                                             {"{png}", "right.png"},
                                                             {"{thin}", "thin.bmp"},
                                                             {"{notes}", "notes.bmp"},
                                                             {"{gone}", "gone.jpg"},
                                                             {"{blocked}", "left.bmp/out.bmp"},
                                                             {"{sub}", "sub"},
                                                             {"{outpng}", "out.png"},
                                                             {"{outjpg}", "out.jpg"},
                                                             {"{outpdf}", "out.pdf"},
                                                             {"{outmpo}", "out.mpo"},
                                                             {"{outgif}", "out.gif"},
                                                             {"{bigleft}", "big-left.png"},
                                                             {"{bigright}", "big-right.png"},
                                                             {"{mpo}", "pair.mpo"},
                                                             {"{jps}", "pair.jps"},
                                                             {"{onempo}", "one.mpo"},
                                                             {"{cutmpo}", "cut.mpo"}};
        QByteArrayList expanded;
        // Each argument is taken by value so replacing tokens leaves the caller's list untouched.
        // Every token is replaced wherever it appears in the argument, so "--output={out}" expands
        // as well as a lone "{out}". Arguments that are already absolute paths pass through
        // unchanged.
        for (QString arg : args) {
            for (const auto& [token, name] : names)
                arg.replace(QString::fromUtf8(token), path(name));
            // Arguments are handed on as file-name bytes from QFile::encodeName, the form a
            // process receives on its command line, instead of as QStrings.
            expanded << QFile::encodeName(arg);
        }
        // The command writes into in-memory buffers instead of the process's standard output and
        // error, so each test can inspect exactly what one run printed.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        const ExitCode code = cli::runTwinlensWithOutput(expanded, out, err);
        // Both captures are overwritten on every call, so a test that runs twice sees only what
        // the last run printed.
        output = out.data();
        errors = QFile::decodeName(err.data());
        return code;
    }
    // Checks all six output names, so a usage or failure case catches a stray output in any
    // format, not only the bitmap.
    bool outputExists() const {
        for (const char* name : {"out.bmp", "out.png", "out.jpg", "out.pdf", "out.mpo", "out.gif"})
            if (QFile::exists(path(name))) return true;
        return false;
    }

    // Returns an empty array when out.bmp cannot be opened, so the byte-for-byte comparison reads
    // whatever the last run left behind.
    QByteArray outputBytes() const {
        QFile file(path("out.bmp"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed, so each
    // test starts from the files SetUp writes and nothing else.
    QTemporaryDir folder;
    QByteArray output;  // what the command wrote on standard output
    // What the command wrote on standard error, decoded from file-name bytes the same way the
    // arguments were encoded.
    QString errors;
};

struct OutputCase {
    const char* name;
    QStringList args;
    // The expected size of out.bmp after the shift's crop; 640 x 480 when no shift is given.
    int width, height;  // pixels
    QRgb colour;        // of every pixel (the photographs are solid)
};

class CommandLineOutputTest : public CommandLineTest,
                              public ::testing::WithParamInterface<OutputCase> {};

// Because the photographs are solid, the test compares only the first and last pixels; any pixel
// between them is not checked. Comparing colourText strings makes a failure print readable colours
// instead of raw numbers.
TEST_P(CommandLineOutputTest, WritesTheCroppedComposite) {
    const OutputCase& c = GetParam();
    ASSERT_EQ(run(c.args), ExitCode::Success) << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty());
    // Reads the bitmap back with the project's decoder; an empty optional means the file is
    // missing or does not decode.
    const std::optional<QImage> written = decodePictureFile(path("out.bmp"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width(), c.width);
    EXPECT_EQ(written->height(), c.height);
    EXPECT_EQ(colourText(written->pixel(0, 0)), colourText(c.colour));
    EXPECT_EQ(colourText(written->pixel(c.width - 1, c.height - 1)), colourText(c.colour));
}

// The expected colours show where each channel comes from. "--only left" leaves green and blue at
// 255 and keeps red 0x9A, so red is photograph 1's; "--only right" keeps 0xB8 and 0xE1, so green
// and blue are photograph 2's. The expected sizes take 15 shift units as one pixel of the 640 x
// 480 result: 30,-15 is 2 and 1 pixels, giving 638 x 479, and -1005,90 is 67 and 6, giving 573 x
// 474. With --swap the channels come from the other photograph. The half-colour and grey cases put
// the luma values in the comment in place of the colour channels.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, CommandLineOutputTest,
    ::testing::Values(
        OutputCase{"red_cyan_by_default",
                   {"-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(0x9A, 0xB8, 0xE1)},
        OutputCase{"red_blue",
                   {"--colors", "blue", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(0x9A, 0, 0xE1)},
        OutputCase{"red_green_shifted_and_cropped",
                   {"--colors=green", "--shift", "30,-15", "-o", "{out}", "{left}", "{right}"},
                   638,
                   479,
                   rgb(0x9A, 0xB8, 0)},
        OutputCase{"a_long_shift_left_and_down",
                   {"--shift", "-1005,90", "-o", "{out}", "{left}", "{right}"},
                   573,
                   474,
                   rgb(0x9A, 0xB8, 0xE1)},
        OutputCase{"photograph_1_only",
                   {"--only", "left", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(0x9A, 255, 255)},
        OutputCase{"photograph_2_only_red_green",
                   {"--colors", "green", "--only", "right", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(255, 0xB8, 0)},
        OutputCase{"a_png_photograph_2",
                   {"-o", "{out}", "{left}", "{png}"},
                   640,
                   480,
                   rgb(0x9A, 0xB8, 0xE1)},
        OutputCase{"options_end_at_the_double_dash",
                   {"-o", "{out}", "--", "{left}", "{right}"},
                   640,
                   480,
                   rgb(0x9A, 0xB8, 0xE1)},
        OutputCase{"no_photograph_2_leaves_the_plain_filter",
                   {"-o", "{out}", "{left}"},
                   640,
                   480,
                   rgb(0x9A, 255, 255)},
        // Y(photograph 1) = 106, Y(photograph 2) = 155.
        OutputCase{"half_colour",
                   {"--method", "halfcolor", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(106, 0xB8, 0xE1)},
        OutputCase{"grey_red_blue",
                   {"--method", "gray", "--colors", "blue", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(106, 0, 155)},
        OutputCase{"dubois",
                   {"--method", "dubois", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(116, 163, 239)},
        OutputCase{"grey_photograph_2_only",
                   {"--method", "gray", "--only", "right", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(255, 155, 155)},
        OutputCase{"swapped",
                   {"--swap", "-o", "{out}", "{left}", "{right}"},
                   640,
                   480,
                   rgb(0x47, 0x5C, 0x33)}),
    ByCaseName());

// A usage case needs only a name and arguments, since every usage error must behave the same way.
struct UsageCase {
    const char* name;
    QStringList args;
};

class CommandLineUsageTest : public CommandLineTest,
                             public ::testing::WithParamInterface<UsageCase> {};

// A usage error must exit with ExitCode::Usage, leave no output file in any format, and print
// exactly one newline-terminated line on standard error.
TEST_P(CommandLineUsageTest, IsAUsageErrorWithNoOutput) {
    EXPECT_EQ(run(GetParam().args), ExitCode::Usage);
    EXPECT_FALSE(outputExists());
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
}

// Several cases hinge on the 15-units-per-pixel shift seen above. 7,0 is not a multiple of 15, so
// it falls between pixels. 9600 is 640 pixels, the full width of photograph 1, which leaves no
// overlap. After "--", "--only" counts as a third photograph rather than an option. Other cases
// pair options with outputs they cannot apply to: paper and portrait need a PDF, a delay needs a
// GIF, and colours, method and preview are refused for two-view outputs. The Dubois method accepts
// only the default red-cyan colours.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, CommandLineUsageTest,
    ::testing::Values(
        UsageCase{"nothing_given", {}}, UsageCase{"no_output", {"{left}", "{right}"}},
        UsageCase{"no_photograph", {"-o", "{out}"}},
        UsageCase{"three_photographs", {"-o", "{out}", "{left}", "{right}", "{left}"}},
        UsageCase{"output_without_a_name", {"{left}", "-o"}},
        UsageCase{"an_unknown_colour", {"--colors", "red", "-o", "{out}", "{left}"}},
        UsageCase{"an_unknown_preview", {"--only", "both", "-o", "{out}", "{left}"}},
        UsageCase{"a_shift_off_the_pixel_grid", {"--shift", "7,0", "-o", "{out}", "{left}"}},
        UsageCase{"a_shift_with_one_number", {"--shift", "30", "-o", "{out}", "{left}"}},
        UsageCase{"a_shift_that_is_not_a_number", {"--shift", "a,b", "-o", "{out}", "{left}"}},
        UsageCase{"a_shift_beyond_photograph_1",
                  {"--shift", "9600,0", "-o", "{out}", "{left}", "{right}"}},
        UsageCase{"an_unknown_option", {"--mirror", "-o", "{out}", "{left}"}},
        UsageCase{"output_given_twice", {"-o", "{out}", "-o", "{out}", "{left}"}},
        UsageCase{"output_given_twice_by_its_long_name",
                  {"-o", "{out}", "--output={out}", "{left}"}},
        UsageCase{"an_option_after_the_double_dash_is_a_photograph",
                  {"-o", "{out}", "--", "{left}", "{right}", "--only"}},
        UsageCase{"the_output_is_photograph_1", {"-o", "{left}", "{left}", "{right}"}},
        UsageCase{"the_output_is_photograph_2", {"-o", "{right}", "{left}", "{right}"}},
        UsageCase{"paper_with_a_bitmap", {"--paper", "a4", "-o", "{out}", "{left}"}},
        UsageCase{"portrait_with_a_bitmap", {"--portrait", "-o", "{out}", "{left}"}},
        UsageCase{"portrait_with_a_png", {"--portrait", "-o", "{outpng}", "{left}"}},
        UsageCase{"paper_not_offered", {"--paper", "a3", "-o", "{outpdf}", "{left}"}},
        UsageCase{"paper_without_a_size", {"-o", "{outpdf}", "{left}", "--paper"}},
        UsageCase{"an_unknown_method", {"--method", "anaglyph", "-o", "{out}", "{left}"}},
        UsageCase{"a_method_without_its_name", {"-o", "{out}", "{left}", "--method"}},
        UsageCase{"dubois_with_red_blue",
                  {"--colors", "blue", "--method", "dubois", "-o", "{out}", "{left}", "{right}"}},
        UsageCase{"dubois_with_red_green",
                  {"--method", "dubois", "--colors=green", "-o", "{out}", "{left}", "{right}"}},
        UsageCase{"an_alignment_other_than_auto",
                  {"--align", "manual", "-o", "{out}", "{left}", "{right}"}},
        UsageCase{"automatic_alignment_and_a_shift",
                  {"--align", "auto", "--shift", "15,0", "-o", "{out}", "{left}", "{right}"}},
        UsageCase{"swap_takes_no_value", {"--swap=yes", "-o", "{out}", "{left}", "{right}"}},
        UsageCase{"an_unknown_layout",
                  {"--layout", "over-under", "-o", "{outpng}", "{left}", "{right}"}},
        UsageCase{"side_by_side_as_a_bitmap",
                  {"--layout", "parallel", "-o", "{out}", "{left}", "{right}"}},
        UsageCase{"side_by_side_on_a_page",
                  {"--layout", "cross", "-o", "{outpdf}", "{left}", "{right}"}},
        UsageCase{"a_layout_with_a_multi_picture_file",
                  {"--layout", "anaglyph", "-o", "{outmpo}", "{left}", "{right}"}},
        UsageCase{"a_delay_without_a_gif",
                  {"--delay", "200", "-o", "{outpng}", "{left}", "{right}"}},
        UsageCase{"a_delay_too_short", {"--delay", "10", "-o", "{outgif}", "{left}", "{right}"}},
        UsageCase{"a_delay_that_is_not_a_number",
                  {"--delay", "slow", "-o", "{outgif}", "{left}", "{right}"}},
        UsageCase{"glasses_for_the_views",
                  {"--colors", "blue", "-o", "{outmpo}", "{left}", "{right}"}},
        UsageCase{
            "a_method_for_the_views",
            {"--method", "gray", "--layout", "parallel", "-o", "{outjpg}", "{left}", "{right}"}},
        UsageCase{"a_preview_for_the_views",
                  {"--only", "left", "-o", "{outgif}", "{left}", "{right}"}},
        UsageCase{"one_photograph_for_the_views", {"-o", "{outmpo}", "{left}"}}),
    ByCaseName());

// A failure case names the file the message must mention and the text it must contain.
struct FailureCase {
    const char* name;
    QStringList args;
    // A name relative to the folder; the test expands it to a full path before searching the
    // message.
    const char* namedFile;
    // Any %1 is replaced with the full path of namedFile before the search; the "too small" reason
    // has no placeholder and is searched for as written.
    const char* reason;  // what the line says went wrong
};

class CommandLineFailureTest : public CommandLineTest,
                               public ::testing::WithParamInterface<FailureCase> {};

// A run failure must exit with ExitCode::Failure, leave no output file, print one line, and
// include both the full path of the file at fault and the expected reason.
TEST_P(CommandLineFailureTest, NamesTheFileAndLeavesNoOutput) {
    const FailureCase& c = GetParam();
    EXPECT_EQ(run(c.args), ExitCode::Failure);
    EXPECT_FALSE(outputExists());
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(path(c.namedFile))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.reason).arg(path(c.namedFile))))
        << errors.toStdString();
}

// The texts in parentheses and after "cannot write" are the operating system's error descriptions,
// so these cases expect that wording. Photographs are numbered by position, 1 and 2, so a bad
// second argument is reported as photograph 2. A stereo file that ends early is reported as
// damaged rather than holding one view, which keeps cut.mpo apart from one.mpo.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, CommandLineFailureTest,
    ::testing::Values(
        FailureCase{"missing_left_photograph",
                    {"-o", "{out}", "{gone}"},
                    "gone.jpg",
                    "photograph 1 '%1': the file cannot be opened (No such file or directory)"},
        FailureCase{"undecodable_left_photograph",
                    {"-o", "{out}", "{notes}", "{right}"},
                    "notes.bmp",
                    "photograph 1 '%1': the file is not a picture"},
        FailureCase{"undecodable_right_photograph",
                    {"-o", "{out}", "{left}", "{notes}"},
                    "notes.bmp",
                    "photograph 2 '%1': the file is not a picture"},
        FailureCase{"a_folder_as_photograph",
                    {"-o", "{out}", "{left}", "{sub}"},
                    "sub",
                    "photograph 2 '%1': the file cannot be opened (Is a directory)"},
        FailureCase{"a_folder_as_output",
                    {"-o", "{sub}", "{left}"},
                    "sub",
                    "cannot write '%1': Is a directory"},
        FailureCase{"unwritable_output",
                    {"-o", "{blocked}", "{left}"},
                    "left.bmp/out.bmp",
                    "cannot write '%1': Not a directory"},
        FailureCase{"photographs_too_thin_for_a_pixel",
                    {"-o", "{out}", "{thin}", "{thin}"},
                    "thin.bmp",
                    "are too small to make a pixel"},
        FailureCase{"a_stereo_file_of_one_view",
                    {"-o", "{out}", "{onempo}"},
                    "one.mpo",
                    "'%1' holds one photograph, not a stereo pair"},
        FailureCase{"a_stereo_file_cut_short",
                    {"-o", "{outpng}", "{cutmpo}"},
                    "cut.mpo",
                    "the stereo pair '%1': the file is damaged or incomplete"}),
    ByCaseName());

// An explicit "--method color" must produce exactly the bytes the default produces, with the same
// shift in both runs so the crop matches. Without --align nothing is printed on standard output.
TEST_F(CommandLineTest, TheColourMethodIsTheDefaultOutputByteForByte) {
    ASSERT_EQ(run({"--shift", "30,-15", "-o", "{out}", "{left}", "{right}"}), ExitCode::Success);
    // The first result is copied out before the second run overwrites out.bmp.
    const QByteArray plain = outputBytes();
    ASSERT_EQ(run({"--method", "color", "--shift", "30,-15", "-o", "{out}", "{left}", "{right}"}),
              ExitCode::Success);
    EXPECT_EQ(outputBytes(), plain);
    EXPECT_TRUE(output.isEmpty());
}

// A real photograph and a copy of it moved 6 pixels left and 4 down: on the 640 x 480 channel
// of a 320 x 240 photograph that is 12 and 8 steps. `levels` scales the copy's channels.
QImage movedCopy(const QImage& photograph, double levels) {
    // Parts of the copy with no source pixel stay mid-grey: the top 4 rows, and the rightmost 6
    // columns of the rows below them.
    QImage moved(photograph.size(), QImage::Format_RGB32);
    moved.fill(qRgb(128, 128, 128));
    // Rows start at 4 because each reads source row y - 4. Columns stop while x + 6 is still
    // inside the width, so the source column x + 6 never runs past the edge.
    for (int y = 4; y < moved.height(); ++y)
        for (int x = 0; x + 6 < moved.width(); ++x) {
            const QRgb p = photograph.pixel(x + 6, y - 4);
            // Each channel is scaled and then truncated toward zero, so 0.8 turns 255 into 204;
            // with 1.0 the copy keeps the original colours.
            moved.setPixel(
                x, y, qRgb(int(qRed(p) * levels), int(qGreen(p) * levels), int(qBlue(p) * levels)));
        }
    return moved;
}

// The shift's overlap is 628 x 472 pixels; the output, the largest 4 : 3 rectangle in it.
TEST_F(CommandLineTest, AutomaticAlignmentSaysWhatItDidAndWritesWhatThatShiftShowsThere) {
    // A real photograph is used because alignment needs texture to match; PICTURECRAFT_TEST_DATA
    // supplies the data folder's path at build time.
    const std::optional<QImage> photograph = decodePictureFile(
        QStringLiteral(PICTURECRAFT_TEST_DATA) + QStringLiteral("/pictures/astronaut-320x240.jpg"));
    ASSERT_TRUE(photograph);
    ASSERT_TRUE(writePicture(*photograph, path("photo1.bmp")));
    ASSERT_TRUE(writePicture(movedCopy(*photograph, 1.0), path("photo2.bmp")));
    const QString one = path("photo1.bmp");
    const QString two = path("photo2.bmp");
    // The run prints a report on standard output, not on standard error.
    ASSERT_EQ(run({"--align", "auto", "-o", "{out}", one, two}), ExitCode::Success)
        << errors.toStdString();
    // The expected shift, -180,120, is -12 and 8 pixels at 15 units each: the 12 and 8 steps the
    // copy was moved. The depth is 0.0% because the copy is an exact move. The overlap is 640 - 12
    // by 480 - 8, that is 628 x 472, and 628 x 3/4 = 471 gives the 4:3 crop.
    EXPECT_EQ(output, QByteArray("shift=-180,120\ndepth=0.0% colour=kept crop=628\u00d7471\n"))
        << output.toStdString();
    EXPECT_TRUE(errors.isEmpty());
    const std::optional<QImage> aligned = decodePictureFile(path("out.bmp"));
    ASSERT_TRUE(aligned);
    // Entering the reported shift by hand must show the same scene. Without --align the output is
    // the whole overlap, 628 x 472, not the 4:3 crop.
    ASSERT_EQ(run({"--shift", "-180,120", "-o", "{out}", one, two}), ExitCode::Success);
    const std::optional<QImage> shifted = decodePictureFile(path("out.bmp"));
    ASSERT_TRUE(shifted);
    ASSERT_EQ(shifted->size(), QSize(628, 472));
    // The 4:3 crop is one row shorter than the overlap, so the aligned picture may match either
    // the top 471 rows or the bottom 471.
    EXPECT_TRUE(*aligned == shifted->copy(0, 0, 628, 471) ||
                *aligned == shifted->copy(0, 1, 628, 471));
}

// The same pair with the copy a fifth darker: its colours are brought to photograph 1's.
TEST_F(CommandLineTest, AutomaticAlignmentSaysWhenItMatchedTheColours) {
    const std::optional<QImage> photograph = decodePictureFile(
        QStringLiteral(PICTURECRAFT_TEST_DATA) + QStringLiteral("/pictures/astronaut-320x240.jpg"));
    ASSERT_TRUE(photograph);
    ASSERT_TRUE(writePicture(*photograph, path("photo1.bmp")));
    // The copy's channels are scaled by 0.8, so alignment must detect the brightness difference
    // and report the colour as matched rather than kept. The shift and crop stay the same as with
    // the undarkened copy.
    ASSERT_TRUE(writePicture(movedCopy(*photograph, 0.8), path("photo2.bmp")));
    ASSERT_EQ(run({"--align", "auto", "-o", "{out}", path("photo1.bmp"), path("photo2.bmp")}),
              ExitCode::Success)
        << errors.toStdString();
    EXPECT_EQ(output, QByteArray("shift=-180,120\ndepth=0.0% colour=matched crop=628\u00d7471\n"));
}

// A wallpaper and the same wallpaper turned a little: the matches cannot agree.
TEST_F(CommandLineTest, AutomaticAlignmentRefusesARepeatingPattern) {
    // wallpaperPair comes from the test pictures helper; the pattern repeats, so many places match
    // equally well.
    const PhotographPair pair = wallpaperPair();
    ASSERT_TRUE(writePicture(pair.left, path("wall1.bmp")));
    ASSERT_TRUE(writePicture(pair.right, path("wall2.bmp")));
    // The run must fail rather than choose one of several conflicting shifts.
    EXPECT_EQ(run({"--align", "auto", "-o", "{out}", path("wall1.bmp"), path("wall2.bmp")}),
              ExitCode::Failure);
    EXPECT_FALSE(outputExists());
    // A failed alignment prints no report line; the one line of explanation goes to standard
    // error.
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("disagree"))) << errors.toStdString();
}

// A case where automatic alignment cannot start, with the text its one error line must contain.
struct UndecidedCase {
    const char* name;
    QStringList args;
    const char* reason;
};

class CommandLineUndecidedTest : public CommandLineTest,
                                 public ::testing::WithParamInterface<UndecidedCase> {};

TEST_P(CommandLineUndecidedTest, FailsWithOneLineAndNoOutput) {
    EXPECT_EQ(run(GetParam().args), ExitCode::Failure);
    EXPECT_FALSE(outputExists());
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(GetParam().reason))) << errors.toStdString();
}

// The solid 8 x 6 photographs have no texture to match, and a single photograph gives alignment no
// second photograph to compare against; both must fail rather than fall back to zero shift.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, CommandLineUndecidedTest,
    ::testing::Values(UndecidedCase{"plain_photographs",
                                    {"--align", "auto", "-o", "{out}", "{left}", "{right}"},
                                    "share too little texture"},
                      UndecidedCase{"one_photograph",
                                    {"--align", "auto", "-o", "{out}", "{left}"},
                                    "needs two photographs"}),
    ByCaseName());

// A run that fails on its input must leave an existing out.bmp exactly as it was, neither
// truncated nor replaced.
TEST_F(CommandLineTest, AFailedRunKeepsAnEarlierOutput) {
    QFile earlier(path("out.bmp"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    // Closed before the run so the bytes are on disk, and so the same QFile can be reopened for
    // reading afterwards.
    earlier.close();
    EXPECT_EQ(run({"-o", "{out}", "{notes}"}), ExitCode::Failure);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
}

// Full-resolution pictures and stereo-camera inputs: the output named, its size and colour
// (JPEG outputs or inputs within a few levels).
struct PictureOutputCase {
    const char* name;
    QStringList args;
    const char* output;
    int width, height;
    QRgb colour;
};

class CommandLinePictureOutputTest : public CommandLineTest,
                                     public ::testing::WithParamInterface<PictureOutputCase> {};

// Only the size and two sample colours are checked, with a tolerance of 3 levels per channel to
// allow for JPEG encoding.
TEST_P(CommandLinePictureOutputTest, WritesThePictureAtItsSize) {
    const PictureOutputCase& c = GetParam();
    ASSERT_EQ(run(c.args), ExitCode::Success) << errors.toStdString();
    const std::optional<QImage> written = decodePictureFile(path(c.output));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), QSize(c.width, c.height));
    // Away from the edges, where a JPEG's colours bleed from the other half.
    for (const QPoint at :
         {QPoint(c.width / 4, c.height / 2), QPoint(c.width * 3 / 4, c.height / 2)}) {
        // Samples sit at a quarter and three quarters of the width, halfway down, away from the
        // edges mentioned above.
        const QRgb pixel = written->pixel(at);
        EXPECT_LE(std::abs(qRed(pixel) - qRed(c.colour)), 3) << colourText(pixel).toStdString();
        EXPECT_LE(std::abs(qGreen(pixel) - qGreen(c.colour)), 3) << colourText(pixel).toStdString();
        EXPECT_LE(std::abs(qBlue(pixel) - qBlue(c.colour)), 3) << colourText(pixel).toStdString();
    }
}

// 1280 x 960 inputs keep their full resolution instead of the 640 x 480 window. A shift of 30,-15
// is 2 and 1 pixels at 640 wide and twice that at 1280, giving 1276 x 958. If either photograph is
// smaller than the window, here the 8 x 6 left.bmp, the output falls back to the window size. A
// stereo file alone supplies both photographs, and its 64 x 48 views also give 640 x 480.
INSTANTIATE_TEST_SUITE_P(
    Twinlens, CommandLinePictureOutputTest,
    ::testing::Values(
        PictureOutputCase{"png_at_twice_the_window_size",
                          {"-o", "{outpng}", "{bigleft}", "{bigright}"},
                          "out.png",
                          1280,
                          960,
                          rgb(0x9A, 0xB8, 0xE1)},
        PictureOutputCase{"jpeg_at_twice_the_window_size",
                          {"-o", "{outjpg}", "{bigleft}", "{bigright}"},
                          "out.jpg",
                          1280,
                          960,
                          rgb(0x9A, 0xB8, 0xE1)},
        PictureOutputCase{"png_shifted_crops_twice_the_shift",
                          {"--shift", "30,-15", "-o", "{outpng}", "{bigleft}", "{bigright}"},
                          "out.png",
                          1276,
                          958,
                          rgb(0x9A, 0xB8, 0xE1)},
        PictureOutputCase{"png_of_photographs_smaller_than_the_window_is_the_window_size",
                          {"--colors", "blue", "-o", "{outpng}", "{left}", "{bigright}"},
                          "out.png",
                          640,
                          480,
                          rgb(0x9A, 0, 0xE1)},
        PictureOutputCase{"a_multi_picture_file_gives_both_photographs",
                          {"-o", "{out}", "{mpo}"},
                          "out.bmp",
                          640,
                          480,
                          rgb(0x9A, 0xB8, 0xE1)},
        PictureOutputCase{"a_side_by_side_file_is_taken_cross_eyed",
                          {"-o", "{out}", "{jps}"},
                          "out.bmp",
                          640,
                          480,
                          rgb(0x9A, 0xB8, 0xE1)}),
    ByCaseName());

// The two views: side by side, as a multi-picture file, as a wiggle GIF; their order, sizes
// and colours (photograph 1 kPhoto1, photograph 2 kPhoto2), from two files or one stereo file.
struct ViewsCase {
    // A case for outputs that keep the two views apart rather than mixing them.
    const char* name;
    QStringList args;
    const char* output;
    // For a side-by-side PNG or JPEG this is the whole picture, twice a view's width. For MPO and
    // GIF it is each view's size.
    QSize size;  // of the side-by-side picture, or of each view
    QRgb first;  // the left half, or the first view
    QRgb second;
};

class CommandLineViewsTest : public CommandLineTest,
                             public ::testing::WithParamInterface<ViewsCase> {};

// Within a JPEG's or a palette's reach of a flat colour.
::testing::AssertionResult nearColour(QRgb actual, QRgb expected) {
    if (std::abs(qRed(actual) - qRed(expected)) <= 4 &&
        std::abs(qGreen(actual) - qGreen(expected)) <= 4 &&
        std::abs(qBlue(actual) - qBlue(expected)) <= 4)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << colourText(actual).toStdString() << " against " << colourText(expected).toStdString();
}

// The views are recovered according to the output's extension: MPO through the stereo-file reader,
// GIF frame by frame through Qt's reader, and anything else decoded once and split down the
// middle.
TEST_P(CommandLineViewsTest, WritesBothViewsInTheirLayout) {
    const ViewsCase& c = GetParam();
    ASSERT_EQ(run(c.args), ExitCode::Success) << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty());
    const QString written = path(c.output);
    std::vector<QImage> views;
    if (written.endsWith(QStringLiteral(".mpo"))) {
        // readStereoFile returns a StereoRead whose ok() must hold before its left and right views
        // are used.
        const StereoRead read = readStereoFile(written);
        ASSERT_TRUE(read.ok());
        views = {read.left, read.right};
    } else if (written.endsWith(QStringLiteral(".gif"))) {
        QImageReader reader(written);
        EXPECT_EQ(reader.imageCount(), 2);
        for (int i = 0; i < 2; ++i) views.push_back(reader.read());
        // The GIF must hold exactly two frames. The delay between them must be 400 when the
        // arguments contain --delay, which only the 400 case passes, and 150 otherwise.
        EXPECT_EQ(reader.nextImageDelay(), c.args.contains(QStringLiteral("--delay")) ? 400 : 150);
    } else {
        const std::optional<QImage> both = decodePictureFile(written);
        ASSERT_TRUE(both);
        // The size is asserted on the whole picture before it is split, so each half is exactly
        // c.size.width() / 2 wide.
        ASSERT_EQ(both->size(), c.size);
        views = {both->copy(0, 0, c.size.width() / 2, c.size.height()),
                 both->copy(c.size.width() / 2, 0, c.size.width() / 2, c.size.height())};
    }
    ASSERT_EQ(views.size(), 2u);
    const QRgb colours[] = {c.first, c.second};
    for (int i = 0; i < 2; ++i) {
        // For side-by-side outputs c.size is the whole picture, so each half is not compared with
        // it. Views from MPO and GIF outputs must each match c.size.
        if (!written.endsWith(QStringLiteral(".png")) &&
            !written.endsWith(QStringLiteral(".jpg"))) {
            EXPECT_EQ(views[i].size(), c.size);
        }
        // Only the centre pixel of each view is checked, where no JPEG bleed from the neighbouring
        // view reaches.
        EXPECT_TRUE(
            nearColour(views[i].pixel(views[i].width() / 2, views[i].height() / 2), colours[i]))
            << "view " << i;
    }
}

// The parallel layout puts photograph 1 on the left at 2 x 1280 wide. The cross layout swaps the
// halves, so kPhoto2 comes first, and each half is 1276 x 958, the crop of a 30,-15 shift at full
// size. --swap reverses the MPO views. A GIF of 1280 x 960 views is reduced to 1000 x 750, which
// keeps 4:3. Views read from pair.mpo come out at 640 x 480.
INSTANTIATE_TEST_SUITE_P(Twinlens, CommandLineViewsTest,
                         ::testing::Values(ViewsCase{"parallel_png",
                                                     {"--layout", "parallel", "-o", "{outpng}",
                                                      "{bigleft}", "{bigright}"},
                                                     "out.png",
                                                     {2560, 960},
                                                     kPhoto1,
                                                     kPhoto2},
                                           ViewsCase{"cross_jpeg_shifted",
                                                     {"--layout", "cross", "--shift", "30,-15",
                                                      "-o", "{outjpg}", "{bigleft}", "{bigright}"},
                                                     "out.jpg",
                                                     {2 * 1276, 958},
                                                     kPhoto2,
                                                     kPhoto1},
                                           ViewsCase{"multi_picture",
                                                     {"-o", "{outmpo}", "{bigleft}", "{bigright}"},
                                                     "out.mpo",
                                                     {1280, 960},
                                                     kPhoto1,
                                                     kPhoto2},
                                           ViewsCase{"multi_picture_swapped",
                                                     {"--swap", "-o", "{outmpo}", "{bigleft}",
                                                      "{bigright}"},
                                                     "out.mpo",
                                                     {1280, 960},
                                                     kPhoto2,
                                                     kPhoto1},
                                           ViewsCase{"wiggle_gif_at_most_a_thousand_wide",
                                                     {"-o", "{outgif}", "{bigleft}", "{bigright}"},
                                                     "out.gif",
                                                     {1000, 750},
                                                     kPhoto1,
                                                     kPhoto2},
                                           ViewsCase{"wiggle_gif_slower_from_a_multi_picture_file",
                                                     {"--delay", "400", "-o", "{outgif}", "{mpo}"},
                                                     "out.gif",
                                                     {640, 480},
                                                     kPhoto1,
                                                     kPhoto2}),
                         ByCaseName());

// The files are read back as two frames by another program's reader.
TEST_F(CommandLineTest, PillowReadsTheMultiPictureFileAndTheGifAsTwoFrames) {
    // The test is skipped, not failed, where the Python imaging library is not installed.
    if (!pillowPresent()) GTEST_SKIP() << "python3-pil is not installed";
    for (const char* target : {"{outmpo}", "{outgif}"}) {
        ASSERT_EQ(run({"-o", target, "{bigleft}", "{bigright}"}), ExitCode::Success);
        // Picks the file name to match the placeholder just used, so each format is read from the
        // file that run wrote.
        const QString written =
            path(QString::fromUtf8(target).contains(u"mpo") ? "out.mpo" : "out.gif");
        // Asks the external reader for each frame's colour at the point (300, 300); samples.at(0)
        // is that point, which is inside both 1280 x 960 views.
        const std::optional<PillowRead> read = readWithPillow(written, {{300, 300}});
        ASSERT_TRUE(read) << target;
        ASSERT_EQ(read->frames.size(), 2u) << target;
        // The frame order must stay kPhoto1 then kPhoto2, so another program sees photograph 1
        // first.
        EXPECT_TRUE(nearColour(read->frames[0].samples.at(0), kPhoto1)) << target;
        EXPECT_TRUE(nearColour(read->frames[1].samples.at(0), kPhoto2)) << target;
    }
}

// The page: PDF, the paper and orientation asked for (points), the anaglyph embedded at full
// resolution.
struct PageCase {
    const char* name;
    QStringList options;
    // The exact MediaBox text expected in the file, with width before height, so its order shows
    // the orientation.
    const char* mediaBox;
};

class CommandLinePageTest : public CommandLineTest,
                            public ::testing::WithParamInterface<PageCase> {};

TEST_P(CommandLinePageTest, WritesTheSharpPage) {
    const PageCase& c = GetParam();
    // The case's options go before the shared output and input arguments; options and paths may
    // appear in either order.
    ASSERT_EQ(run(c.options + QStringList{"-o", "{outpdf}", "{bigleft}", "{bigright}"}),
              ExitCode::Success)
        << errors.toStdString();
    QFile page(path("out.pdf"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    // Each PDF file begins with "%PDF-"; this checks that a PDF was written, not a picture with a
    // .pdf name.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains(c.mediaBox)) << c.mediaBox;
    // The 1280 x 960 anaglyph must be embedded at its own pixels, not resampled to the page, so
    // the image's own size appears in the PDF.
    EXPECT_TRUE(bytes.contains("/Width 1280")) << "the anaglyph at its own pixels";
    EXPECT_TRUE(bytes.contains("/Height 960"));
}

// With no options the page is A4 in landscape, 842 x 595 points, wider than it is tall;
// "--portrait" with B5 gives 516 x 729, taller than it is wide.
INSTANTIATE_TEST_SUITE_P(Twinlens, CommandLinePageTest,
                         ::testing::Values(PageCase{"a4_landscape_by_default",
                                                    {},
                                                    "/MediaBox [0 0 842.000000 595.000000]"},
                                           PageCase{"b5_portrait",
                                                    {"--paper", "b5", "--portrait"},
                                                    "/MediaBox [0 0 516.000000 729.000000]"}),
                         ByCaseName());

}  // namespace
