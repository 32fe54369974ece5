// The cosine of an extended argument where only a rounded result of it is
// kept: the float it is stored as, or the float of a sum it is added to.
// The extended library cosine reduces every argument above pi/4 with its
// multiple-precision routine, most of its cost. Here the argument is
// reduced by pi/2 in extended precision (exactly but for a few units of the
// last place), the cosine is taken in double precision (double_cosine.h),
// and the rounding is applied to that value less and more than any error of it and of the
// library's extended cosine: where both give the same result, so does the
// library's value, which is taken only where they differ. The result is
// that of the extended cosine, bit for bit.
#pragma once

#include <cmath>
#include <limits>

#include "numeric/double_cosine.h"

namespace numeric {

namespace cosine_detail {

// pi/2 in three parts, 33 + 32 + 64 bits: a whole number below 2^24 times
// either of the first two is exact in extended precision.
inline constexpr long double kHalfPi1 = 0x1.921FB544p0L;
inline constexpr long double kHalfPi2 = 0x42D18469p-64L;
inline constexpr long double kHalfPi3 = 0x898CC51701B839A2p-128L;
inline constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;
// Arguments up to here are reduced exactly enough (the quotient below 2^24).
inline constexpr long double kLargestArgument = 0x1p23L;
// An absolute bound far above the errors of the reduction (2^-63), of the
// double cosine and sine (one unit of 2^-53) and of the extended library
// cosine (one unit of 2^-64).
inline constexpr long double kError = 0x1p-44L;

inline bool reducible() { return std::numeric_limits<long double>::digits >= 64; }

// cos x from the reduction of |x| by n pi/2 and the double cosine or sine of
// the remainder.
inline long double reducedCosine(long double x) {
  const long double a = std::fabs(x);
  // The quotient by way of a double, whose conversion needs no switch of the
  // x87 rounding mode; one off at a half only leaves the remainder a little
  // above pi/4, where the double cosine and sine are as good.
  const auto n = static_cast<long long>(static_cast<double>(a * kTwoOverPi) + 0.5);
  const auto q = static_cast<long double>(n);
  const long double r = ((a - q * kHalfPi1) - q * kHalfPi2) - q * kHalfPi3;
  return double_cosine::quadrantCosine(static_cast<double>(r), n);
}

}  // namespace cosine_detail

// round(std::cos(x)), bit for bit, where `round` is monotone (never
// decreasing, or never increasing, as the cosine grows): a rounding to
// float, or the float of a sum with the cosine times a fixed weight.
template <class Round>
auto roundedCosine(long double x, const Round& round) {
  using namespace cosine_detail;
  if (reducible() && std::fabs(x) <= kLargestArgument) {
    const long double c = reducedCosine(x);
    const auto low = round(c - kError);
    if (low == round(c + kError)) return low;
  }
  return round(std::cos(x));
}

}  // namespace numeric
