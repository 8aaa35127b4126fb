#include "widgets/colouredbutton.h"

#include <QColor>

namespace picturecraft {

void fillButton(QPushButton& button, QRgb colour) {
    // A style sheet, because a palette colour is ignored by most platform styles for button
    // faces. "outset" shades the edge from the face colour itself.
    const QString face = QColor::fromRgb(colour).name();
    button.setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px outset %1; }"
                       "QPushButton:pressed { border-style: inset; }"
                       "QPushButton:focus { outline: 1px dotted black; }")
            .arg(face));
}

QPushButton* makeColouredButton(QWidget* parent, const QString& objectName, const QString& caption,
                                QRgb colour, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    if (!geometry.isEmpty()) button->setGeometry(geometry);
    fillButton(*button, colour);
    return button;
}

}  // namespace picturecraft
