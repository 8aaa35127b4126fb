#pragma once

// Whirlfold's emblem, the program's icon on every window: the turning ring seen from above, a
// hexagon of six coloured triangles around a hexagonal hole.

#include <QIcon>
#include <QPixmap>

namespace picturecraft::whirlfold {

// The emblem painted `size` x `size` pixels: the hole and the corners outside the hexagon are
// transparent.
QPixmap whirlfoldEmblemPixmap(int size);

// The emblem at 16, 24, 32, 48, 64, 128 and 256 pixels, each painted at its own size.
QIcon whirlfoldEmblem();

}  // namespace picturecraft::whirlfold
