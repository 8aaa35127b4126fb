#include "moduleload/runtimelibrary.h"

#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace picturecraft {

namespace {

// As the system's loader opens a library for good: every symbol bound at once, and never
// unloaded, not even when the process ends (the functions taken from it are kept until then,
// and a module's own threads may still be winding down).
std::shared_ptr<QLibrary> libraryToOpen(const QString& fileName, int majorVersion = -1) {
    auto library = majorVersion < 0 ? std::make_shared<QLibrary>(fileName)
                                    : std::make_shared<QLibrary>(fileName, majorVersion);
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    return library;
}

// Every library opened, held until the process ends: the toolkit unloads at exit a library no
// QLibrary holds any more, which would pull code and thread-local data away from under a
// module's threads (and the leak checker's look at them) while the process ends.
void keepOpen(std::shared_ptr<QLibrary> library) {
    static std::mutex guard;
    static auto* kept = new std::vector<std::shared_ptr<QLibrary>>;
    const std::lock_guard<std::mutex> lock(guard);
    kept->push_back(std::move(library));
}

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
    result.library_ = libraryToOpen(name, majorVersion);
    if (result.library_->load())
        keepOpen(result.library_);
    else
        result.problem_ = result.library_->errorString();
    return result;
}

RuntimeLibrary RuntimeLibrary::module(const QString& fileName) {
    RuntimeLibrary result;
    const QStringList folders = moduleFolders();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path)) continue;
        result.library_ = libraryToOpen(path);
        if (result.library_->load())
            keepOpen(result.library_);
        else
            result.problem_ = result.library_->errorString();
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
