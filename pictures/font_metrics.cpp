#include "pictures/font_metrics.h"

#include "platform/utf8.h"

namespace pictures::fonts {

double sansAdvance(char32_t c) {
  std::size_t offset = 0;
  for (const CharRange& r : kMeasuredRanges) {
    if (c >= r.first && c <= r.last)
      return kSans.advances[offset + (c - r.first)] / double(kSans.unitsPerEm);
    offset += r.last - r.first + 1;
  }
  return kSans.missing / double(kSans.unitsPerEm);
}

double sansWidth(std::string_view text, double size) {
  double ems = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<char32_t> c = platform::utf8::decode(text, at);
    ems += sansAdvance(c && *c >= 0x20 && *c != 0x7F ? *c : U'\uFFFD');
  }
  return ems * size;
}

}  // namespace pictures::fonts
