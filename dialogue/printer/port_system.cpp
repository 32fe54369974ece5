#include "dialogue/printer/port_system.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/signal_registry.h"

namespace dialogue {

namespace {

class RealSystem final : public PortSystem {
 public:
  ssize_t write(int fd, const void* bytes, std::size_t count) override {
    return ::write(fd, bytes, count);
  }
  int poll(pollfd* fds, nfds_t count, int milliseconds) override {
    return ::poll(fds, count, milliseconds);
  }
  int unread(int fd) override {
    int count = 0;
    return ::ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
  }
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// Read by the signal handler.
volatile sig_atomic_t gCommandGroup = 0;
volatile sig_atomic_t gTerminalHeld = 0;
int gTerminalFd = -1;
termios gTerminalSaved{};

void undoPrinter() {
  const pid_t group = static_cast<pid_t>(gCommandGroup);
  if (group > 0) ::kill(-group, SIGTERM);
  if (gTerminalHeld) ::tcsetattr(gTerminalFd, TCSANOW, &gTerminalSaved);
  gCommandGroup = 0;
  gTerminalHeld = 0;
}

void guard() {
  platform::signals::installEndingHandlers();
  platform::signals::addEndingHook(undoPrinter);
}

}  // namespace

PortSystem& realSystem() {
  static RealSystem system;
  return system;
}

PrinterStatus statusOfWriteError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return PrinterStatus::outOfPaper;
    case EPIPE:
    case EFBIG: return PrinterStatus::fault;
    case ETIMEDOUT:
    case EBUSY: return PrinterStatus::timeout;
    default: return PrinterStatus::ioError;
  }
}

void guardCommandGroup(pid_t group) {
  guard();
  gCommandGroup = group;
}

void releaseCommandGroup() { gCommandGroup = 0; }

void guardTerminal(int fd, const termios& saved) {
  guard();
  gTerminalSaved = saved;
  gTerminalFd = fd;
  gTerminalHeld = 1;
}

void releaseTerminal(int fd) {
  if (!gTerminalHeld || gTerminalFd != fd) return;
  ::tcsetattr(fd, TCSANOW, &gTerminalSaved);
  gTerminalHeld = 0;
}

bool terminalGuarded() { return gTerminalHeld != 0; }

}  // namespace dialogue
