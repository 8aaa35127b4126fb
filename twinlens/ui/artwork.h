#pragma once

// Twinlens's own pictures, drawn in code: the window's decoration and the program's icon.

#include <QIcon>
#include <QImage>

namespace picturecraft::twinlens {

// A pair of red/cyan glasses on a light background, `size` pixels square (50 for the
// decoration Image3).
QImage glassesPicture(int size = 50);

// The glasses at 32 pixels: the application's icon, which every window of the program carries.
QIcon programIcon();

}  // namespace picturecraft::twinlens
