/*
 * Checks a window's words for readability, and checks the placing window for gesture help and
 * tooltips. expectReadableWords walks the window and every descendant, keeps those that
 * carriesWords accepts, and compares wordsColourOf with colourBehind through contrastRatio.
 */
#include "testsupport/readablewords.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "widgets/contrast.h"

namespace picturecraft::testing {

namespace {

bool carriesWords(const QWidget& widget) {
    // A label counts only when it shows no pixmap; group boxes, radio buttons and check boxes
    // always count; every other type, push buttons among them, is skipped.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->pixmap().isNull();
    return qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget) ||
           qobject_cast<const QCheckBox*>(&widget);
}

}  // namespace

int expectReadableWords(const QWidget& window) {
    QList<const QWidget*> widgets = window.findChildren<const QWidget*>();
    // findChildren returns descendants only, so the window itself is added in case it carries
    // words.
    widgets.prepend(&window);
    int seen = 0;
    for (const QWidget* widget : widgets) {
        if (!carriesWords(*widget)) continue;
        ++seen;
        const QColor words = wordsColourOf(*widget);
        const QColor behind = colourBehind(*widget);
        EXPECT_GE(contrastRatio(words, behind), kReadableContrast)
            << window.objectName().toStdString() << " / " << widget->objectName().toStdString()
            << ": " << words.name().toStdString() << " on " << behind.name().toStdString();
    }
    // The count lets the caller tell a pass that read nothing (0) from a real one.
    return seen;
}

void expectGesturesToldAndButtonsTipped(const QWidget& placingWindow) {
    const auto* gestures = placingWindow.findChild<QLabel*>(QStringLiteral("gesturesLine"));
    // A missing gestures label ends the check here, before it is dereferenced.
    ASSERT_NE(gestures, nullptr);
    EXPECT_FALSE(gestures->text().isEmpty());
    EXPECT_FALSE(gestures->text().contains(QLatin1Char('\n')));
    const QList<QPushButton*> buttons = placingWindow.findChildren<QPushButton*>();
    EXPECT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons)
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
}

}  // namespace picturecraft::testing
