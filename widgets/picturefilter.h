#pragma once

// The open dialogs' first filter entry, "絵ファイル（すべて）": every kind of picture file the
// programs read, in FileDialogSetup's "description|pattern;pattern" form. Each program puts
// it before its own filter entries, which stay as they are.

#include <QLatin1Char>
#include <QString>
#include <QStringList>

#include "picturefiles/picturefile.h"

namespace picturecraft {

// The entry for the picture reader's kinds and then `moreSuffixes` (a program's own kinds,
// such as Twinlens's stereo photographs), each as "*.suffix".
inline QString allPicturesFilter(const QStringList& moreSuffixes = {}) {
    QStringList patterns;
    for (const QString& suffix : pictureFileSuffixes() + moreSuffixes)
        patterns << QStringLiteral("*.") + suffix;
    return QStringLiteral("絵ファイル（すべて）|") + patterns.join(QLatin1Char(';'));
}

}  // namespace picturecraft
