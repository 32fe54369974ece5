// Turns the bytes of the keyboard (UTF-8, escape sequences) into keys. The
// scripted console and the terminal use the same decoder; they differ only
// in the ByteSource behind it.
#pragma once

#include <cstddef>
#include <deque>

#include "dialogue/console/devices.h"

namespace dialogue {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte, waiting as long as it takes; -1 at the end of input.
  virtual int nextByte() = 0;
  // A byte that continues a sequence already begun (after ESC, inside an
  // escape sequence or a UTF-8 character); -1 when none comes: at the end
  // of input, or at a terminal after a short wait.
  virtual int followingByte() = 0;
};

// The longest CSI sequence read as one key: this many bytes after "ESC ["
// without a final byte end the sequence as an other control key, and the
// bytes after them are keys of their own. No key sends more than a dozen.
inline constexpr std::size_t kCsiLimit = 32;
// So no key is made of more bytes than this.
inline constexpr std::size_t kLongestKey = 2 + kCsiLimit;

class KeyDecoder {
 public:
  explicit KeyDecoder(ByteSource& source) : source_(source) {}

  // The next key; the end of input gives the interrupt key and atEnd().
  // Whatever the input, the decoder holds no more than a few dozen bytes.
  Key next();
  bool atEnd() const { return atEnd_; }
  // Bytes taken from the source that belong to keys still to come.
  std::size_t heldBytes() const { return pushedBack_.size(); }

 private:
  int take();      // a pushed-back byte or the next byte of the source
  int takeMore();  // a pushed-back byte or a following byte
  int popPushedBack();
  Key escapeSequence();
  Key utf8Character(unsigned char lead);

  ByteSource& source_;
  std::deque<int> pushedBack_;
  bool afterCarriageReturn_ = false;
  bool atEnd_ = false;
};

}  // namespace dialogue
