// The radiation pattern of one plane with its quadratic phase error: the
// step choice, the terms of the distribution, and the un-normalised pass
// shown row by row as it is computed.
#pragma once

#include <array>

#include "aperture_state.h"
#include "pattern_chart.h"
#include "text_screen.h"

namespace rect {

// The range offered for a forced step: 6 / size to the nearest hundredth,
// at most 2.7, and twice that, at most 4.5.
struct StepRange {
  float low;
  float high;
};
StepRange forcedStepRange(float sizeToWavelength);

// The step used: taken to the nearest hundredth, at most 4.5 degrees.
float roundedStep(float step);

// The largest angle of the pattern: 200 / size, at most 90 degrees.
float maxAngleFor(float sizeToWavelength);

// S(i) and C(i): the Simpson weight times F, times the sine and the cosine
// of the phase R^2 * edgePhaseError.
struct PatternTerms {
  std::array<float, kTablePoints> sine{};
  std::array<float, kTablePoints> cosine{};
};
PatternTerms distributionTerms(const ApertureState& state, const PlaneSet& plane);

// The point value E at the angle theta (degrees), k = pi * size: the
// element factor times the magnitude of the aperture integral, or the
// signed value of the one component that is not negligible.
float patternPoint(const ApertureState& state, const PatternTerms& terms, float k, float theta);

// Every point from the axis up to state.patternMaxAngle into workPattern,
// and their largest magnitude into patternMax; each point is shown as a
// chart row when `rows` is given.
void unnormalisedPass(ApertureState& state, const PlaneSet& plane, dialogue::TextScreen* rows);

// The opening lines, the step choice, the un-normalised pass and the
// normalised chart with its menu, whose outcome it returns. Updates the
// plane's stepMode and patternStep.
PatternOutcome computePattern(ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen);

}  // namespace rect
