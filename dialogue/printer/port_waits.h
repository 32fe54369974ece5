// How a printer port waits for the system: a descriptor that is full, a
// pipe whose reader is slow, a FIFO without a reader, a command that has
// not ended.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/console/printer_channel.h"
#include "dialogue/printer/port_system.h"

namespace dialogue {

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
inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// One wait, written once for every port: before each slice of waiting,
// check() ends it with the interrupt key, or with `stalled` once nothing
// has progressed for `limit` seconds, and tells the user `notice` once
// after kNoticeSeconds.
class PortWait {
 public:
  PortWait(PortSystem& system, PortWaiter& waiter, std::string notice, double limit,
           PrinterStatus stalled);
  // Something moved: the clock of the limit and of the notice starts again.
  void progressed();
  // The status that ends the wait, or nothing to wait one more slice.
  std::optional<PrinterStatus> check();
  // One slice of time.
  void sleep();

 private:
  PortSystem& system_;
  PortWaiter& waiter_;
  std::string notice_;
  double limit_;
  PrinterStatus stalled_;
  double since_;
  bool told_ = false;
};

// Writes all of `bytes` to `fd` (non-blocking or not), waiting while the
// descriptor is full. `written` counts the bytes taken. EINTR is retried;
// a failed write gives statusOfWriteError (errno is left as the write set
// it); `stalled` is the status of a printer that takes nothing for
// kStallSeconds; the interrupt key ends the wait (PrinterStatus::interrupted).
PrinterStatus writeWaiting(PortSystem& system, int fd, std::string_view bytes, PortWaiter& waiter,
                           PrinterStatus stalled, std::size_t& written);

// The bytes left in a pipe or FIFO: done when it is empty, lost when
// bytes are left and no reader holds it any more, pending otherwise.
Delivery pipeDelivery(PortSystem& system, int fd);

// Waits until the pipe's reader has taken every byte: ok, fault when they
// are lost or none is taken for kStallSeconds, interrupted by the key.
PrinterStatus awaitPipe(PortSystem& system, int fd, PortWaiter& waiter);

}  // namespace dialogue
