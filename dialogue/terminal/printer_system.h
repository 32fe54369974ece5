// The system calls under the printer's writes and waits, behind an
// interface so that a fake system layer (short writes, EAGAIN, EPIPE,
// ENOSPC, EINTR) can stand in for the real one.
#pragma once

#include <poll.h>
#include <sys/types.h>

#include <cstddef>
#include <string_view>

#include "printer_channel.h"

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

// How long the printer waits. A printer that takes no byte for
// kStallSeconds while bytes wait for it (a write that cannot progress, a
// command or FIFO reader that stops reading) has failed: a pipe or FIFO is
// then "Device fault", a device "Device timeout". A FIFO without a reader
// is "Device unavailable" when none has come within kFifoReaderSeconds.
// After kNoticeSeconds of a wait the user is told what it waits for.
// Every wait looks for the interrupt key each kSliceMilliseconds.
inline constexpr double kStallSeconds = 15;
inline constexpr double kFifoReaderSeconds = 5;
inline constexpr double kNoticeSeconds = 1;
inline constexpr int kSliceMilliseconds = 50;

// Writes all of `bytes` to `fd` (non-blocking or not), waiting while the
// descriptor is full. `written` counts the bytes taken. EINTR is retried;
// ENOSPC is "Out of paper", EPIPE "Device fault"; `stalled` is the status
// of a printer that takes nothing for kStallSeconds; the interrupt key
// ends the wait (PrinterStatus::interrupted).
PrinterStatus writeWaiting(PortSystem& system, int fd, std::string_view bytes, PortWaiter& waiter,
                           PrinterStatus stalled, std::size_t& written);

// The bytes left in a pipe or FIFO: done when it is empty, lost when
// bytes are left and no reader holds it any more, pending otherwise.
Delivery pipeDelivery(PortSystem& system, int fd);

// Waits until the pipe's reader has taken every byte: ok, fault when they
// are lost or none is taken for kStallSeconds, interrupted by the key.
PrinterStatus awaitPipe(PortSystem& system, int fd, PortWaiter& waiter);

}  // namespace dialogue
