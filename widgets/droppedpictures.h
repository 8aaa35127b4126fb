#pragma once

// What a drag and drop brings to a picture slot, read once for the three programs: the local
// files it carries, in the order the source listed them, or, when it carries none, the picture
// itself (image data dragged out of a web page). Anything else (text, remote addresses only)
// is nothing a slot can take, and the pointer says so while the drag is over it.

#include <functional>

#include <QImage>
#include <QStringList>

class QMimeData;
class QWidget;

namespace picturecraft {

struct DroppedPictures {
    QStringList files;  // local paths; when not empty, `picture` is null
    QImage picture;     // laid on white paper, as a pasted picture is

    bool isEmpty() const { return files.isEmpty() && picture.isNull(); }
};

// Which drops a target takes: files alone (a window with no paste), or files and pictures.
enum class DropKinds { Files, FilesAndPictures };

// Whether the data carries something of `kinds`, without decoding any picture.
bool carriesPictures(const QMimeData& data, DropKinds kinds);

// The data's local files, or else its picture when `kinds` takes pictures; empty otherwise.
DroppedPictures readDroppedPictures(const QMimeData& data, DropKinds kinds);

// Makes `target` take drops of `kinds`: a drag that carries some is accepted as it enters and
// moves (the pointer shows it), any other refused. A drop hands what it carried to `onDrop`
// once the drop itself has finished, from the event loop, so a message box the handler opens
// does not hold the program the files came from. The handler goes with the target.
void acceptPictureDrops(QWidget& target, DropKinds kinds,
                        std::function<void(const DroppedPictures&)> onDrop);

// A slot's drop target: the first dropped file goes to `openFile`, as the slot's open button
// would take it; a dropped picture goes to `takePicture`, as a paste would.
void acceptSlotDrops(QWidget& target, std::function<void(const QString&)> openFile,
                     std::function<void(const QImage&)> takePicture);

}  // namespace picturecraft
