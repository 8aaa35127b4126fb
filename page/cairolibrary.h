#pragma once

// cairo, opened (moduleload/runtimelibrary.h) when the first words are set or the first PDF is
// written: most command-line runs (a bitmap, an anaglyph) need none of it, and linking it would
// load cairo, pixman and X libraries at every start. Its headers give the types and constants; the
// functions are looked up once and kept until the process ends. The Debian package depends on
// cairo by name (CMakeLists.txt), since no binary links it.

#include <cairo-pdf.h>
#include <cairo.h>

#include "moduleload/runtimelibrary.h"

namespace picturecraft::page {

#define PICTURECRAFT_CAIRO_FUNCTIONS(X) \
    X(clip)                             \
    X(copy_path)                        \
    X(create)                           \
    X(curve_to)                         \
    X(destroy)                          \
    X(fill)                             \
    X(get_source)                       \
    X(image_surface_create_for_data)    \
    X(line_to)                          \
    X(matrix_init)                      \
    X(move_to)                          \
    X(new_path)                         \
    X(paint)                            \
    X(path_destroy)                     \
    X(pattern_set_filter)               \
    X(pdf_surface_create_for_stream)    \
    X(pdf_surface_set_metadata)         \
    X(recording_surface_create)         \
    X(rectangle)                        \
    X(restore)                          \
    X(save)                             \
    X(scale)                            \
    X(select_font_face)                 \
    X(set_dash)                         \
    X(set_fill_rule)                    \
    X(set_font_size)                    \
    X(set_line_cap)                     \
    X(set_line_join)                    \
    X(set_line_width)                   \
    X(set_source_rgb)                   \
    X(set_source_rgba)                  \
    X(set_source_surface)               \
    X(show_page)                        \
    X(show_text)                        \
    X(status)                           \
    X(stroke)                           \
    X(surface_destroy)                  \
    X(surface_finish)                   \
    X(surface_set_mime_data)            \
    X(surface_status)                   \
    X(text_path)                        \
    X(transform)

// The functions used here, named without their "cairo_" (cairo().move_to(cr, x, y)).
struct CairoLibrary {
#define PICTURECRAFT_CAIRO_MEMBER(name) PICTURECRAFT_FUNCTION_MEMBER(cairo_, name)
    PICTURECRAFT_CAIRO_FUNCTIONS(PICTURECRAFT_CAIRO_MEMBER)
#undef PICTURECRAFT_CAIRO_MEMBER
};

// Opens cairo on the first call; false when the system has none (a broken installation), and
// then nothing is drawn or written with it.
bool cairoAvailable();

// The functions; only after cairoAvailable() said true.
const CairoLibrary& cairo();

}  // namespace picturecraft::page
