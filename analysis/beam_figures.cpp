#include "beam_figures.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

namespace analysis {

const char* const kBeamFiguresDefinition =
    "The beam figures are found on the pattern function itself, at any angle, from the axis "
    "outwards within the chart's range (0 to its last angle), on the pattern as the chart "
    "normalises it (REFL: 1 on the axis; RECT: 1 at the largest magnitude of the chart's rows). "
    "Half-power width: twice the first angle at which the magnitude falls below 1/sqrt(2) "
    "(-3 dB) after having been at or above it; when the main lobe is off the axis (RECT with a "
    "large phase error) the magnitude first rises to the maximum and falls on its far side, and "
    "the width is twice that angle, counted from the axis. First null: the first angle above 0 "
    "where the value changes sign, or where the magnitude has a local minimum at or below 0.001 "
    "of the largest magnitude in the range (-60 dB, the level the charts print as -60 dB); a "
    "shallower minimum is not a null. First sidelobe: the largest magnitude between the first "
    "null and the second null, or the end of the range when there is no second null; its angle, "
    "and its level as 20 log10 of the magnitude in dB. A figure that does not exist in the range "
    "is absent: no half-power width when the magnitude does not fall below 1/sqrt(2) within the "
    "range, and no null and no sidelobe when the pattern reaches no null within the range.";

namespace {

const double kHalfPower = 1.0 / std::sqrt(2.0);

using Pattern = std::function<double(double)>;

// A root of g in [a, b], where g(a) and g(b) have opposite signs.
double root(const Pattern& g, double a, double b, double ga, double gb, double tolerance) {
  std::uintmax_t iterations = 200;
  auto close = [tolerance](double x, double y) { return std::fabs(y - x) <= tolerance; };
  const auto bracket = boost::math::tools::toms748_solve(g, a, b, ga, gb, close, iterations);
  return 0.5 * (bracket.first + bracket.second);
}

struct Extremum {
  double angle;
  double value;
};

// The largest of g on [a, b], by Brent's method, kept against the two ends.
Extremum largest(const Pattern& g, double a, double b, int bits) {
  std::uintmax_t iterations = 200;
  const auto found = boost::math::tools::brent_find_minima([&](double x) { return -g(x); }, a, b,
                                                           bits, iterations);
  Extremum best{found.first, -found.second};
  for (double end : {a, b}) {
    const double value = g(end);
    if (value > best.value) best = {end, value};
  }
  return best;
}

// The samples that bracket each event: a fine grid, or the chart's rows.
class Scan {
 public:
  Scan(const Pattern& pattern, std::vector<double> angles, std::vector<double> values,
       const BeamSearch& search)
      : pattern_(pattern),
        angles_(std::move(angles)),
        values_(std::move(values)),
        search_(search) {}

  std::size_t last() const { return angles_.size() - 1; }
  double angle(std::size_t i) const { return angles_[i]; }
  double value(std::size_t i) const { return values_[i]; }
  double magnitude(std::size_t i) const { return std::fabs(values_[i]); }
  double largestMagnitude() const {
    double m = 0;
    for (double v : values_) m = std::max(m, std::fabs(v));
    return m;
  }
  double at(double angle) const { return pattern_(angle); }
  const Pattern& function() const { return pattern_; }
  const BeamSearch& search() const { return search_; }

  bool signChange(std::size_t i) const {  // between samples i - 1 and i
    return (values_[i - 1] < 0 && values_[i] > 0) || (values_[i - 1] > 0 && values_[i] < 0);
  }

 private:
  const Pattern& pattern_;
  std::vector<double> angles_;
  std::vector<double> values_;
  BeamSearch search_;
};

std::optional<double> halfPowerAngle(const Scan& scan) {
  for (std::size_t i = 1; i <= scan.last(); ++i) {
    if (scan.magnitude(i - 1) >= kHalfPower && scan.magnitude(i) < kHalfPower) {
      const Pattern g = [&](double x) { return std::fabs(scan.at(x)) - kHalfPower; };
      return root(g, scan.angle(i - 1), scan.angle(i), scan.magnitude(i - 1) - kHalfPower,
                  scan.magnitude(i) - kHalfPower, scan.search().angleTolerance);
    }
  }
  return std::nullopt;
}

struct Null {
  double angle;
  std::size_t nextInterval;  // where the search for the next null starts
};

// Between the samples around a minimum of the magnitude that shows no sign
// change, a narrow lobe may hide two: a finer scan of [a, b] finds the
// first crossing, or narrows the minimum for Brent.
std::optional<double> hiddenCrossing(const Scan& scan, double& a, double& b, double after) {
  constexpr int kParts = 16;
  double previousAngle = a, previous = scan.at(a);
  double lowest = std::fabs(previous), lowestAngle = a;
  std::vector<double> angles{a}, magnitudes{lowest};
  for (int k = 1; k <= kParts; ++k) {
    const double angle = k == kParts ? b : a + (b - a) * k / kParts;
    const double value = scan.at(angle);
    if (((previous < 0 && value > 0) || (previous > 0 && value < 0)) && angle > after) {
      const double found = root(scan.function(), previousAngle, angle, previous, value,
                                scan.search().angleTolerance);
      if (found > after) return found;
    }
    if (std::fabs(value) < lowest) lowest = std::fabs(value), lowestAngle = angle;
    previousAngle = angle, previous = value;
  }
  const double part = (b - a) / kParts;
  a = std::max(a, lowestAngle - part);
  b = std::min(b, lowestAngle + part);
  return std::nullopt;
}

// The first null at an angle above `after`, looking at the scan intervals
// from `first` on (interval i lies between samples i - 1 and i).
std::optional<Null> nextNull(const Scan& scan, std::size_t first, double after, double level) {
  const double minimumGap = 1e-9 * std::max(1.0, scan.angle(scan.last()));
  const BeamSearch& search = scan.search();
  for (std::size_t i = std::max<std::size_t>(first, 1); i <= scan.last(); ++i) {
    if (scan.value(i) == 0 && scan.angle(i) > after + minimumGap) return Null{scan.angle(i), i + 1};
    if (scan.signChange(i)) {
      const double angle = root(scan.function(), scan.angle(i - 1), scan.angle(i),
                                scan.value(i - 1), scan.value(i), search.angleTolerance);
      if (angle > after + minimumGap) return Null{angle, i + 1};
    }
    // A minimum of the magnitude at sample i that does not cross zero.
    if (i < scan.last() && !scan.signChange(i + 1) && scan.magnitude(i) <= scan.magnitude(i - 1) &&
        scan.magnitude(i) <= scan.magnitude(i + 1) &&
        scan.magnitude(i) < std::max(scan.magnitude(i - 1), scan.magnitude(i + 1))) {
      double a = std::max(scan.angle(i - 1), after), b = scan.angle(i + 1);
      if (search.refineMinima) {
        if (const auto crossing = hiddenCrossing(scan, a, b, after + minimumGap))
          return Null{*crossing, i + 1};
      }
      const Extremum low =
          largest([&](double x) { return -std::fabs(scan.at(x)); }, a, b, search.bits);
      if (-low.value <= level && low.angle > after + minimumGap) return Null{low.angle, i + 1};
    }
  }
  return std::nullopt;
}

BeamFigures figuresOf(const Scan& scan, double endDeg) {
  BeamFigures out;
  const double largestMagnitude = scan.largestMagnitude();
  if (!(largestMagnitude > 0) || !std::isfinite(largestMagnitude)) return out;

  if (const auto angle = halfPowerAngle(scan)) out.halfPowerWidthDeg = 2 * *angle;

  const double level = scan.search().nullLevel * largestMagnitude;
  const auto firstNull = nextNull(scan, 1, 0.0, level);
  if (!firstNull) return out;
  out.firstNullDeg = firstNull->angle;

  const auto secondNull = nextNull(scan, firstNull->nextInterval, firstNull->angle, level);
  const double from = firstNull->angle;
  const double to = secondNull ? secondNull->angle : endDeg;
  if (!(to > from)) return out;
  // The sample of largest magnitude inside (from, to), then Brent around it.
  double a = from, b = to, best = -1;
  for (std::size_t i = 0; i <= scan.last(); ++i) {
    if (scan.angle(i) <= from || scan.angle(i) > to) continue;
    if (scan.magnitude(i) > best) {
      best = scan.magnitude(i);
      a = i > 0 ? std::max(from, scan.angle(i - 1)) : from;
      b = i < scan.last() ? std::min(to, scan.angle(i + 1)) : to;
    }
  }
  const Extremum lobe =
      largest([&](double x) { return std::fabs(scan.at(x)); }, a, b, scan.search().bits);
  if (!(lobe.value > 0)) return out;
  out.firstSidelobeDeg = lobe.angle;
  out.firstSidelobeDb = 20 * std::log10(lobe.value);
  return out;
}

}  // namespace

BeamFigures findBeamFigures(const Pattern& pattern, double endDeg, double scanStepDeg,
                            double nullLevel) {
  if (!(endDeg > 0) || !(scanStepDeg > 0) || !std::isfinite(endDeg)) return {};
  const auto steps =
      static_cast<std::size_t>(std::clamp(std::ceil(endDeg / scanStepDeg), 1.0, 1e6));
  std::vector<double> angles, values;
  for (std::size_t i = 0; i <= steps; ++i) {
    const double angle =
        i == steps ? endDeg : endDeg * static_cast<double>(i) / static_cast<double>(steps);
    angles.push_back(angle);
    values.push_back(pattern(angle));
  }
  BeamSearch search;
  search.nullLevel = nullLevel;
  search.refineMinima = false;
  return figuresOf(Scan(pattern, std::move(angles), std::move(values), search), endDeg);
}

BeamFigures findBeamFiguresOnRows(const Pattern& pattern, const std::vector<double>& anglesDeg,
                                  const std::vector<double>& values, const BeamSearch& search) {
  if (anglesDeg.size() < 2 || values.size() != anglesDeg.size()) return {};
  const double endDeg = anglesDeg.back();
  if (!(endDeg > 0) || !std::isfinite(endDeg)) return {};
  std::vector<double> angles, samples;
  // Too few rows to bracket the events of a lobe: four samples in each.
  const std::size_t parts = anglesDeg.size() < kFewestRows ? 4 : 1;
  for (std::size_t i = 0; i < anglesDeg.size(); ++i) {
    if (i > 0)
      for (std::size_t k = 1; k < parts; ++k) {
        const double angle = anglesDeg[i - 1] + (anglesDeg[i] - anglesDeg[i - 1]) *
                                                    static_cast<double>(k) /
                                                    static_cast<double>(parts);
        angles.push_back(angle);
        samples.push_back(pattern(angle));
      }
    angles.push_back(anglesDeg[i]);
    samples.push_back(values[i]);
  }
  return figuresOf(Scan(pattern, std::move(angles), std::move(samples), search), endDeg);
}

double defaultScanStep(const std::vector<double>& chartAnglesDeg) {
  if (chartAnglesDeg.size() < 2) return 0;
  return chartAnglesDeg.back() / static_cast<double>(chartAnglesDeg.size() - 1) / 8;
}

BeamFigures findBeamFigures(const Pattern& pattern, const std::vector<double>& chartAnglesDeg) {
  if (chartAnglesDeg.size() < 2) return {};
  return findBeamFigures(pattern, chartAnglesDeg.back(), defaultScanStep(chartAnglesDeg));
}

}  // namespace analysis
