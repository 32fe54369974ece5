#include "dialogue/scripted/key_decoder.h"

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/text/cp866.h"
#include "platform/utf8.h"

namespace dialogue {

namespace {

constexpr int kEscape = 27;

Key plain(KeyKind kind) { return Key{kind, 0}; }

// The keys of the CSI sequences, by the bytes between "ESC [" and the end
// of the sequence (its final byte included).
KeyKind csiKey(std::string_view body) {
  struct Entry {
    std::string_view body;
    KeyKind kind;
  };
  static constexpr Entry kTable[] = {
      {"A", KeyKind::up},           {"B", KeyKind::down},        {"C", KeyKind::right},
      {"D", KeyKind::left},         {"H", KeyKind::home},        {"1~", KeyKind::home},
      {"7~", KeyKind::home},        {"F", KeyKind::end},         {"4~", KeyKind::end},
      {"8~", KeyKind::end},         {"2~", KeyKind::insert},     {"3~", KeyKind::deleteKey},
      {"1;5C", KeyKind::ctrlRight}, {"1;5D", KeyKind::ctrlLeft}, {"1;5F", KeyKind::ctrlEnd},
      {"4;5~", KeyKind::ctrlEnd},   {"8;5~", KeyKind::ctrlEnd},  {"8^", KeyKind::ctrlEnd},
      {"11~", KeyKind::help},  // F1; F2 to F4 ("12~" to "14~") are other control keys
  };
  for (const Entry& entry : kTable)
    if (entry.body == body) return entry.kind;
  return KeyKind::otherControl;
}

// The keys of "ESC O x", x from 0x40 to 0x7E: the application-mode cursor
// keys, F1 ("ESC O P"); any other such x (F2 to F4 among them) is an other
// control key.
KeyKind ss3Key(int byte) {
  switch (byte) {
    case 'A': return KeyKind::up;
    case 'B': return KeyKind::down;
    case 'C': return KeyKind::right;
    case 'D': return KeyKind::left;
    case 'H': return KeyKind::home;
    case 'F': return KeyKind::end;
    case 'c': return KeyKind::ctrlRight;
    case 'd': return KeyKind::ctrlLeft;
    case 'P': return KeyKind::help;
    default: return KeyKind::otherControl;
  }
}

}  // namespace

int KeyDecoder::take() { return pushedBack_.empty() ? source_.nextByte() : popPushedBack(); }

int KeyDecoder::takeMore() {
  return pushedBack_.empty() ? source_.followingByte() : popPushedBack();
}

int KeyDecoder::popPushedBack() {
  const int byte = pushedBack_.front();
  pushedBack_.pop_front();
  return byte;
}

Key KeyDecoder::next() {
  for (;;) {
    const int byte = take();
    if (byte < 0) {
      atEnd_ = true;
      return plain(KeyKind::interrupt);
    }
    // CR LF is one Enter: the LF after a CR is dropped when it comes, so
    // that nothing is read ahead of need.
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (byte == '\n') continue;
    }
    switch (byte) {
      case '\r': afterCarriageReturn_ = true; return plain(KeyKind::enter);
      case '\n': return plain(KeyKind::enter);
      case '\t': return plain(KeyKind::tab);
      case 8:
      case 127: return plain(KeyKind::backspace);
      case 3: return plain(KeyKind::interrupt);
      case kEscape: return escapeSequence();
      default: break;
    }
    if (byte < 32) return plain(KeyKind::otherControl);
    if (byte < 128) return Key{KeyKind::character, static_cast<unsigned char>(byte)};
    return utf8Character(static_cast<unsigned char>(byte));
  }
}

// After ESC: a CSI sequence, one of the "ESC O" keys, or a lone Esc whose
// following bytes are keys of their own.
Key KeyDecoder::escapeSequence() {
  const int first = takeMore();
  if (first < 0) return plain(KeyKind::escape);
  std::vector<int> taken{first};
  auto lone = [&]() {
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) pushedBack_.push_front(*it);
    return plain(KeyKind::escape);
  };
  if (first == 'O') {
    const int second = takeMore();
    if (second >= 0x40 && second <= 0x7E) return plain(ss3Key(second));
    if (second >= 0) taken.push_back(second);
    return lone();
  }
  if (first != '[') return lone();
  std::string body;
  bool inIntermediates = false;
  for (;;) {
    if (body.size() == kCsiLimit) return plain(KeyKind::otherControl);
    const int byte = takeMore();
    if (byte < 0) return lone();
    taken.push_back(byte);
    if (byte >= 0x30 && byte <= 0x3F && !inIntermediates) {
      body += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte <= 0x2F) {
      inIntermediates = true;
      body += static_cast<char>(byte);
    } else if (byte >= 0x40 && byte <= 0x7E) {
      body += static_cast<char>(byte);
      return plain(csiKey(body));
    } else {
      return lone();
    }
  }
}

// A UTF-8 character: the code page 866 byte when the code page holds it; a
// character it lacks is an other control key, and so is each byte of a
// malformed sequence.
Key KeyDecoder::utf8Character(unsigned char lead) {
  const platform::utf8::Lead start = platform::utf8::leadOf(lead);
  if (start.continuations <= 0) return plain(KeyKind::otherControl);
  const int extra = start.continuations;
  char32_t c = start.bits;
  int low = start.low;
  int high = start.high;
  std::vector<int> taken;
  for (int k = 0; k < extra; ++k) {
    const int byte = takeMore();
    const bool valid = byte >= low && byte <= high;
    if (byte >= 0) taken.push_back(byte);
    if (!valid) {
      for (auto it = taken.rbegin(); it != taken.rend(); ++it) pushedBack_.push_front(*it);
      return plain(KeyKind::otherControl);
    }
    c = (c << 6) | static_cast<char32_t>(byte & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  const int code = cp866ByteOf(c);
  if (code < 32 || code == 127) return plain(KeyKind::otherControl);
  return Key{KeyKind::character, static_cast<unsigned char>(code)};
}

}  // namespace dialogue
