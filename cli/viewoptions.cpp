/*
 * Handles -o and the view options of the sheet subcommands in two stages. takeOutputOrViewOption
 * stores each word as typed, refusing only a second -o or an -o without a value. readSizeAndFold
 * later checks --size and --fold, and changes its outputs only when both pass. writeViewPng
 * encodes the picture into memory first, so a picture that cannot be encoded leaves no file.
 */
#include "cli/viewoptions.h"

#include <cmath>

#include <QBuffer>

#include "picturefiles/filebytes.h"

namespace picturecraft::cli {

namespace {

std::optional<int> readSide(const QByteArray& word) {
    bool ok = false;
    const int value = word.toInt(&ok);
    // The explicit check for '+' refuses "+640", which toInt would accept. For example, "0" and
    // "8193" are refused and "640" is kept.
    if (!ok || value < 1 || value > kMaxViewSide || word.startsWith('+')) return std::nullopt;
    return value;
}

std::variant<QSize, QByteArray> readSize(const QByteArray& word) {
    // Only a lower-case 'x' separates the sides: "640x480" gives 640 and 480, while "640X480" and
    // "1x2x3" are refused.
    const QByteArrayList sides = word.split('x');
    const std::optional<int> w = sides.size() == 2 ? readSide(sides[0]) : std::nullopt;
    const std::optional<int> h = sides.size() == 2 ? readSide(sides[1]) : std::nullopt;
    if (!w || !h)
        return "unknown --size '" + word + "' (WxH, each from 1 to " +
               QByteArray::number(kMaxViewSide) + ")";
    return QSize(*w, *h);
}

std::variant<double, QByteArray> readFold(const QByteArray& word) {
    const std::optional<double> fold = readViewNumber(word);
    // Both ends are allowed: 0 is the flat sheet and 1 is fully folded.
    if (!fold || *fold < 0 || *fold > 1)
        return "unknown --fold '" + word + "' (a number from 0 to 1)";
    return *fold;
}

}  // namespace

bool isOutputOrViewOption(const Argument& arg) {
    return arg.kind == Argument::Kind::Option && (arg.option == u"o" || arg.option == u"view" ||
                                                  arg.option == u"size" || arg.option == u"fold");
}

std::optional<QByteArray> takeOutputOrViewOption(const Argument& arg, OutputAndViewWords& words) {
    if (arg.option == u"o") {
        if (words.output) return "-o given twice";
        if (!arg.value) return "-o needs the sheet's file name";
        words.output = *arg.value;
        return std::nullopt;
    }
    (arg.option == u"view"   ? words.view.view
     : arg.option == u"size" ? words.view.size
                             : words.view.fold) = arg.value.value_or("");
    return std::nullopt;
}

std::optional<double> readViewNumber(const QByteArray& word) {
    bool ok = false;
    const double value = word.toDouble(&ok);
    // Refuses infinity, not-a-number and any word with leading or trailing blanks such as " 0.5".
    if (!ok || !std::isfinite(value) || word.trimmed() != word) return std::nullopt;
    return value;
}

std::optional<QByteArray> readSizeAndFold(const std::optional<QByteArray>& sizeWord,
                                          const std::optional<QByteArray>& foldWord, QSize& size,
                                          double& fold) {
    // An option that was not given reads as the current value, so both reads can finish before
    // either output is assigned.
    const std::variant<QSize, QByteArray> sizeRead = sizeWord ? readSize(*sizeWord) : size;
    if (const QByteArray* mistake = std::get_if<QByteArray>(&sizeRead)) return *mistake;
    const std::variant<double, QByteArray> foldRead = foldWord ? readFold(*foldWord) : fold;
    if (const QByteArray* mistake = std::get_if<QByteArray>(&foldRead)) return *mistake;
    size = std::get<QSize>(sizeRead);
    fold = std::get<double>(foldRead);
    return std::nullopt;
}

std::optional<QByteArray> writeViewPng(const QImage& drawn, const QByteArray& output) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding to memory first means a save failure leaves no file at all.
    if (!drawn.save(&buffer, "PNG")) return "cannot write the view '" + output + "'";
    if (const int error = writeFileBytes(output, png))
        return "cannot write the view '" + output + "': " + describeError(error);
    return std::nullopt;
}

}  // namespace picturecraft::cli
