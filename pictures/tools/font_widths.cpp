// Writes the table of DejaVu Sans advances that the plots are laid out with
// (pictures/font_widths.cpp) from the installed font:
//   font_widths [FONT_FILE] > pictures/font_widths.cpp && clang-format -i pictures/font_widths.cpp
#include <cstdio>

#include "pictures/font_metrics.h"
#include "pictures/tools/font_reader.h"

int main(int argc, char** argv) {
  const char* file = argc > 1 ? argv[1] : pictures::fonts::kSansFile;
  const auto font = pictures::fonts::readAdvances(file);
  if (!font) {
    std::fprintf(stderr, "font_widths: %s: not a font that can be read\n", file);
    return 1;
  }
  std::printf(
      "// The advances of %s (%s) in font units, made by\n"
      "// pictures/tools/font_widths from the installed font; pictures_tests\n"
      "// checks them against it.\n"
      "#include <iterator>\n\n#include \"font_metrics.h\"\n\nnamespace pictures::fonts "
      "{\nnamespace {\n\n"
      "// clang-format off\nconstexpr std::uint16_t kAdvances[] = {\n",
      font->family.c_str(), font->version.c_str());
  std::size_t i = 0;
  for (const pictures::fonts::CharRange& r : pictures::fonts::kMeasuredRanges) {
    std::printf("    // U+%04X..U+%04X", unsigned(r.first), unsigned(r.last));
    for (char32_t c = r.first; c <= r.last; ++c, ++i)
      std::printf("%s%u,", (c - r.first) % 16 == 0 ? "\n    " : " ", unsigned(font->advances[i]));
    std::printf("\n");
  }
  std::printf(
      "};\n// clang-format on\nstatic_assert(std::size(kAdvances) == measuredCount());\n\n}  // "
      "namespace\n\n"
      "const SansTable kSans{%d, %u, kAdvances};\n\n}  // namespace pictures::fonts\n",
      font->unitsPerEm, unsigned(font->missing));
  return 0;
}
