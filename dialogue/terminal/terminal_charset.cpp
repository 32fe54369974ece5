#include "dialogue/terminal/terminal_charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <optional>

#include "dialogue/text/cp866.h"

namespace dialogue {

namespace {

std::string normalised(std::string_view codeset) {
  std::string name;
  for (const char c : codeset)
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// One conversion through iconv; nothing when the target lacks the text.
std::optional<std::string> convert(iconv_t converter, const std::string& text) {
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  std::string in = text;
  char buffer[16];
  char* inPointer = in.data();
  std::size_t inLeft = in.size();
  char* outPointer = buffer;
  std::size_t outLeft = sizeof buffer;
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
    return std::nullopt;
  if (iconv(converter, nullptr, nullptr, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
    return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(outPointer - buffer));
}

TerminalCharset utf8Charset() {
  TerminalCharset charset;
  charset.kind = TerminalCharset::Kind::utf8;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte < 32 || byte == 127) {
      charset.shown[byte].assign(1, '?');
      continue;
    }
    appendUtf8(charset.shown[byte], unicodeOf(static_cast<unsigned char>(byte)));
  }
  return charset;
}

TerminalCharset cp866Charset() {
  TerminalCharset charset;
  charset.kind = TerminalCharset::Kind::cp866;
  for (int byte = 0; byte < 256; ++byte)
    charset.shown[byte] =
        (byte < 32 || byte == 127) ? std::string("?") : std::string(1, static_cast<char>(byte));
  return charset;
}

// A single-byte codeset that holds the Cyrillic letters; nothing otherwise.
std::optional<TerminalCharset> iconvCharset(const std::string& codeset) {
  const iconv_t toTerminal = iconv_open(codeset.c_str(), "UTF-8");
  if (toTerminal == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const iconv_t fromTerminal = iconv_open("UTF-8", codeset.c_str());
  if (fromTerminal == reinterpret_cast<iconv_t>(-1)) {
    iconv_close(toTerminal);
    return std::nullopt;
  }
  std::optional<TerminalCharset> result;
  const auto letterA = convert(toTerminal, "\xD0\x90");  // CYRILLIC CAPITAL A
  if (letterA && letterA->size() == 1) {
    TerminalCharset charset = utf8Charset();
    charset.kind = TerminalCharset::Kind::singleByte;
    for (int byte = 128; byte < 256; ++byte) {
      std::string utf8;
      appendUtf8(utf8, unicodeOf(static_cast<unsigned char>(byte)));
      const auto shown = convert(toTerminal, utf8);
      charset.shown[byte] = (shown && shown->size() == 1) ? *shown : std::string("?");
      const auto input = convert(fromTerminal, std::string(1, static_cast<char>(byte)));
      if (input) charset.inputUpper[byte - 128] = *input;
    }
    result = std::move(charset);
  }
  iconv_close(toTerminal);
  iconv_close(fromTerminal);
  return result;
}

}  // namespace

TerminalCharset charsetForCodeset(std::string_view codeset) {
  const std::string name = normalised(codeset);
  if (name == "UTF8") return utf8Charset();
  if (name == "CP866" || name == "IBM866" || name == "866" || name == "CSIBM866")
    return cp866Charset();
  if (auto charset = iconvCharset(std::string(codeset))) return *std::move(charset);
  return utf8Charset();
}

std::string localeCodeset() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current ? current : "C";
  std::string codeset;
  if (std::setlocale(LC_CTYPE, "")) codeset = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, saved.c_str());
  return codeset;
}

}  // namespace dialogue
