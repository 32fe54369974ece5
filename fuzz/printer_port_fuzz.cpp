// The printer's writes and waits over a fake system layer: each call to
// the system takes the next input byte to decide what the call does (a
// short write, EAGAIN, EPIPE, ENOSPC, EINTR, a write of nothing; a poll
// that times out, is interrupted, says "room" or "no reader"; the bytes
// left in the pipe), and the waiter's interrupt key comes from the input
// too. Once the input is used up every call succeeds, so that each run
// ends. What must hold whatever the calls do:
//   - the bytes the fake system took are the start of the report, in order,
//     each once, and `written` counts them;
//   - ok means every byte was taken; any other status means some were not;
//   - EPIPE is "Device fault", ENOSPC "Out of paper", and the stalled
//     status comes only after kStallSeconds without progress;
//   - a pipe is lost only when the system said no reader holds it.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogue/printer/port_waits.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return next_ < size_; }
  int take() { return more() ? data_[next_++] : -1; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

class FakeSystem final : public dialogue::PortSystem {
 public:
  explicit FakeSystem(Script& script) : script_(script) {}

  ssize_t write(int, const void* bytes, std::size_t count) override {
    if (count == 0) fault("a write of nothing was asked for");
    const int choice = script_.take();
    lastError_ = 0;
    std::size_t taken = count;
    switch (choice < 0 ? 7 : choice % 8) {
      case 0: return fail(EINTR);
      case 1: return fail(EAGAIN);
      case 2: return fail(EPIPE);
      case 3: return fail(ENOSPC);
      case 4: taken = 0; break;
      case 5:
      case 6: {
        const int size = script_.take();
        taken = 1 + (size < 0 ? count - 1 : static_cast<std::size_t>(size) % count);
        break;
      }
      default: break;
    }
    if (taken == 0) return fail(EAGAIN);
    received.append(static_cast<const char*>(bytes), taken);
    lastProgress = clock_;
    return static_cast<ssize_t>(taken);
  }

  int poll(pollfd* fds, nfds_t count, int milliseconds) override {
    if (milliseconds > 0) clock_ += milliseconds / 1000.0;
    const int choice = script_.take();
    if (count == 0) return 0;
    switch (choice < 0 ? 2 : choice % 4) {
      case 0: errno = EINTR; return -1;
      case 1: fds[0].revents = 0; return 0;
      case 2: fds[0].revents = POLLOUT; return 1;
      default:
        fds[0].revents = POLLERR;
        saidNoReader = true;
        return 1;
    }
  }

  int unread(int) override {
    const int choice = script_.take();
    return choice < 0 ? 0 : choice % 5 - 1;  // -1 (cannot tell) to 3
  }

  double now() override { return clock_; }

  int lastError() const { return lastError_; }

  std::string received;
  double lastProgress = 0;
  bool saidNoReader = false;

 private:
  ssize_t fail(int error) {
    errno = error;
    lastError_ = error;
    return -1;
  }

  Script& script_;
  double clock_ = 0;
  int lastError_ = 0;
};

class FakeWaiter final : public dialogue::PortWaiter {
 public:
  explicit FakeWaiter(Script& script) : script_(script) {}
  bool interrupted() override { return script_.take() == 0xFF; }
  void notice(std::string_view) override { ++notices; }
  int notices = 0;

 private:
  Script& script_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte: the length of the report (up to 255 bytes).
  std::string report;
  for (int i = 0; i < data[0]; ++i) report += static_cast<char>('A' + i % 26);
  if (report.empty()) report = "x";
  Script script(data + 1, size - 1);
  FakeSystem system(script);
  FakeWaiter waiter(script);
  using dialogue::PrinterStatus;

  std::size_t written = 0;
  const PrinterStatus status =
      dialogue::writeWaiting(system, 3, report, waiter, PrinterStatus::timeout, written);
  if (system.received != report.substr(0, system.received.size()))
    fault("the bytes taken are not the start of the report");
  if (written != system.received.size()) fault("written does not count the bytes taken");
  if ((status == PrinterStatus::ok) != (written == report.size()))
    fault("ok does not mean every byte was taken");
  if (system.lastError() == EPIPE && status != PrinterStatus::fault) fault("EPIPE is not a fault");
  if (system.lastError() == ENOSPC && status != PrinterStatus::outOfPaper)
    fault("ENOSPC is not out of paper");
  if (status == PrinterStatus::timeout &&
      system.now() - system.lastProgress < dialogue::kStallSeconds)
    fault("stalled before the stall time");
  if (waiter.notices > 1) fault("the wait was told more than once");

  // Then the wait for the pipe's reader.
  system.saidNoReader = false;
  const PrinterStatus delivered = dialogue::awaitPipe(system, 3, waiter);
  if (delivered == PrinterStatus::fault && !system.saidNoReader &&
      system.now() < dialogue::kStallSeconds)
    fault("a pipe was lost while a reader held it");
  if (delivered != PrinterStatus::ok && delivered != PrinterStatus::fault &&
      delivered != PrinterStatus::interrupted)
    fault("the wait for the reader ended in an unknown way");
  return 0;
}
