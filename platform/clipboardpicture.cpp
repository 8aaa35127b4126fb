/*
 * Reads the first local file among the data's URLs through the picture reader, and falls back to
 * the data's own image.
 */
#include "platform/clipboardpicture.h"

#include <QMimeData>
#include <QUrl>

#include "picturefiles/picturefile.h"

namespace picturecraft {

std::optional<QImage> pictureFromMimeData(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile()) continue;
        PictureRead read = readPictureFile(url.toLocalFile());
        // A file that fails to read is skipped; if none reads, the data's own image is tried.
        if (read.ok()) return std::move(read.picture);
    }
    if (!data.hasImage()) return std::nullopt;
    const QImage picture = qvariant_cast<QImage>(data.imageData());
    if (picture.isNull()) return std::nullopt;
    return layOnPaper(picture);
}

}  // namespace picturecraft
