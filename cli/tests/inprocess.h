#pragma once

// A subcommand run in-process from text arguments, for the programs' tests that compare the
// command line's file with the one the program saves.

#include <QBuffer>
#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <QStringList>

#include "cli/subcommand.h"

namespace picturecraft::cli::testing {

struct InProcessRun {
    ExitCode code = ExitCode::Success;
    QString errors;  // what the subcommand reported on stderr
};

// Runs `run` with `args`, each name passed in the locale's file name encoding.
inline InProcessRun runInProcess(SubcommandRun run, const QStringList& args) {
    QByteArrayList names;
    for (const QString& arg : args) names << QFile::encodeName(arg);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    InProcessRun result;
    result.code = run(names, err);
    result.errors = QFile::decodeName(err.data());
    return result;
}

}  // namespace picturecraft::cli::testing
