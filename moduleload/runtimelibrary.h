#pragma once

// RuntimeLibrary: a library opened while the program runs, when it is first needed, through the
// toolkit's QLibrary (so it works wherever the toolkit does). Two kinds are opened this way:
//
//   system libraries   cairo, libheif, libtiff: most runs need none of them, and linking them
//                      would load them (and their own libraries) at every start; opened by their
//                      name and major version, as the system's loader finds them
//   this build's modules   libpicturecraft-align (OpenCV): found in the running executable's
//                      own folder (the build tree, where each module is copied beside the
//                      programs that open it), else in the installed module folder, relative to
//                      the executable's (cmake/PictureCraftModules.cmake)
//
// A library once opened is never closed: the functions taken from it are kept until the process
// ends. Each user keeps its functions in a table, one member a function, looked up by the
// X-macro helpers below:
//
//   #define CAIRO_FUNCTIONS(X) X(clip) X(fill) ...
//   struct Cairo { CAIRO_FUNCTIONS(CAIRO_MEMBER) };        // CAIRO_MEMBER(name) is
//                                                          // PICTURECRAFT_FUNCTION_MEMBER(cairo_,
//                                                          name)
//   CAIRO_FUNCTIONS(CAIRO_LOOKUP)                          // inside a function returning optional

#include <memory>

#include <QLibrary>
#include <QString>
#include <QStringList>

namespace picturecraft {

class RuntimeLibrary {
  public:
    // The system library `name` ("cairo", "heif", "tiff") of that major version.
    static RuntimeLibrary system(const QString& name, int majorVersion);
    // The module of this build in the file `fileName` ("libpicturecraft-align.so"), from the
    // first of moduleFolders() that holds it.
    static RuntimeLibrary module(const QString& fileName);

    bool isOpen() const { return library_ && library_->isLoaded(); }
    // Why the library is not open, for a message; empty while it is.
    const QString& problem() const { return problem_; }
    // The function named `symbol`, or nullptr when the library has none (or is not open).
    template <typename Function>
    Function function(const char* symbol) const {
        return isOpen() ? reinterpret_cast<Function>(library_->resolve(symbol)) : nullptr;
    }

  private:
    std::shared_ptr<QLibrary> library_;
    QString problem_;
};

// Where a module of this build is looked for, in that order: the running executable's own
// folder, then the installed module folder.
QStringList moduleFolders();

}  // namespace picturecraft

// A table member for the C function `prefix##name`, named `name` (the prefix may be empty).
#define PICTURECRAFT_FUNCTION_MEMBER(prefix, name) decltype(&::prefix##name) name = nullptr;

// Looks the C function `prefix##name` up in `library` (a RuntimeLibrary) into `table.name`; the
// enclosing function returns std::nullopt when the library lacks it.
#define PICTURECRAFT_FUNCTION_LOOKUP(library, table, prefix, name)               \
    (table).name = (library).function<decltype(&::prefix##name)>(#prefix #name); \
    if (!(table).name) return std::nullopt;
