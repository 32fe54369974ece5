// The standard streams of the node build. Emscripten's C library takes
// them for terminals whatever they are; node knows, so a run with its keys
// on standard input is scripted as it is natively.
#include <emscripten.h>
#include <unistd.h>

#include <cerrno>

// clang-format off
EM_JS(int, nodeIsTerminal, (int fd), {
  return require("tty").isatty(fd) ? 1 : 0;
});
// clang-format on

extern "C" int isatty(int fd) {
  if (nodeIsTerminal(fd)) return 1;
  errno = ENOTTY;
  return 0;
}
