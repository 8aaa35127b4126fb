// `picturecraft twinlens`: Twinlens's anaglyph without a window.
//
//   picturecraft twinlens [--colors cyan|blue|green] [--method color|halfcolor|gray|dubois]
//                         [--shift DX,DY | --align auto] [--swap] [--only left|right]
//                         [--paper a4|b5] [--portrait] [--layout anaglyph|parallel|cross]
//                         [--delay MS] -o OUT LEFT [RIGHT]
//
// OUT's ending picks the output: .png, .jpg or .jpeg the anaglyph at full resolution (or, with
// --layout parallel|cross, the two views side by side), .mpo the multi-picture file of the two
// views, .gif their wiggle GIF, .pdf the page "印刷" prints, any other name the bitmap
// "保存" writes. A single LEFT that is a stereo-camera file (.mpo, .jps) gives both
// photographs.

#include <optional>
#include <utility>
#include <variant>

#include <QBuffer>
#include <QFile>

#include "cli/anaglyphpage.h"
#include "cli/arguments.h"
#include "cli/subcommand.h"
#include "picturefiles/filebytes.h"
#include "picturefiles/picturefile.h"
#include "picturefiles/stereofile.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/anaglyphjob.h"
#include "twinlens/core/autoalign.h"
#include "twinlens/core/pictureencoding.h"
#include "twinlens/core/stereoformats.h"

namespace picturecraft::cli {

namespace {

using twinlens::Conversion;
using twinlens::StereoLayout;

// The start of every report line (characters, so that nothing runs before main).
constexpr char kReportPrefix[] = "picturecraft twinlens: ";

// The job's options as given; the names are the bytes given, used unchanged.
struct TwinlensLine {
    // Each default here is what a run gets when its option is not given: red/cyan glasses, no
    // shift, both photographs converted and each photograph's own colour channels.
    twinlens::Glasses glasses = twinlens::Glasses::RedCyan;
    int shiftX = 0;  // twips, multiples of 15
    int shiftY = 0;
    Conversion conversion = Conversion::Both;
    twinlens::ColourMethod method = twinlens::ColourMethod::Colour;
    // Set only by a --shift that was read whole; readLine refuses it together with --align auto,
    // because the automatic alignment chooses the shift itself.
    bool shiftGiven = false;
    bool anaglyphOptionGiven = false;  // --colors, --method or --only
    // Copied into the job; with it set, a successful run also prints the chosen shift, depth,
    // colour and crop on the output device.
    bool alignAuto = false;
    bool swap = false;
    // Its ending alone picks the output kind and, for .mpo or .gif, the layout; it is compared
    // with both photographs before anything is written.
    QByteArray outputPath;
    QByteArray leftPath;
    QByteArray rightPath;                               // empty: no photograph 2
    std::optional<page::Paper> paper;                   // --paper: a .pdf page's
    std::optional<page::PaperOrientation> orientation;  // --portrait
    std::optional<StereoLayout> layout;                 // --layout
    std::optional<int> wiggleDelay;                     // --delay, milliseconds
};

// What the output's name asks for by its ending. The two views are written for .mpo and .gif,
// and for a picture with --layout parallel or cross.
enum class OutputKind { Bitmap, Picture, Page, Views };

// Case is ignored, so "OUT.PDF" is a page. The checks run in order: .pdf, then .png/.jpg/.jpeg,
// then a name that carries its own layout. A .png written with --layout parallel is therefore
// still a Picture, and only a name such as .mpo or .gif is Views. Any other ending, or none, gives
// the bitmap.
OutputKind outputKindOf(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    if (lower.endsWith(".pdf")) return OutputKind::Page;
    if (lower.endsWith(".png") || lower.endsWith(".jpg") || lower.endsWith(".jpeg"))
        return OutputKind::Picture;
    if (twinlens::layoutOfName(QFile::decodeName(name))) return OutputKind::Views;
    return OutputKind::Bitmap;
}

// The layout written: the output's own (.mpo, .gif), else the one chosen, else the anaglyph.
StereoLayout layoutOf(const TwinlensLine& line) {
    // A layout carried by the name wins over --layout, and --layout over the anaglyph default. For
    // example, "out.gif" gives the wiggle layout even if --layout was given, although
    // layoutProblem refuses that combination first.
    return twinlens::layoutOfName(QFile::decodeName(line.outputPath))
        .value_or(line.layout.value_or(StereoLayout::Anaglyph));
}

// A mistake on the command line; runTwinlensWithOutput reports it with " (see --help)" and exits
// with the usage code.
struct UsageProblem {
    QByteArray message;
};

// The papers the program's paper dialog offers; it starts on the first.
std::vector<page::Paper> offeredPapers() {
    return page::papersOfferedBy(page::Program::Twinlens);
}

// The papers' words as a choice: "a4 or b5", "a4, b5 or b4".
QByteArray paperChoices() {
    // Needs at least one offered paper, since the last one is split off below.
    const std::vector<page::Paper> papers = offeredPapers();
    const std::vector<page::Paper> allButLast(papers.begin(), papers.end() - 1);
    // With the offered papers a4 and b5, allButLast is {a4}, whose words give "a4", so the result
    // is "a4 or b5"; with a4, b5 and b4 it is "a4, b5 or b4".
    return page::paperWords(allButLast, ", ") + " or " + papers.back().word;
}

// Each word names the filter opposite the red one. The comparison is exact, so "Cyan" is refused.
std::optional<twinlens::Glasses> glassesNamed(const QByteArray& value) {
    using twinlens::Glasses;
    if (value == "cyan") return Glasses::RedCyan;
    if (value == "blue") return Glasses::RedBlue;
    if (value == "green") return Glasses::RedGreen;
    return std::nullopt;
}

std::optional<twinlens::ColourMethod> methodNamed(const QByteArray& value) {
    using twinlens::ColourMethod;
    if (value == "color") return ColourMethod::Colour;
    if (value == "halfcolor") return ColourMethod::HalfColour;
    if (value == "gray") return ColourMethod::Grey;
    if (value == "dubois") return ColourMethod::Dubois;
    return std::nullopt;
}

// Only the three layouts a picture can hold can be named here. The multi-picture and wiggle
// layouts come only from the output's ending.
std::optional<StereoLayout> layoutNamed(const QByteArray& value) {
    if (value == "anaglyph") return StereoLayout::Anaglyph;
    if (value == "parallel") return StereoLayout::Parallel;
    if (value == "cross") return StereoLayout::Cross;
    return std::nullopt;
}

// Milliseconds, a whole number within the wiggle's range.
std::optional<int> delayNamed(const QByteArray& value) {
    // toInt fails on anything that is not a whole number, including one too large for an int, and
    // that failure is refused here together with values outside the inclusive range.
    bool ok = false;
    const int delay = value.toInt(&ok);
    if (!ok || delay < twinlens::kLeastWiggleDelay || delay > twinlens::kMostWiggleDelay)
        return std::nullopt;
    return delay;
}

// There is no word for both photographs; Conversion::Both is only the default.
std::optional<Conversion> onlyNamed(const QByteArray& value) {
    if (value == "left") return Conversion::LeftOnly;
    if (value == "right") return Conversion::RightOnly;
    return std::nullopt;
}

// "DX,DY" in twips, each a multiple of 15 within a 32-bit int.
bool readShift(const QByteArray& value, TwinlensLine& line) {
    // The value must split into exactly two parts at commas, so "30" and "1,2,3" are refused.
    const QByteArrayList parts = value.split(',');
    if (parts.size() != 2) return false;
    bool okX = false;
    bool okY = false;
    const int x = parts[0].trimmed().toInt(&okX);
    const int y = parts[1].trimmed().toInt(&okY);
    // Surrounding blanks are trimmed, so "30, -15" gives x 30 and y -15 (each a multiple of
    // kStep). "10,0" is refused, and a number beyond the int range fails toInt.
    if (!okX || !okY || x % twinlens::kStep != 0 || y % twinlens::kStep != 0) return false;
    // Both numbers are stored only after both have passed.
    line.shiftX = x;
    line.shiftY = y;
    return true;
}

// Expects arg.value to be present, since readLine refuses a valued option without one before
// calling here. A repeated option simply overwrites the earlier one, except -o.
std::optional<UsageProblem> applyOption(const Argument& arg, TwinlensLine& line) {
    const QByteArray& value = *arg.value;
    if (arg.option == u"colors") {
        const std::optional<twinlens::Glasses> glasses = glassesNamed(value);
        if (!glasses)
            return UsageProblem{"--colors takes cyan, blue or green, not '" + value + "'"};
        line.glasses = *glasses;
        line.anaglyphOptionGiven = true;
    } else if (arg.option == u"shift") {
        if (!readShift(value, line))
            return UsageProblem{"--shift takes DX,DY in twips, each a multiple of 15, not '" +
                                value + "'"};
        line.shiftGiven = true;
    } else if (arg.option == u"paper") {
        // paperNamed yields nullopt for a word that is not among the offered papers, and that
        // empty result is what refuses it below.
        line.paper = page::paperNamed(value, offeredPapers());
        if (!line.paper)
            return UsageProblem{"--paper takes " + paperChoices() + ", not '" + value + "'"};
    } else if (arg.option == u"method") {
        const std::optional<twinlens::ColourMethod> method = methodNamed(value);
        if (!method)
            return UsageProblem{"--method takes color, halfcolor, gray or dubois, not '" + value +
                                "'"};
        line.method = *method;
        line.anaglyphOptionGiven = true;
    } else if (arg.option == u"align") {
        if (value != "auto") return UsageProblem{"--align takes auto, not '" + value + "'"};
        line.alignAuto = true;
    } else if (arg.option == u"swap") {
        line.swap = true;
    } else if (arg.option == u"only") {
        const std::optional<Conversion> only = onlyNamed(value);
        if (!only) return UsageProblem{"--only takes left or right, not '" + value + "'"};
        line.conversion = *only;
        line.anaglyphOptionGiven = true;
    } else if (arg.option == u"layout") {
        line.layout = layoutNamed(value);
        if (!line.layout)
            return UsageProblem{"--layout takes anaglyph, parallel or cross, not '" + value + "'"};
    } else if (arg.option == u"delay") {
        line.wiggleDelay = delayNamed(value);
        if (!line.wiggleDelay)
            return UsageProblem{"--delay takes milliseconds from " +
                                QByteArray::number(twinlens::kLeastWiggleDelay) + " to " +
                                QByteArray::number(twinlens::kMostWiggleDelay) + ", not '" + value +
                                "'"};
    } else {
        // A second -o is refused as soon as the first one holds a name.
        if (!line.outputPath.isEmpty()) return UsageProblem{"-o given twice"};
        line.outputPath = value;
        // The empty name is stored before this refusal; the run stops here in any case.
        if (value.isEmpty()) return UsageProblem{"-o needs a file name"};
    }
    return std::nullopt;
}

// Writing the output must not destroy a photograph it is made from.
std::optional<UsageProblem> outputIsAPhotograph(const TwinlensLine& line) {
    // Photograph 2 is an empty path when only LEFT was given, and the loop skips it; the numbers 1
    // and 2 in the message follow the operand order.
    const QByteArray photographs[] = {line.leftPath, line.rightPath};
    for (int number = 1; number <= 2; ++number) {
        const QByteArray& photograph = photographs[number - 1];
        if (photograph.isEmpty() || !isSameFile(line.outputPath, photograph)) continue;
        return UsageProblem{"the output '" + line.outputPath + "' is the same file as photograph " +
                            QByteArray::number(number) + " '" + photograph + "'"};
    }
    return std::nullopt;
}

// The layout options against the output's name and the photographs given.
std::optional<UsageProblem> layoutProblem(const TwinlensLine& line) {
    // The checks run in order, and the first problem found is the one reported.
    const StereoLayout layout = layoutOf(line);
    const bool named = twinlens::layoutOfName(QFile::decodeName(line.outputPath)).has_value();
    // Even --layout anaglyph is refused with a .mpo or .gif name, because that name already fixes
    // the layout.
    if (line.layout && named)
        return UsageProblem{"--layout goes with a .png or .jpg output; '" + line.outputPath +
                            "' is written in its own"};
    // Names with their own layout have already returned above. This therefore catches, for
    // example, --layout cross with out.bmp or out.pdf.
    if ((layout == StereoLayout::Parallel || layout == StereoLayout::Cross) &&
        outputKindOf(line.outputPath) != OutputKind::Picture)
        return UsageProblem{"--layout parallel and cross write OUT.png or OUT.jpg"};
    // --delay needs the wiggle layout, which only a .gif name yields.
    if (line.wiggleDelay && layout != StereoLayout::WiggleGif)
        return UsageProblem{"--delay goes with a .gif output only"};
    // Past this point only the two-view layouts remain: parallel, cross, .mpo or .gif.
    if (!twinlens::needsBothViews(layout)) return std::nullopt;
    if (line.anaglyphOptionGiven)
        return UsageProblem{"--colors, --method and --only make the anaglyph, not the two views"};
    // One operand is enough only when its name marks a stereo-camera file, from which both views
    // are split.
    if (line.rightPath.isEmpty() &&
        stereoKindOfName(QFile::decodeName(line.leftPath)) == StereoKind::None)
        return UsageProblem{"the two views need LEFT and RIGHT, or one stereo-camera file"};
    return std::nullopt;
}

std::variant<TwinlensLine, UsageProblem> readLine(const QByteArrayList& args) {
    // The table is built once and shared by every call. -o and --output are two spellings of the
    // same option "o".
    static const std::vector<OptionSpec> kOptions = {
        {QStringLiteral("colors"), {"--colors"}, true},
        {QStringLiteral("shift"), {"--shift"}, true},
        {QStringLiteral("only"), {"--only"}, true},
        {QStringLiteral("paper"), {"--paper"}, true},
        {QStringLiteral("portrait"), {"--portrait"}, false, true},
        {QStringLiteral("method"), {"--method"}, true},
        {QStringLiteral("align"), {"--align"}, true},
        {QStringLiteral("swap"), {"--swap"}, false, true},
        {QStringLiteral("layout"), {"--layout"}, true},
        {QStringLiteral("delay"), {"--delay"}, true},
        {QStringLiteral("o"), {"-o", "--output"}, true},
    };
    TwinlensLine line;
    QByteArrayList photographs;
    // Operands are gathered in order: the first is LEFT, the second RIGHT.
    for (const Argument& arg : readArguments(args, kOptions)) {
        if (arg.kind == Argument::Kind::Operand) {
            photographs << arg.text;
        } else if (arg.kind == Argument::Kind::UnknownOption) {
            return UsageProblem{"unknown option '" + arg.text + "'"};
        } else if (arg.option == u"portrait") {
            line.orientation = page::PaperOrientation::Portrait;
        } else if (!arg.value) {
            return UsageProblem{arg.text + " needs a value"};
        } else if (std::optional<UsageProblem> problem = applyOption(arg, line)) {
            return *problem;
        }
    }
    // These checks run after every argument has been read, so the order of options on the command
    // line does not matter.
    if (line.alignAuto && line.shiftGiven)
        return UsageProblem{"--align auto chooses the shift: give it or --shift, not both"};
    // For example, --method dubois with the default cyan passes, while --method dubois --colors
    // blue is refused.
    if (!twinlens::methodFitsGlasses(line.method, line.glasses))
        return UsageProblem{"--method dubois is for red/cyan glasses: it needs --colors cyan"};
    if (line.outputPath.isEmpty()) return UsageProblem{"-o OUT.bmp is required"};
    // Both options are held as optionals, so even an explicit --paper with a non-PDF output is
    // refused.
    if ((line.paper || line.orientation) && outputKindOf(line.outputPath) != OutputKind::Page)
        return UsageProblem{"--paper and --portrait go with a .pdf output only"};
    if (photographs.isEmpty() || photographs.size() > 2)
        return UsageProblem{"give LEFT and, if you have it, RIGHT"};
    line.leftPath = photographs[0];
    // value(1) gives an empty array when there is a single operand, which marks "no photograph 2"
    // everywhere below.
    line.rightPath = photographs.value(1);
    // Runs only once both paths are stored, since it compares each of them with the output.
    if (std::optional<UsageProblem> problem = outputIsAPhotograph(line)) return *problem;
    if (std::optional<UsageProblem> problem = layoutProblem(line)) return *problem;
    return line;
}

// Every failure report is a single line starting with the subcommand's prefix. The code defaults
// to the general failure, exit 1.
ExitCode fail(QIODevice& err, const QByteArray& line, ExitCode code = ExitCode::Failure) {
    err.write(QByteArray(kReportPrefix) + line + "\n");
    return code;
}

QByteArray readFailure(int number, const QByteArray& path, const PictureFile& file) {
    return "cannot read photograph " + QByteArray::number(number) + " '" + path + "': the file " +
           describePictureFile(file);
}

// Why --align auto decided nothing; nothing is written then.
QByteArray alignFailure(twinlens::Anaglyph::AlignOutcome outcome, const TwinlensLine& line) {
    using Outcome = twinlens::Anaglyph::AlignOutcome;
    // An alignment that found no pair is reported as a one-photograph problem.
    if (line.rightPath.isEmpty() || outcome == Outcome::NoPair)
        return "--align auto needs two photographs, and " + line.leftPath + " is one";
    // A problem with the alignment module is reported before any verdict on the pictures, since
    // with such a problem the verdict would say nothing about them.
    if (const std::optional<QString> problem = twinlens::alignmentModuleProblem())
        return "--align auto cannot run: " + problem->toLocal8Bit();
    const QByteArray pair =
        "photograph 1 '" + line.leftPath + "' and photograph 2 '" + line.rightPath + "'";
    if (outcome == Outcome::Disagreeing)
        return "--align auto cannot decide: the matching features of " + pair +
               " disagree (a repeating pattern, or two different scenes)";
    // Any outcome other than NoPair and Disagreeing is reported as too little shared texture.
    return "--align auto cannot decide: " + pair + " share too little texture";
}

QByteArray jobFailure(const twinlens::AnaglyphJobError& error, const TwinlensLine& line) {
    using Kind = twinlens::AnaglyphJobError::Kind;
    // Names the shift given and the canvas in twips. runTwinlensWithOutput gives this case the
    // usage exit code.
    if (error.kind == Kind::ShiftOffCanvas)
        return "--shift " + QByteArray::number(line.shiftX) + "," +
               QByteArray::number(line.shiftY) + " pushes photograph 1 off its canvas (" +
               QByteArray::number(error.canvas.width()) + " x " +
               QByteArray::number(error.canvas.height()) + " twips) in " + line.leftPath;
    if (error.kind == Kind::NoAlignment) return alignFailure(error.alignOutcome, line);
    // Every remaining error kind is reported as pictures too small to make a pixel, naming one or
    // both photographs.
    const QByteArray left = "photograph 1 '" + line.leftPath + "'";
    if (!line.rightPath.isEmpty())
        return "cannot write '" + line.outputPath + "': " + left + " and photograph 2 '" +
               line.rightPath + "' are too small to make a pixel";
    return "cannot write '" + line.outputPath + "': " + left + " is too small to make a pixel";
}

// Both photographs from one stereo-camera file, or why not.
std::optional<QByteArray> readStereoPair(const QByteArray& path, twinlens::AnaglyphJob& job) {
    // failed is prepared as an open failure carrying the file's error code, so a file that cannot
    // be read is described by that code.
    const FileBytes file = readFileBytes(path);
    PictureFile failed;
    failed.read.problem = PictureProblem::CannotOpen;
    failed.error = file.error;
    if (file.error == 0) {
        const StereoRead read =
            splitStereoBytes(file.bytes, stereoKindOfName(QFile::decodeName(path)));
        if (read.ok()) {
            job.left = read.left;
            job.right = read.right;
            return std::nullopt;
        }
        // A file holding only one view gets its own message rather than a file description.
        if (read.singleView) return "'" + path + "' holds one photograph, not a stereo pair";
        // A split failure is described by the split's own problem, with error code 0 since the
        // bytes were read.
        failed = {{QImage(), read.problem}, 0};
    }
    return "cannot read the stereo pair '" + path + "': the file " + describePictureFile(failed);
}

// `photographs`: the anaglyph was computed from JPEG files, so that its page may store it as
// a JPEG too.
QByteArray encodedOutput(const QImage& picture, const TwinlensLine& line, bool photographs) {
    // A picture is encoded by its name's ending. A page uses the first offered paper and landscape
    // unless --paper or --portrait was given. The bitmap and the Views kind both fall through to
    // the 24-bit bitmap.
    switch (outputKindOf(line.outputPath)) {
        case OutputKind::Picture:
            return twinlens::encodeByName(picture, QFile::decodeName(line.outputPath));
        case OutputKind::Page:
            return anaglyphPagePdf(picture, line.paper.value_or(offeredPapers().front()),
                                   line.orientation.value_or(page::PaperOrientation::Landscape),
                                   photographs);
        case OutputKind::Bitmap:
        case OutputKind::Views:
            break;
    }
    return encodeBitmap(picture);
}

// What the job makes for the line: the anaglyph encoded by the output's kind, or the two
// views in their layout.
// The job is handed over: its photographs are let go of as soon as the anaglyph has them.
std::variant<QByteArray, twinlens::AnaglyphJobError> madeOutput(twinlens::AnaglyphJob job,
                                                                const TwinlensLine& line,
                                                                bool photographs,
                                                                twinlens::AnaglyphJobShift& shift) {
    // shift is an out-parameter: the job fills it, and the caller later prints it for --align
    // auto.
    const StereoLayout layout = layoutOf(line);
    if (!twinlens::needsBothViews(layout)) {
        auto made = twinlens::runAnaglyphJob(std::move(job), shift);
        if (auto* error = std::get_if<twinlens::AnaglyphJobError>(&made)) return *error;
        // Whether the anaglyph or a one-photograph preview was made, it goes to encodedOutput,
        // which picks the format from the output's kind.
        return encodedOutput(std::get<QImage>(made), line, photographs);
    }
    auto made = twinlens::runStereoViewsJob(std::move(job), shift);
    if (auto* error = std::get_if<twinlens::AnaglyphJobError>(&made)) return *error;
    // The views are encoded by the layout and the output's name; a wiggle GIF without --delay gets
    // kDefaultWiggleDelay.
    return twinlens::encodeStereoViews(std::get<twinlens::StereoViews>(made), layout,
                                       QFile::decodeName(line.outputPath),
                                       line.wiggleDelay.value_or(twinlens::kDefaultWiggleDelay));
}

// The help's %1 (the papers' words as "a4|b5"), %2 (the same, padded to the column of the
// options' texts) and %3 (the paper a .pdf output starts on).
QString withPaperWords(const QString& help) {
    // leftJustified(17) pads "a4|b5" (5 characters) with 12 spaces, so that "  --paper %2 " ends
    // at the same column as the other options' texts. Longer words are not cut and push the text
    // to the right.
    const QString words = QString::fromLatin1(page::paperWords(offeredPapers(), "|"));
    return help.arg(words, words.leftJustified(17),
                    QString::fromLatin1(offeredPapers().front().word));
}

}  // namespace

// The help text, with the paper placeholders filled in from the offered papers.
QString twinlensUsage() {
    return withPaperWords(QStringLiteral(
        "usage: picturecraft twinlens [--colors cyan|blue|green] [--shift DX,DY]\n"
        "                             [--only left|right] [--paper %1] [--portrait]\n"
        "                             -o OUT LEFT [RIGHT]\n"
        "       picturecraft twinlens [--method color|halfcolor|gray|dubois]\n"
        "                             [--align auto] [--swap] ... -o OUT LEFT [RIGHT]\n"
        "       picturecraft twinlens [--layout parallel|cross] [--delay MS]\n"
        "                             [--shift DX,DY | --align auto] [--swap]\n"
        "                             -o OUT.png|OUT.jpg|OUT.mpo|OUT.gif LEFT [RIGHT]\n\n"
        "Makes the anaglyph Twinlens saves: LEFT (the left-eye photograph) becomes the red\n"
        "channel, RIGHT the cyan, blue or green one(s), photograph 1 is shifted by DX, DY\n"
        "twips (15 twips to a pixel; positive right and down), and the overlap is written\n"
        "as a 24-bit Windows bitmap. A single LEFT that is a stereo-camera file (.mpo, .jps)\n"
        "gives both photographs. Or writes the two photographs themselves, shifted and cut\n"
        "to the same overlap, at their own resolution: side by side, as a multi-picture\n"
        "file or as a wiggle GIF.\n\n"
        "  --colors cyan|blue|green  the right filter (default cyan: red/cyan glasses)\n"
        "  --shift DX,DY             offsets of photograph 1, multiples of 15 (default 0,0)\n"
        "  --only left|right         the preview of one photograph instead of the anaglyph\n"
        "  --method M                how colours become the anaglyph: color (default: each\n"
        "                            photograph's own channels), halfcolor (photograph 1 in\n"
        "                            grey), gray (both in grey), dubois (least squares in\n"
        "                            linear light; --colors cyan only)\n"
        "  --align auto              straighten photograph 2 onto photograph 1's rows, bring\n"
        "                            its colours to photograph 1's, shift photograph 1 onto\n"
        "                            it by itself (not with --shift) and cut to what both\n"
        "                            cover; prints the shift chosen as shift=DX,DY, then the\n"
        "                            depth range as depth=P% of the width, colour=matched\n"
        "                            or kept, and the output's size as crop=W\u00d7H\n"
        "  --swap                    exchange LEFT and RIGHT first\n"
        "  --paper %2 the paper of a .pdf output (default %3)\n"
        "  --portrait                a .pdf page upright (default landscape)\n"
        "  --layout L                what OUT.png or OUT.jpg holds: anaglyph (default),\n"
        "                            parallel (the two photographs side by side, the left\n"
        "                            one on the left, for viewing with parallel eyes) or\n"
        "                            cross (the right one on the left, for crossed eyes)\n"
        "  --delay MS                how long the wiggle GIF shows each photograph, 20 to\n"
        "                            5000 milliseconds (default 150)\n"
        "  -o OUT                    the file to write (replaced only once complete):\n"
        "                            OUT.png or OUT.jpg the anaglyph at the photographs' own\n"
        "                            resolution, OUT.mpo the two photographs as a\n"
        "                            multi-picture file (stereo cameras' and viewers' form),\n"
        "                            OUT.gif the two in turn (at most 1000 pixels wide),\n"
        "                            OUT.pdf the anaglyph's printed page, any other name the\n"
        "                            bitmap\n"
        "  --                        ends the options: a photograph's name may start with '-'\n\n"
        "Exit codes: 0 written, 1 a picture could not be read or the output written,\n"
        "or --align auto could not decide (too few matching features, or matches that\n"
        "disagree), 2 usage error.\n"));
}

ExitCode runTwinlens(const QByteArrayList& args, QIODevice& err) {
    // The --align auto report goes into a buffer that nobody reads, so callers without an output
    // device still get the file written and the exit code.
    QBuffer unread;
    unread.open(QIODevice::WriteOnly);
    return runTwinlensWithOutput(args, unread, err);
}

// Every usage check runs before any file is read. Then the photographs are read into the job, the
// output is made and encoded, the file is written, and the alignment report is printed last.
ExitCode runTwinlensWithOutput(const QByteArrayList& args, QIODevice& out, QIODevice& err) {
    const std::variant<TwinlensLine, UsageProblem> read = readLine(args);
    if (const auto* usage = std::get_if<UsageProblem>(&read))
        return fail(err, usage->message + " (see --help)", ExitCode::Usage);
    const TwinlensLine& line = std::get<TwinlensLine>(read);
    twinlens::AnaglyphJob job;
    job.glasses = line.glasses;
    job.shiftX = line.shiftX;
    job.shiftY = line.shiftY;
    job.conversion = line.conversion;
    job.method = line.method;
    job.swap = line.swap;
    job.alignAuto = line.alignAuto;
    // Every output except the bitmap asks the job for full resolution.
    job.fullResolution = outputKindOf(line.outputPath) != OutputKind::Bitmap;
    // A stereo camera's file holds JPEG photographs.
    bool photographs = true;
    // A single stereo-camera LEFT supplies both photographs; any other LEFT is read as a single
    // picture file.
    if (line.rightPath.isEmpty() &&
        stereoKindOfName(QFile::decodeName(line.leftPath)) != StereoKind::None) {
        if (const std::optional<QByteArray> problem = readStereoPair(line.leftPath, job))
            return fail(err, *problem);
    } else if (const PictureFile left = readPictureFileBytes(line.leftPath); !left.read.ok()) {
        return fail(err, readFailure(1, line.leftPath, left));
    } else {
        job.left = left.read.picture;
        photographs = left.read.origin.photograph;
    }
    // RIGHT is read only after LEFT has been read, so a bad LEFT is the one reported.
    if (!line.rightPath.isEmpty()) {
        const PictureFile right = readPictureFileBytes(line.rightPath);
        if (!right.read.ok()) return fail(err, readFailure(2, line.rightPath, right));
        job.right = right.read.picture;
        photographs = photographs && right.read.origin.photograph;
    }
    // Filled in by the job and read only when --align auto is set.
    twinlens::AnaglyphJobShift shift;
    const std::variant<QByteArray, twinlens::AnaglyphJobError> made =
        madeOutput(std::move(job), line, photographs, shift);
    if (const auto* error = std::get_if<twinlens::AnaglyphJobError>(&made)) {
        // A shift off the canvas is an error of the given option, so it exits 2; every other job
        // error exits 1.
        const bool usage = error->kind == twinlens::AnaglyphJobError::Kind::ShiftOffCanvas;
        return fail(err, jobFailure(*error, line), usage ? ExitCode::Usage : ExitCode::Failure);
    }
    const QByteArray& bytes = std::get<QByteArray>(made);
    // An empty result means that encoding failed, and nothing is written.
    if (bytes.isEmpty())
        return fail(err,
                    "cannot write '" + line.outputPath + "': the picture could not be encoded");
    // writeFileBytes returns 0 on success, and any other value is turned into the reason for the
    // message.
    if (const int written = writeFileBytes(line.outputPath, bytes))
        return fail(err, "cannot write '" + line.outputPath + "': " + describeError(written));
    // Printed only after the file is written. For example, a depth of 0.034 prints "depth=3.4%",
    // with one decimal.
    if (line.alignAuto)
        out.write("shift=" + QByteArray::number(shift.x) + "," + QByteArray::number(shift.y) +
                  "\ndepth=" + QByteArray::number(shift.depth * 100.0, 'f', 1) +
                  "% colour=" + (shift.colourMatched ? "matched" : "kept") +
                  " crop=" + QByteArray::number(shift.crop.width()) + "\u00d7" +
                  QByteArray::number(shift.crop.height()) + "\n");
    return ExitCode::Success;
}

}  // namespace picturecraft::cli
