// picturecraft: the three conversions without a window.

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QFile>

#include "cli/subcommand.h"
#include "picturefiles/filebytes.h"

namespace picturecraft::cli {

namespace {

QByteArray helpText(const std::vector<Subcommand>& subcommands) {
    QString text = QStringLiteral(
        "usage: picturecraft SUBCOMMAND [OPTIONS] ...\n\n"
        "Makes the programs' result pictures without opening a window.\n\n"
        "Subcommands:\n");
    for (const Subcommand& command : subcommands)
        text += QStringLiteral("  ") + QString::fromUtf8(command.name).leftJustified(12) +
                command.summary + u'\n';
    text += QStringLiteral(
        "\n'picturecraft SUBCOMMAND --help' tells a subcommand's options.\n"
        "'picturecraft --version' tells the version.\n"
        "Exit codes: 0 done, 1 a file could not be read or written, 2 usage error.\n");
    return text.toUtf8();
}

// --help among the options; after "--" it would be a file's name.
bool asksForHelp(const QByteArrayList& args) {
    for (const QByteArray& arg : args) {
        if (arg == "--") return false;
        if (arg == "--help") return true;
    }
    return false;
}

// Where the command's own reports go: standard error as it was given.
int reportDescriptor = kStandardError;

// The command reports every failure in one line of its own. Qt's warnings (a missing runtime
// folder, an image reader rejecting a damaged file) would add lines to that report, or print
// on a good run, so they are dropped; a fatal message still shows before Qt aborts.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    writeToDescriptor(reportDescriptor, message.toLocal8Bit() + '\n');
}

// `args` are the arguments after the program's name.
ExitCode dispatch(QByteArrayList args, QIODevice& out, QIODevice& err) {
    const std::vector<Subcommand> subcommands = Subcommands();
    if (args.isEmpty()) {
        err.write(helpText(subcommands));
        return ExitCode::Usage;
    }
    const QByteArray name = args.takeFirst();
    if (name == "--help" || name == "-h") {
        out.write(helpText(subcommands));
        return ExitCode::Success;
    }
    const auto found =
        std::find_if(subcommands.begin(), subcommands.end(),
                     [&name](const Subcommand& command) { return command.name == name; });
    if (found == subcommands.end()) {
        err.write("picturecraft: unknown subcommand '" + name + "'\n" + helpText(subcommands));
        return ExitCode::Usage;
    }
    if (asksForHelp(args)) {
        out.write(found->usage().toUtf8());
        return ExitCode::Success;
    }
    if (found->runWithOutput) return found->runWithOutput(args, out, err);
    return found->run(args, err);
}

constexpr char kVersionLine[] = "picturecraft " PICTURECRAFT_VERSION "\n";

// A picture's buffer (1.2 MB for a 640 x 480 canvas) is above the allocator's threshold for a
// mapping of its own: each copy would map fresh pages, fault every one of them in and unmap
// them again when dropped. Kept in the heap, a dropped buffer's pages serve the next one.
void keepPictureBuffersInTheHeap() {
    constexpr int kOwnMappingFrom = 64 << 20;  // bytes: a 16-megapixel picture and up
    keepBuffersInTheHeapBelow(kOwnMappingFrom);
}

}  // namespace

}  // namespace picturecraft::cli

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build: fontconfig, which cairo asks for the sheet's font, keeps its patterns
// to the process's end; the leak checker is told that these are not ours.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif

int main(int argc, char** argv) {
    using namespace picturecraft::cli;
    // The version is told before anything of Qt is set up (the words after it are not read).
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        picturecraft::writeToDescriptor(
            picturecraft::kStandardOutput,
            QByteArray::fromRawData(kVersionLine, sizeof kVersionLine - 1));
        return static_cast<int>(ExitCode::Success);
    }
    keepPictureBuffersInTheHeap();
    qInstallMessageHandler(dropQtMessages);
    // Image libraries print some complaints straight to standard error (libpng's errors), below
    // any message handler: only the reports' copy of it reaches the user.
    reportDescriptor = picturecraft::silenceStandardError();
    // The arguments are kept as the bytes given: a file name need not be valid in the
    // locale's encoding, and a trip through QString would lose it. Qt sees only the program's
    // name, so none of its own options is taken out of the command line.
    QByteArrayList args;
    for (int i = 1; i < argc; ++i) args << QByteArray(argv[i]);
    // Pictures are decoded into QImages and drawn with the raster painter, which need QtGui's
    // code but no GUI application: no platform plugin is loaded, so no display is needed and
    // QT_QPA_PLATFORM is never looked at. The image-format plugins come with the core
    // application's library paths.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(reportDescriptor, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return static_cast<int>(dispatch(std::move(args), out, err));
}
