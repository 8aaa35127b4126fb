#include "sheetjob.h"

#include <QFile>

#include "conversion.h"
#include "filebytes.h"
#include "picturefile.h"

namespace picturecraft::cubefold {

namespace {

std::optional<FitMode> fitModeNamed(const QByteArray& name) {
    if (name == "contain") return FitMode::Contain;
    if (name == "none") return FitMode::None;
    return std::nullopt;
}

}  // namespace

SheetJob::SheetJob(QByteArray picture, QByteArray sheet, FitMode fitMode)
    : picturePath(std::move(picture)), sheetPath(std::move(sheet)), fit(fitMode) {}

SheetJob::SheetJob(const QString& picture, const QString& sheet, FitMode fitMode)
    : SheetJob(QFile::encodeName(picture), QFile::encodeName(sheet), fitMode) {}

QString SheetJobUsage() {
    return QStringLiteral(
        "usage: picturecraft cubefold [--fit contain|none] -o SHEET.bmp PIC\n\n"
        "Reads PIC as a view into the inside corner of a cube and writes the cut-out sheet\n"
        "(973 x 637 pixels, 24-bit bitmap) under exactly the name SHEET.bmp.\n\n"
        "  --fit contain  fit the picture into the main canvas as the program does (default)\n"
        "  --fit none     draw the picture unscaled from the main canvas's top-left pixel\n"
        "                 (for pictures prepared at the raster's size, 1013 x 717)\n"
        "  -o SHEET.bmp   the sheet file to write\n"
        "  --             ends the options: the picture's name may start with '-'\n");
}

std::variant<SheetJob, UsageError> ParseSheetJob(const QByteArrayList& args) {
    SheetJob job;
    bool haveOutput = false;
    bool havePicture = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray& arg = args[i];
        const bool isOption = !optionsEnded && arg.startsWith('-') && arg.size() > 1;
        const bool needsValue = isOption && (arg == "--fit" || arg == "-o");
        if (needsValue && i + 1 >= args.size()) return UsageError{arg + " needs a value"};
        if (isOption && arg == "--") {
            optionsEnded = true;
        } else if (isOption && (arg == "--fit" || arg.startsWith("--fit="))) {
            const QByteArray value = arg == "--fit" ? args[++i] : arg.mid(6);
            const std::optional<FitMode> fit = fitModeNamed(value);
            if (!fit) return UsageError{"unknown --fit '" + value + "' (contain or none)"};
            job.fit = *fit;
        } else if (isOption && arg == "-o") {
            if (haveOutput) return UsageError{"-o given twice"};
            job.sheetPath = args[++i];
            haveOutput = true;
        } else if (isOption) {
            return UsageError{"unknown option '" + arg + "'"};
        } else {
            if (havePicture) return UsageError{"more than one picture given"};
            job.picturePath = arg;
            havePicture = true;
        }
    }
    if (!haveOutput || job.sheetPath.isEmpty())
        return UsageError{"no sheet file given (-o SHEET.bmp)"};
    if (!havePicture || job.picturePath.isEmpty()) return UsageError{"no picture given"};
    // Writing the sheet must not destroy the picture it is made from.
    if (isSameFile(job.sheetPath, job.picturePath))
        return UsageError{"the sheet '" + job.sheetPath + "' is the same file as the picture '" +
                          job.picturePath + "'"};
    return job;
}

QImage MakeSheet(const QImage& picture, FitMode fit) {
    Canvas mainCanvas = makeMainCanvas();
    drawMainPicture(picture, mainCanvas, fit);
    SheetCanvases sheet;
    Conversion().run(mainCanvas, sheet);
    return sheet.sheet.picture();
}

std::optional<QByteArray> RunSheetJob(const SheetJob& job) {
    const PictureFile file = readPictureFileBytes(job.picturePath);
    if (!file.read.ok())
        return "cannot read the picture '" + job.picturePath + "': the file " +
               describePictureFile(file);
    const QByteArray bitmap = encodeBitmap(MakeSheet(file.read.picture, job.fit));
    if (const int error = writeFileBytes(job.sheetPath, bitmap))
        return "cannot write the sheet '" + job.sheetPath + "': " + describeError(error);
    return std::nullopt;
}

}  // namespace picturecraft::cubefold
