// The largest value of a function of one parameter within bounds: a coarse
// scan first, so that a local maximum is not taken for the largest, then
// Brent's method on the steps around the scan's best point.
#pragma once

#include <functional>
#include <optional>

namespace results {

struct Maximum {
  double at = 0;
  double value = 0;
};

// The x in [from, to] where f is largest, f evaluated at `scan` + 1 equal
// steps (from and to included) and then in the bracket of the two steps
// beside the best of them, to about `digits` binary digits of x. Points
// where f is not finite are passed over; nothing when it is nowhere finite.
// from == to is the one point.
std::optional<Maximum> maximise(const std::function<double(double)>& f, double from, double to,
                                int scan = 24, int digits = 24);

}  // namespace results
