#pragma once

// The command line's job: one decoded picture in, the sheet out, made as the program makes it
// from a fresh start (white canvases, one conversion). The command line's `cubefold`
// subcommand reads the picture, runs the job and writes the sheet as the program's save does.

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "picturefit.h"

namespace picturecraft::cubefold {

// The sheet canvas's raster (973 x 637) after one conversion of `picture`.
QImage MakeSheet(const QImage& picture, FitMode fit);

// Adapter for the window tests, which write the command line's sheet in-process. The command
// line lives in picturecraft's cli library, which defines RunSheetJob and is linked into those
// tests.
struct SheetJob {
    // Names held as text, in the locale's file name encoding.
    SheetJob(const QString& picture, const QString& sheet, FitMode fitMode);

    QByteArray picturePath;
    QByteArray sheetPath;
    FitMode fit = FitMode::Contain;
};

// `picturecraft cubefold --fit FIT -o SHEET PICTURE`: nullopt when the sheet was written,
// otherwise the one line the command reports (without the command's name).
std::optional<QByteArray> RunSheetJob(const SheetJob& job);

}  // namespace picturecraft::cubefold
