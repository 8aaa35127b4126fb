/*
 * Checks that installJapaneseTranslations makes Qt's standard texts read Japanese, both through
 * QCoreApplication::translate and on a QDialogButtonBox's Cancel button; each test is skipped when
 * qtbase_ja.qm is missing from Qt's translations path.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "widgets/japanese.h"

using namespace picturecraft;

namespace {

bool japaneseTranslationsInstalled() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_ja.qm"));
}

// Installs the translations for one test and takes them away again, so the other tests of
// this program see Qt's own texts.
class JapaneseTranslationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!japaneseTranslationsInstalled())
            GTEST_SKIP() << "Qt's Japanese translations are not installed";
        translator = installJapaneseTranslations(*QCoreApplication::instance());
        ASSERT_NE(translator, nullptr);
    }
    void TearDown() override {
        // A skipped SetUp leaves translator null, so there is nothing to take away; the translator
        // is removed from the application before it is deleted.
        if (!translator) return;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    QTranslator* translator = nullptr;
};

}  // namespace

TEST_F(JapaneseTranslationsTest, StandardButtonsReadJapanese) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("キャンセル"));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}
