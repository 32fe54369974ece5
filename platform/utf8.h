// The one UTF-8 decoder: well-formed sequences only (no overlong forms, no
// surrogates, nothing above U+10FFFF), usable at compile time.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::utf8 {

// What a lead byte starts: how many continuation bytes follow, the bounds
// of the first of them (the later ones are 0x80 to 0xBF), and the bits of
// the character that the lead byte holds. `continuations` is -1 for a byte
// that cannot start a character.
struct Lead {
  int continuations = -1;
  unsigned char low = 0x80, high = 0xBF;
  char32_t bits = 0;
};

constexpr Lead leadOf(unsigned char byte) {
  if (byte < 0x80) return {0, 0x80, 0xBF, byte};
  if (byte >= 0xC2 && byte <= 0xDF) return {1, 0x80, 0xBF, char32_t{byte} & 0x1Fu};
  if (byte >= 0xE0 && byte <= 0xEF)
    return {2, static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF), char32_t{byte} & 0x0Fu};
  if (byte >= 0xF0 && byte <= 0xF4)
    return {3, static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF), char32_t{byte} & 0x07u};
  return {};
}

// The character that starts at text[at], `at` moved past it; nothing for
// a malformed or cut sequence, `at` then moved past its first byte only.
constexpr std::optional<char32_t> decode(std::string_view text, std::size_t& at) {
  const Lead lead = leadOf(static_cast<unsigned char>(text[at]));
  const std::size_t start = at++;
  if (lead.continuations < 0) return std::nullopt;
  char32_t c = lead.bits;
  for (int k = 1; k <= lead.continuations; ++k) {
    const std::size_t next = start + static_cast<std::size_t>(k);
    if (next >= text.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(text[next]);
    if (byte < (k == 1 ? lead.low : 0x80) || byte > (k == 1 ? lead.high : 0xBF))
      return std::nullopt;
    c = (c << 6) | (byte & 0x3Fu);
  }
  at = start + 1 + static_cast<std::size_t>(lead.continuations);
  return c;
}

}  // namespace platform::utf8
