#pragma once

// A drag and drop played onto one widget, as the window system delivers it: the drag enters,
// then, if the widget accepted it, the data is dropped and the event loop runs once so that
// the widget's deferred handling is done.

#include <memory>

#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QWidget>

namespace picturecraft::testing {

inline QMimeData* filesData(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

inline QMimeData* pictureData(const QImage& picture) {
    auto* data = new QMimeData;
    data->setImageData(picture);
    return data;
}

inline QMimeData* textData(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// Whether the widget accepts the drag as it enters, with the copy action proposed.
inline bool dragEnters(QWidget& target, const QMimeData& data) {
    const QPoint centre = target.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
}

// The whole drag: enter, and the drop where the enter was accepted. Takes the data; answers
// whether the drop was accepted.
inline bool dropOnto(QWidget& target, QMimeData* data) {
    const std::unique_ptr<QMimeData> owned(data);
    if (!dragEnters(target, *data)) return false;
    QDropEvent drop(QPointF(target.rect().center()), Qt::CopyAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

}  // namespace picturecraft::testing
