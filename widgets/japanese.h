#pragma once

// The programs speak Japanese, and so do the dialogs and buttons Qt itself provides: the file
// and print dialogs, the message boxes' standard buttons.

class QCoreApplication;
class QTranslator;

namespace picturecraft {

// Installs Qt's own Japanese translations (qtbase_ja.qm in Qt's translations folder) on the
// application. Returns the translator, owned by the application, or nullptr when the
// translations are not installed; the standard texts then stay as Qt has them.
QTranslator* installJapaneseTranslations(QCoreApplication& app);

}  // namespace picturecraft
