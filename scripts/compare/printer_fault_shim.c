/* Printer faults on demand, for comparing two builds (LD_PRELOAD).
 *   SHIM_PRINTER     the path of the printer file (required)
 *   SHIM_OPEN_ERRNO  when set, opening that path fails with this errno
 *   SHIM_FAIL_WRITE  k: the k-th write to it (from 1) and every later one
 *                    fails with SHIM_WRITE_ERRNO (default EIO)
 *   SHIM_COUNT_FILE  when set, the number of writes is written there at exit
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int printer_fd = -1;
static long writes = 0;

static int env_int(const char *name, int fallback) {
  const char *v = getenv(name);
  return v && *v ? atoi(v) : fallback;
}

// SHIM_PRINTER is absolute; a program may open it by a name relative to
// its working directory.
static int is_printer(const char *path) {
  const char *p = getenv("SHIM_PRINTER");
  if (!p || !path) return 0;
  if (strcmp(p, path) == 0) return 1;
  char cwd[4096];
  if (path[0] == '/' || !getcwd(cwd, sizeof cwd)) return 0;
  const size_t n = strlen(cwd);
  return strncmp(p, cwd, n) == 0 && p[n] == '/' && strcmp(p + n + 1, path) == 0;
}

static int opened(const char *path, int fd) {
  if (fd >= 0 && is_printer(path)) printer_fd = fd;
  return fd;
}

#define OPEN_BODY(real_call)                                  \
  mode_t mode = 0;                                            \
  if (flags & (O_CREAT | O_TMPFILE)) {                        \
    va_list ap;                                               \
    va_start(ap, flags);                                      \
    mode = (mode_t)va_arg(ap, int);                           \
    va_end(ap);                                               \
  }                                                           \
  if (is_printer(path) && getenv("SHIM_OPEN_ERRNO")) {        \
    errno = env_int("SHIM_OPEN_ERRNO", ENOENT);               \
    return -1;                                                \
  }                                                           \
  return opened(path, real_call);

int open(const char *path, int flags, ...) {
  static int (*real)(const char *, int, ...);
  if (!real) real = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, "open");
  OPEN_BODY(real(path, flags, mode))
}

int open64(const char *path, int flags, ...) {
  static int (*real)(const char *, int, ...);
  if (!real) real = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, "open64");
  OPEN_BODY(real(path, flags, mode))
}

int openat(int dir, const char *path, int flags, ...) {
  static int (*real)(int, const char *, int, ...);
  if (!real) real = (int (*)(int, const char *, int, ...))dlsym(RTLD_NEXT, "openat");
  OPEN_BODY(real(dir, path, flags, mode))
}

// Counts a write to the printer; true when this one is to fail (errno set).
static int fails(int fd) {
  if (fd < 0 || fd != printer_fd) return 0;
  ++writes;
  const int k = env_int("SHIM_FAIL_WRITE", 0);
  if (k > 0 && writes >= k) {
    errno = env_int("SHIM_WRITE_ERRNO", EIO);
    return 1;
  }
  return 0;
}

ssize_t write(int fd, const void *buf, size_t n) {
  static ssize_t (*real)(int, const void *, size_t);
  if (!real) real = (ssize_t(*)(int, const void *, size_t))dlsym(RTLD_NEXT, "write");
  return fails(fd) ? -1 : real(fd, buf, n);
}

// Node (the web build run by node) writes files with pwrite.
ssize_t pwrite(int fd, const void *buf, size_t n, off_t offset) {
  static ssize_t (*real)(int, const void *, size_t, off_t);
  if (!real) real = (ssize_t(*)(int, const void *, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
  return fails(fd) ? -1 : real(fd, buf, n, offset);
}

ssize_t pwrite64(int fd, const void *buf, size_t n, off64_t offset) {
  static ssize_t (*real)(int, const void *, size_t, off64_t);
  if (!real) real = (ssize_t(*)(int, const void *, size_t, off64_t))dlsym(RTLD_NEXT, "pwrite64");
  return fails(fd) ? -1 : real(fd, buf, n, offset);
}

__attribute__((destructor)) static void report(void) {
  const char *f = getenv("SHIM_COUNT_FILE");
  if (!f) return;
  FILE *out = fopen(f, "w");
  if (out) {
    fprintf(out, "%ld\n", writes);
    fclose(out);
  }
}
