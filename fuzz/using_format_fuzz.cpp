// Field patterns with arbitrary patterns and items. The first byte gives
// the number of items (0 to 6) and, bit by bit, whether each is a number or
// a text; each number takes four bytes (any bit pattern, the non-finite
// ones included), each text the length byte and that many bytes; the rest
// is the pattern.
//
// Checked: the pattern text and its parsed pieces give the same characters;
// a pattern without fields prints its text once; a finite number alone in a
// numeric field either fills exactly the width of the field with the value
// rounded to the field's decimals, or overflows it with a leading "%".
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/text/using_format.h"

namespace {

using dialogue::FieldPattern;
using dialogue::FormatItem;

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

// One finite value in a field of w integer and d decimal positions.
void checkSingleField(float value, int w, int d) {
  std::string pattern(static_cast<std::size_t>(w), '#');
  if (d > 0) pattern += "." + std::string(static_cast<std::size_t>(d), '#');
  // Beyond 15 digits a double cannot check the rounding.
  if (std::fabs(value) >= std::pow(10.0f, static_cast<float>(15 - d))) return;
  const std::string out = dialogue::usingFormat(pattern, {FormatItem(value)});
  if (!out.empty() && out[0] == '%') return;
  auto report = [&](const char* what) {
    std::fprintf(stderr, "%.9g in %s gives [%s]\n", static_cast<double>(value), pattern.c_str(),
                 out.c_str());
    fault(what);
  };
  if (out.size() != pattern.size()) report("a fitting number does not fill its field");
  const double shown = std::strtod(out.c_str(), nullptr);
  const double step = std::pow(10.0, -d);
  // Rounded to d decimals: within half a step of the value (and the few
  // units of the last place that reading the text back as a double costs).
  const double exact = static_cast<double>(value);
  if (std::fabs(shown - exact) > step / 2 + (std::fabs(exact) + 1) * 1e-13)
    report("a number shown away from its value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int count = data[0] % 7;
  std::size_t at = 1;
  std::vector<FormatItem> items;
  std::vector<std::string> texts;
  texts.reserve(6);
  for (int i = 0; i < count; ++i) {
    if ((data[0] >> (i % 5 + 3)) & 1) {
      if (at >= size) break;
      const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
      texts.emplace_back(reinterpret_cast<const char*>(data + at + 1), length);
      items.emplace_back(std::string_view(texts.back()));
      at += 1 + length;
    } else {
      if (at + 4 > size) break;
      float value = 0;
      std::memcpy(&value, data + at, sizeof value);
      items.emplace_back(value);
      at += 4;
    }
  }
  const std::string_view pattern(reinterpret_cast<const char*>(data + at), size - at);

  const std::string fromText = dialogue::usingFormat(pattern, items);
  const FieldPattern parsed(pattern);
  if (dialogue::usingFormat(parsed, items) != fromText)
    fault("the text and the parsed pattern differ");
  if (pattern.find_first_of("#&") == std::string_view::npos && fromText != pattern)
    fault("a pattern without fields does not print its text once");

  for (const FormatItem& item : items) {
    if (item.isText || !std::isfinite(item.number)) continue;
    const int w = 1 + static_cast<int>(pattern.size() % 12);
    const int d = static_cast<int>(pattern.size() / 12 % 8);
    checkSingleField(item.number, w, d);
  }
  return 0;
}
