#pragma once

// The words of `--place`: a picture's placement over its fit as DX,DY,Z,A (placedpicture.h),
// read once for Whirlfold's four pictures and Cubefold's one.

#include <variant>

#include <QByteArray>
#include <QString>

#include "canvas/placedpicture.h"

namespace picturecraft::cli {

// "DX,DY,Z,A": DX and DY from -Placement::kFarthestOffset to kFarthestOffset, Z from
// Placement::kLeastZoom to Placement::kGreatestZoom, A any finite number of degrees; or the
// usage mistake.
std::variant<Placement, QByteArray> readPlacement(const QByteArray& word);

// The help's lines for --place, the first one being `spelling` ("--place K:DX,DY,Z,A").
QString placementHelp(const QString& spelling);

}  // namespace picturecraft::cli
