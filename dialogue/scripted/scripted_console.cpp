#include "dialogue/scripted/scripted_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "dialogue/console/session.h"
#include "dialogue/console/text_screen.h"
#include "dialogue/scripted/standard_streams.h"
#include "dialogue/text/cp866.h"
#include "platform/write_all.h"

namespace dialogue {

namespace {
// A long computation that scrolls many rows between two key reads writes
// them in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 16;
}  // namespace

// A standard input left non-blocking is waited for; only a read of no
// bytes or an error ends it. With the interrupt key caught, the wait for a
// byte also ends at SIGINT, which comes as the byte of Ctrl+C.
int FdByteSource::nextByte() {
  if (ended_) return -1;
  const int interruptFd = catchesInterrupt_ ? standard_streams::interruptFd() : -1;
  unsigned char byte = 0;
  for (;;) {
    if (interruptFd >= 0) {
      pollfd fds[2] = {{fd_, POLLIN, 0}, {interruptFd, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0 && errno == EINTR) continue;
      if ((fds[1].revents & POLLIN) != 0) {
        standard_streams::clearInterrupt();
        return kCtrlC;
      }
    }
    const ssize_t got = ::read(fd_, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      standard_streams::waitFor(fd_, POLLIN);
      continue;
    }
    ended_ = true;
    return -1;
  }
}

int StringByteSource::nextByte() {
  if (next_ >= bytes_.size()) return -1;
  return static_cast<unsigned char>(bytes_[next_++]);
}

void TranscriptDisplay::writeRow(const TextScreen& screen, int row) {
  pending_ += cp866ToUtf8(screen.rowText(row));
  pending_ += '\n';
}

void TranscriptDisplay::writeRowsInUse(const TextScreen& screen) {
  int last = kScreenRows;
  while (last > 0 && screen.rowText(last).empty()) --last;
  for (int row = 1; row <= last; ++row) writeRow(screen, row);
}

void TranscriptDisplay::beforeScroll(const TextScreen& screen) {
  writeRow(screen, 1);
  if (pending_.size() >= kFlushSize) flush();
}

void TranscriptDisplay::beforeClear(const TextScreen& screen) {
  if (screen.isBlank()) return;
  writeRowsInUse(screen);
  pending_ += "\f\n";
}

void TranscriptDisplay::present(const TextScreen&) { flush(); }

void TranscriptDisplay::finish(const TextScreen& screen) {
  writeRowsInUse(screen);
  flush();
}

// A standard output that cannot be written ends the run quietly; one left
// non-blocking is waited for while its reader is slow.
void TranscriptDisplay::flush() {
  if (failed_) {
    pending_.clear();
    return;
  }
  if (fd_ < 0) {
    collected_ += pending_;
    pending_.clear();
    return;
  }
  if (const int error = platform::writeAll(fd_, pending_); error != 0) {
    failed_ = true;
    error_ = error;
    pending_.clear();
    throw RunEnded{kExitFatal};
  }
  pending_.clear();
}

void TranscriptDisplay::notice(std::string_view line) {
  std::string text(line);
  text += '\n';
  if (fd_ < 0) {
    notices_ += text;
    return;
  }
  platform::writeAll(2, text);
}

}  // namespace dialogue
