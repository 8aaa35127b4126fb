#pragma once

// Automatic alignment of a stereo pair: how far photograph 1 must move to lie on photograph 2.
//
// Both photographs are given at the scale the composite shows them, top-left corners together.
// The estimate works on their common part in grey: a phase correlation of the whole gives the
// pair's shift, then one of each tile of a grid gives each part of the scene its own; the
// vertical shift is the tiles' median (the pair's vertical disparity), the horizontal one the
// nearest part's (the largest crossed disparity), so that the nearest part lies at the frame.

#include <optional>

#include <QImage>
#include <QString>

namespace picturecraft::twinlens {

// Pixels of the given pictures; photograph 1 moved by (dx, dy) (positive right and down)
// lies on photograph 2.
struct PixelShift {
    int dx = 0;
    int dy = 0;
};

// nullopt when the pair does not decide it: too small, too little texture in either, or too
// little shared between them. Pictures of any format; large ones are measured on a reduced
// copy and the shift scaled back. The measurement is the module libpicturecraft-align.so,
// opened on the first call (autoalignentry.h); without it every pair is nullopt.
std::optional<PixelShift> estimateShift(const QImage& photograph1, const QImage& photograph2);

// Why the alignment module cannot be used (not found, not loadable, another version's), for
// the user's message when estimateShift decides nothing; nullopt when it is in use.
std::optional<QString> alignmentModuleProblem();

}  // namespace picturecraft::twinlens
