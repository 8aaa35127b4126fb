/*
 * Opens cairo once, in a function-local static that C++ initialises on the first call even when
 * several threads race. Each function named in PICTURECRAFT_CAIRO_FUNCTIONS is looked up in that
 * one step. cairoAvailable reports whether that produced a library; cairo() dereferences it, so it
 * belongs only after a true cairoAvailable().
 */
#include "page/cairolibrary.h"

#include <optional>

namespace picturecraft::page {

namespace {

const std::optional<CairoLibrary>& loaded() {
    static const std::optional<CairoLibrary> library = []() -> std::optional<CairoLibrary> {
        const RuntimeLibrary cairoLibrary = RuntimeLibrary::system(QStringLiteral("cairo"), 2);
        CairoLibrary functions;
#define PICTURECRAFT_CAIRO_LOOKUP(name) \
    PICTURECRAFT_FUNCTION_LOOKUP(cairoLibrary, functions, cairo_, name)
        PICTURECRAFT_CAIRO_FUNCTIONS(PICTURECRAFT_CAIRO_LOOKUP)
#undef PICTURECRAFT_CAIRO_LOOKUP
        return functions;
    }();
    return library;
}

}  // namespace

bool cairoAvailable() {
    return loaded().has_value();
}

const CairoLibrary& cairo() {
    return *loaded();
}

}  // namespace picturecraft::page
