#include "dialogue/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace dialogue {

namespace {

constexpr std::uint64_t kTenToThe15 = 1000000000000000ULL;
constexpr std::uint64_t kTenToThe16 = 10 * kTenToThe15;
constexpr std::uint64_t kTenToThe17 = 10 * kTenToThe16;

// An exact value with exactly 17 significant digits, the last of them 5:
// a half at the 16th digit. With the magnitude m * 2^-n (m odd) the value
// is m * 5^n * 10^-n, so its digits are those of m * 5^n.
struct Half {
  std::uint64_t digits = 0;  // the 17 digits; 0 when the value is no half
  int power = 0;             // the value is d.dddd... * 10^power
};

Half halfAtSixteenthDigit(float magnitude) {
  int binaryExponent = 0;
  const float fraction = std::frexp(magnitude, &binaryExponent);
  auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
  int n = 24 - binaryExponent;
  while (n > 0 && m % 2 == 0) {
    m /= 2;
    --n;
  }
  if (n <= 0) return {};  // a whole number: at most 8 digits before its zeros
  std::uint64_t digits = m;
  for (int i = 0; i < n; ++i) {
    digits *= 5;
    if (digits >= kTenToThe17) return {};
  }
  if (digits < kTenToThe16) return {};
  return {digits, 16 - n};
}

}  // namespace

DecimalDigits decimalDigits(float value) {
  DecimalDigits result;
  result.negative = value < 0;
  if (value == 0 || !std::isfinite(value)) return result;
  result.zero = false;
  const float magnitude = std::fabs(value);
  if (const Half half = halfAtSixteenthDigit(magnitude); half.digits != 0) {
    // Halves go away from zero: the 16 leading digits, one added.
    std::uint64_t kept = half.digits / 10 + 1;
    int power = half.power;
    if (kept == kTenToThe16) {
      kept = kTenToThe15;
      ++power;
    }
    for (int i = 15; i >= 0; --i) {
      result.digits[i] = static_cast<char>('0' + kept % 10);
      kept /= 10;
    }
    result.exponent = power + 1;
    return result;
  }
  // The widening to double is exact, and to_chars gives the 16 significant
  // digits of that exact value rounded to nearest, which is the rounding
  // wanted wherever the value is no half: "d.ddddddddddddddde±x".
  char buffer[32];
  const auto converted =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                    std::chars_format::scientific, 15);
  result.digits[0] = buffer[0];
  for (int i = 1; i < 16; ++i) result.digits[i] = buffer[i + 1];
  int exponent = 0;
  for (const char* p = buffer + 19; p < converted.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  if (buffer[18] == '-') exponent = -exponent;
  result.exponent = exponent + 1;
  return result;
}

namespace detail {

RoundedDigits roundDigits(const DecimalDigits& source, int keep) {
  RoundedDigits result;
  if (source.zero || keep < 0) return result;
  result.exponent = source.exponent;
  if (keep >= 16) {
    for (int i = 0; i < 16; ++i) result.digits[i] = source.digits[i];
    result.count = 16;
  } else {
    for (int i = 0; i < keep; ++i) result.digits[i] = source.digits[i];
    result.count = keep;
    if (source.digits[keep] >= '5') {
      int i = keep - 1;
      while (i >= 0 && result.digits[i] == '9') result.digits[i--] = '0';
      if (i >= 0) {
        ++result.digits[i];
      } else {
        // All kept digits were 9 (or none were kept): the magnitude becomes
        // the next power of ten.
        result.digits[0] = '1';
        result.count = 1;
        ++result.exponent;
      }
    }
  }
  while (result.count > 0 && result.digits[result.count - 1] == '0') --result.count;
  if (result.count == 0) result.exponent = 0;
  return result;
}

void appendExponentPower(std::string& out, int power) {
  out += power < 0 ? '-' : '+';
  if (power < 0) power = -power;
  if (power >= 100) out += static_cast<char>('0' + power / 100);
  out += static_cast<char>('0' + power / 10 % 10);
  out += static_cast<char>('0' + power % 10);
}

}  // namespace detail

std::string boundText(float value) {
  std::string text = numberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() > digits && text[digits] == '.') text.insert(digits, 1, '0');
  return text;
}

std::string numberText(float value) {
  std::string text(1, value < 0 ? '-' : ' ');
  if (std::isnan(value)) return text + "NAN";
  if (std::isinf(value)) return text + "INF";
  const detail::RoundedDigits d = detail::roundDigits(decimalDigits(value), 7);
  if (d.count == 0) return text + '0';
  // The magnitude is D * 10^e with D the n digits left; e + n is the
  // position of the point counted from the first digit.
  const int n = d.count;
  const int pointPosition = d.exponent;  // e + n
  const int e = pointPosition - n;
  if (e < -7 || pointPosition > 7) {
    text += d.digits[0];
    if (n > 1) {
      text += '.';
      text.append(d.digits + 1, static_cast<std::size_t>(n - 1));
    }
    text += 'E';
    detail::appendExponentPower(text, pointPosition - 1);
  } else if (pointPosition <= 0) {
    text += '.';
    text.append(static_cast<std::size_t>(-pointPosition), '0');
    text.append(d.digits, static_cast<std::size_t>(n));
  } else if (pointPosition >= n) {
    text.append(d.digits, static_cast<std::size_t>(n));
    text.append(static_cast<std::size_t>(pointPosition - n), '0');
  } else {
    text.append(d.digits, static_cast<std::size_t>(pointPosition));
    text += '.';
    text.append(d.digits + pointPosition, static_cast<std::size_t>(n - pointPosition));
  }
  return text;
}

}  // namespace dialogue
