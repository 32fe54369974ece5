#include "plots/plane_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "plots/parallel.h"

namespace plots::detail {

std::string number(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::vector<double> equalSteps(double last, int steps) {
  std::vector<double> angles;
  angles.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) angles.push_back(last * i / steps);
  return angles;
}

int curveSteps(double last, double chartEnd) {
  if (!(chartEnd > 0) || last <= chartEnd) return kCurvePoints;
  return static_cast<int>(std::min(3000.0, std::ceil(kCurvePoints * last / chartEnd)));
}

namespace {

double decibels(double field) {
  const double a = std::abs(field);
  return a > 0 ? 20 * std::log10(a) : -1000;
}

}  // namespace

PatternPlane patternPlane(std::string name, const std::function<double(double)>& pattern,
                          const std::vector<pictures::Point>& rows,
                          const std::function<double(double)>& companion,
                          const analysis::BeamFigures& figures, double last, double chartEnd,
                          const std::vector<double>& sampled) {
  PatternPlane plane;
  plane.name = std::move(name);
  const std::vector<double> steps = equalSteps(last, curveSteps(last, chartEnd));
  std::vector<double> extra;
  for (const auto& at : {figures.firstNullDeg, figures.firstSidelobeDeg})
    if (at && *at > 0 && *at < last) extra.push_back(*at);
  if (figures.halfPowerWidthDeg && *figures.halfPowerWidthDeg / 2 < last)
    extra.push_back(*figures.halfPowerWidthDeg / 2);
  std::vector<double> angles = extra;
  angles.insert(angles.end(), steps.begin(), steps.end());
  std::vector<double> programValues, companionValues;
  if (sampled.size() == steps.size()) {
    for (double at : extra) programValues.push_back(pattern(at));
    programValues.insert(programValues.end(), sampled.begin(), sampled.end());
    if (companion) companionValues = valuesAt(companion, angles);
  } else {
    auto both = valuesAt({pattern, companion}, angles);
    programValues = std::move(both[0]);
    companionValues = std::move(both[1]);
  }
  std::vector<std::size_t> order(angles.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t x, std::size_t y) { return angles[x] < angles[y]; });
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    if (k > 0 && angles[i] == angles[order[k - 1]]) continue;
    plane.pattern.push_back({angles[i], programValues[i]});
    if (companion) plane.companion.push_back({angles[i], companionValues[i]});
  }
  plane.rows = rows;
  if (figures.firstNullDeg)
    plane.firstNull =
        pictures::Point{*figures.firstNullDeg, decibels(pattern(*figures.firstNullDeg))};
  if (figures.firstSidelobeDeg)
    plane.firstSidelobe =
        pictures::Point{*figures.firstSidelobeDeg, figures.firstSidelobeDb.value_or(-1000)};
  plane.halfPowerWidth = figures.halfPowerWidthDeg;
  return plane;
}

}  // namespace plots::detail
