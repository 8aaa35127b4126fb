#pragma once

// picturecraft's subcommands. Each reads its arguments (the bytes the shell passed: file names
// need not be UTF-8), loads the pictures, runs its program's job and writes the bitmap; its
// reports go to `err`.

#include <vector>

#include <QByteArray>
#include <QByteArrayList>
#include <QIODevice>
#include <QString>

#include "cli/exitcode.h"

namespace picturecraft::cli {

using SubcommandRun = ExitCode (*)(const QByteArrayList& args, QIODevice& err);
// A subcommand that also answers on standard output (`out`).
using SubcommandRunWithOutput = ExitCode (*)(const QByteArrayList& args, QIODevice& out,
                                             QIODevice& err);

struct Subcommand {
    QByteArray name;
    QString summary;     // one line for `picturecraft --help`
    QString (*usage)();  // the full text for `picturecraft NAME --help`
    SubcommandRun run;
    SubcommandRunWithOutput runWithOutput = nullptr;  // when set, run in place of `run`
};

// Every subcommand, in name order.
std::vector<Subcommand> Subcommands();

QString whirlfoldUsage();
ExitCode runWhirlfold(const QByteArrayList& args, QIODevice& err);

QString cubefoldUsage();
ExitCode runCubefold(const QByteArrayList& args, QIODevice& err);

QString twinlensUsage();
ExitCode runTwinlens(const QByteArrayList& args, QIODevice& err);
// The same; with --align auto the shift it chose goes to `out` as "shift=DX,DY".
ExitCode runTwinlensWithOutput(const QByteArrayList& args, QIODevice& out, QIODevice& err);

}  // namespace picturecraft::cli
