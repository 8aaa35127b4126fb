#pragma once

// The words each subcommand's --fit takes, mapped to that program's own fit type. "none" (no
// fitting: the picture drawn pixel for pixel from the canvas's top-left corner) means the same
// in every program, so it is read in one place.

#include <optional>
#include <utility>

#include <QByteArray>

#include "cubefold/core/picturefit.h"
#include "whirlfold/core/picturefit.h"

namespace picturecraft::cli {

// FitWords<Fit>: kNone, the program's unscaled mode, and kWords, its other words.
template <typename Fit>
struct FitWords;

template <>
struct FitWords<whirlfold::FitMode> {
    static constexpr whirlfold::FitMode kNone = whirlfold::FitMode::Unscaled;
    static constexpr std::pair<const char*, whirlfold::FitMode> kWords[] = {
        {"wide", whirlfold::FitMode::Wide}, {"zoom", whirlfold::FitMode::Zoom}};
};

template <>
struct FitWords<cubefold::FitMode> {
    static constexpr cubefold::FitMode kNone = cubefold::FitMode::None;
    static constexpr std::pair<const char*, cubefold::FitMode> kWords[] = {
        {"contain", cubefold::FitMode::Contain}};
};

// The fit a --fit value names, nullopt for a word the program does not take.
template <typename Fit>
std::optional<Fit> parseFit(const QByteArray& word) {
    if (word == "none") return FitWords<Fit>::kNone;
    for (const auto& [name, fit] : FitWords<Fit>::kWords)
        if (word == name) return fit;
    return std::nullopt;
}

}  // namespace picturecraft::cli
