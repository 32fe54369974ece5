#include "dialogue/terminal/terminal_keyboard.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "dialogue/text/cp866.h"

namespace dialogue {

namespace {

constexpr unsigned char kCtrlC = 3;
constexpr unsigned char kCtrlZ = 26;

}  // namespace

// Bytes of a single-byte character set become the UTF-8 that the decoder
// reads; UTF-8 goes on unchanged.
void TerminalByteSource::take(const unsigned char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char byte = bytes[i];
    if (byte < 128 || charset_.kind == TerminalCharset::Kind::utf8) {
      pending_.push_back(byte);
      continue;
    }
    std::string utf8;
    if (charset_.kind == TerminalCharset::Kind::cp866)
      appendUtf8(utf8, unicodeOf(byte));
    else
      utf8 = charset_.inputUpper[byte - 128];
    if (utf8.empty()) utf8.push_back('\x01');  // a byte that means nothing: a control key
    for (const char c : utf8) pending_.push_back(static_cast<unsigned char>(c));
  }
}

bool TerminalByteSource::fill(int milliseconds, bool stopAtWake) {
  if (ended_) return false;
  // Keys held past this many bytes stay with the terminal.
  constexpr std::size_t kHeldLimit = 4096;
  const bool full = stopAtWake && pending_.size() >= kHeldLimit;
  pollfd fds[2] = {{full ? -1 : fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  const nfds_t count = wakeFd_ >= 0 ? 2 : 1;
  for (;;) {
    const int ready = ::poll(fds, count, milliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      ended_ = true;
      return false;
    }
    if (ready == 0) return false;
    const bool woken = count == 2 && (fds[1].revents & POLLIN) != 0;
    if (woken && onWake_) onWake_();
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
      if (milliseconds == 0 || (woken && stopAtWake)) return false;
      continue;
    }
    unsigned char buffer[256];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      ended_ = true;
      return false;
    }
    take(buffer, static_cast<std::size_t>(got));
    return true;
  }
}

// While the display cannot show the screen (the terminal is too small),
// the keys typed are held until it can, all but Ctrl+C, the way out, and
// Ctrl+Z.
int TerminalByteSource::nextByte() {
  for (;;) {
    if (holding_ && holding_()) {
      if (const auto ctrlC = std::find(pending_.begin(), pending_.end(), kCtrlC);
          ctrlC != pending_.end()) {
        pending_.erase(ctrlC);
        return kCtrlC;
      }
      if (const auto ctrlZ = std::find(pending_.begin(), pending_.end(), kCtrlZ);
          ctrlZ != pending_.end() && onSuspend_) {
        pending_.erase(ctrlZ);
        onSuspend_();
        continue;
      }
      if (!fill(-1, true) && ended_) return -1;
      continue;
    }
    if (pending_.empty()) {
      if (!fill(-1, true) && ended_) return -1;
      continue;
    }
    const unsigned char byte = pending_.front();
    pending_.pop_front();
    if (byte == kCtrlZ && onSuspend_ && onSuspend_()) continue;
    return byte;
  }
}

int TerminalByteSource::followingByte() {
  if (pending_.empty() && !fill(kFollowingByteMilliseconds)) return -1;
  if (pending_.empty()) return -1;
  const unsigned char byte = pending_.front();
  pending_.pop_front();
  return byte;
}

bool TerminalByteSource::interruptPending() {
  while (fill(0)) {
  }
  return std::find(pending_.begin(), pending_.end(), kCtrlC) != pending_.end();
}

void TerminalByteSource::discard() {
  ::tcflush(fd_, TCIFLUSH);
  while (fill(0)) {
  }
  pending_.clear();
}

void TerminalKeyboard::discardTypeAhead() {
  source_.discard();
  decoder_.emplace(source_);
}

}  // namespace dialogue
