// The floating-point conversions of <charconv> that emscripten's C++
// library lacks, included into every source of the web build. They give
// the same results as a complete library: to_chars with a precision is the
// exact binary value rounded by the C library's printf (which rounds the
// exact value, as to_chars does); from_chars is the C library's correctly
// rounded strtod over the prefix that from_chars would accept, with its
// out-of-range results (a finite input beyond the range, or a non-zero one
// that rounds to zero) leaving the value alone.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

namespace web_compat {

inline bool lowerIs(const char* first, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - first) < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if ((first[i] | 0x20) != word[i]) return false;
  return true;
}

// Where the number that from_chars accepts at `first` ends (first when
// there is none); `nonZero` tells whether a significant digit is not 0.
inline const char* numberEnd(const char* first, const char* last, chars_format format,
                             bool& nonZero) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  if (lowerIs(p, last, "infinity")) return p + 8;
  if (lowerIs(p, last, "inf") || lowerIs(p, last, "nan")) return p + 3;
  int count = 0;
  nonZero = false;
  for (; p < last && *p >= '0' && *p <= '9'; ++p, ++count) nonZero |= *p != '0';
  if (p < last && *p == '.') {
    ++p;
    for (; p < last && *p >= '0' && *p <= '9'; ++p, ++count) nonZero |= *p != '0';
  }
  if (count == 0) return first;
  if (format != chars_format::fixed && p < last && (*p | 0x20) == 'e') {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    const char* exponent = q;
    while (q < last && *q >= '0' && *q <= '9') ++q;
    if (q > exponent) return q;
    if (format == chars_format::scientific) return first;
  } else if (format == chars_format::scientific) {
    return first;
  }
  return p;
}

}  // namespace web_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  bool nonZero = true;
  const char* end = web_compat::numberEnd(first, last, format, nonZero);
  if (end == first) return {first, errc::invalid_argument};
  const std::string text(first, end);
  const double parsed = std::strtod(text.c_str(), nullptr);
  const bool infinite =
      std::isinf(parsed) && !web_compat::lowerIs(first + (*first == '-'), last, "inf");
  if (infinite || (parsed == 0 && nonZero && !std::isnan(parsed)))
    return {end, errc::result_out_of_range};
  value = parsed;
  return {end, errc{}};
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  const char* conversion = format == chars_format::scientific ? "%.*e"
                           : format == chars_format::fixed    ? "%.*f"
                           : format == chars_format::hex      ? "%.*a"
                                                              : "%.*g";
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, conversion, precision, value);
  if (n < 0 || n >= static_cast<int>(sizeof buffer) || n > last - first)
    return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(n));
  return {first + n, errc{}};
}

// The shortest form that reads back as the same float, fixed or scientific
// whichever is shorter (fixed on a tie), as plain to_chars writes it.
inline to_chars_result to_chars(char* first, char* last, float value) {
  char buffer[64];
  int n = 0;
  if (!std::isfinite(value) || value == 0) {
    n = std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  } else {
    char scientific[32];
    int digits = 1;
    for (; digits < 9; ++digits) {
      std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
      if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    const int sign = value < 0;
    const int fixedLength =
        exponent >= 0 ? sign + std::max(digits, exponent + 1) + (digits > exponent + 1 ? 1 : 0)
                      : sign + 2 + (-exponent - 1) + digits;
    const int scientificLength = static_cast<int>(std::strlen(scientific));
    if (fixedLength <= scientificLength) {
      const int decimals = std::max(0, digits - exponent - 1);
      n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    } else {
      n = std::snprintf(buffer, sizeof buffer, "%s", scientific);
    }
  }
  if (n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(n));
  return {first + n, errc{}};
}

}  // namespace std
