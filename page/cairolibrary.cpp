#include "page/cairolibrary.h"

#include <dlfcn.h>

#include <optional>

namespace picturecraft::sheetout {

namespace {

const std::optional<CairoLibrary>& loaded() {
    static const std::optional<CairoLibrary> library = []() -> std::optional<CairoLibrary> {
        void* handle = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return std::nullopt;
        CairoLibrary functions;
#define PICTURECRAFT_CAIRO_LOOKUP(name)                                                          \
    functions.name = reinterpret_cast<decltype(&::cairo_##name)>(dlsym(handle, "cairo_" #name)); \
    if (!functions.name) return std::nullopt;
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

}  // namespace picturecraft::sheetout
