#pragma once

// The options every `--view` shares (`--size WxH`, `--fold F`) and the view's PNG file: read
// and written once for the ring and the corner.

#include <optional>
#include <variant>

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace picturecraft::cli {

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
