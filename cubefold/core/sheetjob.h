#pragma once

// The command line's job: one picture file in, one sheet bitmap out, made as the program makes
// it from a fresh start (white canvases, one conversion) and written as its save writes it.

#include <optional>
#include <variant>

#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QString>

#include "picturefit.h"

namespace picturecraft::cubefold {

// File names are bytes, used unchanged to open and write: a name given on the command line
// need not be valid in the locale's encoding.
struct SheetJob {
    SheetJob() = default;
    SheetJob(QByteArray picture, QByteArray sheet, FitMode fitMode);
    // Names held as text, in the locale's file name encoding.
    SheetJob(const QString& picture, const QString& sheet, FitMode fitMode);

    QByteArray picturePath;
    QByteArray sheetPath;
    FitMode fit = FitMode::Contain;
};

struct UsageError {
    QByteArray message;  // one line, without the usage text
};

// The usage text of `picturecraft cubefold`.
QString SheetJobUsage();

// Arguments after the subcommand's name: [--fit contain|none] -o SHEET.bmp [--] PIC. A sheet
// that is the picture's own file is a usage error.
std::variant<SheetJob, UsageError> ParseSheetJob(const QByteArrayList& args);

// The sheet canvas's raster (973 x 637) after one conversion of `picture`.
QImage MakeSheet(const QImage& picture, FitMode fit);

// Decodes the picture, converts it and writes the sheet as a 24-bit bitmap under exactly
// job.sheetPath. nullopt on success; otherwise one line naming the file and the reason, and
// no sheet file written (an existing one is left as it was).
std::optional<QByteArray> RunSheetJob(const SheetJob& job);

}  // namespace picturecraft::cubefold
