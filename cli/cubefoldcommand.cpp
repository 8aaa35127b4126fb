// `picturecraft cubefold`: one picture to the cube-corner sheet, as the program's save writes it.

#include <optional>
#include <variant>

#include "cli/arguments.h"
#include "cli/cubefoldview.h"
#include "cli/fitwords.h"
#include "cli/placewords.h"
#include "cli/sharpoutput.h"
#include "cli/subcommand.h"
#include "cubefold/core/outsidesheet.h"
#include "cubefold/core/sharpsheet.h"
#include "cubefold/core/sheetjob.h"
#include "picturefiles/filebytes.h"
#include "picturefiles/picturefile.h"

namespace picturecraft::cli {

namespace {

using cubefold::CornerKind;
using cubefold::FitMode;

// The start of every report line (characters, so that nothing runs before main).
constexpr char kReportPrefix[] = "picturecraft cubefold: ";

// Everything a valid command line asks for, filled by readLine and read by makeSheetFile; the
// defaults are the ones the usage calls default.
struct CubefoldLine {
    QByteArray picture;
    QByteArray sheet;
    FitMode fit = FitMode::Contain;
    CornerKind corner = CornerKind::Inside;
    // Only --place fills it, and only once; its readers use value_or(Placement()) when none was
    // given.
    std::optional<Placement> placement;  // as given
    std::optional<CubefoldView> view;    // a view instead of the sheet
    SharpOptions sharpOptions;
    // Set by planSharpOutput only when no view is asked for; a view line keeps the default.
    SharpPlan plan;  // a bitmap unless the sheet's name asks for a PDF or PNG
};

// A command-line mistake: runCubefold prints it followed by the usage and ends with
// ExitCode::Usage.
struct UsageProblem {
    QByteArray message;
};

// The papers the program's paper dialog offers, and the one it starts on.
std::vector<page::Paper> offeredPapers() {
    return page::papersOfferedBy(page::Program::Cubefold);
}
page::Paper startingPaper() {
    return page::paperOfSize(QPageSize::A4).value();
}

// The sheet subcommand's options and --corner.
const std::vector<OptionSpec>& cubefoldOptions() {
    // Built once, on the first call, from the options every sheet subcommand shares.
    static const std::vector<OptionSpec> kOptions = [] {
        std::vector<OptionSpec> options = sheetSubcommandOptions();
        // Joinable, so "--corner=outside" is read as well as "--corner outside".
        options.push_back({QStringLiteral("corner"), {"--corner"}, true});
        return options;
    }();
    return kOptions;
}

std::optional<CornerKind> parseCorner(const QByteArray& word) {
    if (word == "inside") return CornerKind::Inside;
    if (word == "outside") return CornerKind::Outside;
    return std::nullopt;
}

// Turns the sharp options and the sheet's name into a plan against the offered papers, with A4 as
// the starting paper; sharpPlanOf's complaint becomes a usage mistake.
std::optional<UsageProblem> planSharpOutput(CubefoldLine& line) {
    std::variant<SharpPlan, QByteArray> plan =
        sharpPlanOf(line.sharpOptions, line.sheet, offeredPapers(), startingPaper());
    if (const auto* problem = std::get_if<QByteArray>(&plan)) return UsageProblem{*problem};
    line.plan = std::get<SharpPlan>(plan);
    return std::nullopt;
}

// The sheet file's bytes: the screen sheet as a bitmap, or the sharp sheet as the plan says.
QByteArray sheetBytes(const CubefoldLine& line, const PictureRead& picture) {
    // The outside corner builds the sharp originals for every output kind and draws its bitmap
    // from them; the inside corner draws its bitmap straight from the picture and builds originals
    // only for the sharp kinds.
    if (line.corner == CornerKind::Outside) {
        const cubefold::SheetOriginals sharp = cubefold::makeSheetOriginals(
            picture.picture, line.fit, line.placement.value_or(Placement()), picture.origin);
        if (line.plan.kind == OutputKind::Bitmap)
            return encodeBitmap(cubefold::outsideScreenSheet(sharp));
        return sharpOutputBytes(cubefold::outsideSharpPagesOf(sharp), line.plan,
                                page::layerLabelsOf(page::Program::Cubefold));
    }
    if (line.plan.kind == OutputKind::Bitmap)
        return encodeBitmap(
            cubefold::makeSheet(picture.picture, line.fit, line.placement.value_or(Placement())));
    const cubefold::SheetOriginals sharp = cubefold::makeSheetOriginals(
        picture.picture, line.fit, line.placement.value_or(Placement()), picture.origin);
    return sharpOutputBytes(cubefold::sharpPagesOf(sharp), line.plan,
                            page::layerLabelsOf(page::Program::Cubefold));
}

// Reads the arguments in order and stops at the first mistake; the checks that need every argument
// (output name, picture, sharp options against a view, same file) come after the loop, in that
// order.
std::variant<CubefoldLine, UsageProblem> readLine(const QByteArrayList& args) {
    CubefoldLine line;
    OutputAndViewWords words;
    bool havePicture = false;
    for (const Argument& arg : readArguments(args, cubefoldOptions())) {
        if (arg.kind == Argument::Kind::Operand) {
            // A second operand is refused at once, so a later mistake is not reported before it.
            if (havePicture) return UsageProblem{"more than one picture given"};
            line.picture = arg.text;
            havePicture = true;
        } else if (arg.kind == Argument::Kind::UnknownOption) {
            return UsageProblem{"unknown option '" + arg.text + "'"};
        } else if (isSharpOption(arg)) {
            if (auto problem = takeSharpOption(arg, line.sharpOptions))
                return UsageProblem{*problem};
        } else if (!arg.value) {
            return UsageProblem{arg.text + " needs a value"};
        } else if (arg.option == u"fit") {
            const std::optional<FitMode> fit = parseFit<FitMode>(*arg.value);
            if (!fit) return UsageProblem{"unknown --fit '" + *arg.value + "' (contain or none)"};
            line.fit = *fit;
        } else if (arg.option == u"corner") {
            const std::optional<CornerKind> corner = parseCorner(*arg.value);
            if (!corner)
                return UsageProblem{"unknown --corner '" + *arg.value + "' (inside or outside)"};
            line.corner = *corner;
        } else if (arg.option == u"place") {
            // Unlike --fit, a second --place is a mistake.
            if (line.placement) return UsageProblem{"--place given twice"};
            std::variant<Placement, QByteArray> read = readPlacement(*arg.value);
            if (const auto* problem = std::get_if<QByteArray>(&read)) return UsageProblem{*problem};
            line.placement = std::get<Placement>(read);
        } else if (isOutputOrViewOption(arg)) {
            if (auto problem = takeOutputOrViewOption(arg, words)) return UsageProblem{*problem};
        }
    }
    // With no -o the name stays empty and is refused below.
    line.sheet = words.output.value_or(QByteArray());
    if (words.view.any()) {
        std::variant<CubefoldView, QByteArray> view = readCubefoldView(words.view);
        if (const auto* problem = std::get_if<QByteArray>(&view)) return UsageProblem{*problem};
        line.view = std::get<CubefoldView>(view);
        // Set after the loop, so --corner counts wherever it stood relative to --view.
        line.view->corner = line.corner;
    }
    // A missing output is reported before a missing picture, naming the kind of file the command
    // was asked for.
    if (line.sheet.isEmpty())
        return UsageProblem{line.view ? "no view file given (-o VIEW.png)"
                                      : "no sheet file given (-o SHEET.bmp)"};
    // An empty argument counts as an operand but is no picture.
    if (!havePicture || line.picture.isEmpty()) return UsageProblem{"no picture given"};
    // Sharp options record what was given; with a view, the first of them is named.
    if (line.view && !line.sharpOptions.given.isEmpty())
        return UsageProblem{line.sharpOptions.given.first() + " is for a sheet, not a view"};
    // A view needs no plan, so its output name is never checked against the sharp kinds.
    if (!line.view)
        if (std::optional<UsageProblem> problem = planSharpOutput(line)) return *problem;
    // Writing the sheet must not destroy the picture it is made from.
    if (isSameFile(line.sheet, line.picture))
        return UsageProblem{(line.view ? "the view '" : "the sheet '") + line.sheet +
                            "' is the same file as the picture '" + line.picture + "'"};
    return line;
}

// nullopt when the sheet was written; otherwise the line telling which file failed and why,
// with no sheet written (an existing one is left as it was).
std::optional<QByteArray> makeSheetFile(const CubefoldLine& line) {
    // A view reads the picture and writes its own PNG.
    if (line.view)
        return makeCubefoldViewFile(line.picture, line.fit, line.placement.value_or(Placement()),
                                    *line.view, line.sheet);
    const PictureFile file = readPictureFileBytes(line.picture);
    if (!file.read.ok())
        return "cannot read the picture '" + line.picture + "': the file " +
               describePictureFile(file);
    // The bytes come back empty when the sheet could not be made, and nothing is written then.
    const QByteArray bytes = sheetBytes(line, file.read);
    if (bytes.isEmpty()) return "cannot make the sheet '" + line.sheet + "'";
    // A nonzero error code means the write failed; describeError puts it into words.
    if (const int error = writeFileBytes(line.sheet, bytes))
        return "cannot write the sheet '" + line.sheet + "': " + describeError(error);
    return std::nullopt;
}

}  // namespace

// The usage with the offered papers' names, joined by '|', put in for %1, followed by the
// placement help, the sharp options' help and the view's usage.
QString cubefoldUsage() {
    return QStringLiteral(
               "usage: picturecraft cubefold [--corner inside|outside] [--fit contain|none]\n"
               "                             [--paper %1] [--portrait] [--dpi N]\n"
               "                             -o SHEET.bmp|.pdf|.png|.svg PIC\n\n"
               "Reads PIC as a view into the inside corner of a cube and writes the cut-out sheet\n"
               "(973 x 637 pixels, 24-bit bitmap) under exactly the name SHEET.bmp.\n\n"
               "  --corner inside   the picture seen into the inside corner of a cube (default)\n"
               "  --corner outside  the picture seen on the three outer faces of a cube's corner,\n"
               "                    from a point on the line through the corner and the cube's\n"
               "                    centre: the sheet is a cube whose top corner shows it\n"
               "  --fit contain  fit the picture into the main canvas as the program does "
               "(default)\n"
               "  --fit none     draw the picture unscaled from the main canvas's top-left pixel\n"
               "                 (for pictures prepared at the raster's size, 1013 x 717)\n"
               "  -o SHEET.bmp   the sheet file to write\n"
               "  --             ends the options: the picture's name may start with '-'\n")
               .arg(QString::fromLatin1(page::paperWords(offeredPapers(), "|"))) +
           placementHelp(QStringLiteral("--place DX,DY,Z,A")) +
           sharpOptionsHelp(offeredPapers(), startingPaper()) + cubefoldViewUsage();
}

// A usage mistake prints the message and the whole usage and reads no file; a failure prints one
// line only; both start with the report prefix.
ExitCode runCubefold(const QByteArrayList& args, QIODevice& err) {
    const std::variant<CubefoldLine, UsageProblem> read = readLine(args);
    if (const auto* usage = std::get_if<UsageProblem>(&read)) {
        err.write(QByteArray(kReportPrefix) + usage->message + "\n" + cubefoldUsage().toUtf8());
        return ExitCode::Usage;
    }
    // read holds a line here, since the usage case has already returned.
    if (const std::optional<QByteArray> failure = makeSheetFile(std::get<CubefoldLine>(read))) {
        err.write(QByteArray(kReportPrefix) + *failure + "\n");
        return ExitCode::Failure;
    }
    return ExitCode::Success;
}

}  // namespace picturecraft::cli
