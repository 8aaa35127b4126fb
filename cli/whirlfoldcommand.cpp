// `picturecraft whirlfold`: Whirlfold's sheet from four picture files, without a window.

#include <array>
#include <optional>
#include <variant>

#include "cli/arguments.h"
#include "cli/fitwords.h"
#include "cli/placewords.h"
#include "cli/sharpoutput.h"
#include "cli/subcommand.h"
#include "cli/whirlfoldview.h"
#include "picturefiles/filebytes.h"
#include "picturefiles/picturefile.h"
#include "whirlfold/core/sharpsheet.h"
#include "whirlfold/core/sheetjob.h"

namespace picturecraft::cli {

namespace {

using whirlfold::FitMode;

// The start of every report line (characters, so that nothing runs before main).
constexpr char kReportPrefix[] = "picturecraft whirlfold: ";

// The papers the program's paper dialog offers, and the one it starts on.
std::vector<page::Paper> offeredPapers() {
    // Both the paper choices in the help and the sheet plan use these papers.
    return page::papersOfferedBy(page::Program::Whirlfold);
}
page::Paper startingPaper() {
    // value() throws if no known paper has the JIS B4 size.
    return page::paperOfSize(QPageSize::JisB4).value();
}

// The usage lines shown after a usage problem.
QByteArray usageLines() {
    // Printed after every usage problem, unlike the full help from whirlfoldUsage.
    return "usage: picturecraft whirlfold [--fit wide|zoom|none] [--paper " +
           page::paperWords(offeredPapers(), "|") +
           "] [--portrait]\n"
           "                              [--dpi N] -o SHEET.bmp|.pdf|.png|.svg PIC1 PIC2 "
           "PIC3 PIC4\n"
           "       picturecraft whirlfold [--fit wide|zoom|none] --view PHASE [--size WxH] "
           "[--fold F]\n"
           "                              -o VIEW.png PIC1 PIC2 PIC3 PIC4\n";
}

// The whole command line, checked; runWhirlfold reads no file until readLine has returned one of
// these.
struct WhirlfoldLine {
    FitMode fitMode = FitMode::Wide;
    QByteArray output;
    std::array<QByteArray, 4> pictures;  // by the number shown to the user; empty: blank slot
    std::array<std::optional<Placement>, 4> placements;  // by the same number, as given
    std::optional<WhirlfoldView> view;  // a view of the folded ring instead of the sheet
    SharpOptions sharpOptions;
    SharpPlan plan;  // a bitmap unless the sheet's name asks for a PDF or PNG
};

struct UsageProblem {
    QByteArray message;
};

// Writing the sheet must not destroy a picture it is made from.
std::optional<UsageProblem> sheetIsAPicture(const WhirlfoldLine& line) {
    // Blank slots are skipped. The view file written with -o is checked the same way as a sheet.
    for (int number = 0; number < 4; ++number) {
        const QByteArray& picture = line.pictures.at(number);
        if (!picture.isEmpty() && isSameFile(line.output, picture))
            return UsageProblem{"the sheet '" + line.output + "' is the same file as picture " +
                                QByteArray::number(number + 1) + " '" + picture + "'"};
    }
    return std::nullopt;
}

// "K:DX,DY,Z,A" for picture K (1 to 4), given once for each picture.
std::optional<UsageProblem> takePlacement(const QByteArray& word, WhirlfoldLine& line) {
    // For "2:10,0,1,0", colon is 1 and number is "2", which selects slot 1. The rest, "10,0,1,0",
    // goes to readPlacement.
    const qsizetype colon = word.indexOf(':');
    const QByteArray number = word.left(colon);
    if (colon < 0 || number.size() != 1 || number[0] < '1' || number[0] > '4')
        return UsageProblem{"unknown --place '" + word +
                            "' (K:DX,DY,Z,A with K the picture's number, 1 to 4)"};
    std::optional<Placement>& placement = line.placements.at(size_t(number[0] - '1'));
    // The duplicate check comes before the placement is parsed, so a second --place is refused
    // even when it is well formed.
    if (placement) return UsageProblem{"--place given twice for picture " + number};
    std::variant<Placement, QByteArray> read = readPlacement(word.mid(colon + 1));
    if (const auto* problem = std::get_if<QByteArray>(&read)) return UsageProblem{*problem};
    placement = std::get<Placement>(read);
    return std::nullopt;
}

// A placement needs its picture.
std::optional<UsageProblem> placementWithoutPicture(const WhirlfoldLine& line) {
    // Runs after '-' operands have become empty slots, so a --place for a '-' picture is refused
    // here.
    for (int number = 0; number < 4; ++number)
        if (line.placements.at(number) && line.pictures.at(number).isEmpty())
            return UsageProblem{"--place names picture " + QByteArray::number(number + 1) +
                                ", which is blank"};
    return std::nullopt;
}

// Called only for a sheet, since a view has no paper, resolution or file kind to plan.
std::optional<UsageProblem> planSharpOutput(WhirlfoldLine& line) {
    std::variant<SharpPlan, QByteArray> plan =
        sharpPlanOf(line.sharpOptions, line.output, offeredPapers(), startingPaper());
    if (const auto* problem = std::get_if<QByteArray>(&plan)) return UsageProblem{*problem};
    line.plan = std::get<SharpPlan>(plan);
    return std::nullopt;
}

// The sheet file's bytes: the screen sheet as a bitmap, or the sharp sheet as the plan says.
QByteArray sheetBytes(const WhirlfoldLine& line, const whirlfold::SheetJob& job) {
    // The bitmap is the screen sheet; every other kind is built from the pictures' originals and
    // drawn as the plan says.
    if (line.plan.kind == OutputKind::Bitmap) return encodeBitmap(whirlfold::runSheetJob(job));
    const whirlfold::SheetOriginals sharp = whirlfold::runSheetOriginalsJob(job);
    return sharpOutputBytes(whirlfold::sharpPagesOf(sharp), line.plan,
                            page::layerLabelsOf(page::Program::Whirlfold));
}

std::variant<WhirlfoldLine, UsageProblem> readLine(const QByteArrayList& args) {
    WhirlfoldLine line;
    QByteArrayList pictures;
    OutputAndViewWords words;
    for (const Argument& arg : readArguments(args, sheetSubcommandOptions())) {
        if (arg.kind == Argument::Kind::Operand) {
            pictures << arg.text;
        } else if (arg.kind == Argument::Kind::UnknownOption) {
            return UsageProblem{"unknown option '" + arg.text + "'"};
        } else if (isSharpOption(arg)) {
            if (auto problem = takeSharpOption(arg, line.sharpOptions))
                return UsageProblem{*problem};
        } else if (arg.option == u"fit") {
            // An absent value is passed on as an empty word, and the refusal below covers it.
            const std::optional<FitMode> fit = parseFit<FitMode>(arg.value.value_or(""));
            if (!fit) return UsageProblem{"--fit takes wide, zoom or none"};
            line.fitMode = *fit;
        } else if (arg.option == u"place") {
            if (!arg.value) return UsageProblem{"--place needs K:DX,DY,Z,A"};
            if (auto problem = takePlacement(*arg.value, line)) return *problem;
        } else if (isOutputOrViewOption(arg)) {
            if (auto problem = takeOutputOrViewOption(arg, words)) return UsageProblem{*problem};
        }
    }
    line.output = words.output.value_or(QByteArray());
    // The view is read only if one of --view, --size or --fold was given, so any one of them turns
    // the run into a view.
    if (words.view.any()) {
        std::variant<WhirlfoldView, QByteArray> view = readWhirlfoldView(words.view);
        if (const auto* problem = std::get_if<QByteArray>(&view)) return UsageProblem{*problem};
        line.view = std::get<WhirlfoldView>(view);
    }
    if (line.output.isEmpty())
        return UsageProblem{line.view ? "-o VIEW.png is required" : "-o SHEET.bmp is required"};
    // '-' counts as an operand, so exactly four must be given even when some are blank.
    if (pictures.size() != 4)
        return UsageProblem{"four pictures are needed, got " + QByteArray::number(pictures.size())};
    for (int number = 0; number < 4; ++number) {
        const QByteArray& picture = pictures.at(number);
        line.pictures.at(number) = picture == "-" ? QByteArray() : picture;
    }
    if (std::optional<UsageProblem> problem = placementWithoutPicture(line)) return *problem;
    // The refusal names the first sheet option given.
    if (line.view && !line.sharpOptions.given.isEmpty())
        return UsageProblem{line.sharpOptions.given.first() + " is for a sheet, not a view"};
    if (!line.view)
        if (std::optional<UsageProblem> problem = planSharpOutput(line)) return *problem;
    // Checked last, once the output and the pictures are final.
    if (std::optional<UsageProblem> problem = sheetIsAPicture(line)) return *problem;
    return line;
}

// Reads the pictures in number order; the first that cannot be had ends the run, and
// `failure` says which and why.
std::optional<whirlfold::SheetJob> readPictures(const WhirlfoldLine& line, QByteArray& failure) {
    // A picture without --place gets a default Placement.
    whirlfold::SheetJob job;
    job.fitMode = line.fitMode;
    for (int number = 0; number < 4; ++number)
        job.placementsByNumber.at(number) = line.placements.at(number).value_or(Placement());
    for (int number = 0; number < 4; ++number) {
        const QByteArray& name = line.pictures.at(number);
        // A blank slot is never read and keeps the job's default picture.
        if (name.isEmpty()) continue;
        const PictureFile file = readPictureFileBytes(name);
        // The first unreadable picture stops the run, and the pictures after it are not read.
        if (!file.read.ok()) {
            failure = "cannot read picture " + QByteArray::number(number + 1) + " '" + name +
                      "': the file " + describePictureFile(file);
            return std::nullopt;
        }
        job.picturesByNumber.at(number) = file.read.picture;
        job.originsByNumber.at(number) = file.read.origin;
    }
    return job;
}

}  // namespace

QString whirlfoldUsage() {
    // The chained .arg calls fill %1, %2 and %3 in order: the drawing area's width and height,
    // then the paper words.
    const QSize area = whirlfold::workingDrawingArea();
    return QStringLiteral(
               "usage: picturecraft whirlfold [--fit wide|zoom|none] [--paper %3] "
               "[--portrait]\n                              [--dpi N] -o "
               "SHEET.bmp|.pdf|.png|.svg PIC1 PIC2 PIC3 PIC4\n\n"
               "Makes Whirlfold's cut-out sheet (1223 x 500 pixels) from four pictures, exactly "
               "as the\nprogram makes it from a fresh start and saves it.\n\n"
               "  PIC1..PIC4      the pictures by the number shown in the program (絵１..絵4);\n"
               "                  '-' leaves that picture blank\n"
               "  -o SHEET.bmp    the 24-bit bitmap to write\n"
               "  --              ends the options: a picture's name may start with '-'\n"
               "  --fit wide      fit like \"小さい（ワイド）\" (the default)\n"
               "  --fit zoom      fit like \"大きい（ズーム）\"\n"
               "  --fit none      no fitting: each picture is drawn pixel for pixel from the top-"
               "left\n                  corner of the working canvas's drawing area, %1 x %2 "
               "pixels;\n                  prepare pictures at that size\n")
               .arg(area.width())
               .arg(area.height())
               .arg(QString::fromLatin1(page::paperWords(offeredPapers(), "|"))) +
           placementHelp(QStringLiteral("--place K:DX,DY,Z,A   (picture K, 1 to 4; once each)")) +
           sharpOptionsHelp(offeredPapers(), startingPaper()) + whirlfoldViewUsage();
}

ExitCode runWhirlfold(const QByteArrayList& args, QIODevice& err) {
    const std::variant<WhirlfoldLine, UsageProblem> read = readLine(args);
    // A usage problem prints the message followed by the usage lines and exits 2, before any file
    // is touched.
    if (const auto* usage = std::get_if<UsageProblem>(&read)) {
        err.write(QByteArray(kReportPrefix) + usage->message + "\n" + usageLines());
        return ExitCode::Usage;
    }
    const WhirlfoldLine& line = std::get<WhirlfoldLine>(read);
    QByteArray failure;
    // The pictures are read only after the whole command line has passed its checks.
    const std::optional<whirlfold::SheetJob> job = readPictures(line, failure);
    if (!job) {
        err.write(QByteArray(kReportPrefix) + failure + "\n");
        return ExitCode::Failure;
    }
    // A view writes its own PNG and skips the sheet entirely.
    if (line.view) {
        if (const std::optional<QByteArray> problem =
                makeWhirlfoldViewFile(*job, *line.view, line.output)) {
            err.write(QByteArray(kReportPrefix) + *problem + "\n");
            return ExitCode::Failure;
        }
        return ExitCode::Success;
    }
    const QByteArray bytes = sheetBytes(line, *job);
    // An empty result means that the sheet could not be made in the planned format, and nothing is
    // written.
    if (bytes.isEmpty()) {
        err.write(QByteArray(kReportPrefix) + "cannot make the sheet '" + line.output + "'\n");
        return ExitCode::Failure;
    }
    // A nonzero return is the write error, which describeError turns into the reason.
    if (const int error = writeFileBytes(line.output, bytes)) {
        err.write(QByteArray(kReportPrefix) + "cannot write the sheet '" + line.output +
                  "': " + describeError(error) + "\n");
        return ExitCode::Failure;
    }
    return ExitCode::Success;
}

}  // namespace picturecraft::cli
