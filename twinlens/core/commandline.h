#pragma once

// Adapter for the window tests, which run `picturecraft twinlens` in-process with arguments
// held as text. The command line itself lives in picturecraft's cli library, which defines
// RunCommandLine and is linked into those tests; the core's job is anaglyphjob.h.

#include <QStringList>
#include <QTextStream>

#include "anaglyphjob.h"
#include "cli/exitcode.h"

namespace picturecraft::twinlens {

inline constexpr int kExitSuccess = static_cast<int>(cli::ExitCode::Success);
inline constexpr int kExitFailure = static_cast<int>(cli::ExitCode::Failure);
inline constexpr int kExitUsage = static_cast<int>(cli::ExitCode::Usage);

// `picturecraft twinlens ARGS` with the names in the locale's file name encoding; the
// reports go to `err`. Returns the exit code.
int RunCommandLine(const QStringList& args, QTextStream& err);

}  // namespace picturecraft::twinlens
