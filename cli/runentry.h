// The one entry point of the command-line module (libpicturecraft-cli.so): the whole of
// picturecraft but --version, which the launcher (launcher.c) tells itself. The launcher
// finds the module with modulefile.h and calls this with its own command line.

#ifndef PICTURECRAFT_RUNENTRY_H
#define PICTURECRAFT_RUNENTRY_H

#define PICTURECRAFT_RUN_ENTRY "picturecraft_run"

#ifdef __cplusplus
extern "C" {
#endif

// Runs the command line `argv` (argv[0] the program's name) and gives the exit code
// (exitcode.h).
typedef int (*PictureCraftRunEntry)(int argc, char** argv);
int picturecraft_run(int argc, char** argv);

#ifdef __cplusplus
}
#endif

#endif  // PICTURECRAFT_RUNENTRY_H
