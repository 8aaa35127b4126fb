#pragma once

// The picture a paste takes from the clipboard's data. A file copied in a file manager comes
// as its address: the first local file that reads as a picture is read through the one picture
// reader, so a photograph comes the right way up as it would from the open dialog. Otherwise
// the data's own picture is taken, laid on white paper where it is transparent.

#include <optional>

#include <QImage>

class QMimeData;

namespace picturecraft {

// nullopt when the data carries neither a readable picture file nor a picture.
std::optional<QImage> pictureFromMimeData(const QMimeData& data);

}  // namespace picturecraft
