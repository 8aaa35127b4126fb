#pragma once

// The fuzz targets' entry functions: each takes any bytes, runs one loading or conversion path
// on them and says whether it saw something that must never happen. The libFuzzer programs
// (fuzzmain.cpp) stop on a finding; the replay test runs the same functions on the seeds and on
// every input a fuzzer once stopped on (testdata/fuzz-regressions/TARGET/), so each fixed
// finding stays fixed in the ordinary test run.
//
// Sanitizers catch memory faults and undefined behaviour on their own; the findings here are
// broken contracts that run without a crash: a fast path that paints other pixels than its
// literal reference, a decoded picture that is not opaque, a crop that moved the composite.

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>

namespace picturecraft::fuzz {

// What a run saw that breaks a contract, in one line; nullopt for a sound run.
using Finding = std::optional<std::string>;

// The bytes decoded as a picture file (readPictureBytes): a refusal or an opaque picture, the
// same pixels on a second decode; then fitted into each program's slots: Whirlfold's working
// canvases and thumbnails (wide and zoom), Cubefold's mainCanvas, both Twinlens photographs.
Finding fuzzPictureFit(const QByteArray& bytes);

// Whirlfold's conversion on tiny canvases: four working canvases, a sheet and a backdrop whose
// sizes, edges and pixels the bytes give; the fast conversion must paint the literal one's
// pixels and throw where it throws.
Finding fuzzWhirlfoldSheet(const QByteArray& bytes);

// Cubefold's conversion on tiny canvases, twice through one table-path Conversion (a second
// size must not reuse the first size's tables), each time against the literal path.
Finding fuzzCubefoldSheet(const QByteArray& bytes);

// Twinlens's operations on tiny photographs, in the order the bytes choose: loads, pastes,
// colour options and methods, arrows, automatic alignment, the swap, the three conversions,
// clears and the crop of the output.
Finding fuzzTwinlensComposite(const QByteArray& bytes);

// Twinlens's pair measurement ("自動") on hostile pairs the bytes describe: noise, flat,
// stripes, a tiled pattern, a picture of one row or column, a very wide or tall one, or a
// textured photograph and a hand-held copy of it (turned, scaled, shifted). Every answer comes
// in bounded time (the pictures stay small); a decided pair has finite numbers and an
// invertible straightening, which resamples photograph 2 at its own size.
Finding fuzzTwinlensAlign(const QByteArray& bytes);

// The bytes after the first split as a stereo-camera file (splitStereoBytes) of the kind the
// first byte chooses (none, multi-picture, side by side): two opaque views or none at all,
// the same views on a second split.
Finding fuzzStereoSplit(const QByteArray& bytes);

// Two views of a size and pixels the bytes give, written as a multi-picture file and as a
// wiggle GIF at a delay the bytes give: the file splits into exactly the views its JPEGs
// decode to, and the GIF decodes (giflib) into two frames of the views' size, each pixel an
// entry of its frame's palette, at that delay, looping.
Finding fuzzStereoWrite(const QByteArray& bytes);

struct FuzzTarget {
    const char* name;  // the fuzzer's name and its folders' name: "picture_fit"
    Finding (*run)(const QByteArray& bytes);
    int maxInputBytes;  // the largest input worth trying
};

// Every target, in the order the fuzz script runs them.
const std::vector<FuzzTarget>& fuzzTargets();

// The target of that name, or nullptr.
const FuzzTarget* findFuzzTarget(const std::string& name);

}  // namespace picturecraft::fuzz
