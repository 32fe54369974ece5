// The system under the printer ports: the calls of their writes and waits
// behind an interface, so that a fake system layer (short writes, EAGAIN,
// EPIPE, ENOSPC, EINTR) can stand in for the real one; the status of a
// failed write; and what a signal that ends the program must undo first.
#pragma once

#include <poll.h>
#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <string_view>

#include "dialogue/console/printer_channel.h"

namespace dialogue {

class PortSystem {
 public:
  virtual ~PortSystem() = default;
  virtual ssize_t write(int fd, const void* bytes, std::size_t count) = 0;
  virtual int poll(pollfd* fds, nfds_t count, int milliseconds) = 0;
  // The bytes written to a pipe that its reader has not taken yet; -1
  // when that cannot be told.
  virtual int unread(int fd) = 0;
  // Seconds on a clock that only goes forward.
  virtual double now() = 0;
};

PortSystem& realSystem();

// ENOSPC is "Out of paper", EPIPE and EFBIG "Device fault", a busy or
// timed-out device "Device timeout", any other error "Device I/O error".
PrinterStatus statusOfWriteError(int error);

// Until released, a signal that ends the program ends the printer
// command's process group first, and puts a printer terminal's settings
// back.
void guardCommandGroup(pid_t group);
void releaseCommandGroup();
void guardTerminal(int fd, const termios& saved);
// The terminal's settings put back now, if `fd` is the one guarded.
void releaseTerminal(int fd);
bool terminalGuarded();

}  // namespace dialogue
