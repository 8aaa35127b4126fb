#include "sheetjob.h"

#include <optional>

#include <QBuffer>
#include <QFile>

#include "filebytes.h"
#include "picturefile.h"
#include "pictureslots.h"
#include "sheetcanvases.h"
#include "sheetconversion.h"

namespace picturecraft::whirlfold {

QImage RunSheetJob(const SheetJob& job) {
    SheetCanvases sheetCanvases;
    sheetCanvases.sizeForStartup();
    PictureSlots pictureSlots;
    for (int slot = 0; slot < kSlotCount; ++slot) pictureSlots.sizeForStartup(slot);

    for (int place = 0; place < kSlotCount; ++place) {
        const QImage& picture = job.picturesByNumber.at(place);
        if (picture.isNull()) continue;
        pictureSlots.FillSlot(
            slotAtPlace(place), PictureSource::File,
            [&picture] { return std::optional<QImage>(picture); }, job.fitMode);
    }
    convertSheet(pictureSlots.workingCanvases(), sheetCanvases.sheet, sheetCanvases.backdrop);
    return sheetCanvases.backdrop.picture();
}

QSize WorkingDrawingArea() {
    PictureSlots pictureSlots;
    pictureSlots.sizeForStartup(0);
    return {pictureSlots.working(0).rasterWidth(), pictureSlots.working(0).rasterHeight()};
}

namespace {

constexpr int kUsageError = 2;
constexpr int kInputOutputError = 1;

const QByteArray kName = "picturecraft whirlfold";

struct ParsedArguments {
    FitMode fitMode = FitMode::Wide;
    QByteArray output;
    std::array<QByteArray, 4> pictures;  // by number; empty for a blank slot
    QByteArray problem;                  // a usage error when not empty
};

std::optional<FitMode> fitModeNamed(const QByteArray& name) {
    if (name == "wide") return FitMode::Wide;
    if (name == "zoom") return FitMode::Zoom;
    if (name == "none") return FitMode::Unscaled;
    return std::nullopt;
}

ParsedArguments usageError(const QByteArray& problem) {
    ParsedArguments parsed;
    parsed.problem = problem;
    return parsed;
}

// Writing the sheet must not destroy a picture it is made from.
QByteArray sheetIsAPicture(const ParsedArguments& parsed) {
    for (int number = 0; number < 4; ++number) {
        const QByteArray& picture = parsed.pictures.at(number);
        if (!picture.isEmpty() && isSameFile(parsed.output, picture))
            return "the sheet '" + parsed.output + "' is the same file as picture " +
                   QByteArray::number(number + 1) + " '" + picture + "'";
    }
    return {};
}

ParsedArguments parseArguments(const QByteArrayList& args) {
    ParsedArguments parsed;
    QByteArrayList pictures;
    bool haveOutput = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray& arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (optionsEnded) {
            pictures.append(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--fit" || arg.startsWith("--fit=")) {
            const QByteArray value = arg.contains('=') ? arg.mid(arg.indexOf('=') + 1)
                                     : hasValue        ? args.at(++i)
                                                       : QByteArray();
            const std::optional<FitMode> mode = fitModeNamed(value);
            if (!mode) return usageError("--fit takes wide, zoom or none");
            parsed.fitMode = *mode;
        } else if (arg == "-o") {
            if (haveOutput) return usageError("-o given twice");
            if (!hasValue) return usageError("-o needs the sheet's file name");
            parsed.output = args.at(++i);
            haveOutput = true;
        } else if (arg.startsWith('-') && arg != "-") {
            return usageError("unknown option '" + arg + "'");
        } else {
            pictures.append(arg);
        }
    }
    if (parsed.output.isEmpty()) return usageError("-o SHEET.bmp is required");
    if (pictures.size() != 4)
        return usageError("four pictures are needed, got " + QByteArray::number(pictures.size()));
    for (int number = 0; number < 4; ++number) {
        const QByteArray& picture = pictures.at(number);
        parsed.pictures.at(number) = picture == "-" ? QByteArray() : picture;
    }
    parsed.problem = sheetIsAPicture(parsed);
    return parsed;
}

// Reads the pictures in number order; on the first that cannot be had, `failure` says which
// and why.
std::optional<SheetJob> readPictures(const ParsedArguments& parsed, QByteArray& failure) {
    SheetJob job;
    job.fitMode = parsed.fitMode;
    for (int number = 0; number < 4; ++number) {
        const QByteArray& name = parsed.pictures.at(number);
        if (name.isEmpty()) continue;
        const PictureFile file = readPictureFileBytes(name);
        if (!file.read.ok()) {
            failure = "cannot read picture " + QByteArray::number(number + 1) + " '" + name +
                      "': the file " + describePictureFile(file);
            return std::nullopt;
        }
        job.picturesByNumber.at(number) = file.read.picture;
    }
    return job;
}

}  // namespace

QString SheetJobUsage() {
    const QSize area = WorkingDrawingArea();
    return QStringLiteral(
               "usage: picturecraft whirlfold [--fit wide|zoom|none] -o SHEET.bmp PIC1 PIC2 "
               "PIC3 PIC4\n\n"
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
        .arg(area.height());
}

int RunSheetJobCommand(const QByteArrayList& args, QIODevice& err) {
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.problem.isEmpty()) {
        err.write(kName + ": " + parsed.problem + "\n" +
                  "usage: picturecraft whirlfold [--fit wide|zoom|none] -o SHEET.bmp PIC1 PIC2 "
                  "PIC3 PIC4\n");
        return kUsageError;
    }
    QByteArray failure;
    const std::optional<SheetJob> job = readPictures(parsed, failure);
    if (!job) {
        err.write(kName + ": " + failure + "\n");
        return kInputOutputError;
    }
    const QByteArray bitmap = encodeBitmap(RunSheetJob(*job));
    if (const int error = writeFileBytes(parsed.output, bitmap)) {
        err.write(kName + ": cannot write the sheet '" + parsed.output +
                  "': " + describeError(error) + "\n");
        return kInputOutputError;
    }
    return 0;
}

int RunSheetJobCommand(const QStringList& args, QTextStream&, QTextStream& err) {
    QByteArrayList names;
    for (const QString& arg : args) names << QFile::encodeName(arg);
    QBuffer report;
    report.open(QIODevice::WriteOnly);
    const int code = RunSheetJobCommand(names, report);
    err << QFile::decodeName(report.data());
    return code;
}

}  // namespace picturecraft::whirlfold
