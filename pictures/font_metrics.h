// The widths the plots are laid out with: the advances of DejaVu Sans, the
// face every format draws (or names) the texts in, from a table made once
// from the font file (pictures/tools/font_widths), so that laying out a plot
// needs no font library.
#pragma once

#include <cstdint>
#include <string_view>

namespace pictures::fonts {

// The file the table was made from, which PNG and PDF draw with.
inline constexpr const char* kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kMonoFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// DejaVu Sans Mono advances every character by 1233/2048 of the size.
inline constexpr double kMonoAdvance = 1233.0 / 2048.0;

// The characters the table holds, in its order: printable ASCII, Latin-1,
// Greek, Cyrillic, super- and subscripts, and the punctuation and signs the
// labels use (the degree, the minus, dashes, the numero sign, the
// replacement character). A character
// of a range that the font lacks has the advance of the font's missing-glyph
// box, as one outside every range has.
struct CharRange {
  char32_t first;
  char32_t last;
};
inline constexpr CharRange kMeasuredRanges[] = {
    {0x0020, 0x007E}, {0x00A0, 0x00FF}, {0x0391, 0x03C9}, {0x0400, 0x045F}, {0x2010, 0x2026},
    {0x2070, 0x208E}, {0x2116, 0x2116}, {0x2190, 0x2193}, {0x2212, 0x2212}, {0x221E, 0x221E},
    {0x2248, 0x2248}, {0x2260, 0x2260}, {0x2264, 0x2265}, {0xFFFD, 0xFFFD},
};

inline constexpr std::size_t measuredCount() {
  std::size_t n = 0;
  for (const CharRange& r : kMeasuredRanges) n += r.last - r.first + 1;
  return n;
}

// The generated table (font_widths.cpp): the advances in font units of the
// characters of kMeasuredRanges in order, and of the missing glyph.
struct SansTable {
  int unitsPerEm;
  std::uint16_t missing;
  const std::uint16_t* advances;  // measuredCount() of them
};
extern const SansTable kSans;

// The advance of one character, in ems.
double sansAdvance(char32_t c);

// The width of UTF-8 text in DejaVu Sans at `size` (glyphs side by side, no
// kerning, as PNG and PDF draw them); a malformed byte and a control
// character count as U+FFFD, as drawableText shows them.
double sansWidth(std::string_view text, double size);

}  // namespace pictures::fonts
