#pragma once

namespace picturecraft::cli {

// How picturecraft ends, for every subcommand.
enum class ExitCode {
    Success = 0,  // the output was written (or the help shown)
    Failure = 1,  // an input could not be read or the output written: one line on stderr
                  // naming the file, no output file left behind
    Usage = 2,    // the command line is wrong: nothing read, nothing written
};

}  // namespace picturecraft::cli
