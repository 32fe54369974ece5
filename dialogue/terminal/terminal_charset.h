// The character set of the terminal: how each code page 866 byte of the
// screen grid is written to the terminal, and how the bytes that the
// terminal's keyboard sends become the UTF-8 that the key decoder reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dialogue {

struct TerminalCharset {
  enum class Kind { utf8, cp866, singleByte };
  Kind kind = Kind::utf8;
  // The bytes that show each code page 866 byte. The bytes below 32 and 127
  // (never on the screen) show as "?".
  std::array<std::string, 256> shown{};
  // For a single-byte character set other than code page 866: the UTF-8 of
  // each input byte from 128 on (empty when the byte means nothing).
  std::array<std::string, 128> inputUpper{};
};

// The character set for the locale's codeset (nl_langinfo(CODESET)): UTF-8
// for UTF-8 and for every codeset that cannot show Cyrillic letters (the C
// locale's ASCII); the bytes unchanged for code page 866; other single-byte
// codesets that hold Cyrillic letters through iconv.
TerminalCharset charsetForCodeset(std::string_view codeset);

// The codeset of the user's locale (LC_CTYPE from the environment); the
// program's own locale is left as it was.
std::string localeCodeset();

}  // namespace dialogue
