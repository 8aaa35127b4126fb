// One libFuzzer program per target: PICTURECRAFT_FUZZ_TARGET names the entry function it runs.
// A finding is printed and ends the run like a crash, so libFuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>

#include "fuzz/fuzzentries.h"

namespace {

const picturecraft::fuzz::FuzzTarget& target() {
    static const picturecraft::fuzz::FuzzTarget* const kTarget =
        picturecraft::fuzz::findFuzzTarget(PICTURECRAFT_FUZZ_TARGET);
    if (kTarget == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", PICTURECRAFT_FUZZ_TARGET);
        std::abort();
    }
    return *kTarget;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Picture decoders are plugins: they are found through the application's library paths.
    static QCoreApplication application(*argc, *argv);
    target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const picturecraft::fuzz::Finding finding = target().run(bytes)) {
        std::fprintf(stderr, "finding in %s: %s\n", target().name, finding->c_str());
        std::abort();
    }
    return 0;
}
