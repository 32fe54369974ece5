// The float of an extended cosine raised to a power, pow(cos x, p), for a
// float angle x and a float exponent p, as the feed patterns store it. The
// extended library functions cost several times their double ones (the
// cosine's reduction above pi/4, the power's extended logarithm). Here the
// value is taken in double precision, whose cosine and power are each
// within a unit of its last place (so the value within p + 1 units of
// 2^-52, relative), and rounded to float less and more than four times that:
// where both give the same float, so does the extended value (within p + 1
// units of 2^-63), which is computed only where they differ. The result is
// that of the extended functions, bit for bit.
#pragma once

#include <cmath>

namespace numeric {

inline float cosinePowerFloat(float x, float p) {
  const double c = std::cos(static_cast<double>(x));
  if (c > 0 && p >= 0 && p < 1e6f) {
    const double v = std::pow(c, static_cast<double>(p));
    // Far from the range where a double loses digits.
    if (v > 1e-30) {
      const double e = (static_cast<double>(p) + 1) * 0x1p-50;
      const auto low = static_cast<float>(v * (1 - e));
      if (low == static_cast<float>(v * (1 + e))) return low;
    }
  }
  return static_cast<float>(
      std::pow(std::cos(static_cast<long double>(x)), static_cast<long double>(p)));
}

}  // namespace numeric
