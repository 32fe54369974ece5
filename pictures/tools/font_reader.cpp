#include "pictures/tools/font_reader.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include "pictures/font_metrics.h"

namespace pictures::fonts {
namespace {

// The advance of a glyph in font units, unhinted and unscaled.
std::optional<std::uint16_t> advanceOf(FT_Face face, FT_UInt glyph) {
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return std::nullopt;
  return static_cast<std::uint16_t>(face->glyph->metrics.horiAdvance);
}

// The English name of the given id from the font's name table.
std::string nameOf(FT_Face face, FT_UShort id) {
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != id) continue;
    if (name.platform_id == TT_PLATFORM_MACINTOSH)
      return std::string(reinterpret_cast<const char*>(name.string), name.string_len);
    if (name.platform_id == TT_PLATFORM_MICROSOFT) {  // UTF-16BE, ASCII here
      std::string out;
      for (FT_UInt k = 1; k < name.string_len; k += 2) out += static_cast<char>(name.string[k]);
      return out;
    }
  }
  return "";
}

std::optional<FontAdvances> read(FT_Face face) {
  FontAdvances out;
  out.unitsPerEm = face->units_per_EM;
  out.family = face->family_name != nullptr ? face->family_name : "";
  out.version = nameOf(face, TT_NAME_ID_VERSION_STRING);
  const std::optional<std::uint16_t> missing = advanceOf(face, 0);
  if (!missing) return std::nullopt;
  out.missing = *missing;
  for (const CharRange& r : kMeasuredRanges)
    for (char32_t c = r.first; c <= r.last; ++c) {
      const std::optional<std::uint16_t> a = advanceOf(face, FT_Get_Char_Index(face, c));
      if (!a) return std::nullopt;
      out.advances.push_back(*a);
    }
  return out;
}

}  // namespace

std::optional<FontAdvances> readAdvances(const std::string& file) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return std::nullopt;
  std::optional<FontAdvances> out;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
    out = read(face);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return out;
}

}  // namespace pictures::fonts
