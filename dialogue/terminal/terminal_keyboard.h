// The keyboard of a terminal in raw mode: the bytes it sends, read as they
// come, decoded by the same KeyDecoder as the scripted console. A byte that
// continues a sequence must follow within a short time; otherwise the Esc
// before it was a key of its own.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "dialogue/console/devices.h"
#include "dialogue/scripted/key_decoder.h"
#include "dialogue/terminal/terminal_charset.h"

namespace dialogue {

inline constexpr int kFollowingByteMilliseconds = 40;

class TerminalByteSource final : public ByteSource {
 public:
  // `wakeFd` (or -1) is polled beside the terminal; when it becomes
  // readable `onWake` runs (the display draws the screen again).
  // `onSuspend` runs for Ctrl+Z; when it cannot suspend (false), Ctrl+Z
  // is a control key like any other.
  // While `holding` is true (the screen cannot be shown), nextByte hands
  // out no key but Ctrl+C; the others wait until it is false again.
  TerminalByteSource(int fd, const TerminalCharset& charset, int wakeFd,
                     std::function<void()> onWake, std::function<bool()> onSuspend,
                     std::function<bool()> holding = {})
      : fd_(fd),
        charset_(charset),
        wakeFd_(wakeFd),
        onWake_(std::move(onWake)),
        onSuspend_(std::move(onSuspend)),
        holding_(std::move(holding)) {}

  int nextByte() override;
  int followingByte() override;

  // Takes what the terminal has sent without waiting; true when the
  // interrupt key (Ctrl+C) is among the keys typed ahead.
  bool interruptPending();
  // Drops everything typed ahead.
  void discard();

 private:
  // Waits up to `milliseconds` (-1: without limit) for bytes and takes all
  // that have come. False when none came in time or the input has ended;
  // with `stopAtWake` also after a wake (the terminal may have become too
  // small or large again), and then no more than a few kilobytes are held.
  bool fill(int milliseconds, bool stopAtWake = false);
  void take(const unsigned char* bytes, std::size_t count);

  int fd_;
  const TerminalCharset& charset_;
  int wakeFd_;
  std::function<void()> onWake_;
  std::function<bool()> onSuspend_;
  std::function<bool()> holding_;
  std::deque<unsigned char> pending_;
  bool ended_ = false;
};

class TerminalKeyboard final : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalByteSource& source) : source_(source) {
    decoder_.emplace(source_);
  }
  Key readKey() override { return decoder_->next(); }
  bool atEnd() const override { return decoder_->atEnd(); }
  void discardTypeAhead() override;
  // Looks at the keys typed ahead without taking them.
  bool interruptPending() override { return source_.interruptPending(); }

 private:
  TerminalByteSource& source_;
  std::optional<KeyDecoder> decoder_;
};

}  // namespace dialogue
