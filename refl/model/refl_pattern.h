// The radiation pattern: the automatic and the forced step, the Bessel
// integral, the pattern's raw value at an angle and its values over a grid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "refl/model/refl_constants.h"
#include "refl/model/reflector_state.h"

namespace refl {

void automaticPatternStep(ReflectorState& s);

void roundPatternStep(ReflectorState& s);

struct ForcedStepBounds {
  float lower;
  float upper;
};

ForcedStepBounds forcedStepBounds(const ReflectorState& s);

// The nodes of the J0 sum for each node count N: the step phiStep =
// (pi/2) / (N - 1) and the inner cosines cos((j - 1) phiStep) of the nodes
// j = 2 .. N - 1 (in extended precision), which depend on N alone: the
// counts a chart needs are computed once for all runs, others once per
// count by each set of nodes.
class BesselNodes {
 public:
  struct Nodes {
    float phiStep = 0;
    std::vector<Extended> cosines;  // indexed by j
  };
  explicit BesselNodes(float halfPi);
  const Nodes& forCount(int count);

 private:
  float halfPi_;
  std::vector<Nodes> byCount_;
};

// The node count of the J0 sum at x: 2 INT(0.4 x + 2) + 1.
int besselPointCount(float x);

float besselIntegral(const ReflectorState& s, BesselNodes& nodes, float x);

float besselIntegral(const ReflectorState& s, float x);

// The radial nodes of the pattern sum at one angle: the generalised angle
// u = 2 pi R0/lambda sin(theta), an odd count of at least 11 and the step
// over the unblocked radius; node k lies at radialPoint, and its J0 sum
// is taken at besselArgument = u r.
struct RadialNodes {
  float generalisedAngle = 0;
  int count = 0;
  float step = 0;
};

RadialNodes radialNodes(const ReflectorState& s, float thetaDeg);

float radialPoint(const ReflectorState& s, const RadialNodes& nodes, int k);

// A bound on |d^2/dtheta^2| of the pattern divided by `normaliser`, per
// square degree, over the chart's range, where the radial sum has its
// fewest points there (as it does wherever k sin(theta) stays below 12):
// there the pattern is the obliquity factor times the sum of c_k J(u R_k)
// over the fixed points R_k, where J, the Simpson sum of the J0 integral
// (about (pi/2) J0), and its first two derivatives are at most pi/2, 1
// and pi/4 in magnitude. 0 where the sum has more points.
double patternCurvatureBound(const ReflectorState& s, float normaliser);

float besselArgument(const RadialNodes& nodes, float r);

float patternRawValue(const ReflectorState& s, BesselNodes& bessel, float thetaDeg);

float patternRawValue(const ReflectorState& s, float thetaDeg);

// The last angle of the pattern: 100 / (R0/lambda), at most 90 degrees.
float patternEndAngle(float radiusToWavelength);

// The normalised pattern at each of `angles` (the first is the axis, 0):
// every value divided by the value on the axis (by 1 when that is below
// 0.000001), as the chart shows it.
struct PatternValues {
  std::vector<float> values;
  float normaliser = 1;
};

PatternValues computePatternValues(const ReflectorState& s, const std::vector<float>& angles);

// The value of the chart at any angle: the same integral, divided by the
// normaliser of computePatternValues.
float normalisedPatternAt(const ReflectorState& s, float normaliser, float thetaDeg);

}  // namespace refl
