#include "dialogue/text/cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogue {
namespace {

using namespace literals;

TEST(Cp866, LiteralsBecomeCodePageBytes) {
  // Latin capitals that look like Cyrillic ones stay Latin: "PA" is ASCII,
  // "Д" and "И" are Cyrillic.
  EXPECT_EQ("PAДИУC"_cp, std::string_view("PA\x84\x88\x93"
                                          "C"));
  EXPECT_EQ("ёЁ░█\u00a0"_cp, std::string_view("\xf1\xf0\xb0\xdb\xff"));
  EXPECT_EQ(""_cp, std::string_view());
  EXPECT_EQ("  "_cp.size(), 2u) << "blanks are kept";
}

TEST(Cp866, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 32; byte < 256; ++byte)
    if (byte != 127) all += static_cast<char>(byte);
  EXPECT_EQ(utf8ToCp866(cp866ToUtf8(all)), all);
}

TEST(Cp866, ACharacterTheCodePageLacksIsRefused) {
  EXPECT_FALSE(utf8ToCp866("€").has_value());
  EXPECT_FALSE(utf8ToCp866("é").has_value());
  EXPECT_FALSE(utf8ToCp866("\xd0").has_value()) << "truncated";
  EXPECT_FALSE(utf8ToCp866("\xc0\x80").has_value()) << "overlong";
  EXPECT_EQ(utf8ToCp866("ОШИБКА"), std::string("\x8e\x98\x88\x81\x8a\x80"));
  // "€"_cp would not compile: the literal is converted at compile time.
  EXPECT_EQ(cp866ByteOf(U'€'), -1);
}

}  // namespace
}  // namespace dialogue
