#pragma once

// A subcommand's arguments read with QCommandLineParser, every name kept as the bytes given.
//
// A file name need not be valid in the locale's encoding (nor in any), so no argument's bytes
// pass through the parser. Each argument is handed to it as a tag saying where it stood:
//
//   an accepted option spelling     -o          ->  --o@3
//   the same with a joined value    --fit=zoom  ->  --fit@3=#3
//   an argument looking like one    -x          ->  --?@3
//   the end of the options          --          ->  --
//   anything else                   絵.bmp      ->  #3
//
// The parser decides which argument is an option, which one is an option's value and where the
// options end; the tags lead back to the bytes and to the order given, so each subcommand
// reports the first mistake in the order of the arguments.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace picturecraft::cli {

struct OptionSpec {
    QString name;              // how the subcommand asks for it: "fit", "o"
    QByteArrayList spellings;  // as typed: "--fit"; "-o", "--output"
    bool joinable = false;     // also "SPELLING=VALUE"
    bool flag = false;         // takes no value: its Argument's value is empty
};

struct Argument {
    enum class Kind {
        Option,         // one of the subcommand's options
        UnknownOption,  // starts with '-' (and is not "-" nor after "--"), but no option's spelling
        Operand,        // a name: a picture, or "-"
    };
    Kind kind;
    QString option;                   // Option: OptionSpec::name
    QByteArray text;                  // Option: the spelling used; otherwise the argument
    std::optional<QByteArray> value;  // Option: its value; nullopt when it is the last argument
};

// Every option but a flag takes a value. The arguments in the order given, values folded into their
// options and "--" left out.
std::vector<Argument> readArguments(const QByteArrayList& args,
                                    const std::vector<OptionSpec>& options);

}  // namespace picturecraft::cli
