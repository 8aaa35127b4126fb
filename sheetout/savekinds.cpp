/*
 * Describes the file kinds a sheet can be saved as, turns a list of them into a save-dialog
 * filter, and resolves the dialog's answer into a kind and a path. saveTargetOf takes the kind
 * from an extension the user typed before it considers the chosen filter entry, and adds the
 * entry's first extension only when no known extension was typed.
 */
#include "sheetout/savekinds.h"

#include <QFileInfo>

namespace picturecraft::sheetout {

SaveKindEntry bitmapSaveKind() {
    return {SaveKind::Bitmap, QStringLiteral("(*.bmp)"), {QStringLiteral("bmp")}};
}

std::vector<SaveKindEntry> sheetSaveKinds() {
    return {bitmapSaveKind(),
            {SaveKind::Png, QStringLiteral("(*.png)"), {QStringLiteral("png")}},
            {SaveKind::Pdf, QStringLiteral("(*.pdf)"), {QStringLiteral("pdf")}},
            {SaveKind::Svg, QStringLiteral("(*.svg)"), {QStringLiteral("svg")}}};
}

// Description and patterns alternate, separated by '|', and one kind's extensions are joined by
// ';'. For example, the bitmap kind alone gives "(*.bmp)|*.bmp", the same filter askingSave sets.
QString saveFilterOf(const std::vector<SaveKindEntry>& kinds) {
    QStringList parts;
    for (const SaveKindEntry& entry : kinds) {
        QStringList patterns;
        for (const QString& extension : entry.extensions)
            patterns << QStringLiteral("*.") + extension;
        parts << entry.description << patterns.join(QLatin1Char(';'));
    }
    return parts.join(QLatin1Char('|'));
}

SaveTarget saveTargetOf(const std::vector<SaveKindEntry>& kinds, int filterIndex,
                        const QString& typedPath) {
    // Only the file name is tested, so a dot in a folder name never counts as an extension; the
    // match ignores case, and "pic.PNG" keeps its path as Png.
    const QString name = QFileInfo(typedPath).fileName();
    for (const SaveKindEntry& entry : kinds)
        for (const QString& extension : entry.extensions)
            if (name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
                return {entry.kind, typedPath};
    const bool inRange = filterIndex >= 0 && filterIndex < int(kinds.size());
    // An index outside the list falls back to the first kind; with an empty list, at() throws
    // std::out_of_range.
    const SaveKindEntry& chosen = kinds.at(inRange ? size_t(filterIndex) : 0);
    // With the second kind chosen, "/tmp/a" becomes "/tmp/a.png", and "/tmp/a." also becomes
    // "/tmp/a.png" without a doubled dot.
    const QString dot = typedPath.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return {chosen.kind, typedPath + dot + chosen.extensions.value(0)};
}

}  // namespace picturecraft::sheetout
