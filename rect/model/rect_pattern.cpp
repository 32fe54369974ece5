#include "rect/model/rect_pattern.h"

#include <cmath>
#include <numbers>

#include "numeric/numeric.h"
#include "numeric/rounded_cosine.h"
#include "rect/model/rect_constants.h"

namespace rect {

namespace {

// INT(x * 100 + 0.5) / 100: x to the nearest hundredth, halves up.
float nearestHundredth(float x) {
  return static_cast<float>(std::floor(wide(x) * 100 + 0.5L) / 100);
}

// The Simpson weight of point i times F there.
float weightedAmplitude(const ApertureState& state, const PlaneSet& plane, int i) {
  return static_cast<float>(wide(state.simpsonWeights[i - 1]) * plane.distributionTable[i - 1]);
}

}  // namespace

ForcedStepBounds forcedStepBounds(float sizeToWavelength) {
  float lower = static_cast<float>(6 / wide(sizeToWavelength));
  lower = nearestHundredth(lower);
  if (lower > kLargestLowStep) lower = kLargestLowStep;
  float upper = static_cast<float>(wide(lower) * 2);
  if (upper > 4.5f) upper = 4.5f;
  return {lower, upper};
}

float roundedStep(float step) {
  const float rounded = nearestHundredth(step);
  return rounded > 4.5f ? 4.5f : rounded;
}

float patternEndAngle(float sizeToWavelength) {
  const float angle = static_cast<float>(200 / wide(sizeToWavelength));
  return angle > 90 ? 90.0f : angle;
}

PatternTerms distributionTerms(const ApertureState& state, const PlaneSet& plane) {
  PatternTerms terms;
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    const float p = static_cast<float>(std::pow(wide(r), 2.0L) * plane.edgePhaseError);
    const float a = weightedAmplitude(state, plane, i);
    terms.sine[i - 1] = static_cast<float>(std::sin(wide(p)) * a);
    terms.cosine[i - 1] = static_cast<float>(std::cos(wide(p)) * a);
  }
  return terms;
}

PointSums pointSums(const ApertureState& state, const PatternTerms& terms, float k, float theta) {
  PointSums sums;
  sums.angle = wide(theta) * state.degToRad;
  const float u = static_cast<float>(std::sin(sums.angle) * k);
  for (int i = 1; i <= kTablePoints; ++i) {
    // The float of the extended cosine, found at less cost.
    const float c = numeric::roundedCosine((i - 1) * wide(u) * wide(kRStep),
                                           [](Extended v) { return static_cast<float>(v); });
    sums.sine = static_cast<float>(sums.sine + wide(terms.sine[i - 1]) * c);
    sums.cosine = static_cast<float>(sums.cosine + wide(terms.cosine[i - 1]) * c);
  }
  return sums;
}

float patternPoint(const ApertureState& state, const PatternTerms& terms, float k, float theta) {
  const PointSums sums = pointSums(state, terms, k, theta);
  float e =
      static_cast<float>(std::sqrt(wide(sums.sine) * sums.sine + wide(sums.cosine) * sums.cosine));
  // With one component negligible the point keeps the sign of the other,
  // so the lobes of an in-phase aperture show their signs.
  if (std::fabs(sums.sine) < kNegligibleSum) e = sums.cosine;
  if (std::fabs(sums.cosine) < kNegligibleSum) e = sums.sine;
  return static_cast<float>((std::cos(sums.angle) + 1) * e / 2);
}

// The point is 0 exactly when the value it keeps is: the sine sum, once
// the cosine sum is negligible (the element factor is never 0 below 90
// degrees).
float zeroMargin(const ApertureState& state, const PatternTerms& terms, float k, float theta) {
  const PointSums sums = pointSums(state, terms, k, theta);
  if (sums.sine != 0) return 1;
  return static_cast<float>(std::fabs(wide(sums.cosine)) - wide(kNegligibleSum));
}

double patternCurvatureBound(const ApertureState& state, const PlaneSet& plane, float normaliser) {
  if (plane.edgePhaseError != 0 || !(normaliser > 0)) return 0;
  double value = 0, slope = 0, curvature = 0;
  for (int i = 1; i <= kTablePoints; ++i) {
    // Without a phase error the cosine terms are the weighted amplitudes.
    const double c = std::fabs(static_cast<double>(weightedAmplitude(state, plane, i)));
    const double x = (i - 1) * static_cast<double>(kRStep);
    value += c;
    slope += c * x;
    curvature += c * x * x;
  }
  const double k = std::numbers::pi * static_cast<double>(plane.sizeToWavelength);
  const double degree = std::numbers::pi / 180;
  // The element factor (1 + cos theta) / 2 and its derivatives are at most
  // 1, 1/2 and 1/2; a tenth more for the rounding of the sums.
  return 1.1 * (k * k * curvature + 2 * k * slope + 0.5 * value) / normaliser * degree * degree;
}

PlanePattern computePlanePattern(const ApertureState& state, const PlaneSet& plane) {
  const PatternTerms terms = distributionTerms(state, plane);
  PlanePattern pattern;
  pattern.patternEnd = patternEndAngle(plane.sizeToWavelength);
  pattern.angles = numeric::angleGrid(plane.patternStep, pattern.patternEnd);
  pattern.shownRows = numeric::pagedRowCount(pattern.angles, plane.patternStep, pattern.patternEnd);
  const float k = static_cast<float>(wide(state.pi) * plane.sizeToWavelength);
  pattern.values.reserve(pattern.angles.size());
  for (const float theta : pattern.angles) {
    const float e = patternPoint(state, terms, k, theta);
    pattern.values.push_back(e);
    const float magnitude = std::fabs(e);
    if (magnitude > pattern.maximum) pattern.maximum = magnitude;
  }
  return pattern;
}

float patternNormaliser(float maximum) { return maximum < kTinyDivisor ? 1000000 : maximum; }

float normalisedPlanePatternAt(const ApertureState& state, const PlaneSet& plane, float normaliser,
                               float theta) {
  const PatternTerms terms = distributionTerms(state, plane);
  const float k = static_cast<float>(wide(state.pi) * plane.sizeToWavelength);
  return static_cast<float>(wide(patternPoint(state, terms, k, theta)) / normaliser);
}

void storePlaneResults(PlaneSet& plane, const PlanePattern& pattern) {
  const float normaliser = patternNormaliser(pattern.maximum);
  plane.patternPointCount = static_cast<float>(pattern.shownRows);
  plane.patternTable.resize(pattern.shownRows);
  for (std::size_t i = 0; i < pattern.shownRows; ++i)
    plane.patternTable[i] = static_cast<float>(wide(pattern.values[i]) / normaliser);
}

}  // namespace rect
