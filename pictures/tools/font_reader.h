// The advances of a font file as the table of font_metrics.h holds them,
// read with freetype: for the tool that writes the table and the test that
// checks it against the installed font.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pictures::fonts {

struct FontAdvances {
  int unitsPerEm = 0;
  std::uint16_t missing = 0;            // the missing glyph's advance
  std::vector<std::uint16_t> advances;  // the characters of kMeasuredRanges in order
  std::string family;                   // "DejaVu Sans"
  std::string version;                  // the font's version string
};

// Nothing when the file cannot be read as a font.
std::optional<FontAdvances> readAdvances(const std::string& file);

}  // namespace pictures::fonts
