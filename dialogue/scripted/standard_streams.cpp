#include "dialogue/scripted/standard_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signal_registry.h"

namespace dialogue::standard_streams {

namespace {

volatile sig_atomic_t gInterrupted = 0;
int gWakeRead = -1;
int gWakeWrite = -1;

void onInterrupt(int) {
  const int savedErrno = errno;
  gInterrupted = 1;
  const char byte = 'i';
  const ssize_t ignored = ::write(gWakeWrite, &byte, 1);
  (void)ignored;
  errno = savedErrno;
}

}  // namespace

void waitFor(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

bool catchInterruptKey() {
  if (gWakeRead >= 0) return true;
  platform::signals::installEndingHandlers();
  struct sigaction old {};
  if (::sigaction(SIGINT, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return false;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  gWakeRead = fds[0];
  gWakeWrite = fds[1];
  platform::signals::divert(SIGINT, onInterrupt);
  return true;
}

int interruptFd() { return gWakeRead; }

bool interruptPending() { return gInterrupted != 0; }

void clearInterrupt() {
  if (gWakeRead < 0) return;
  char buffer[64];
  while (::read(gWakeRead, buffer, sizeof buffer) > 0) {
  }
  // After the pipe is empty: a SIGINT in between leaves the pipe readable.
  gInterrupted = 0;
}

}  // namespace dialogue::standard_streams
