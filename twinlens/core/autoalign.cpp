// The loader of the alignment module (autoalignentry.h): opened once, on the first
// alignment, from where modulefile.h finds it (the executable's own folder, else the installed
// module folder).

#include "twinlens/core/autoalign.h"

#include <dlfcn.h>

#include <QFile>
#include <QStringList>

#include "moduleload/modulefile.h"
#include "twinlens/core/autoalignentry.h"

namespace picturecraft::twinlens {

namespace {

using InterfaceEntry = int (*)();
using EstimateEntry = int (*)(const PictureCraftAlignPicture*, const PictureCraftAlignPicture*,
                              int*, int*);

// The module's entry point, or why there is none.
struct AlignModule {
    EstimateEntry estimate = nullptr;
    QString problem;
};

// The folders the module is looked for in, in order.
QStringList moduleFolders() {
    QStringList folders;
    for (int index = 0; index < PICTURECRAFT_MODULE_FOLDERS; ++index) {
        char folder[PATH_MAX];
        if (picturecraftModuleFolder(index, folder, sizeof folder))
            folders << QFile::decodeName(folder);
    }
    return folders;
}

QString lastLoaderError() {
    const char* error = ::dlerror();
    return error ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error");
}

// The entry point of the module file at `path`; a library that does not answer with this
// build's interface is closed again.
AlignModule openModuleFile(const QString& path) {
    void* library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return {nullptr, lastLoaderError()};
    const auto interface =
        reinterpret_cast<InterfaceEntry>(::dlsym(library, "picturecraftAlignInterface"));
    const auto estimate =
        reinterpret_cast<EstimateEntry>(::dlsym(library, "picturecraftAlignEstimateShift"));
    if (!interface || !estimate || interface() != PICTURECRAFT_ALIGN_INTERFACE) {
        ::dlclose(library);
        return {nullptr, path + QStringLiteral(" is not this version's alignment module")};
    }
    return {estimate, {}};
}

AlignModule openModule() {
    char path[PATH_MAX];
    if (picturecraftFindModule(PICTURECRAFT_ALIGN_MODULE, path, sizeof path))
        return openModuleFile(QFile::decodeName(path));
    return {nullptr, QStringLiteral(PICTURECRAFT_ALIGN_MODULE " is in neither ") +
                         moduleFolders().join(QStringLiteral(" nor "))};
}

const AlignModule& alignModule() {
    static const AlignModule module = openModule();
    return module;
}

PictureCraftAlignPicture entryPicture(const QImage& rgb32) {
    return {rgb32.constBits(), rgb32.width(), rgb32.height(), rgb32.bytesPerLine()};
}

}  // namespace

std::optional<QString> alignmentModuleProblem() {
    const AlignModule& module = alignModule();
    if (module.estimate) return std::nullopt;
    return module.problem;
}

std::optional<PixelShift> estimateShift(const QImage& photograph1, const QImage& photograph2) {
    const AlignModule& module = alignModule();
    if (!module.estimate) return std::nullopt;
    const QImage one = photograph1.convertToFormat(QImage::Format_RGB32);
    const QImage two = photograph2.convertToFormat(QImage::Format_RGB32);
    const PictureCraftAlignPicture entryOne = entryPicture(one);
    const PictureCraftAlignPicture entryTwo = entryPicture(two);
    PixelShift shift;
    if (!module.estimate(&entryOne, &entryTwo, &shift.dx, &shift.dy)) return std::nullopt;
    return shift;
}

}  // namespace picturecraft::twinlens
