// The cosine of a double, for sums of many cosines where the library's cos
// costs more in its calls and range checks than in its arithmetic: the
// argument is reduced by pi/2 in three parts (exact for quotients below
// 2^20, beyond which the library's cos is taken), then a short series.
// Within a few units of 2^-53 of the cosine (absolute).
#pragma once

#include <cmath>

namespace numeric {

namespace double_cosine {

// cos d and sin d for |d| up to a little above pi/4 by their Taylor series
// to d^16 and d^17 (the first terms left out below 3e-18 at 0.8), in
// double precision (within a few units of 2^-53). The polynomials in d^2
// are evaluated by Estrin's scheme, whose short chains of dependent steps
// let the terms of a sum overlap: the library's functions cost more in
// their calls, range checks and long chains than in their arithmetic.
inline double series(double z, const double (&c)[9]) {
  const double z2 = z * z;
  const double z4 = z2 * z2;
  const double low = (c[0] + c[1] * z) + z2 * (c[2] + c[3] * z);
  const double high = (c[4] + c[5] * z) + z2 * (c[6] + c[7] * z);
  return low + z4 * (high + z4 * c[8]);
}

inline double smallCosine(double d) {
  constexpr double c[9] = {1.0,
                           -1.0 / 2,
                           1.0 / 24,
                           -1.0 / 720,
                           1.0 / 40320,
                           -1.0 / 3628800,
                           1.0 / 479001600,
                           -1.0 / 87178291200,
                           1.0 / 20922789888000};
  return series(d * d, c);
}

inline double smallSine(double d) {
  constexpr double c[9] = {1.0,
                           -1.0 / 6,
                           1.0 / 120,
                           -1.0 / 5040,
                           1.0 / 362880,
                           -1.0 / 39916800,
                           1.0 / 6227020800,
                           -1.0 / 1307674368000,
                           1.0 / 355687428096000};
  return d * series(d * d, c);
}

// cos(r + n pi/2) from the remainder r of a reduction by pi/2.
inline double quadrantCosine(double r, long long n) {
  switch (n & 3) {
    case 0: return smallCosine(r);
    case 1: return -smallSine(r);
    case 2: return -smallCosine(r);
    default: return smallSine(r);
  }
}

// pi/2 as 33 + 33 + 53 bits: a quotient below 2^20 times either of the
// first two is exact.
inline constexpr double kHalfPi1 = 0x1.921FB544p0;
inline constexpr double kHalfPi2 = 0x1.0B4611A6p-34;
inline constexpr double kHalfPi3 = 0x1.3198A2E037073p-69;
inline constexpr double kLargestQuotient = 0x1p20;

}  // namespace double_cosine

inline double cosine(double x) {
  using namespace double_cosine;
  const double a = std::fabs(x);
  const double quotient = a * 0.63661977236758134308 + 0.5;
  if (!(quotient < kLargestQuotient)) return std::cos(x);
  // Truncated, as a whole number of a double (no call to floor).
  const auto n = static_cast<long long>(quotient);
  const auto q = static_cast<double>(n);
  const double r = ((a - q * kHalfPi1) - q * kHalfPi2) - q * kHalfPi3;
  return quadrantCosine(r, n);
}

}  // namespace numeric
