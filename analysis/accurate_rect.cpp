#include "analysis/accurate_rect.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <numbers>

#include "analysis/quadrature.h"
#include "numeric/double_cosine.h"

namespace analysis {
namespace {

using Complex = std::complex<double>;
using detail::breakpoints;
using detail::integrate;
using detail::subdivide;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
// A piece spans at most this much phase of e^{j Phi R^2} cos(u R) (in radians).
constexpr double kPhasePerPiece = 3;

struct Distribution {
  int kind = 1;
  double pedestal = 1;
  double exponent = 1;
  std::array<double, 11> table{};
  double phase = 0;

  double at(double r) const {
    if (kind == 1) return pedestal == 1 ? 1.0 : 1 - (1 - pedestal) * std::pow(r, exponent);
    if (kind == 2)
      return pedestal == 1
                 ? 1.0
                 : pedestal +
                       (1 - pedestal) * std::pow(std::max(0.0, std::cos(kPi * r / 2)), exponent);
    const double x = std::clamp(r * 10, 0.0, 10.0);
    const double j = std::min(std::floor(x), 9.0);
    const auto i = static_cast<std::size_t>(j);
    return table[i] + (x - j) * (table[i + 1] - table[i]);
  }

  Complex weighted(double r) const { return at(r) * std::polar(1.0, phase * r * r); }

  std::vector<double> breaks() const {
    std::vector<double> points{0, 1};
    if (kind == 3)
      for (int i = 1; i < 10; ++i) points.push_back(i / 10.0);
    return points;
  }

  // The largest phase rate of e^{j Phi R^2} cos(u R) over [0, 1].
  double pieceLength(double u) const {
    const double rate = 2 * std::fabs(phase) + u;
    return rate > 0 ? kPhasePerPiece / rate : 0;
  }
};

Distribution makeDistribution(const RectPlaneInputs& in) {
  Distribution d;
  d.kind = in.kind >= 3 ? 3 : (in.kind <= 1 ? 1 : 2);
  d.pedestal = in.pedestal;
  d.exponent = in.exponent;
  std::copy(in.table.begin(), in.table.end(), d.table.begin());
  d.phase = in.edgePhaseRad;
  return d;
}

// The unnormalised pattern: (1 + cos theta) / 2 times the magnitude of the
// aperture integral, or its real value when there is no phase error.
double patternValue(const Distribution& d, Complex integral, double theta) {
  const double obliquity = (1 + std::cos(theta)) / 2;
  return obliquity * (d.phase == 0 ? integral.real() : std::abs(integral));
}

class PatternFunction {
 public:
  PatternFunction(const Distribution& d, double k, double endDeg,
                  std::vector<detail::Interval> pieces, double divisor)
      : d_(d), k_(k), pieces_(std::move(pieces)), divisor_(divisor) {
    uMax_ = k * std::sin(std::clamp(endDeg, 0.0, 90.0) * kDegree);
    nodes_ = nodesFor(uMax_);
  }

  double operator()(double thetaDeg) const {
    const double theta = thetaDeg * kDegree;
    const double u = k_ * std::fabs(std::sin(theta));
    if (u <= uMax_ * (1 + 1e-12)) return patternValue(d_, sum(nodes_, u), theta) / divisor_;
    return patternValue(d_, sum(nodesFor(u), u), theta) / divisor_;
  }

 private:
  struct Nodes {
    std::vector<double> x;
    std::vector<Complex> g;  // weight * F * e^{j Phi x^2}
  };

  static Complex sum(const Nodes& nodes, double u) {
    Complex s = 0;
    for (std::size_t i = 0; i < nodes.x.size(); ++i)
      s += nodes.g[i] * numeric::cosine(u * nodes.x[i]);
    return s;
  }

  Nodes nodesFor(double u) const {
    const auto gauss = detail::gaussNodes(pieces_, d_.pieceLength(u));
    Nodes nodes{gauss.x, {}};
    for (std::size_t i = 0; i < gauss.x.size(); ++i)
      nodes.g.push_back(gauss.w[i] * d_.weighted(gauss.x[i]));
    return nodes;
  }

  Distribution d_;
  double k_;
  std::vector<detail::Interval> pieces_;
  double divisor_;
  double uMax_ = 0;
  Nodes nodes_;
};

}  // namespace

RectPlaneAccurate accurateRectPlane(const RectPlaneInputs& in) {
  const Distribution d = makeDistribution(in);
  RectPlaneAccurate out;

  const auto points = d.breaks();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  auto& problems = out.problems;
  const auto power =
      integrate<double>([&](double r) { return d.at(r) * d.at(r); }, breakpoints(0, 1, points));
  const auto amplitude =
      integrate<double>([&](double r) { return d.at(r); }, breakpoints(0, 1, points));
  const auto phased = integrate<Complex>([&](double r) { return d.weighted(r); },
                                         subdivide(breakpoints(0, 1, points), d.pieceLength(0)));
  if (!power.converged || !amplitude.converged || !phased.converged) {
    out.efficiency = out.inPhaseEfficiency = kNaN;
    problems.push_back("accurate efficiency: the quadrature did not converge");
  } else if (power.value > 0) {
    out.efficiency = std::norm(phased.value) / power.value;
    out.inPhaseEfficiency = amplitude.value * amplitude.value / power.value;
  } else {
    out.efficiency = out.inPhaseEfficiency = kNaN;
    problems.push_back("accurate efficiency: the distribution is 0 everywhere (0/0)");
  }

  // The pattern from the nodes of the phased integral's converged pieces,
  // prepared once for the whole chart (each value to about 1e-12 of the
  // largest, far below the charts' -60 dB).
  const double k = kPi * in.sizeToWavelength;
  const double endDeg = in.chartAnglesDeg.empty()
                            ? 0.0
                            : *std::max_element(in.chartAnglesDeg.begin(), in.chartAnglesDeg.end());
  const auto raw = std::make_shared<PatternFunction>(d, k, endDeg, phased.pieces, 1.0);
  double largest = 0;
  for (double thetaDeg : in.chartAnglesDeg) {
    out.patternValues.push_back(phased.converged ? (*raw)(thetaDeg) : kNaN);
    largest = std::max(largest, std::fabs(out.patternValues.back()));
  }
  const bool normalised = phased.converged && largest > 0;
  if (phased.converged && !normalised && !in.chartAnglesDeg.empty())
    problems.push_back("accurate pattern: the pattern is 0 at every angle (0/0)");
  if (!normalised) {  // no beam figures from values that are not there
    for (double& v : out.patternValues) v = kNaN;
    out.pattern = [](double) { return std::numeric_limits<double>::quiet_NaN(); };
    return out;
  }
  for (double& v : out.patternValues) v /= largest;
  out.pattern = [raw, largest](double thetaDeg) { return (*raw)(thetaDeg) / largest; };
  BeamSearch search;
  search.lobeWidthDeg = lobeWidthDeg(k);
  out.beam = findBeamFiguresOnRows(out.pattern, in.chartAnglesDeg, out.patternValues, search);
  return out;
}

RectApertureEfficiency accurateRectAperture(const RectPlaneAccurate& e,
                                            const RectPlaneAccurate& h) {
  return {e.efficiency * h.efficiency, e.inPhaseEfficiency * h.inPhaseEfficiency};
}

}  // namespace analysis
