#pragma once

// The program's own pieces of window: its emblem and the message line's font.

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

namespace picturecraft::cubefold {

// The program's emblem: three faces of a cube corner, 50 x 50 pixels.
QPixmap cubeEmblem();

// The emblem as the application's window icon; main() sets it, so that every window of the
// program, the paper dialog included, carries it.
QIcon programIcon();

// Shrinks the label's font, from the platform's default, until every text fits its width.
void fitFontToWidth(QLabel& label, const QStringList& texts);

}  // namespace picturecraft::cubefold
