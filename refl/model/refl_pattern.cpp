#include "refl/model/refl_pattern.h"

#include <cmath>
#include <numbers>

#include "numeric/numeric.h"
#include "numeric/rounded_cosine.h"
#include "refl/model/refl_aperture.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/refl_pattern.h"

namespace refl {

ForcedStepBounds forcedStepBounds(const ReflectorState& s) {
  float lower = static_cast<float>(2 / wide(s.radiusToWavelength));
  float upper = static_cast<float>(wide(lower) * 5);
  if (lower > 1) {
    lower = 1;
    upper = 5;
  }
  return {lower, upper};
}

// Five degrees per R0/lambda; roundPatternStep follows.
void automaticPatternStep(ReflectorState& s) {
  s.patternStep = static_cast<float>(5 / wide(s.radiusToWavelength));
}

// The step to the nearest thousandth of a degree, and at most 5 degrees.
void roundPatternStep(ReflectorState& s) {
  s.patternStep = static_cast<float>(std::floor(wide(s.patternStep) * 1000 + 0.5L) / 1000);
  if (s.patternStep > 5) s.patternStep = 5;
}

namespace {

BesselNodes::Nodes makeNodes(float halfPi, int count) {
  BesselNodes::Nodes nodes;
  nodes.phiStep = static_cast<float>(wide(halfPi) / (count - 1));
  nodes.cosines.assign(static_cast<std::size_t>(count), 0);
  for (int j = 2; j <= count - 1; ++j)
    nodes.cosines[static_cast<std::size_t>(j)] = std::cos((j - 1) * wide(nodes.phiStep));
  return nodes;
}

// The counts up to this one, which the chart's range needs (k sin(theta)
// stays below 12 there), are made once for every run and thread, for the
// pi/2 of the first run (every run's is the same float).
constexpr int kSharedCounts = 21;

struct SharedNodes {
  float halfPi;
  std::vector<BesselNodes::Nodes> byCount;
};

const SharedNodes& sharedNodes(float halfPi) {
  static const SharedNodes shared = [halfPi] {
    SharedNodes made{halfPi, std::vector<BesselNodes::Nodes>(kSharedCounts + 1)};
    for (int count = 3; count <= kSharedCounts; count += 2)
      made.byCount[static_cast<std::size_t>(count)] = makeNodes(halfPi, count);
    return made;
  }();
  return shared;
}

}  // namespace

BesselNodes::BesselNodes(float halfPi) : halfPi_(halfPi) {}

const BesselNodes::Nodes& BesselNodes::forCount(int count) {
  const auto index = static_cast<std::size_t>(count);
  if (count <= kSharedCounts && count % 2 == 1) {
    const SharedNodes& shared = sharedNodes(halfPi_);
    if (shared.halfPi == halfPi_ && !shared.byCount[index].cosines.empty())
      return shared.byCount[index];
  }
  if (index >= byCount_.size()) byCount_.resize(index + 1);
  Nodes& nodes = byCount_[index];
  if (nodes.cosines.empty()) nodes = makeNodes(halfPi_, count);
  return nodes;
}

int besselPointCount(float x) { return wholePart(wide(x) * wide(kBesselSlope) + 2) * 2 + 1; }

// J0 by Simpson's rule on (2/pi) times the integral of cos(x cos(phi)) over
// 0..pi/2; the result is about (pi/2) J0(x).
float besselIntegral(const ReflectorState& s, BesselNodes& nodes, float x) {
  const int pointCount = besselPointCount(x);
  const BesselNodes::Nodes& node = nodes.forCount(pointCount);
  // The two end points, phi = 0 and phi = pi/2, with weight 1.
  float sum = numeric::roundedCosine(wide(x), [](Extended c) { return static_cast<float>(c + 1); });
  // Each sum is the float that the extended cosine gives, found at less cost.
  for (int j = 2; j <= pointCount - 1; ++j) {
    const Extended weight = wide(s.simpsonWeights[j]);
    sum = numeric::roundedCosine(wide(x) * node.cosines[j], [sum, weight](Extended c) {
      return static_cast<float>(wide(sum) + weight * c);
    });
  }
  return static_cast<float>(wide(sum) * wide(node.phiStep) / 3);
}

float besselIntegral(const ReflectorState& s, float x) {
  BesselNodes nodes(s.halfPi);
  return besselIntegral(s, nodes, x);
}

RadialNodes radialNodes(const ReflectorState& s, float thetaDeg) {
  const Extended thetaRad = wide(thetaDeg) * wide(s.degToRad);
  RadialNodes nodes;
  nodes.generalisedAngle = static_cast<float>(std::sin(thetaRad) * wide(s.electricalRadius));
  nodes.count = static_cast<int>(std::floor(wide(nodes.generalisedAngle) / 2)) * 2 + 1;
  if (nodes.count < 11) nodes.count = 11;
  nodes.step = static_cast<float>(wide(s.blockageComplement) / (nodes.count - 1));
  return nodes;
}

float radialPoint(const ReflectorState& s, const RadialNodes& nodes, int k) {
  return static_cast<float>((k - 1) * wide(nodes.step) + wide(s.blockageRatio));
}

namespace {

// The aperture at a radial node: the nearest point of the 0.01 grid,
// without interpolation.
float nodeAmplitude(const ReflectorState& s, float r) {
  return s.apertureFine[static_cast<std::size_t>(wholePart(wide(r) * 100 + 0.5L) + 1)];
}

}  // namespace

double patternCurvatureBound(const ReflectorState& s, float normaliser) {
  const RadialNodes radial = radialNodes(s, 0);
  if (radialNodes(s, s.patternEnd).count != radial.count || !(std::fabs(normaliser) > 0)) return 0;
  double value = 0, slope = 0, curvature = 0;  // the sums of |c_k|, |c_k| R_k, |c_k| R_k^2
  for (int k = 1; k <= radial.count; ++k) {
    const float r = radialPoint(s, radial, k);
    // One last term less turns the table weight 2 of the last point into 1.
    const double weight = s.simpsonWeights[k] - (k == radial.count ? 1.0 : 0.0);
    const double c = std::fabs(weight * nodeAmplitude(s, r) * r * radial.step / 3);
    value += c;
    slope += c * r;
    curvature += c * r * r;
  }
  const double k = s.electricalRadius;
  const double quarterPi = std::numbers::pi / 4;
  // The obliquity factor (1 + cos theta) / 2 and its derivatives are at
  // most 1, 1/2 and 1/2.
  const double perRadian =
      (quarterPi * k * k * curvature + 2 * k * slope + quarterPi * value) / std::fabs(normaliser);
  const double degree = std::numbers::pi / 180;
  // A tenth more for the rounding of the points and of the sums.
  return 1.1 * perRadian * degree * degree;
}

float besselArgument(const RadialNodes& nodes, float r) {
  return static_cast<float>(wide(nodes.generalisedAngle) * wide(r));
}

// The un-normalised field at thetaDeg: the obliquity factor times Simpson's
// rule for A(R) R (pi/2) J0(u R) over R from the blockage radius to 1.
float patternRawValue(const ReflectorState& s, BesselNodes& bessel, float thetaDeg) {
  const RadialNodes radial = radialNodes(s, thetaDeg);
  float sum = 0;
  float g = 0;
  float j0 = 0;
  for (int k = 1; k <= radial.count; ++k) {
    const float r = radialPoint(s, radial, k);
    const float a = nodeAmplitude(s, r);
    g = static_cast<float>(wide(a) * wide(r));
    j0 = besselIntegral(s, bessel, besselArgument(radial, r));
    sum = static_cast<float>(wide(sum) + wide(s.simpsonWeights[k]) * wide(g) * wide(j0));
  }
  const Extended thetaRad = wide(thetaDeg) * wide(s.degToRad);
  const float obliquityFactor = static_cast<float>((std::cos(thetaRad) + 1) / 2);
  // One last term less turns the table weight 2 of the last point into 1.
  return static_cast<float>((wide(sum) - wide(g) * wide(j0)) * wide(radial.step) *
                            wide(obliquityFactor) / 3);
}

float patternRawValue(const ReflectorState& s, float thetaDeg) {
  BesselNodes bessel(s.halfPi);
  return patternRawValue(s, bessel, thetaDeg);
}

float patternEndAngle(float radiusToWavelength) {
  const float end = static_cast<float>(100 / wide(radiusToWavelength));
  return end > 90 ? 90.0f : end;
}

PatternValues computePatternValues(const ReflectorState& s, const std::vector<float>& angles) {
  PatternValues result;
  result.values.reserve(angles.size());
  BesselNodes nodes(s.halfPi);
  for (const float thetaDeg : angles) {
    const float value = patternRawValue(s, nodes, thetaDeg);
    if (thetaDeg < kFirstAngle) {
      result.normaliser = value;
      if (result.normaliser < kTinyDivisor) result.normaliser = 1;
    }
    result.values.push_back(static_cast<float>(wide(value) / wide(result.normaliser)));
  }
  return result;
}

float normalisedPatternAt(const ReflectorState& s, float normaliser, float thetaDeg) {
  return static_cast<float>(wide(patternRawValue(s, thetaDeg)) / wide(normaliser));
}

}  // namespace refl
