#include "analysis/accurate_refl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

#include "analysis/bessel_j0.h"
#include "analysis/quadrature.h"

namespace analysis {
namespace {

using detail::breakpoints;
using detail::integrate;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
// A piece of the pattern integral spans at most this phase of J0's argument,
// so that the 10-point Gauss rule stays exact far below 1e-12.
constexpr double kPhasePerPiece = 3;

// The feed pattern F(theta) and the aperture field it gives.
struct Feed {
  int kind = 1;
  double exponent = 1;
  double stepDeg = 1;
  std::vector<double> table;
  double radiusToFocus = 1;

  double lastAngle() const {  // radians
    if (kind == 1) return kPi;
    if (kind == 2) return kPi / 2;
    return table.empty() ? 0 : static_cast<double>(table.size() - 1) * stepDeg * kDegree;
  }

  double tableAt(double thetaDeg) const {
    if (table.empty()) return 0;
    const double x = thetaDeg / stepDeg;
    const auto last = static_cast<double>(table.size() - 1);
    if (x > last || x < 0) return 0;
    if (table.size() == 1) return table[0];
    const double j = std::min(std::floor(x), last - 1);
    const auto i = static_cast<std::size_t>(j);
    return table[i] + (x - j) * (table[i + 1] - table[i]);
  }

  double at(double theta) const {  // radians
    if (kind == 1) return std::pow(std::cos(theta / 2), exponent);
    if (kind == 2) return theta < kPi / 2 ? std::pow(std::cos(theta), exponent) : 0;
    return tableAt(theta / kDegree);
  }

  // A(r) = F(theta) (1 + cos theta) / 2 with tan(theta / 2) = t = r R0 / (2F);
  // then (1 + cos theta) / 2 = 1 / (1 + t^2) and cos(theta / 2) = 1 / sqrt(1 + t^2).
  double aperture(double r) const {
    const double t = r * radiusToFocus / 2;
    const double t2 = t * t;
    if (kind == 1) return std::pow(1 + t2, -(exponent / 2 + 1));
    if (kind == 2) return t < 1 ? std::pow((1 - t2) / (1 + t2), exponent) / (1 + t2) : 0;
    return tableAt(2 * std::atan(t) / kDegree) / (1 + t2);
  }

  // Angles (radians) where F is not smooth, or where a narrow beam changes
  // its scale, so that no piece of an integral straddles them.
  std::vector<double> angleBreaks() const {
    std::vector<double> breaks;
    if (kind == 3) {
      for (std::size_t i = 0; i < table.size(); ++i)
        breaks.push_back(static_cast<double>(i) * stepDeg * kDegree);
    } else {
      breaks.push_back(kPi / 2);
      // F^2 falls like exp(-M theta^2 / 4) (kind 1) or exp(-M theta^2) (kind 2).
      const double width = (kind == 1 ? 2 : 1) / std::sqrt(std::max(exponent, 1e-300));
      for (double a = width / 8; a < kPi; a *= 2) breaks.push_back(a);
    }
    return breaks;
  }

  std::vector<double> radiusBreaks(double blockage) const {
    std::vector<double> breaks{blockage};
    for (double theta : angleBreaks())
      if (theta < kPi) breaks.push_back(2 * std::tan(theta / 2) / radiusToFocus);
    return breaks;
  }
};

Feed makeFeed(const ReflInputs& in) {
  Feed feed;
  feed.kind = in.feedKind >= 3 ? 3 : (in.feedKind <= 1 ? 1 : 2);
  feed.exponent = in.exponent;
  feed.stepDeg = in.tableStepDeg;
  feed.table.assign(in.tableValues.begin(), in.tableValues.end());
  feed.radiusToFocus = in.radiusToFocus;
  return feed;
}

// The pattern integral's nodes, prepared for every angle up to the chart's
// end; beyond it the nodes are made for the angle asked.
class PatternFunction {
 public:
  PatternFunction(const Feed& feed, double k, double endDeg, std::vector<detail::Interval> pieces)
      : feed_(feed), k_(k), pieces_(std::move(pieces)) {
    uMax_ = k * std::sin(std::clamp(endDeg, 0.0, 90.0) * kDegree);
    nodes_ = nodesFor(uMax_);
    axis_ = 0;
    for (double g : nodes_.w) axis_ += g;
  }

  double operator()(double thetaDeg) const {
    const double theta = thetaDeg * kDegree;
    const double u = k_ * std::fabs(std::sin(theta));
    const double obliquity = (1 + std::cos(theta)) / 2;
    if (!(axis_ > 0)) return 0;
    if (u <= uMax_ * (1 + 1e-12)) return obliquity * sum(nodes_, u) / axis_;
    return obliquity * sum(nodesFor(u), u) / axis_;
  }

  // A bound on |d^2/dtheta^2| of the pattern, per square degree, while
  // k sin(theta) stays within the prepared nodes' range: with |J0''| <= 1/2,
  // |J0'| <= 0.582 and |J0| <= 1, and the obliquity factor and its
  // derivatives at most 1, 1/2 and 1/2.
  double curvatureBound() const {
    if (!(axis_ > 0)) return 0;
    double value = 0, slope = 0, curvature = 0;
    for (std::size_t i = 0; i < nodes_.x.size(); ++i) {
      const double w = std::fabs(nodes_.w[i]), x = nodes_.x[i];
      value += w;
      slope += w * x;
      curvature += w * x * x;
    }
    const double perRadian =
        (0.5 * k_ * k_ * curvature + 2 * 0.582 * k_ * slope + 0.5 * value) / axis_;
    return perRadian * kDegree * kDegree;
  }

 private:
  // Nodes x and weights w * A(x) * x.
  detail::Nodes nodesFor(double u) const {
    detail::Nodes nodes = detail::gaussNodes(pieces_, u > 0 ? kPhasePerPiece / u : 0);
    for (std::size_t i = 0; i < nodes.x.size(); ++i)
      nodes.w[i] *= feed_.aperture(nodes.x[i]) * nodes.x[i];
    return nodes;
  }

  static double sum(const detail::Nodes& nodes, double u) {
    return detail::besselJ0Sum(nodes.x.data(), nodes.w.data(), nodes.x.size(), u);
  }

  Feed feed_;
  double k_;
  std::vector<detail::Interval> pieces_;
  double uMax_ = 0;
  detail::Nodes nodes_;
  double axis_ = 0;
};

}  // namespace

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The value of a quadrature, or NaN with the reason when it did not converge.
double checked(const detail::Quadrature<double>& q, const char* figure,
               std::vector<std::string>& problems) {
  if (q.converged) return q.value;
  problems.push_back(std::string(figure) + ": the quadrature did not converge");
  return kNaN;
}

}  // namespace

ReflAccurate accurateRefl(const ReflInputs& in) {
  const Feed feed = makeFeed(in);
  const double b = std::clamp(in.blockage, 0.0, 1.0);
  const double psi0 = 2 * std::atan(in.radiusToFocus / 2);
  ReflAccurate out;
  out.halfAngleDeg = psi0 / kDegree;
  auto& problems = out.problems;

  // Spill-over: the feed power on the mirror over the whole feed power.
  auto power = [&](double theta) {
    const double f = feed.at(theta);
    return f * f * std::sin(theta);
  };
  const double thetaMax = feed.lastAngle();
  const double edge = std::min(psi0, thetaMax);
  const auto angleBreaks = feed.angleBreaks();
  const double onMirror = checked(integrate<double>(power, breakpoints(0, edge, angleBreaks)),
                                  "accurate spill-over", problems);
  const double beyond =
      edge < thetaMax ? checked(integrate<double>(power, breakpoints(edge, thetaMax, angleBreaks)),
                                "accurate spill-over", problems)
                      : 0.0;
  if (onMirror + beyond > 0) {
    out.spillOver = onMirror / (onMirror + beyond);
  } else {
    out.spillOver = kNaN;
    if (onMirror + beyond == 0)
      problems.push_back("accurate spill-over: the feed pattern is 0 everywhere (0/0)");
  }

  // Efficiencies: 2 (integral of A r)^2 / integral of A^2 r.
  const auto radiusBreaks = feed.radiusBreaks(b);
  auto field = [&](double r) { return feed.aperture(r) * r; };
  auto fieldPower = [&](double r) {
    const double a = feed.aperture(r);
    return a * a * r;
  };
  const double powerIntegral =
      checked(integrate<double>(fieldPower, breakpoints(0, 1, radiusBreaks)),
              "accurate efficiencies", problems);
  const auto unblocked = integrate<double>(field, breakpoints(b, 1, radiusBreaks));
  const double unblockedValue = checked(unblocked, "accurate efficiencies", problems);
  const double shadow = b > 0 ? checked(integrate<double>(field, breakpoints(0, b, radiusBreaks)),
                                        "accurate efficiencies", problems)
                              : 0;
  if (powerIntegral > 0) {
    const double whole = shadow + unblockedValue;
    out.apertureEfficiency = 2 * whole * whole / powerIntegral;
    out.blockedEfficiency = 2 * unblockedValue * unblockedValue / powerIntegral;
  } else {
    out.apertureEfficiency = out.blockedEfficiency = kNaN;
    if (powerIntegral == 0)
      problems.push_back("accurate efficiencies: the aperture field is 0 everywhere (0/0)");
  }
  out.resultingEfficiency = out.blockedEfficiency * out.spillOver;
  const double k = 2 * kPi * in.radiusToWavelength;
  out.directivity = out.resultingEfficiency * k * k;
  if (out.directivity > 0) {
    out.directivityDb = 10 * std::log10(out.directivity);
  } else {
    out.directivityDb = kNaN;
    if (out.directivity == 0)
      problems.push_back("accurate directivity: the unblocked field is 0 (no dB level)");
  }

  // Pattern: (1 + cos theta) / 2 * integral over [b, 1] of A(r) J0(k r sin theta) r dr,
  // over its axis value, from the nodes of the field integral's converged
  // pieces (each value to about 1e-12 of the axis value, far below the
  // charts' -60 dB), prepared once for the whole chart.
  const bool normalised = unblockedValue > 0;
  if (!normalised && !std::isnan(unblockedValue))
    problems.push_back("accurate pattern: the unblocked field is 0 (0/0)");
  const double endDeg = in.chartAnglesDeg.empty()
                            ? 0.0
                            : *std::max_element(in.chartAnglesDeg.begin(), in.chartAnglesDeg.end());
  if (!normalised) {  // no pattern and no beam figures from values that are not there
    out.patternValues.assign(in.chartAnglesDeg.size(), kNaN);
    out.pattern = [](double) { return kNaN; };
    return out;
  }
  auto function = std::make_shared<PatternFunction>(feed, k, endDeg, unblocked.pieces);
  out.pattern = [function](double thetaDeg) { return (*function)(thetaDeg); };
  for (double thetaDeg : in.chartAnglesDeg) out.patternValues.push_back(out.pattern(thetaDeg));

  BeamSearch search;
  search.lobeWidthDeg = lobeWidthDeg(k);
  // The values are exact sums over the nodes, to the rounding of doubles.
  search.curvatureBound = function->curvatureBound();
  search.levelAllowance = 1e-12;
  out.beam = findBeamFiguresOnRows(out.pattern, in.chartAnglesDeg, out.patternValues, search);
  return out;
}

}  // namespace analysis
