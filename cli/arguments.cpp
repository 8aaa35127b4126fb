/*
 * Reads a subcommand's raw arguments with QCommandLineParser, which sees only tags holding each
 * argument's position. tagged() builds the tags, and readArguments() registers every option under
 * one name per position and parses the tags. positionOf() then leads each name or operand the
 * parser reports back to its index. There spelledOption() finds the spelling again, and any value
 * is taken from the original bytes.
 */
#include "cli/arguments.h"

#include <algorithm>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace picturecraft::cli {

namespace {

// An argument written as one of the options.
struct Spelled {
    const OptionSpec* option;
    QByteArray spelling;
    bool joined;  // "SPELLING=VALUE"
};

// The first option, in the order of the specs, whose spelling equals the argument, or which is
// joinable and whose spelling plus '=' starts it; "--fit=zoom" against a joinable "--fit" comes
// back joined.
std::optional<Spelled> spelledOption(const QByteArray& arg,
                                     const std::vector<OptionSpec>& options) {
    for (const OptionSpec& option : options) {
        for (const QByteArray& spelling : option.spellings) {
            if (arg == spelling) return Spelled{&option, spelling, false};
            if (option.joinable && arg.startsWith(spelling + '='))
                return Spelled{&option, spelling, true};
        }
    }
    return std::nullopt;
}

QString positionTag(qsizetype index) {
    return u'#' + QString::number(index);
}

QString optionTag(const QString& name, qsizetype index) {
    return name + u'@' + QString::number(index);
}

// The position in "#3", "o@3", "--fit@3=#3" or "?@3".
qsizetype positionOf(const QString& tag) {
    // The number starts after '#' or after '@' and ends at any '='; in "--fit@3=#3" the '@' is at
    // 5 and the '=' at 7, so mid(6, 1) leaves "3".
    const qsizetype start = tag.startsWith(u'#') ? 1 : tag.indexOf(u'@') + 1;
    const qsizetype end = tag.indexOf(u'=');
    return tag.mid(start, end < 0 ? -1 : end - start).toLongLong();
}

QStringList tagged(const QByteArrayList& args, const std::vector<OptionSpec>& options) {
    // The parser takes the first element as the program's name, so the tags proper start at the
    // second.
    QStringList tags{QStringLiteral("picturecraft")};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray& arg = args.at(i);
        if (const std::optional<Spelled> spelled = spelledOption(arg, options)) {
            // An option written apart leaves its value to the next tag, which the parser consumes
            // as that value; a joined one carries its own position after '=', and its value bytes
            // are cut later.
            tags << QStringLiteral("--") + optionTag(spelled->option->name, i) +
                        (spelled->joined ? u'=' + positionTag(i) : QString());
        } else if (arg == "--") {
            tags << QStringLiteral("--");
        } else if (arg.startsWith('-') && arg.size() > 1) {
            tags << QStringLiteral("--") + optionTag(QStringLiteral("?"), i);
        } else {
            tags << positionTag(i);
        }
    }
    return tags;
}

}  // namespace

std::vector<Argument> readArguments(const QByteArrayList& args,
                                    const std::vector<OptionSpec>& options) {
    const qsizetype count = args.size();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& option : options) {
        QStringList names;
        // Each option is registered under a name for every position it could stand at, so any tag
        // the parser meets is known; with no arguments no option is added.
        for (qsizetype i = 0; i < count; ++i) names << optionTag(option.name, i);
        if (!names.isEmpty())
            parser.addOption(option.flag
                                 ? QCommandLineOption(names)
                                 : QCommandLineOption(names, QString(), QStringLiteral("value")));
    }
    // The parser's own complaints are not used: every mistake is the subcommand's to tell.
    parser.parse(tagged(args, options));

    std::vector<std::pair<qsizetype, Argument>> found;
    for (const QString& name : parser.optionNames()) {
        const qsizetype i = positionOf(name);
        const Spelled spelled = *spelledOption(args.at(i), options);
        Argument option{Argument::Kind::Option, spelled.option->name, spelled.spelling, {}};
        if (spelled.option->flag) {
            option.value = QByteArray();
        } else if (spelled.joined) {
            option.value = args.at(i).mid(spelled.spelling.size() + 1);
        } else if (i + 1 < count) {
            option.value = args.at(i + 1);
        }
        found.emplace_back(i, option);
    }
    for (const QString& name : parser.unknownOptionNames()) {
        const qsizetype i = positionOf(name);
        found.emplace_back(i, Argument{Argument::Kind::UnknownOption, {}, args.at(i), {}});
    }
    // After the end of the options every argument is an operand, so a "--" among the operands
    // stands at its place counted from the last argument.
    const QStringList operands = parser.positionalArguments();
    for (qsizetype n = 0; n < operands.size(); ++n) {
        // With args "-o","a","--","x","--" (count 5) the operands are "#3","--"; the second stands
        // at 5 - (2 - 1) = 4.
        const qsizetype i = operands.at(n) == QStringLiteral("--") ? count - (operands.size() - n)
                                                                   : positionOf(operands.at(n));
        found.emplace_back(i, Argument{Argument::Kind::Operand, {}, args.at(i), {}});
    }
    // Options, unknown options and operands were gathered in three passes; the stable sort by
    // position restores the order given, so a subcommand meets the first mistake first.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Argument> inOrder;
    for (auto& [position, argument] : found) inOrder.push_back(std::move(argument));
    return inOrder;
}

}  // namespace picturecraft::cli
