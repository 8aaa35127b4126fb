#pragma once

// Reading back what a test had the programs write.

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace picturecraft::testing {

// The whole file, or nothing when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A PDF's bytes without the moment it was written, so that two documents of the same pages
// written a second apart compare equal.
inline QByteArray pdfWithoutDates(const QByteArray& pdf) {
    static const QRegularExpression kDate(QStringLiteral("/(CreationDate|ModDate) \\([^)]*\\)"));
    return QString::fromLatin1(pdf).remove(kDate).toLatin1();
}

}  // namespace picturecraft::testing
