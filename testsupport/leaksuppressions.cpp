// What the sanitizer builds' leak checker is told is not ours, in every test program and in the
// fuzz seeds' maker: libx265, which libheif loads to encode the HEIC samples, keeps a buffer
// from its start-up to the process's end, and fontconfig (which cairo asks for the sheet's font)
// keeps its patterns. Test programs pull this in by name (CMakeLists.txt): nothing calls it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libx265\nleak:libfontconfig\n";
}
