// Where a module of this build (libpicturecraft-align.so) is found: in the running
// executable's own folder (the build tree, a program run from where it was built), else in the
// installed module folder, PICTURECRAFT_MODULE_DIR_FROM_BIN relative to that folder
// (cmake/PictureCraftModules.cmake).

#ifndef PICTURECRAFT_MODULEFILE_H
#define PICTURECRAFT_MODULEFILE_H

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { PICTURECRAFT_MODULE_FOLDERS = 2 };

// Module folder `index` (0 the executable's own, 1 the installed one) into `folder`, without
// "." or ".." steps. 0 when the executable cannot be named or the folder does not fit.
static inline int picturecraftModuleFolder(int index, char* folder, size_t size) {
    char program[PATH_MAX];
    if (!realpath("/proc/self/exe", program)) return 0;
    const char* below = index == 0 ? "" : PICTURECRAFT_MODULE_DIR_FROM_BIN;
    // The executable's name, then one folder for each leading "..".
    int levels = 1;
    while (strncmp(below, "../", 3) == 0) {
        ++levels;
        below += 3;
    }
    for (; levels > 0; --levels) {
        char* slash = strrchr(program, '/');
        if (!slash) return 0;
        *slash = '\0';
    }
    // The root folder is named "/", not "".
    const int length = *below ? snprintf(folder, size, "%s/%s", program, below)
                              : snprintf(folder, size, "%s", *program ? program : "/");
    return length >= 0 && (size_t)length < size;
}

// The path of module `fileName` in the first module folder that has a file of that name (one
// there is the copy meant, even when it cannot be opened). 0 when no folder has it.
static inline int picturecraftFindModule(const char* fileName, char* path, size_t size) {
    for (int index = 0; index < PICTURECRAFT_MODULE_FOLDERS; ++index) {
        char folder[PATH_MAX];
        if (!picturecraftModuleFolder(index, folder, sizeof folder)) continue;
        const int length = snprintf(path, size, "%s/%s", folder, fileName);
        if (length >= 0 && (size_t)length < size && access(path, F_OK) == 0) return 1;
    }
    return 0;
}

#endif  // PICTURECRAFT_MODULEFILE_H
