#pragma once

// The programs' coloured push buttons: the face filled with the button's own back colour
// whatever the platform style, a raised edge that sinks while pressed, black captions.

#include <QPushButton>
#include <QRect>
#include <QRgb>
#include <QString>

namespace picturecraft {

// A push button named `objectName` (the form's control name), captioned, filled with
// `colour`, at `geometry` in pixels (left as it is when empty).
QPushButton* makeColouredButton(QWidget* parent, const QString& objectName,
                                const QString& caption, QRgb colour,
                                const QRect& geometry = QRect());

// Fills an existing button with `colour` in the same way.
void fillButton(QPushButton& button, QRgb colour);

}  // namespace picturecraft
