/*
 * Makes a widget accept drops of local files, and of image data as well for FilesAndPictures. An
 * event filter parented to the widget answers drag and drop events itself, reads files or a
 * picture from the mime data, and hands the result to a callback. Files take precedence over image
 * data when both are present. acceptSlotDrops narrows this to opening the first file or taking the
 * picture.
 */
#include "widgets/droppedpictures.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "picturefiles/picturefile.h"

namespace picturecraft {

namespace {

QStringList localFiles(const QMimeData& data) {
    QStringList files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

bool takesPictures(DropKinds kinds) {
    return kinds == DropKinds::FilesAndPictures;
}

// Answers the target's drag events; the target's own handlers never see them.
class PictureDropTarget : public QObject {
  public:
    PictureDropTarget(QWidget& target, DropKinds kinds,
                      std::function<void(const DroppedPictures&)> onDrop)
        : QObject(&target), kinds_(kinds), onDrop_(std::move(onDrop)) {
        target.setAcceptDrops(true);
        target.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
                answerDrag(*static_cast<QDragMoveEvent*>(event));
                // Returning true consumes the event, so the widget's own drag handlers never run.
                // All other events pass through.
                return true;
            case QEvent::Drop:
                takeDrop(*static_cast<QDropEvent*>(event));
                return true;
            default:
                return false;
        }
    }

  private:
    void answerDrag(QDragMoveEvent& drag) const {
        if (drag.mimeData() && carriesPictures(*drag.mimeData(), kinds_))
            drag.acceptProposedAction();
        else
            drag.ignore();
    }

    void takeDrop(QDropEvent& drop) {
        DroppedPictures dropped;
        if (drop.mimeData()) dropped = readDroppedPictures(*drop.mimeData(), kinds_);
        // A drop that yields nothing usable is ignored rather than accepted.
        if (dropped.isEmpty()) {
            drop.ignore();
            return;
        }
        drop.acceptProposedAction();
        // The callback runs later from the event loop, after the drop handling has returned.
        // dropped is copied into the lambda because the drop event ends before the lambda runs.
        QMetaObject::invokeMethod(
            this, [this, dropped] { onDrop_(dropped); }, Qt::QueuedConnection);
    }

    DropKinds kinds_;
    std::function<void(const DroppedPictures&)> onDrop_;
};

}  // namespace

bool carriesPictures(const QMimeData& data, DropKinds kinds) {
    return !localFiles(data).isEmpty() || (takesPictures(kinds) && data.hasImage());
}

DroppedPictures readDroppedPictures(const QMimeData& data, DropKinds kinds) {
    DroppedPictures dropped;
    dropped.files = localFiles(data);
    if (dropped.files.isEmpty() && takesPictures(kinds) && data.hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data.imageData());
        if (!picture.isNull()) dropped.picture = layOnPaper(picture);
    }
    return dropped;
}

void acceptPictureDrops(QWidget& target, DropKinds kinds,
                        std::function<void(const DroppedPictures&)> onDrop) {
    new PictureDropTarget(target, kinds, std::move(onDrop));
}

void acceptSlotDrops(QWidget& target, std::function<void(const QString&)> openFile,
                     std::function<void(const QImage&)> takePicture) {
    acceptPictureDrops(target, DropKinds::FilesAndPictures,
                       [openFile = std::move(openFile),
                        takePicture = std::move(takePicture)](const DroppedPictures& dropped) {
                           // When files are present, only the first is opened and the rest are
                           // dropped. Otherwise the picture is taken.
                           if (dropped.files.isEmpty())
                               takePicture(dropped.picture);
                           else
                               openFile(dropped.files.constFirst());
                       });
}

}  // namespace picturecraft
