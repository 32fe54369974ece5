// The plain text of a number, and the decimal digits that every rounding of
// the dialogue works on.
#pragma once

#include <string>

namespace dialogue {

// The digits of a single-precision value: its exact value expanded to 16
// significant decimal digits. The magnitude is 0.d1 d2 ... d16 * 10^exponent
// (d1 is not 0 unless the value is 0).
struct DecimalDigits {
  bool negative = false;  // the value is below 0
  bool zero = true;
  char digits[16] = {};  // '0'..'9'
  int exponent = 0;
};

DecimalDigits decimalDigits(float value);

// The plain text of a number: "-" or a blank, then the digits; at most 13
// characters (" 10", " 1.3", " .5", "-2.5", " 1E-08", " 1.234568E+07").
std::string numberText(float value);

// A bound as the prompt writes numbers, without the sign's blank, and with
// a 0 before a leading point (".5" reads as "0.5").
std::string boundText(float value);

namespace detail {

// A magnitude rounded on its 16-digit expansion, halves away from zero:
// 0.d1 ... d(count) * 10^exponent, trailing zeros dropped; count is 0 for
// zero.
struct RoundedDigits {
  char digits[16] = {};
  int count = 0;
  int exponent = 0;
};

// Keeps the first `keep` digits of the expansion and rounds on the next one.
// With keep 0 the first digit decides between 0 and 10^exponent; a negative
// keep gives 0.
RoundedDigits roundDigits(const DecimalDigits& source, int keep);

// "+" or "-" and the power of ten in (at least) two digits.
void appendExponentPower(std::string& out, int power);

}  // namespace detail

}  // namespace dialogue
