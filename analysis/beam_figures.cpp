#include "analysis/beam_figures.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace analysis {

const char* const kBeamFiguresDefinition =
    "The beam figures are found on the pattern function itself, at any angle, from the axis "
    "outwards within the chart's range (0 to its last angle), on the pattern as the chart "
    "normalises it (REFL: 1 on the axis; RECT: 1 at the largest magnitude of the chart's rows). "
    "Half-power width: twice the first angle at which the magnitude falls below 1/sqrt(2) "
    "(-3 dB) after having been at or above it. The nulls and minima are counted from the main "
    "lobe's peak (the largest magnitude in the range; the axis, unless a phase error moves it) "
    "outwards. First null: the first angle where the "
    "value changes sign (a jump of the function across zero counts only where its magnitude on "
    "both sides is at most 0.001, the charts' -60 dB floor), or where the magnitude has a local "
    "minimum that reaches zero (at most 1e-6 of the largest magnitude, -120 dB; two sign changes "
    "around a lobe no higher than that are one touching null, at the lobe's top); a stretch "
    "where the function is exactly 0 is one null, at its middle. First minimum: the first local "
    "minimum of the magnitude and its level in dB (the first null where there is one; with a "
    "phase error, the filled-in null); no level when it is a null. First "
    "sidelobe: the largest local maximum of the magnitude between the first and the second "
    "minimum, its angle and its level as 20 log10 of the magnitude in dB; a maximum that the end "
    "of the range cuts off is not a sidelobe. Every null and minimum in the range is found, "
    "whatever the chart's step: the search brackets them on a grid of at least 16 samples per "
    "lobe, except between two rows over which a bound on the pattern's curvature shows it "
    "keeping its sign and rising or falling throughout. A figure that does not exist in the "
    "range is absent.";

namespace {

const double kHalfPower = 1.0 / std::sqrt(2.0);

using Pattern = std::function<double(double)>;

bool opposite(double x, double y) { return (x < 0 && y > 0) || (x > 0 && y < 0); }

struct Extremum {
  double angle;
  double value;
};

// An event of the magnitude: a local minimum, which is a null or not.
struct Minimum {
  double angle;
  double magnitude;
  bool null;
};

class Finder {
 public:
  // `values` holds the known samples (the chart's rows) and NaN where the
  // grid's sample is yet to be taken; with `eager` every sample is taken at
  // once, otherwise only as the scan reaches it (it ends past the second
  // minimum). The main lobe's peak is the largest sample taken.
  Finder(const Pattern& pattern, std::vector<double> angles, std::vector<double> values,
         const BeamSearch& search, bool eager)
      : f_(pattern), x_(std::move(angles)), v_(std::move(values)), search_(search) {
    for (std::size_t i = 0; i < v_.size(); ++i)
      if (eager || !std::isnan(v_[i])) noteSample(i);
  }

  BeamFigures figures() {
    BeamFigures out;
    if (!(peak_ > 0) || !std::isfinite(peak_)) return out;
    if (const auto angle = halfPowerAngle()) out.halfPowerWidthDeg = 2 * *angle;
    collectMinima();
    if (minima_.empty()) return out;
    const Minimum& first = minima_.front();
    out.firstMinimumDeg = first.angle;
    if (!first.null) out.firstMinimumDb = 20 * std::log10(first.magnitude);
    for (const Minimum& m : minima_)
      if (m.null) {
        out.firstNullDeg = m.angle;
        break;
      }
    sidelobe(out);
    return out;
  }

 private:
  void noteSample(std::size_t i) {
    if (std::isnan(v_[i])) v_[i] = f_(x_[i]);
    if (std::fabs(v_[i]) > peak_) peak_ = std::fabs(v_[i]), peakAngle_ = x_[i];
  }
  // Sample i, taken now if it was not.
  double v(std::size_t i) {
    if (std::isnan(v_[i])) noteSample(i);
    return v_[i];
  }

  std::size_t last() const { return x_.size() - 1; }
  double end() const { return x_.back(); }
  double zero() const { return search_.zeroLevel * peak_; }

  // A root of f in [a, b], where fa and fb have opposite signs; the bracket
  // it ends in.
  std::pair<double, double> rootBracket(const Pattern& g, double a, double b, double ga,
                                        double gb) const {
    std::uintmax_t iterations = 200;
    const double tolerance = search_.angleTolerance;
    auto close = [tolerance](double x, double y) { return std::fabs(y - x) <= tolerance; };
    return boost::math::tools::toms748_solve(g, a, b, ga, gb, close, iterations);
  }

  // The smallest of g on [a, b] (g(a) = ga, g(b) = gb, known): Brent's
  // method, or golden sections for a function with steps; kept against the
  // ends either way.
  Extremum smallest(const Pattern& g, double a, double b, double ga, double gb) const {
    Extremum best{a, ga};
    if (gb < best.value) best = {b, gb};
    if (!search_.steps) {
      std::uintmax_t iterations = 200;
      const auto found = boost::math::tools::brent_find_minima(g, a, b, search_.bits, iterations);
      if (found.second < best.value) best = {found.first, found.second};
      return best;
    }
    // Golden sections keep a bracket of a unimodal function, a step
    // included, where Brent's parabolas may stop beside the step.
    constexpr double kGolden = 0.3819660112501051;
    const double tolerance = std::max({search_.angleTolerance, search_.extremumTolerance, 1e-300});
    double x1 = a + kGolden * (b - a), x2 = b - kGolden * (b - a);
    double g1 = g(x1), g2 = g(x2);
    const double flat = 1e-3 * search_.lobeWidthDeg;
    for (int i = 0; i < 200 && b - a > tolerance; ++i) {
      if (b - a < flat &&
          std::fabs(g1 - g2) <= search_.noiseLevel * std::max(std::fabs(g1), std::fabs(g2)))
        break;
      if (g1 <= g2) {
        b = x2, x2 = x1, g2 = g1;
        x1 = a + kGolden * (b - a), g1 = g(x1);
      } else {
        a = x1, x1 = x2, g1 = g2;
        x2 = b - kGolden * (b - a), g2 = g(x2);
      }
    }
    if (g1 < best.value) best = {x1, g1};
    if (g2 < best.value) best = {x2, g2};
    return best;
  }

  Extremum largest(const Pattern& g, double a, double b, double ga, double gb) const {
    const Extremum low = smallest([&g](double x) { return -g(x); }, a, b, -ga, -gb);
    return {low.angle, -low.value};
  }

  std::optional<double> halfPowerAngle() {
    for (std::size_t i = 1; i <= last(); ++i) {
      if (std::fabs(v(i - 1)) >= kHalfPower && std::fabs(v(i)) < kHalfPower) {
        const Pattern g = [this](double x) { return std::fabs(f_(x)) - kHalfPower; };
        const auto bracket = rootBracket(g, x_[i - 1], x_[i], std::fabs(v(i - 1)) - kHalfPower,
                                         std::fabs(v(i)) - kHalfPower);
        return 0.5 * (bracket.first + bracket.second);
      }
    }
    return std::nullopt;
  }

  // The edge of a stretch where f is 0: between `outside` (f not 0) and
  // `inside` (f exactly 0), by the root finder on the zero margin where
  // the caller has one that agrees with those two, by bisection otherwise.
  double zeroEdge(double outside, double inside) const {
    if (search_.zeroMargin) {
      const double mo = search_.zeroMargin(outside), mi = search_.zeroMargin(inside);
      if (mo >= 0 && mi < 0) {
        // The bracket's end on the inside: the margin is below 0 there, or
        // 0 where the finder met the edge itself.
        if (outside < inside)
          return rootBracket(search_.zeroMargin, outside, inside, mo, mi).second;
        return rootBracket(search_.zeroMargin, inside, outside, mi, mo).first;
      }
    }
    for (int i = 0; i < 200 && std::fabs(inside - outside) > search_.angleTolerance; ++i) {
      const double mid = 0.5 * (outside + inside);
      if (!(mid != outside && mid != inside)) break;
      (f_(mid) == 0 ? inside : outside) = mid;
    }
    return inside;
  }

  // The middle of the stretch of zeros around x (f(x) is 0) within [a, b],
  // where f(a) and f(b) are not 0.
  double zeroStretchMiddle(double x, double a, double b) const {
    return 0.5 * (zeroEdge(a, x) + zeroEdge(b, x));
  }

  // A sign change of f in [a, b] (fa, fb of opposite signs): the null, or
  // nothing when it is a jump at a level above the jump level. The root
  // finder's samples are kept: its bracket's values, and where it lands in a
  // stretch of zeros, the nearest samples outside it on either side.
  std::optional<double> crossing(double a, double b, double fa, double fb) const {
    std::vector<std::pair<double, double>> taken{{a, fa}, {b, fb}};
    const Pattern recorded = [this, &taken](double x) {
      const double value = f_(x);
      taken.emplace_back(x, value);
      return value;
    };
    const auto bracket = rootBracket(recorded, a, b, fa, fb);
    auto valueAt = [&](double x) {
      for (const auto& [at, value] : taken)
        if (at == x) return value;
      return f_(x);
    };
    const double lo = bracket.first, hi = bracket.second;
    const double flo = valueAt(lo), fhi = valueAt(hi);
    if (flo == 0 || fhi == 0) {
      const double zero = flo == 0 ? lo : hi;
      double left = a, right = b;
      for (const auto& [at, value] : taken) {
        if (value == 0) continue;
        if (at < zero) left = std::max(left, at);
        if (at > zero) right = std::min(right, at);
      }
      return zeroStretchMiddle(zero, left, right);
    }
    const double jump = search_.jumpLevel * peak_;
    if (std::fabs(flo) > jump || std::fabs(fhi) > jump) return std::nullopt;
    return 0.5 * (lo + hi);
  }

  // Minima on the near side of the main lobe's peak (a main lobe off the
  // axis, RECT with a large phase error) belong to the main lobe.
  void addMinimum(double angle, double magnitude, bool null) {
    if (angle > peakAngle_) minima_.push_back({angle, magnitude, null});
  }

  // A local minimum of the magnitude at sample i, the samples on both sides
  // of one sign. A lobe narrower than the grid may hide two sign changes
  // here: the minimum of the function taken with that sign finds them.
  void sampleMinimum(std::size_t i, bool signedSide) {
    const double a = x_[i - 1], b = x_[i + 1];
    const double sign = v(i) < 0 ? -1.0 : 1.0;
    const double fa = v(i - 1), fb = v(i + 1);
    if (signedSide) {
      const Extremum low =
          smallest([this, sign](double x) { return sign * f_(x); }, a, b, sign * fa, sign * fb);
      if (low.value == 0) return addMinimum(zeroStretchMiddle(low.angle, a, b), 0, true);
      if (low.value < 0) {
        const auto first = crossing(a, low.angle, fa, low.value * sign);
        const auto second = crossing(low.angle, b, low.value * sign, fb);
        // Two nulls around a lobe that does not rise above the zero level
        // are one touching null, at the lobe's top.
        if (first && second && -low.value <= zero()) return addMinimum(low.angle, 0, true);
        if (first) addMinimum(*first, 0, true);
        if (second) addMinimum(*second, 0, true);
        if (first && second) lobes_.push_back({low.angle, -low.value});
        if (first || second) return;
      } else {
        return addMinimum(low.angle, low.value, low.value <= zero());
      }
    }
    const Extremum low =
        smallest([this](double x) { return std::fabs(f_(x)); }, a, b, std::fabs(fa), std::fabs(fb));
    if (low.value == 0) return addMinimum(zeroStretchMiddle(low.angle, a, b), 0, true);
    addMinimum(low.angle, low.value, low.value <= zero());
  }

  // The local minimum at sample i, if there is one there, unless a null on
  // either side of it already is that minimum.
  void minimumAt(std::size_t i, const std::vector<bool>& crossed) {
    if (crossed[i] || crossed[i + 1]) return;
    const double m = std::fabs(v(i)), before = std::fabs(v(i - 1)), after = std::fabs(v(i + 1));
    if (m == 0 || !(m <= before && m <= after && m < std::max(before, after))) return;
    sampleMinimum(i, !opposite(v(i - 1), v(i)) && !opposite(v(i), v(i + 1)));
  }

  // The minima past the main lobe's peak, in order; one event found twice
  // (from both sides of a sample) is one.
  void tidyMinima() {
    std::sort(minima_.begin(), minima_.end(),
              [](const Minimum& p, const Minimum& q) { return p.angle < q.angle; });
    const double gap = std::max(search_.angleTolerance * 4, 1e-12 * end());
    std::vector<Minimum> kept;
    for (const Minimum& m : minima_)
      if (m.angle > peakAngle_ && (kept.empty() || m.angle - kept.back().angle > gap))
        kept.push_back(m);
    minima_ = std::move(kept);
  }

  // One pass outwards over the grid, which ends once two minima lie behind.
  void collectMinima() {
    std::vector<bool> crossed(x_.size() + 1, false);  // interval i: between samples i - 1 and i
    for (std::size_t i = 1; i <= last(); ++i) {
      if (v(i) == 0) {  // a stretch of zero samples
        std::size_t j = i;
        while (j < last() && v(j + 1) == 0) ++j;
        const double left = v(i - 1) == 0 ? x_[i - 1] : zeroEdge(x_[i - 1], x_[i]);
        const double right = j < last() ? zeroEdge(x_[j + 1], x_[j]) : x_[j];
        addMinimum(0.5 * (left + right), 0, true);
        for (std::size_t k = i; k <= j + (j < last() ? 1 : 0); ++k) crossed[k] = true;
        if (i >= 2) minimumAt(i - 1, crossed);
        i = j + (j < last() ? 1 : 0);
        continue;
      }
      if (opposite(v(i - 1), v(i))) {
        if (const auto null = crossing(x_[i - 1], x_[i], v(i - 1), v(i))) {
          addMinimum(*null, 0, true);
          crossed[i] = true;
        }
      }
      if (i >= 2) minimumAt(i - 1, crossed);
      if (i >= 2 && minima_.size() >= 2) {
        tidyMinima();
        if (minima_.size() >= 2 && minima_[1].angle < x_[i - 2]) return;
      }
    }
    tidyMinima();
  }

  // The largest local maximum of the magnitude between the first and the
  // second minimum (the range's end when there is none).
  void sidelobe(BeamFigures& out) {
    const double from = minima_[0].angle;
    const bool bounded = minima_.size() > 1;
    const double to = bounded ? minima_[1].angle : end();
    if (!(to > from)) return;
    const Pattern magnitude = [this](double x) { return std::fabs(f_(x)); };
    // The bracket's ends: a grid sample's value is known, a minimum's is not.
    auto at = [this, &magnitude](double x, std::size_t i) {
      return x == x_[i] ? std::fabs(v(i)) : magnitude(x);
    };
    double a = from, b = to, best = -1;
    std::size_t below = 0, above = 0;
    bool inside = false;
    for (std::size_t i = 0; i <= last(); ++i) {
      if (x_[i] <= from || x_[i] >= to) continue;
      if (std::fabs(v(i)) > best) {
        best = std::fabs(v(i));
        a = std::max(from, x_[i - 1]);
        b = i < last() ? std::min(to, x_[i + 1]) : to;
        below = i - 1, above = i < last() ? i + 1 : i;
        inside = true;
      }
    }
    Extremum lobe = inside ? largest(magnitude, a, b, at(a, below), at(b, above))
                           : largest(magnitude, a, b, magnitude(a), magnitude(b));
    for (const Extremum& inner : lobes_)
      if (inner.angle > from && inner.angle < to && inner.value > lobe.value) lobe = inner;
    if (!bounded) {
      const double atEnd = std::fabs(v(last()));
      if (atEnd >= lobe.value || end() - lobe.angle <= 4 * search_.angleTolerance) {
        out.sidelobeCutOff = true;
        return;
      }
    }
    if (!(lobe.value > 0)) return;
    out.firstSidelobeDeg = lobe.angle;
    out.firstSidelobeDb = 20 * std::log10(lobe.value);
  }

  const Pattern& f_;
  std::vector<double> x_;
  std::vector<double> v_;
  BeamSearch search_;
  double peak_ = 0;
  double peakAngle_ = 0;
  std::vector<Minimum> minima_;
  std::vector<Extremum> lobes_;  // tops of lobes between two sign changes in one bracket
};

constexpr std::size_t kMostSamples = 1000000;

}  // namespace

double lobeWidthDeg(double k) { return k > 0 ? 180 / k : 0.0; }  // pi / k radians

BeamFigures findBeamFigures(const Pattern& pattern, double endDeg, double scanStepDeg,
                            const BeamSearch& search) {
  if (!(endDeg > 0) || !(scanStepDeg > 0) || !std::isfinite(endDeg)) return {};
  const double steps =
      std::clamp(std::ceil(endDeg / scanStepDeg), 1.0, static_cast<double>(kMostSamples));
  BeamSearch uniform = search;
  uniform.lobeWidthDeg = endDeg / steps * kSamplesPerLobe;
  return findBeamFiguresOnRows(pattern, {0.0, endDeg}, {pattern(0.0), pattern(endDeg)}, uniform);
}

BeamFigures findBeamFiguresOnRows(const Pattern& pattern, const std::vector<double>& anglesDeg,
                                  const std::vector<double>& values, const BeamSearch& search) {
  if (anglesDeg.size() < 2 || values.size() != anglesDeg.size()) return {};
  const double endDeg = anglesDeg.back();
  if (!(endDeg > 0) || !std::isfinite(endDeg)) return {};
  const double gridStep = search.lobeWidthDeg > 0 ? search.lobeWidthDeg / kSamplesPerLobe : 0.0;
  // A stretch over which the pattern is monotone and clear of zero: with
  // |f''| <= M, a turn inside [a, b] bounds |f(b) - f(a)| by M (b - a)^2 / 2.
  const auto monotone = [&search](double a, double b, double fa, double fb) {
    const double m = search.curvatureBound, allowance = search.levelAllowance;
    const bool oneSign = (fa > 0 && fb > 0) || (fa < 0 && fb < 0);
    if (!(m > 0) || !oneSign) return false;
    return std::min(std::fabs(fa), std::fabs(fb)) > 2 * allowance &&
           std::fabs(fb - fa) > m * (b - a) * (b - a) / 2 + 2 * allowance;
  };
  const double budget = static_cast<double>(kMostSamples) / static_cast<double>(anglesDeg.size());
  std::vector<double> angles, samples;
  for (std::size_t i = 0; i < anglesDeg.size(); ++i) {
    if (i > 0) {
      const double a = anglesDeg[i - 1], b = anglesDeg[i];
      const double parts =
          gridStep > 0 && !monotone(a, b, values[i - 1], values[i])
              ? std::clamp(std::ceil((b - a) / gridStep), 1.0, std::max(1.0, budget))
              : 1.0;
      const auto n = static_cast<std::size_t>(parts);
      for (std::size_t k = 1; k < n; ++k) {
        const double angle = a + (b - a) * static_cast<double>(k) / static_cast<double>(n);
        angles.push_back(angle);
        samples.push_back(std::numeric_limits<double>::quiet_NaN());  // taken when reached
      }
    }
    angles.push_back(anglesDeg[i]);
    samples.push_back(values[i]);
  }
  // Fewer rows than this may miss the main lobe's peak: every sample is taken.
  constexpr std::size_t kFewestRows = 11;
  const bool eager = anglesDeg.size() < kFewestRows;
  return Finder(pattern, std::move(angles), std::move(samples), search, eager).figures();
}

}  // namespace analysis
