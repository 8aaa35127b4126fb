/*
 * Loads Qt's own Japanese translations from Qt's translations folder and installs them on the
 * application. If either step fails, the translator is deleted and nothing is left installed.
 */
#include "widgets/japanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace picturecraft {

QTranslator* installJapaneseTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace picturecraft
