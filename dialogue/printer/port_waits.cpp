#include "dialogue/printer/port_waits.h"

#include <cerrno>

namespace dialogue {

namespace {

constexpr const char* kTakeNotice =
    "waiting for the printer to take the report (Ctrl+C ends the wait)";

class QuietWaiter final : public PortWaiter {
 public:
  bool interrupted() override { return false; }
  void notice(std::string_view) override {}
};

}  // namespace

PortWaiter& quietWaiter() {
  static QuietWaiter waiter;
  return waiter;
}

PortWait::PortWait(PortSystem& system, PortWaiter& waiter, std::string notice, double limit,
                   PrinterStatus stalled)
    : system_(system),
      waiter_(waiter),
      notice_(std::move(notice)),
      limit_(limit),
      stalled_(stalled),
      since_(system.now()) {}

void PortWait::progressed() { since_ = system_.now(); }

std::optional<PrinterStatus> PortWait::check() {
  if (waiter_.interrupted()) return PrinterStatus::interrupted;
  const double waited = system_.now() - since_;
  if (waited >= limit_) return stalled_;
  if (!told_ && waited >= kNoticeSeconds) {
    waiter_.notice(notice_);
    told_ = true;
  }
  return std::nullopt;
}

void PortWait::sleep() { system_.poll(nullptr, 0, kSliceMilliseconds); }

PrinterStatus writeWaiting(PortSystem& system, int fd, std::string_view bytes, PortWaiter& waiter,
                           PrinterStatus stalled, std::size_t& written) {
  PortWait wait(system, waiter, kTakeNotice, kStallSeconds, stalled);
  bool readyButFull = false;
  while (written < bytes.size()) {
    const ssize_t got = system.write(fd, bytes.data() + written, bytes.size() - written);
    if (got > 0) {
      written += static_cast<std::size_t>(got);
      wait.progressed();
      readyButFull = false;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return statusOfWriteError(errno);
    // Full (or a write that took nothing): wait for room.
    if (const auto end = wait.check()) return *end;
    pollfd ready{fd, POLLOUT, 0};
    // A device that says it has room and still takes nothing is given a
    // slice of time instead.
    const int polled = system.poll(&ready, readyButFull ? 0 : 1, kSliceMilliseconds);
    readyButFull = polled > 0;
  }
  return PrinterStatus::ok;
}

Delivery pipeDelivery(PortSystem& system, int fd) {
  const int unread = system.unread(fd);
  if (unread <= 0) return Delivery::done;
  pollfd state{fd, POLLOUT, 0};
  if (system.poll(&state, 1, 0) > 0 && (state.revents & POLLERR) != 0) return Delivery::lost;
  return Delivery::pending;
}

PrinterStatus awaitPipe(PortSystem& system, int fd, PortWaiter& waiter) {
  PortWait wait(system, waiter, kTakeNotice, kStallSeconds, PrinterStatus::fault);
  int lastUnread = system.unread(fd);
  for (;;) {
    switch (pipeDelivery(system, fd)) {
      case Delivery::done: return PrinterStatus::ok;
      case Delivery::lost: return PrinterStatus::fault;
      case Delivery::pending: break;
    }
    const int unread = system.unread(fd);
    if (unread != lastUnread) {
      lastUnread = unread;
      wait.progressed();
    }
    if (const auto end = wait.check()) return *end;
    wait.sleep();
  }
}

}  // namespace dialogue
