// J0 of a double at a few times the speed of the C library's j0: below 24
// from Taylor polynomials of degree 13 about the middles of intervals of
// width 1/2 (bessel_j0_table.h), beyond from j0 itself. The polynomials are
// within 1.2e-16 of J0 (absolute), j0 within 1.9e-16.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "analysis/bessel_j0_table.h"

namespace analysis::detail {

inline constexpr double kJ0TableEnd = kJ0Intervals * kJ0Width;

inline double besselJ0(double x) {
  const double a = std::fabs(x);
  if (!(a < kJ0TableEnd)) return ::j0(x);
  const auto i = static_cast<std::size_t>(a / kJ0Width);
  // Exact: a and the middle are within a factor 2 of each other (i > 0).
  const double t = a - (static_cast<double>(i) + 0.5) * kJ0Width;
  const auto& c = kJ0Taylor[i];
  double p = c[kJ0Degree];
  for (int k = kJ0Degree - 1; k >= 0; --k) p = p * t + c[static_cast<std::size_t>(k)];
  return p;
}

// The sum of w[i] J0(u x[i]) over i < n, added in order; four values at a
// time, whose polynomials do not wait for each other.
inline double besselJ0Sum(const double* x, const double* w, std::size_t n, double u) {
  constexpr std::size_t kLanes = 4;
  double s = 0;
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    std::array<double, kLanes> a{}, t{}, p{};
    std::array<const std::array<double, kJ0Degree + 1>*, kLanes> c{};
    bool inTable = true;
    for (std::size_t l = 0; l < kLanes; ++l) {
      a[l] = std::fabs(u * x[i + l]);
      inTable = inTable && a[l] < kJ0TableEnd;
    }
    if (!inTable) {
      for (std::size_t l = 0; l < kLanes; ++l) s += w[i + l] * besselJ0(u * x[i + l]);
      continue;
    }
    for (std::size_t l = 0; l < kLanes; ++l) {
      const auto index = static_cast<std::size_t>(a[l] / kJ0Width);
      t[l] = a[l] - (static_cast<double>(index) + 0.5) * kJ0Width;
      c[l] = &kJ0Taylor[index];
      p[l] = (*c[l])[kJ0Degree];
    }
    for (int k = kJ0Degree - 1; k >= 0; --k)
      for (std::size_t l = 0; l < kLanes; ++l)
        p[l] = p[l] * t[l] + (*c[l])[static_cast<std::size_t>(k)];
    for (std::size_t l = 0; l < kLanes; ++l) s += w[i + l] * p[l];
  }
  for (; i < n; ++i) s += w[i] * besselJ0(u * x[i]);
  return s;
}

}  // namespace analysis::detail
