#include <gtest/gtest.h>

#include <filesystem>

#include "pictures/font_metrics.h"
#include "pictures/tools/font_reader.h"

namespace pictures::fonts {
namespace {

std::optional<FontAdvances> installed(const char* file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  return readAdvances(file);
}

// Made again with tools/font_widths when the font changes.
TEST(FontWidths, TheTableIsTheInstalledFontsAdvances) {
  const std::optional<FontAdvances> font = installed(kSansFile);
  if (!font) GTEST_SKIP() << kSansFile << " is not installed";
  EXPECT_EQ(font->family, "DejaVu Sans");
  EXPECT_EQ(kSans.unitsPerEm, font->unitsPerEm);
  EXPECT_EQ(kSans.missing, font->missing);
  ASSERT_EQ(font->advances.size(), measuredCount());
  std::size_t i = 0;
  for (const CharRange& r : kMeasuredRanges)
    for (char32_t c = r.first; c <= r.last; ++c, ++i)
      EXPECT_EQ(kSans.advances[i], font->advances[i]) << "U+" << std::hex << unsigned(c);
}

TEST(FontWidths, TheMonospacedFaceAdvancesEveryCharacterAlike) {
  const std::optional<FontAdvances> font = installed(kMonoFile);
  if (!font) GTEST_SKIP() << kMonoFile << " is not installed";
  // The printable ASCII and Cyrillic of a report's sheets.
  std::size_t i = 0;
  for (const CharRange& r : kMeasuredRanges)
    for (char32_t c = r.first; c <= r.last; ++c, ++i) {
      if (c >= 0x7F && (c < 0x400 || c > 0x45F)) continue;
      EXPECT_DOUBLE_EQ(font->advances[i] / double(font->unitsPerEm), kMonoAdvance)
          << "U+" << std::hex << unsigned(c);
    }
}

TEST(FontWidths, ATextIsItsCharactersSideBySide) {
  EXPECT_DOUBLE_EQ(sansWidth("", 12), 0);
  EXPECT_DOUBLE_EQ(sansWidth("0", 2048), 1303);
  EXPECT_DOUBLE_EQ(sansWidth("\u22123 дБ", 10),
                   10 * (sansAdvance(U'\u2212') + sansAdvance(U'3') + sansAdvance(U' ') +
                         sansAdvance(U'д') + sansAdvance(U'Б')));
  // Outside the table: the missing glyph; malformed or a control: U+FFFD.
  EXPECT_DOUBLE_EQ(sansAdvance(U'\u4E00'), kSans.missing / 2048.0);
  EXPECT_DOUBLE_EQ(sansWidth("\xff", 1), sansAdvance(U'\uFFFD'));
  EXPECT_DOUBLE_EQ(sansWidth("\t", 1), sansAdvance(U'\uFFFD'));
}

}  // namespace
}  // namespace pictures::fonts
