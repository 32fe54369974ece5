// Code page 866, the character set of the screen grid and of the printer.
// The programs' texts are written in the source as UTF-8 and become code
// page 866 bytes through one conversion: the literal suffix _cp converts at
// compile time, so a character that code page 866 lacks stops the build.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace dialogue {

// Unicode code point of each code page 866 byte from 128 to 255. The bytes
// below 128 are ASCII.
inline constexpr std::array<char32_t, 128> kCp866Upper = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// The code page 866 byte of a code point, or -1 when the code page lacks it.
constexpr int cp866ByteOf(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t i = 0; i < kCp866Upper.size(); ++i)
    if (kCp866Upper[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

constexpr char32_t unicodeOf(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : kCp866Upper[byte - 0x80];
}

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t c);

// Code page 866 bytes to UTF-8.
std::string cp866ToUtf8(std::string_view bytes);

// Well-formed UTF-8 to code page 866; nothing when the text is malformed or
// holds a character that code page 866 lacks.
std::optional<std::string> utf8ToCp866(std::string_view utf8);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  constexpr Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
};

template <std::size_t N>
struct Cp866Bytes {
  char bytes[N]{};
  std::size_t size = 0;
};

// Decodes the UTF-8 literal at compile time. A throw here is not an
// exception at run time: it makes the constant evaluation fail, so a text
// with a character outside code page 866 does not compile.
template <std::size_t N>
constexpr Cp866Bytes<N> toCp866(const Utf8Literal<N>& text) {
  Cp866Bytes<N> out;
  const std::string_view utf8(text.chars, N - 1);  // without the terminating NUL
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<char32_t> c = platform::utf8::decode(utf8, i);
    if (!c) throw "malformed UTF-8 in a text";
    const int byte = cp866ByteOf(*c);
    if (byte < 0) throw "a character of this text is not in code page 866";
    out.bytes[out.size++] = static_cast<char>(byte);
  }
  return out;
}

template <Utf8Literal S>
struct Cp866Literal {
  static constexpr Cp866Bytes<sizeof(S.chars)> value = toCp866(S);
};

}  // namespace detail

namespace literals {

// "ПPOГPAMMA  REFL."_cp: the code page 866 bytes of a UTF-8 literal.
template <detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
  return {detail::Cp866Literal<S>::value.bytes, detail::Cp866Literal<S>::value.size};
}

}  // namespace literals

}  // namespace dialogue
