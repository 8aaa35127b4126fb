#pragma once

// -o and the view options as the sheet subcommands read them, the options every `--view` shares
// (`--size WxH`, `--fold F`) and the view's PNG file: read and written once for the ring and
// the corner.

#include <optional>
#include <variant>

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "cli/arguments.h"

namespace picturecraft::cli {

// The view options as typed; an option not given is nullopt.
struct ViewWords {
    std::optional<QByteArray> view;  // Whirlfold: "PHASE"; Cubefold: "eye" or "turn:DEG"
    std::optional<QByteArray> size;  // "WxH"
    std::optional<QByteArray> fold;  // "F"
    bool any() const { return view || size || fold; }
};

// -o and the view options of a sheet subcommand (whirlfold, cubefold) as typed.
struct OutputAndViewWords {
    std::optional<QByteArray> output;  // -o
    ViewWords view;
};

// Whether the argument is -o or one of the view options (--view, --size, --fold).
bool isOutputOrViewOption(const Argument& arg);

// Takes one of them into `words`; the usage problem when -o is given twice or without its
// value. A view option without its value is taken as empty, which its reader refuses.
std::optional<QByteArray> takeOutputOrViewOption(const Argument& arg, OutputAndViewWords& words);

// The largest side of a view picture, in pixels.
inline constexpr int kMaxViewSide = 8192;

// A finite number spelled out in full ("0.25", "-12.5", "1e-1"), or nullopt.
std::optional<double> readViewNumber(const QByteArray& word);

// The words of --size ("WxH", each a whole number from 1 to kMaxViewSide) and --fold ("F",
// from 0, the flat sheet, to 1, folded) read into `size` and `fold`; an option not given leaves
// its value as it is. nullopt, or the usage mistake (then nothing is changed).
std::optional<QByteArray> readSizeAndFold(const std::optional<QByteArray>& sizeWord,
                                          const std::optional<QByteArray>& foldWord, QSize& size,
                                          double& fold);

// Writes `drawn` as a PNG file under exactly the name `output`. nullopt when written;
// otherwise the line telling why, with nothing written.
std::optional<QByteArray> writeViewPng(const QImage& drawn, const QByteArray& output);

}  // namespace picturecraft::cli
