#pragma once

// Whirlfold's own building block beside the shared widgets: captions placed absolutely inside a
// window's client area.

#include <QLabel>
#include <QRect>
#include <QString>

namespace picturecraft::whirlfold {

// A label named `name` (the form's control name) at `geometry` (pixels).
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace picturecraft::whirlfold
