// picturecraft: the launcher. It tells the version itself and hands every other command line
// to the command-line module (runentry.h), which holds the subcommands and Qt. It links nothing
// but the C library, so a `--version` starts neither Qt nor the C++ runtime.

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "cli/runentry.h"
#include "moduleload/modulefile.h"

// The exit code of a run that could not read a file (exitcode.h): the module is one.
enum { kFailure = 1 };

static const char kVersionLine[] = "picturecraft " PICTURECRAFT_VERSION "\n";

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build: fontconfig, which cairo asks for the sheet's font, keeps its patterns
// to the process's end; the leak checker is told that these are not ours.
const char* __lsan_default_suppressions(void);
const char* __lsan_default_suppressions(void) {
    return "leak:libfontconfig\n";
}
#endif

// Every other word after --version is not read.
static int asksForVersion(int argc, char** argv) {
    return argc >= 2 && strcmp(argv[1], "--version") == 0;
}

static void tellVersion(void) {
    const ssize_t written = write(STDOUT_FILENO, kVersionLine, sizeof kVersionLine - 1);
    (void)written;  // a closed standard output loses the version, as any output
}

// The module's entry point; NULL once its absence or damage is reported in one line.
static PictureCraftRunEntry openCommandLineModule(void) {
    char path[PATH_MAX];
    if (!picturecraftFindModule(PICTURECRAFT_CLI_MODULE, path, sizeof path)) {
        char folders[PICTURECRAFT_MODULE_FOLDERS][PATH_MAX];
        for (int index = 0; index < PICTURECRAFT_MODULE_FOLDERS; ++index) {
            if (!picturecraftModuleFolder(index, folders[index], sizeof folders[index]))
                strcpy(folders[index], "(unknown)");
        }
        fprintf(stderr, "picturecraft: %s is in neither %s nor %s\n", PICTURECRAFT_CLI_MODULE,
                folders[0], folders[1]);
        return NULL;
    }
    // Lazy binding: a run resolves only the Qt functions it calls.
    void* module = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        fprintf(stderr, "picturecraft: %s\n", dlerror());
        return NULL;
    }
    // The symbol's address as the function it is (ISO C has no cast between the two).
    void* entry = dlsym(module, PICTURECRAFT_RUN_ENTRY);
    PictureCraftRunEntry run;
    memcpy(&run, &entry, sizeof run);
    if (!run) fprintf(stderr, "picturecraft: %s is not a command-line module\n", path);
    return run;
}

// The run has written and closed its files and reported on unbuffered descriptors; what is
// left is tearing down the libraries' globals and the memory the process hands back anyway.
// The process ends at once instead, after the C library's own streams are flushed. The
// sanitizer build ends normally, so that the leak checker still runs.
static int endNow(int code) {
#if defined(__SANITIZE_ADDRESS__)
    return code;
#else
    fflush(NULL);
    _exit(code);
#endif
}

int main(int argc, char** argv) {
    if (asksForVersion(argc, argv)) {
        tellVersion();
        return 0;
    }
    const PictureCraftRunEntry run = openCommandLineModule();
    if (!run) return kFailure;
    return endNow(run(argc, argv));
}
