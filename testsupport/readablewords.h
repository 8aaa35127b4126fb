#pragma once

// The words of a program's windows as a person reads them: every label, group title and option
// caption against the colour behind it (widgets/contrast.h).

class QWidget;

namespace picturecraft::testing {

// Expects every QLabel (but a picture's), QGroupBox title and check or radio caption in `window`
// and its children to reach kReadableContrast against the colour behind it; names each that
// does not, with its colours. Returns how many it read.
int expectReadableWords(const QWidget& window);

// Expects the placing window (widgets/placementview.h) to tell its gestures in one line of words
// and every one of its buttons to have a tooltip.
void expectGesturesToldAndButtonsTipped(const QWidget& placingWindow);

}  // namespace picturecraft::testing
