#pragma once

// The forms a stereo pair is shared in, beside the anaglyph: each made from the two eyes'
// views at full resolution (Anaglyph::fullResolutionViews: the aligned photographs cut to the
// overlap the anaglyph shows), so the two views line up as they do in the anaglyph.
//
//   Parallel      the views side by side, the left view on the left (平行法: each eye looks
//                 straight at its own view)
//   Cross         the same with the right view on the left (交差法: the eyes cross)
//   MultiPicture  a multi-picture (.mpo) file: each view a JPEG, left first, with the index
//                 and the attributes stereo cameras write (picturefiles/stereofile.h)
//   WiggleGif     an animated GIF showing the left and the right view in turn, at most
//                 kMostWiggleWidth pixels wide (picturefiles/animatedgif.h)
//   Anaglyph      the anaglyph itself, as "保存" writes it at full resolution

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include "twinlens/core/anaglyph.h"

namespace picturecraft::twinlens {

enum class StereoLayout { Anaglyph, Parallel, Cross, MultiPicture, WiggleGif };

// The wiggle GIF's delay between the views, milliseconds: its default and its range.
inline constexpr int kDefaultWiggleDelay = 150;
inline constexpr int kLeastWiggleDelay = 20;
inline constexpr int kMostWiggleDelay = 5000;
// The widest a wiggle GIF is made, pixels: larger views are reduced smoothly.
inline constexpr int kMostWiggleWidth = 1000;

// Whether the layout is made of the two views (any but the anaglyph).
bool needsBothViews(StereoLayout layout);

// The layout a file name's ending takes by itself (any case): ".mpo" MultiPicture, ".gif"
// WiggleGif; nullopt for any other name, whose layout is chosen apart.
std::optional<StereoLayout> layoutOfName(const QString& name);

// The views side by side, for Parallel (left view on the left) or Cross (right view on the
// left); the height of the taller, black where the other is shorter.
QImage sideBySide(const StereoViews& views, StereoLayout layout);

// The wiggle GIF's frames, the left view first, reduced to kMostWiggleWidth when wider.
QList<QImage> wiggleFrames(const StereoViews& views);

// The views written in the layout (any but the anaglyph): side by side as PNG, or JPEG when
// the name asks for one (pictureencoding.h), the multi-picture file, or the wiggle GIF at
// `wiggleDelay` milliseconds a view. Empty when encoding failed.
QByteArray encodeStereoViews(const StereoViews& views, StereoLayout layout, const QString& name,
                             int wiggleDelay = kDefaultWiggleDelay);

}  // namespace picturecraft::twinlens
