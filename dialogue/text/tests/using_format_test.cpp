#include "dialogue/text/using_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/text/cp866.h"

namespace dialogue {
namespace {

using namespace literals;

// The fields of a parsed pattern as "w.d" (or "w" without a point) and "&",
// joined by blanks.
std::string fieldsOf(const FieldPattern& pattern) {
  std::string out;
  for (const FieldPattern::Piece& piece : pattern.pieces()) {
    if (piece.kind == FieldPattern::Piece::literal) continue;
    if (!out.empty()) out += ' ';
    if (piece.kind == FieldPattern::Piece::text) {
      out += '&';
    } else {
      out += std::to_string(piece.integerPlaces);
      if (piece.hasPoint) out += '.' + std::to_string(piece.decimalPlaces);
    }
  }
  return out;
}

struct FieldCase {
  float value;
  std::string_view pattern;
  const char* printed;
};

void expectFields(const FieldCase* begin, const FieldCase* end) {
  for (const FieldCase* c = begin; c != end; ++c)
    EXPECT_EQ(usingFormat(c->pattern, {c->value}), c->printed)
        << c->value << " in \"" << c->pattern << '"';
}

template <std::size_t N>
void expectFields(const FieldCase (&cases)[N]) {
  expectFields(cases, cases + N);
}

TEST(NumberField, TheDescribedExamples) {
  const FieldCase cases[] = {
      {0.5f, "##.###", " 0.500"}, {-0.5f, "##.###", "-0.500"}, {-0.5f, "#.###", "-.500"},
      {0.5f, "#.###", "0.500"},   {0.0f, "##.###", " 0.000"},  {-60.0f, "###.#", "-60.0"},
      {2.5f, "####", "   3"},     {127.0f, "##.#", "%127.0"},  {-100.0f, "###.###", "%-100.000"},
  };
  expectFields(cases);
}

TEST(NumberField, RoundsTheHeldValueHalvesAwayFromZero) {
  const FieldCase cases[] = {
      // 0.45 is held just below 0.45, 0.35 just below 0.35, 37.35 as
      // 37.349998...; 0.25 and 0.0625 are exact halves.
      {0.45f, "#.#", "0.4"},
      {-0.45f, "##.#", "-0.4"},
      {0.35f, "#.#", "0.3"},
      {37.35f, "###.#", " 37.3"},
      {0.25f, "#.#", "0.3"},
      {-0.25f, "##.#", "-0.3"},
      {0.0625f, "#.###", "0.063"},
      {2.5f, "####", "   3"},
      {-2.5f, "####", "  -3"},
      {0.5f, "#", "1"},
      {0.4999f, "##", " 0"},
      // -10.35 is held as -10.3500003815: above the half in magnitude.
      {-10.35f, "####.#", " -10.4"},
      // Decimals beyond the 16 digits are zeros.
      {1.0009765625f, "#.##########", "1.0009765625"},
      {1234567.0f, "#######.##", "1234567.00"},
  };
  expectFields(cases);
}

TEST(NumberField, MeasuresTheWidthAfterRounding) {
  const FieldCase cases[] = {
      {9.9996f, "#.###", "%10.000"},    {9.9994f, "#.###", "9.999"},
      {99.96f, "##.#", "%100.0"},       {99.94f, "##.#", "99.9"},
      {-9.9996f, "##.###", "%-10.000"}, {-9.9994f, "##.###", "-9.999"},
      {0.9996f, "#.###", "1.000"},      {-0.9996f, "#.###", "%-1.000"},
  };
  expectFields(cases);
}

TEST(NumberField, NegativeValuesRoundingToZeroKeepTheirSign) {
  const FieldCase cases[] = {
      {-0.0001f, "##.###", "-0.000"}, {-0.0001f, "#.###", "-.000"},
      {-0.3f, "####", "  -0"},        {-0.0f, "##.###", " 0.000"},  // minus zero is not below 0
      {0.0001f, "#.###", "0.000"},
  };
  expectFields(cases);
}

TEST(NumberField, OverflowByOneToFourPrintsAllDigits) {
  const FieldCase cases[] = {
      {12.0f, "#", "%12"},           {-1234.0f, "#", "%-1234"},
      {12345.0f, "#", "%12345"},     {-123.4f, "###.##", "%-123.40"},
      {5432.1f, "###.#", "%5432.1"},
  };
  expectFields(cases);
}

TEST(NumberField, OverflowByMoreThanFourTakesTheExponentForm) {
  const FieldCase cases[] = {
      // w - 1 digits before the point, d after; a blank or the sign.
      {12345678.0f, "###.#", "% 12.3E+06"},
      {-12345678.0f, "####", "%-123E+05"},
      {98765432.0f, "##.###", "% 9.877E+07"},
      {99999.0f, "#.#", "%99999.0"},  // overflow by 4 still prints the digits
      {9999999.0f, "##", "% 1E+07"},
      // A field of one integer position keeps one digit before the point.
      {123456.0f, "#", "% 1E+05"},
      {-123456.0f, "#.##", "%-1.23E+05"},
      {1E30f, "##.###", "% 1.000E+30"},
  };
  expectFields(cases);
}

TEST(UsingFormat, EveryPatternOfThePrograms) {
  // The patterns and their field columns were copied from the description
  // by a script; the values are typical of the programs and the printed
  // fields follow the rounding and width rules.
  struct PatternCase {
    std::string_view pattern;
    const char* fields;
    std::vector<FormatItem> items;
    const char* printed;  // UTF-8
  };
  const PatternCase cases[] = {
      {"##.# ГР"_cp, "2.1", {5.71059f}, " 5.7 ГР"},
      {"CTEПEHЬ  M  ( OT 1 ДO #### ) = "_cp, "4", {142.0f}, "CTEПEHЬ  M  ( OT 1 ДO  142 ) = "},
      {"ПPИ TETA =###.## ГP   F(TETA)="_cp, "3.2", {66.03f}, "ПPИ TETA = 66.03 ГP   F(TETA)="},
      {"###.### ##.###  "_cp, "3.3 2.3", {-12.5f, 0.5f}, "-12.500  0.500  "},
      {"##.# ##.### &"_cp, "2.1 2.3 &", {6.6f, 0.978f, "*****"_cp}, " 6.6  0.978 *****"},
      {"AПEPTУPHЫЙ KИП=##.####"_cp, "2.4", {0.8126f}, "AПEPTУPHЫЙ KИП= 0.8126"},
      {"KOЭФФИЦИEHT ПEPEXBATA=##.####"_cp, "2.4", {0.91234f}, "KOЭФФИЦИEHT ПEPEXBATA= 0.9123"},
      {"PEЗУЛЬTИPУЮЩИЙ KИП ( C УЧETOM ЗATEHEHИЯ )=##.####"_cp,
       "2.4",
       {0.74567f},
       "PEЗУЛЬTИPУЮЩИЙ KИП ( C УЧETOM ЗATEHEHИЯ )= 0.7457"},
      {"KHД B OCEBOM HAПPABЛEHИИ =######.###"_cp,
       "6.3",
       {5432.1f},
       "KHД B OCEBOM HAПPABЛEHИИ =  5432.100"},
      {"  ( ###.### ДБ )"_cp, "3.3", {37.35f}, "  (  37.350 ДБ )"},
      {"ШAГ ПO УГЛУ ( OT #.### ДO #.### ГР ) = "_cp,
       "1.3 1.3",
       {0.05f, 5.0f},
       "ШAГ ПO УГЛУ ( OT 0.050 ДO 5.000 ГР ) = "},
      {"##.### ##.### ###.#"_cp, "2.3 2.3 3.1", {1.5f, 0.98765f, -60.0f}, " 1.500  0.988 -60.0"},
      {"####.###"_cp, "4.3", {123.4567f}, " 123.457"},
      {"K ФOKУCHOMУ PACCTOЯHИЮ =####.###"_cp, "4.3", {0.6451f}, "K ФOKУCHOMУ PACCTOЯHИЮ =   0.645"},
      {"K PAДИУCУ ПAPAБOЛOИДA =#.###"_cp, "1.3", {1.3f}, "K PAДИУCУ ПAPAБOЛOИДA =1.300"},
      {"ПOЛOBИHA УГЛA PACKPЫBA ЗEPKAЛA =###.# ГР"_cp,
       "3.1",
       {127.0f},
       "ПOЛOBИHA УГЛA PACKPЫBA ЗEPKAЛA =127.0 ГР"},
      {"###.### ##.###  &  "_cp,
       "3.3 2.3 &",
       {10.5f, 0.25f, "ПРОБА"_cp},
       " 10.500  0.250  ПРОБА  "},
      {"AПEPTУPHЫЙ KИП =##.###"_cp, "2.3", {0.8126f}, "AПEPTУPHЫЙ KИП = 0.813"},
      {"KOЭФФИЦИEHT ПEPEXBATA =##.###"_cp, "2.3", {0.9f}, "KOЭФФИЦИEHT ПEPEXBATA = 0.900"},
      {"##.###"_cp, "2.3", {-0.0001f}, "-0.000"},
      {"KHД B OCEBOM HAПPABЛEHИИ =###.# (###.# ДБ)"_cp,
       "3.1 3.1",
       {5432.1f, 37.35f},
       "KHД B OCEBOM HAПPABЛEHИИ =%5432.1 ( 37.3 ДБ)"},
      {"##.# ##.### &  "_cp, "2.1 2.3 &", {0.0f, 1.0f, ""_cp}, " 0.0  1.000   "},
      {"F( R =##.# ) = "_cp, "2.1", {0.5f}, "F( R = 0.5 ) = "},
      {"ШAГ ПO УГЛУ ( OT #.## ДО #.##"_cp,
       "1.2 1.2",
       {0.01f, 2.5f},
       "ШAГ ПO УГЛУ ( OT 0.01 ДО 2.50"},
      {"###.## ##.### ###.#"_cp, "3.2 2.3 3.1", {12.25f, 0.0625f, -6.02f}, " 12.25  0.063  -6.0"},
      {"###.###"_cp, "3.3", {-100.0f}, "%-100.000"},
      {"HA KPAЮ PACKPЫBA =####.# ГР"_cp, "4.1", {-10.35f}, "HA KPAЮ PACKPЫBA = -10.4 ГР"},
  };
  for (const PatternCase& c : cases) {
    const FieldPattern parsed(c.pattern);
    EXPECT_EQ(fieldsOf(parsed), c.fields) << cp866ToUtf8(c.pattern);
    EXPECT_EQ(cp866ToUtf8(usingFormat(c.pattern, c.items)), c.printed);
    EXPECT_EQ(cp866ToUtf8(usingFormat(parsed, c.items)), c.printed) << "parsed once";
  }
}

TEST(UsingFormat, ScansLiteralsAroundTheFields) {
  // After the last item the text up to the next field is printed, and no
  // further.
  EXPECT_EQ(usingFormat("A=## B=## C", {1.0f}), "A= 1 B=");
  EXPECT_EQ(usingFormat("A=## B=## C", {1.0f, 2.0f}), "A= 1 B= 2 C");
  // More items than fields start the pattern again from its beginning.
  EXPECT_EQ(usingFormat("(#)", {1.0f, 2.0f, 3.0f}), "(1)(2)(3)");
  EXPECT_EQ(usingFormat("X## &;", {1.0f, "a"_cp, 2.0f}), "X 1 a;X 2 ");
  // No items: the text before the first field.
  EXPECT_EQ(usingFormat("AB ## C", {}), "AB ");
  // A pattern without fields cannot take an item; its text comes once.
  EXPECT_EQ(usingFormat("ABC", {1.0f, 2.0f}), "ABC");
}

TEST(UsingFormat, TextFieldsPrintTheTextWhole) {
  EXPECT_EQ(usingFormat("[&]", {""_cp}), "[]");
  EXPECT_EQ(usingFormat("## &  ", {1.0f, ""_cp}), " 1   ");
  EXPECT_EQ(usingFormat("&", {"a long text, with ## and & inside"_cp}),
            "a long text, with ## and & inside");
  EXPECT_EQ(cp866ToUtf8(usingFormat("&&", {"ДА"_cp, "HET"_cp})), "ДАHET");
}

TEST(UsingFormat, APointBelongsToAFieldOnlyBetweenHashes) {
  const FieldPattern pattern(". ##. .## #.#");
  ASSERT_EQ(fieldsOf(pattern), "2 2 1.1");
  EXPECT_EQ(usingFormat(pattern, {5.0f, 7.0f, 0.25f}), ".  5. . 7 0.3");
}

TEST(UsingFormat, CyrillicBytesAreLiteral) {
  // Code page 866 letters are bytes of 0x80 and above; "Ш", "Щ" and "Ъ"
  // are 0x98 to 0x9A and the box characters 0xB0 and above.
  const std::string_view pattern = "Ш#Щ ░#.#█"_cp;
  ASSERT_EQ(fieldsOf(FieldPattern(pattern)), "1 1.1");
  EXPECT_EQ(cp866ToUtf8(usingFormat(pattern, {3.0f, 0.5f})), "Ш3Щ ░0.5█");
}

TEST(UsingFormat, ItemsOfTheOtherKindAreStillShown) {
  // The programs never do this; a text in a numeric field is printed whole
  // and a number in a text field as its plain text.
  EXPECT_EQ(usingFormat("<##.#>", {"ab"_cp}), "<ab>");
  EXPECT_EQ(usingFormat("<&>", {2.5f}), "< 2.5>");
}

}  // namespace
}  // namespace dialogue
