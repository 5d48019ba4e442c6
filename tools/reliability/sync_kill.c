// Preloaded into the game by the kill test. It counts the calls that make saved progress durable
// (fsync, fdatasync and the rename that puts a settings box in place) and, once the count named by
// WENDREL_KILL_AT_SYNC is reached, kills the process right after that call returns: the moments at
// which a crash is most likely to catch a save half done. With WENDREL_SYNC_COUNT_FILE set, the
// count is written there when the process ends normally, so a harness can learn how many there are.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static long calls;
static long killAt = -1;

__attribute__((constructor)) static void readLimit(void) {
    const char* limit = getenv("WENDREL_KILL_AT_SYNC");
    if (limit) killAt = atol(limit);
}

__attribute__((destructor)) static void reportCount(void) {
    const char* file = getenv("WENDREL_SYNC_COUNT_FILE");
    if (!file) return;
    FILE* out = fopen(file, "w");
    if (!out) return;
    fprintf(out, "%ld\n", calls);
    fclose(out);
}

static void counted(void) {
    if (++calls == killAt) raise(SIGKILL);
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    int rc = real(fd);
    counted();
    return rc;
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    int rc = real(fd);
    counted();
    return rc;
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    int rc = real(from, to);
    counted();
    return rc;
}
