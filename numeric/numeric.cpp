#include "numeric/numeric.h"

#include <cmath>

namespace numeric {

float decimalLog(float x) {
  const float logarithm =
      static_cast<float>(std::log(static_cast<long double>(x)) / std::log(10.0L));
  return logarithm;
}

std::vector<float> angleGrid(float step, float end) {
  std::vector<float> grid;
  float theta = -step;
  for (;;) {
    theta = static_cast<float>(static_cast<long double>(theta) + step);
    if (theta > end) return grid;
    grid.push_back(theta);
  }
}

std::size_t pagedRowCount(const std::vector<float>& grid, float step, float end) {
  for (std::size_t shown = kPageRows; shown < grid.size(); shown += kPageRows)
    if (static_cast<long double>(grid[shown - 1]) + step > end) return shown;
  return grid.size();
}

float decibelLevel(float value) {
  const float magnitude = std::fabs(value);
  if (magnitude <= 0.001f) return -60;
  return static_cast<float>(20 * static_cast<long double>(decimalLog(magnitude)));
}

}  // namespace numeric
