#pragma once

// Writing an animated GIF (through giflib): frames of one size shown one after another, for
// ever. GIF holds at most 256 colours a frame, so each frame gets a palette of its own, chosen
// for its colours, and the colours between its entries are dithered (error diffusion), so a
// photograph keeps its shading rather than falling into bands.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace picturecraft {

// The GIF's delay steps: hundredths of a second; browsers show a delay below two as ten.
inline constexpr int kGifDelayStep = 10;  // milliseconds
inline constexpr int kLeastGifDelay = 20;

// The frames (opaque; any format) as an animated GIF that loops for ever, each frame shown
// `delayMilliseconds` (to the nearest hundredth of a second, at least kLeastGifDelay). Empty
// without a frame, for frames of different sizes or a side beyond 65535 pixels, or when
// encoding failed.
QByteArray animatedGifBytes(const QList<QImage>& frames, int delayMilliseconds);

}  // namespace picturecraft
