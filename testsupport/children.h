#pragma once

// Finding a window's control by its objectName, as a person finds it by its caption.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace picturecraft::testing {

// The child of `parent` of type Control named `name`; a missing one fails the test (and is
// returned as nullptr).
template <typename Control>
Control* childNamed(const QObject& parent, const QString& name) {
    auto* found = parent.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

template <typename Control>
Control* childNamed(const QObject& parent, const char* name) {
    return childNamed<Control>(parent, QString::fromUtf8(name));
}

}  // namespace picturecraft::testing
