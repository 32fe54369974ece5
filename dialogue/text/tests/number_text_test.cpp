#include "dialogue/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace dialogue {
namespace {

std::string digitsOf(const DecimalDigits& d) { return std::string(d.digits, 16); }

TEST(DecimalDigits, ExpandTheExactSinglePrecisionValue) {
  // 0.45 is held as 0.449999988079071044921875.
  const DecimalDigits a = decimalDigits(0.45f);
  EXPECT_FALSE(a.zero);
  EXPECT_FALSE(a.negative);
  EXPECT_EQ(digitsOf(a), "4499999880790710");
  EXPECT_EQ(a.exponent, 0);

  // 1 + 2^-10 = 1.0009765625 is exact in 11 digits; the rest are zeros.
  const DecimalDigits b = decimalDigits(-1.0009765625f);
  EXPECT_TRUE(b.negative);
  EXPECT_EQ(digitsOf(b), "1000976562500000");
  EXPECT_EQ(b.exponent, 1);

  // 12345678 and the smallest subnormal, 1.40129846432481707e-45.
  EXPECT_EQ(digitsOf(decimalDigits(12345678.0f)), "1234567800000000");
  EXPECT_EQ(decimalDigits(12345678.0f).exponent, 8);
  const DecimalDigits tiny = decimalDigits(std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(digitsOf(tiny), "1401298464324817");
  EXPECT_EQ(tiny.exponent, -44);

  // 2^-24 = 5.9604644775390625E-08 holds exactly 17 digits: a half at the
  // 16th, which goes away from zero (not to the even digit 2).
  const DecimalDigits half = decimalDigits(-std::ldexp(1.0f, -24));
  EXPECT_EQ(digitsOf(half), "5960464477539063");
  EXPECT_EQ(half.exponent, -7);
  // 2^-23 = 1.1920928955078125E-07, the same one binade up.
  EXPECT_EQ(digitsOf(decimalDigits(std::ldexp(1.0f, -23))), "1192092895507813");

  const DecimalDigits zero = decimalDigits(0.0f);
  EXPECT_TRUE(zero.zero);
  EXPECT_FALSE(zero.negative);
  EXPECT_FALSE(decimalDigits(-0.0f).negative) << "minus zero is not below 0";
}

struct TextCase {
  float value;
  const char* text;
};

TEST(NumberText, TheDescribedExamples) {
  const TextCase cases[] = {
      {10.0f, " 10"},
      {1.3f, " 1.3"},
      {0.5f, " .5"},
      {-2.5f, "-2.5"},
      {0.0f, " 0"},
      {0.001f, " .001"},
      {1E-07f, " .0000001"},
      {1E-08f, " 1E-08"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, SevenSignificantDigitsRoundedOnTheExpansion) {
  const TextCase cases[] = {
      // The digits of the held value, not of the decimal that was written.
      {0.1f, " .1"},
      {0.45f, " .45"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {-0.5f, "-.5"},
      {-0.0f, " 0"},
      // A half of the eighth digit rounds away from zero: 1.2345675 is held
      // as 1.23456752300262451171875, and 8.0000005 just above the half.
      {1.2345675f, " 1.234568"},
      {-1.2345675f, "-1.234568"},
      {4194304.5f, " 4194305"},
      // The rounding carries into a new power of ten: 0.01 is held as
      // 0.00999999977648258, 1E-06 as 9.99999997475e-07.
      {0.01f, " .01"},
      {1E-06f, " .000001"},
      {99999997952.0f, " 1E+11"},
      {999999.9375f, " 999999.9"},
      // The largest plain forms: seven digits before the point, or e = -7.
      {9999999.0f, " 9999999"},
      {1234567.0f, " 1234567"},
      {100.0f, " 100"},
      {0.0001234f, " .0001234"},
      // e below -7 turns to the exponent form although e + n is -6.
      {1.5E-07f, " 1.5E-07"},
      {1.234567E-07f, " 1.234567E-07"},
      {-1.234567E-07f, "-1.234567E-07"},
      {123456789.0f, " 1.234568E+08"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(numberText(c.value), c.text) << c.value;
    EXPECT_LE(numberText(c.value).size(), 13u);
  }
}

TEST(NumberText, ValuesThatAreNotNumbersStayReadable) {
  // The programs stop before such a value is shown; it must still not
  // read as digits.
  EXPECT_EQ(numberText(std::numeric_limits<float>::infinity()), " INF");
  EXPECT_EQ(numberText(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(numberText(std::numeric_limits<float>::quiet_NaN()), " NAN");
}

}  // namespace
}  // namespace dialogue
