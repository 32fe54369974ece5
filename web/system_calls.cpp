// The system calls that emscripten's C library declares but does not
// provide. There are no signals from outside there, so a signal stack is
// never needed: asking for one fails as on a system without them.
#include <signal.h>

#include <cerrno>

extern "C" int sigaltstack(const stack_t*, stack_t*) {
  errno = ENOSYS;
  return -1;
}
