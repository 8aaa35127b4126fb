/*
 * Turns a twinlens command line into an anaglyph bitmap. ParseCommandLine checks the arguments
 * into CommandOptions, with one small helper per option. RunCommandLine then reads photograph 1,
 * and photograph 2 when it is given, and loads them into an Anaglyph. It reaches the asked shift
 * by pressing the anaglyph's arrow pad, then converts, crops and writes the encoded bitmap. Every
 * failure goes through fail, which writes one prefixed line and returns an exit code. The QString
 * overload wraps the byte-array one, converting names to and from the locale's file name encoding.
 */
#include "commandline.h"

#include <QBuffer>
#include <QFile>

#include "anaglyph.h"
#include "filebytes.h"
#include "picturefile.h"

namespace picturecraft::twinlens {

namespace {

// The prefix of every line that fail writes.
const QByteArray kName = "picturecraft twinlens";

// Numbers the right filter the way the Glasses enum does: cyan 0, blue 1, green 2. Any other word,
// including a different letter case, is rejected.
std::optional<int> parseColors(const QByteArray& value) {
    if (value == "cyan") return 0;
    if (value == "blue") return 1;
    if (value == "green") return 2;
    return std::nullopt;
}

// Only the two one-photograph previews can be named here; any other word is rejected.
std::optional<Conversion> parseOnly(const QByteArray& value) {
    if (value == "left") return Conversion::LeftOnly;
    if (value == "right") return Conversion::RightOnly;
    return std::nullopt;
}

// "DX,DY" in twips, each a multiple of 15 within a 32-bit int.
bool parseShift(const QByteArray& value, CommandOptions& options) {
    // There must be exactly one comma, so "30" and "1,2,3" both fail. toInt fails on a non-number
    // or on a value beyond int.
    const QByteArrayList parts = value.split(',');
    if (parts.size() != 2) return false;
    bool okX = false;
    bool okY = false;
    const int x = parts[0].trimmed().toInt(&okX);
    const int y = parts[1].trimmed().toInt(&okY);
    // Both parts are checked before either is stored, so a failed --shift changes neither offset.
    // For example, "30,-15" stores 30 and -15 only when both divide by kStep.
    if (!okX || !okY || x % kStep != 0 || y % kStep != 0) return false;
    options.shiftX = x;
    options.shiftY = y;
    return true;
}

// "--name" of "--name=value"; the whole argument when it has no '='.
QByteArray optionName(const QByteArray& arg) {
    // For "-o=a.bmp" this gives "-o". For a photograph named "a=b.jpg" it gives "a", which is not
    // an option, so the whole argument still counts as a positional name.
    const qsizetype equals = arg.indexOf('=');
    return equals >= 0 ? arg.left(equals) : arg;
}

// Splits "--name=value" and "--name value"; returns false when the value is missing.
bool takeValue(const QByteArrayList& args, qsizetype& i, const QByteArray& arg, QByteArray& value) {
    const qsizetype equals = arg.indexOf('=');
    if (equals >= 0) {
        value = arg.mid(equals + 1);
        return true;
    }
    // In the separate form the value is the next argument, and i moves onto it so the caller's
    // loop skips it. For "-o out.bmp L", i goes from 0 to 1 and the next turn reads "L". A value
    // option given as the last argument has no value.
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
}

bool applyOption(const QByteArray& name, const QByteArray& value, CommandOptions& options,
                 QByteArray& error) {
    if (name == "--colors") {
        const auto mode = parseColors(value);
        if (!mode) error = "--colors takes cyan, blue or green, not '" + value + "'";
        if (mode) options.colorMode = *mode;
        return mode.has_value();
    }
    if (name == "--shift") {
        const bool ok = parseShift(value, options);
        if (!ok) error = "--shift takes DX,DY in twips, each a multiple of 15, not '" + value + "'";
        return ok;
    }
    if (name == "--only") {
        const auto only = parseOnly(value);
        if (!only) error = "--only takes left or right, not '" + value + "'";
        if (only) options.conversion = *only;
        return only.has_value();
    }
    // Only -o and --output reach this point, since isValueOption admits no other name. They share
    // one slot, so giving both is also reported as given twice.
    if (!options.outputPath.isEmpty()) {
        error = "-o given twice";
        return false;
    }
    options.outputPath = value;
    // An empty "-o=" still fills outputPath, but parsing fails.
    if (value.isEmpty()) error = "-o needs a file name";
    return !value.isEmpty();
}

bool isValueOption(const QByteArray& name) {
    return name == "--colors" || name == "--shift" || name == "--only" || name == "-o" ||
           name == "--output";
}

// Writing the output must not destroy a photograph it is made from.
bool outputIsAPhotograph(const CommandOptions& options, QByteArray& error) {
    // Photographs are numbered from 1 so the report matches the usage's photograph 1 and 2. An
    // absent right photograph has an empty path and is skipped.
    const QByteArray photographs[] = {options.leftPath, options.rightPath};
    for (int number = 1; number <= 2; ++number) {
        const QByteArray& photograph = photographs[number - 1];
        if (photograph.isEmpty() || !isSameFile(options.outputPath, photograph)) continue;
        error = "the output '" + options.outputPath + "' is the same file as photograph " +
                QByteArray::number(number) + " '" + photograph + "'";
        return true;
    }
    return false;
}

QByteArray readFailure(int number, const QByteArray& path, const PictureFile& file) {
    return "cannot read photograph " + QByteArray::number(number) + " '" + path + "': the file " +
           describePictureFile(file);
}

// The composite takes the larger size of the two channels, so it has no pixel only when
// every photograph loaded is fitted to less than half a pixel across or down.
QByteArray tooSmall(const CommandOptions& options) {
    QByteArray names = "photograph 1 '" + options.leftPath + "'";
    if (!options.rightPath.isEmpty())
        return "cannot write '" + options.outputPath + "': " + names + " and photograph 2 '" +
               options.rightPath + "' are too small to make a pixel";
    return "cannot write '" + options.outputPath + "': " + names + " is too small to make a pixel";
}

// Failures default to kExitFailure; argument errors pass kExitUsage instead.
int fail(QIODevice& err, const QByteArray& line, int code = kExitFailure) {
    err.write(kName + ": " + line + "\n");
    return code;
}

// Presses the arrow pad, double arrows first, until the offsets are the shift asked for.
bool pressUntilShifted(Anaglyph& anaglyph, int shiftX, int shiftY) {
    // Takes the double arrow while at least kBigStep remains, and the single arrow otherwise.
    auto press = [&](int remaining, ArrowButton small, ArrowButton big) {
        return anaglyph.nudge(std::abs(remaining) >= kBigStep ? big : small);
    };
    // X is settled before Y. A press the anaglyph refuses (nudge returns false) ends the whole
    // search with false, which the caller reports as a shift off the canvas.
    while (anaglyph.offsetX() != shiftX) {
        const int remaining = shiftX - anaglyph.offsetX();
        const bool taken = remaining > 0
                               ? press(remaining, ArrowButton::Right, ArrowButton::RightRight)
                               : press(remaining, ArrowButton::Left, ArrowButton::LeftLeft);
        if (!taken) return false;
    }
    while (anaglyph.offsetY() != shiftY) {
        const int remaining = shiftY - anaglyph.offsetY();
        const bool taken = remaining > 0
                               ? press(remaining, ArrowButton::Down, ArrowButton::DownDown)
                               : press(remaining, ArrowButton::Up, ArrowButton::UpUp);
        if (!taken) return false;
    }
    return true;
}

// Each of the three conversions maps to its own Anaglyph call.
void convert(Anaglyph& anaglyph, Conversion conversion) {
    switch (conversion) {
        case Conversion::Both:
            anaglyph.convertAndCombine();
            return;
        case Conversion::LeftOnly:
            anaglyph.convertLeftOnly();
            return;
        case Conversion::RightOnly:
            anaglyph.convertRightOnly();
            return;
    }
}

}  // namespace

// Arguments are scanned left to right. After "--", every argument is positional, even "-x" or a
// second "--". A lone "-" is also positional, since an option needs more than the dash.
std::optional<CommandOptions> ParseCommandLine(const QByteArrayList& args, QByteArray& error) {
    CommandOptions options;
    QByteArrayList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray& arg = args[i];
        const QByteArray name = optionName(arg);
        if (optionsEnded) {
            positional << arg;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (isValueOption(name)) {
            QByteArray value;
            if (!takeValue(args, i, arg, value)) {
                error = name + " needs a value";
                return std::nullopt;
            }
            if (!applyOption(name, value, options, error)) return std::nullopt;
        } else if (arg.startsWith('-') && arg.size() > 1) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    // This is checked only after the scan, so -o may come anywhere, before or after the
    // photographs.
    if (options.outputPath.isEmpty()) {
        error = "-o OUT.bmp is required";
        return std::nullopt;
    }
    if (positional.isEmpty() || positional.size() > 2) {
        error = "give LEFT and, if you have it, RIGHT";
        return std::nullopt;
    }
    options.leftPath = positional[0];
    // value(1) gives an empty name when only LEFT is given, which later means no right photograph.
    options.rightPath = positional.value(1);
    if (outputIsAPhotograph(options, error)) return std::nullopt;
    return options;
}

// Each step runs only if the step before it succeeded, and writeFileBytes is the last call, so no
// earlier failure touches the output file.
int RunCommandLine(const QByteArrayList& args, QIODevice& err) {
    QByteArray error;
    const std::optional<CommandOptions> options = ParseCommandLine(args, error);
    // Parse errors get a pointer to --help and the usage exit code.
    if (!options) return fail(err, error + " (see --help)", kExitUsage);
    const PictureFile left = readPictureFileBytes(options->leftPath);
    if (!left.read.ok()) return fail(err, readFailure(1, options->leftPath, left));
    Anaglyph anaglyph;
    // The colour mode is set before either photograph is loaded or any arrow is pressed.
    anaglyph.setColorMode(options->colorMode);
    anaglyph.loadDecodedPicture1(left.read.picture);
    if (!options->rightPath.isEmpty()) {
        const PictureFile right = readPictureFileBytes(options->rightPath);
        if (!right.read.ok()) return fail(err, readFailure(2, options->rightPath, right));
        anaglyph.loadDecodedPicture2(right.read.picture);
    }
    // A refused shift is a usage error. The report gives photograph 1's channel size in twips.
    if (!pressUntilShifted(anaglyph, options->shiftX, options->shiftY)) {
        const QByteArray canvas = QByteArray::number(anaglyph.leftChannel().width()) + " x " +
                                  QByteArray::number(anaglyph.leftChannel().height());
        return fail(err,
                    "--shift " + QByteArray::number(options->shiftX) + "," +
                        QByteArray::number(options->shiftY) +
                        " pushes photograph 1 off its canvas (" + canvas + " twips) in " +
                        options->leftPath,
                    kExitUsage);
    }
    convert(anaglyph, options->conversion);
    // CropOutput fails when the composite has no pixel; tooSmall names the photographs involved.
    if (!anaglyph.CropOutput()) return fail(err, tooSmall(*options));
    const QByteArray bitmap = encodeBitmap(anaglyph.output().picture());
    // A nonzero result from writeFileBytes is an error number, which describeError turns into
    // text.
    if (const int written = writeFileBytes(options->outputPath, bitmap))
        return fail(err, "cannot write '" + options->outputPath + "': " + describeError(written));
    return kExitSuccess;
}

// Reports are gathered as bytes in a buffer and decoded once at the end, so the stream receives
// the whole text in the locale's file name encoding, matching how the names were encoded.
int RunCommandLine(const QStringList& args, QTextStream& err) {
    QByteArrayList names;
    for (const QString& arg : args) names << QFile::encodeName(arg);
    QBuffer report;
    report.open(QIODevice::WriteOnly);
    const int code = RunCommandLine(names, report);
    err << QFile::decodeName(report.data());
    return code;
}

QString CommandSummary() {
    return QStringLiteral("make Twinlens's anaglyph from a left-eye and a right-eye photograph");
}

QString CommandUsage() {
    return QStringLiteral(
        "usage: picturecraft twinlens [--colors cyan|blue|green] [--shift DX,DY]\n"
        "                             [--only left|right] -o OUT.bmp LEFT [RIGHT]\n\n"
        "Makes the anaglyph Twinlens saves: LEFT (the left-eye photograph) becomes the red\n"
        "channel, RIGHT the cyan, blue or green one(s), photograph 1 is shifted by DX, DY\n"
        "twips (15 twips to a pixel; positive right and down), and the overlap is written\n"
        "as a 24-bit Windows bitmap.\n\n"
        "  --colors cyan|blue|green  the right filter (default cyan: red/cyan glasses)\n"
        "  --shift DX,DY             offsets of photograph 1, multiples of 15 (default 0,0)\n"
        "  --only left|right         the preview of one photograph instead of the anaglyph\n"
        "  -o OUT.bmp                the bitmap to write (replaced only once complete)\n"
        "  --                        ends the options: a photograph's name may start with '-'\n\n"
        "Exit codes: 0 written, 1 a picture could not be read or the bitmap written,\n"
        "2 usage error.\n");
}

}  // namespace picturecraft::twinlens
