#include "results/maximum.h"

#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>

namespace results {

std::optional<Maximum> maximise(const std::function<double(double)>& f, double from, double to,
                                int scan, int digits) {
  if (!(from <= to)) return std::nullopt;
  const int steps = from == to ? 0 : std::max(2, scan);
  std::optional<Maximum> best;
  int bestStep = 0;
  auto at = [&](int i) { return i == steps ? to : from + (to - from) * i / steps; };
  for (int i = 0; i <= steps; ++i) {
    const double x = at(i), v = f(x);
    if (std::isfinite(v) && (!best || v > best->value)) best = Maximum{x, v}, bestStep = i;
  }
  if (!best || steps == 0) return best;
  // A value that is not finite is as bad as any: Brent's method minimises.
  auto negated = [&](double x) {
    const double v = f(x);
    return std::isfinite(v) ? -v : INFINITY;
  };
  std::uintmax_t iterations = 100;
  const auto [x, negatedValue] =
      boost::math::tools::brent_find_minima(negated, at(std::max(0, bestStep - 1)),
                                            at(std::min(steps, bestStep + 1)), digits, iterations);
  if (std::isfinite(negatedValue) && -negatedValue > best->value) best = Maximum{x, -negatedValue};
  return best;
}

}  // namespace results
