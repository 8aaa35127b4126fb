#include "moduleload/runtimelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace picturecraft {

namespace {

// The running executable's folder. QCoreApplication knows it once an application object exists;
// a process without one (a fuzz target) asks the system where its executable lies.
QString executableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? QFileInfo(self.canonicalFilePath()).absolutePath() : QString();
}

}  // namespace

RuntimeLibrary RuntimeLibrary::system(const QString& name, int majorVersion) {
    RuntimeLibrary result;
    result.library_ = std::make_shared<QLibrary>(name, majorVersion);
    if (!result.library_->load()) result.problem_ = result.library_->errorString();
    return result;
}

RuntimeLibrary RuntimeLibrary::module(const QString& fileName) {
    RuntimeLibrary result;
    const QStringList folders = moduleFolders();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path)) continue;
        result.library_ = std::make_shared<QLibrary>(path);
        if (!result.library_->load()) result.problem_ = result.library_->errorString();
        return result;
    }
    result.problem_ = fileName + QStringLiteral(" is in neither ") + folders.join(u" nor ");
    return result;
}

QStringList moduleFolders() {
    const QString own = executableFolder();
    if (own.isEmpty()) return {};
    return {own,
            QDir::cleanPath(QDir(own).filePath(QStringLiteral(PICTURECRAFT_MODULE_DIR_FROM_BIN)))};
}

}  // namespace picturecraft
