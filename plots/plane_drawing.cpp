#include "plane_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "parallel.h"

namespace plots::detail {

std::string number(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::vector<double> curveAngles(double last, const analysis::BeamFigures& figures) {
  std::vector<double> angles;
  angles.reserve(kCurvePoints + 4);
  for (int i = 0; i <= kCurvePoints; ++i) angles.push_back(last * i / kCurvePoints);
  for (const auto& at : {figures.firstNullDeg, figures.firstSidelobeDeg})
    if (at && *at > 0 && *at < last) angles.push_back(*at);
  if (figures.halfPowerWidthDeg && *figures.halfPowerWidthDeg / 2 < last)
    angles.push_back(*figures.halfPowerWidthDeg / 2);
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  return angles;
}

namespace {

double decibels(double field) {
  const double a = std::abs(field);
  return a > 0 ? 20 * std::log10(a) : -1000;
}

}  // namespace

pictures::PatternPlane patternPlane(std::string name, const std::function<double(double)>& pattern,
                                    const std::vector<pictures::Point>& rows,
                                    const std::function<double(double)>& companion,
                                    const analysis::BeamFigures& figures, double last) {
  pictures::PatternPlane plane;
  plane.name = std::move(name);
  const std::vector<double> angles = curveAngles(last, figures);
  std::vector<double> values, companionValues;
  both(
      [&] {
        if (companion) companionValues = valuesAt(companion, angles);
      },
      [&] { values = valuesAt(pattern, angles); });
  for (std::size_t i = 0; i < angles.size(); ++i) {
    plane.pattern.push_back({angles[i], values[i]});
    if (companion) plane.companion.push_back({angles[i], companionValues[i]});
  }
  plane.rows = rows;
  if (figures.firstNullDeg)
    plane.firstNull =
        pictures::Point{*figures.firstNullDeg, decibels(pattern(*figures.firstNullDeg))};
  if (figures.firstSidelobeDeg)
    plane.firstSidelobe =
        pictures::Point{*figures.firstSidelobeDeg, figures.firstSidelobeDb.value_or(-1000)};
  if (figures.halfPowerWidthDeg) plane.halfPower.push_back(*figures.halfPowerWidthDeg / 2);
  return plane;
}

}  // namespace plots::detail
