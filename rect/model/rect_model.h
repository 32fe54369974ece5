// The model of RECT, which knows no screen: the whole computation of both
// planes for the values the dialogue would collect, with the same stored
// floats, and each plane's pattern at any angle.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "numeric/numeric.h"

// The stages' computations, so that a user of the model reaches the
// forced step range through this header.
#include "rect/model/aperture_state.h"
#include "rect/model/rect_distributions.h"
#include "rect/model/rect_efficiencies.h"
#include "rect/model/rect_pattern.h"
#include "rect/model/rect_stages.h"

namespace rect {

struct RectPlaneInputs {
  // The start-up values and the bounds are those of rect_parameters.h.
  float sizeToWavelength = kSize.startUp;
  float distributionKind = kKind.startUp;  // distributionKindOf
  float pedestal = kPedestal.startUp;      // DELTA
  float distributionExponent = kExponent.startUp;
  // Kind 3: F(R) at R = 0, 0.1, ..., 1, normalised by the computation.
  std::array<float, kTablePoints> typedDistribution = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  float edgePhaseErrorDeg = kEdgePhase.startUp;  // degrees, as the dialogue asks for it
  float patternStep = 0;                         // degrees; 0 chooses the automatic step 10 / size

  bool operator==(const RectPlaneInputs&) const = default;
};

struct RectInputs {
  RectPlaneInputs ePlane;
  RectPlaneInputs hPlane;

  bool operator==(const RectInputs&) const = default;
};

struct RectPlaneResult {
  std::array<float, kTablePoints> distributionTable;
  float edgePhaseError;                      // radians
  float patternStep;                         // rounded to 0.01, at most 4.5
  float patternEnd;                          // 200 / size, at most 90
  float maximum;                             // the largest magnitude of the un-normalised pattern
  float patternNormaliser;                   // maximum, or 1000000 when below 0.000001
  std::vector<float> unnormalised;           // every point of the grid
  std::vector<numeric::PatternRow> pattern;  // the rows the chart shows and the plane stores
  // The normalised pattern at any angle in degrees: the same point formula
  // as a chart row, the same divisor (safe from several threads at once).
  std::function<float(float theta)> patternAt;
  // A function of the same values with the plane's terms prepared once
  // (rectPatternFunction).
  std::function<std::function<float(float theta)>()> preparedPattern;
  // The same prepared terms' zeroMargin: negative exactly where the
  // pattern is 0 (rectZeroMarginFunction).
  std::function<std::function<float(float theta)>()> preparedZeroMargin;
  double curvatureBound = 0;  // patternCurvatureBound
  float sizeToWavelength;     // L/lambda as used
};

struct RectResult {
  float apertureEfficiency;
  float inPhaseEfficiency;
  RectPlaneResult ePlane;
  RectPlaneResult hPlane;
};

// The answers of a run given beforehand, computeRect's; each plane's
// pattern is kept for the result.
class InputAnswers final : public RectAnswers {
 public:
  explicit InputAnswers(const RectInputs& in) : in_(in) {}
  // The answers read the inputs where they are, which must outlive them.
  explicit InputAnswers(const RectInputs&&) = delete;
  PlanePattern ePattern, hPattern;

  float sizeToWavelength(ApertureState& state, PlaneSet& plane) override {
    return of(state, plane).sizeToWavelength;
  }
  float distributionKind(ApertureState& state, PlaneSet& plane) override {
    return of(state, plane).distributionKind;
  }
  float pedestal(ApertureState& state, PlaneSet& plane) override {
    return of(state, plane).pedestal;
  }
  float distributionExponent(ApertureState& state, PlaneSet& plane) override {
    return of(state, plane).distributionExponent;
  }
  DistributionTable typedDistribution(ApertureState& state, PlaneSet& plane) override {
    return of(state, plane).typedDistribution;
  }
  float edgePhaseErrorDeg(ApertureState& state, PlaneSet& plane) override {
    return of(state, plane).edgePhaseErrorDeg;
  }
  bool automaticStep(ApertureState& state, PlaneSet& plane) override {
    return of(state, plane).patternStep == 0;
  }
  float forcedStep(ApertureState& state, PlaneSet& plane, ForcedStepBounds) override {
    return of(state, plane).patternStep;
  }
  PatternOutcome patternReady(ApertureState& state, PlaneSet& plane,
                              const PlanePattern& pattern) override {
    (&plane == &state.ePlane ? ePattern : hPattern) = pattern;
    return PatternOutcome::continueWork;
  }

 private:
  const RectPlaneInputs& of(const ApertureState& state, const PlaneSet& plane) const {
    return &plane == &state.ePlane ? in_.ePlane : in_.hPlane;
  }
  const RectInputs& in_;
};

// The stages on those answers from the start-up record, and the result.
RectResult computeRect(const RectInputs& inputs);

// The inputs that a record after an input pass holds (the steps automatic).
// A typed table is given as the record keeps it, already normalised; the
// edge phase error as it was answered, in degrees.
RectInputs inputsOf(const ApertureState& state);

// The normalised pattern of the E (eField true) or the H plane at any
// angle in degrees: the same point formula as a chart row, the same divisor.
float rectPatternAt(const RectResult& result, bool eField, float theta);
// The same values at many angles, the plane's terms prepared once (the
// function holds a copy of what it needs).
std::function<float(float theta)> rectPatternFunction(const RectResult& result, bool eField);
std::function<float(float theta)> rectZeroMarginFunction(const RectResult& result, bool eField);

// A bound on |d^2/dtheta^2| of the plane's normalised value, per square
// degree, at any angle (patternCurvatureBound of rect_pattern.h).
double patternCurvatureBound(const RectResult& result, bool eField);

}  // namespace rect
