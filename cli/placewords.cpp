/*
 * Reads the DX,DY,Z,A word of --place into a Placement and writes that option's help lines. The
 * word must split at commas into exactly four parts, each accepted by readViewNumber. Then both
 * offsets and the zoom are checked against Placement's limits. Any failure returns the same usage
 * message, which quotes the word and names the accepted ranges.
 */
#include "cli/placewords.h"

#include <optional>

#include "cli/viewoptions.h"

namespace picturecraft::cli {

std::variant<Placement, QByteArray> readPlacement(const QByteArray& word) {
    // Built before any check so that every failing path below returns one identical text; the
    // ranges in it come from Placement's constants.
    const QByteArray mistake = "unknown --place '" + word + "' (DX,DY,Z,A: DX and DY from -" +
                               QByteArray::number(Placement::kFarthestOffset) + " to " +
                               QByteArray::number(Placement::kFarthestOffset) + ", Z from " +
                               QByteArray::number(Placement::kLeastZoom) + " to " +
                               QByteArray::number(Placement::kGreatestZoom) + ", A in degrees)";
    const QByteArrayList parts = word.split(',');
    if (parts.size() != 4) return mistake;
    // Only the four slots are filled; a word such as "0,0,1" or "0,0,1,0,5" was already refused by
    // the part count.
    std::optional<double> values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = readViewNumber(parts.at(i));
        if (!values[i]) return mistake;
    }
    // The angle is taken as read; unlike the offsets and the zoom, it gets no range check here.
    const Placement placement{*values[0], *values[1], *values[2], *values[3]};
    const auto offsetInRange = [](double offset) {
        // Both ends are inclusive, so a DX equal to kFarthestOffset, or to its negative, passes.
        return offset >= -Placement::kFarthestOffset && offset <= Placement::kFarthestOffset;
    };
    if (!offsetInRange(placement.dx) || !offsetInRange(placement.dy) ||
        placement.zoom < Placement::kLeastZoom || placement.zoom > Placement::kGreatestZoom)
        return mistake;
    return placement;
}

QString placementHelp(const QString& spelling) {
    return QStringLiteral(
               "  %1\n"
               "                  place the picture over its fit: moved by DX, DY "
               "(fractions of the\n"
               "                  canvas's width and height, -1 to 1), zoomed Z "
               "times (0.2 to 10) and\n"
               "                  turned A degrees clockwise about the canvas's "
               "centre; 0,0,1,0 is\n"
               "                  the fit itself\n")
        .arg(spelling);
}

}  // namespace picturecraft::cli
