// A plane's radiation pattern: the forced step range, the rounded step,
// the largest angle, the pattern's point formula, its values over the grid
// and the normalised table the plane keeps.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "rect/model/aperture_state.h"

namespace rect {

// The bounds offered for a forced step: 6 / size to the nearest
// hundredth, at most 2.7, and twice that, at most 4.5.
struct ForcedStepBounds {
  float lower;
  float upper;
};

ForcedStepBounds forcedStepBounds(float sizeToWavelength);

// The step used: taken to the nearest hundredth, at most 4.5 degrees.
float roundedStep(float step);

// The largest angle of the pattern: 200 / size, at most 90 degrees.
float patternEndAngle(float sizeToWavelength);

// S(i) and C(i): the Simpson weight times F, times the sine and the cosine
// of the phase R^2 * edgePhaseError.
struct PatternTerms {
  std::array<float, kTablePoints> sine{};
  std::array<float, kTablePoints> cosine{};
};

PatternTerms distributionTerms(const ApertureState& state, const PlaneSet& plane);

// The two sums of a point at the angle theta (degrees), k = pi * size,
// and the angle in radians.
struct PointSums {
  float sine = 0;
  float cosine = 0;
  Extended angle = 0;
};

PointSums pointSums(const ApertureState& state, const PatternTerms& terms, float k, float theta);

// The point value E at the angle theta: the element factor times the
// magnitude of the aperture integral, or the signed value of the one
// component that is not negligible.
float patternPoint(const ApertureState& state, const PatternTerms& terms, float k, float theta);

// How far the point is from being exactly 0: negative where patternPoint
// is 0 (the sine sum is 0 and the cosine sum negligible), there and nearby
// the magnitude of the cosine sum less the negligible level (continuous
// across the edges of a stretch of zeros); 1 where the sine sum is not 0.
float zeroMargin(const ApertureState& state, const PatternTerms& terms, float k, float theta);

// A bound on |d^2/dtheta^2| of the plane's value divided by `normaliser`,
// per square degree, at any angle, for a plane without a phase error:
// there the value is the element factor times the sum of C(i) cos(u x_i),
// and the sums of |C(i)| x_i^2, |C(i)| x_i and |C(i)| bound the derivatives
// of that sum. 0 for a plane with a phase error (its value is a magnitude,
// with corners at its zeros).
double patternCurvatureBound(const ApertureState& state, const PlaneSet& plane, float normaliser);

// The un-normalised pattern of one plane: every point of the angle grid
// from the axis up to the largest angle, and the largest magnitude.
struct PlanePattern {
  float patternEnd = 0;  // patternEndAngle
  std::vector<float> angles;
  std::vector<float> values;
  float maximum = 0;
  // The rows the paged chart shows and the plane stores.
  std::size_t shownRows = 0;
};

PlanePattern computePlanePattern(const ApertureState& state, const PlaneSet& plane);

// The divisor of the normalised pattern: the largest magnitude, or 1000000
// when that is below 0.000001.
float patternNormaliser(float maximum);

// The normalised value at any angle: the same point formula, divided by
// the normaliser.
float normalisedPlanePatternAt(const ApertureState& state, const PlaneSet& plane, float normaliser,
                               float theta);

// After continueWork: the shown points of the pattern, normalised, as the
// plane keeps them for the report.
void storePlaneResults(PlaneSet& plane, const PlanePattern& pattern);

}  // namespace rect
