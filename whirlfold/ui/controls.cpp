/*
 * Builds a named caption label that is placed absolutely, at fixed pixel geometry, with the given
 * alignment inside its parent widget.
 */
#include "whirlfold/ui/controls.h"

namespace picturecraft::whirlfold {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

}  // namespace picturecraft::whirlfold
