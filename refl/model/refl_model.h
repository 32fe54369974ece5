// The model of REFL, which knows no screen: the whole computation for the
// values the dialogue would collect, with the same stored floats, and the
// program's pattern at any angle.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "numeric/numeric.h"

// The stages' computations, so that a user of the model reaches the checks
// of the dialogue (the limit of M, the forced step bounds) through this
// header.
#include "refl/model/refl_aperture.h"
#include "refl/model/refl_efficiency.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/refl_pattern.h"
#include "refl/model/refl_stages.h"
#include "refl/model/reflector_state.h"

namespace refl {

struct ReflInputs {
  // The start-up values and the bounds are those of refl_parameters.h.
  float radiusToWavelength = kRadiusToWavelength.startUp;
  float radiusToFocus = kRadiusToFocus.startUp;
  float blockageRatio = kBlockage.startUp;
  float feedKind = kFeedKind.startUp;  // feedKindOf
  float feedExponent = kFeedExponent.startUp;
  float feedTableStep = kFeedTableStep.startUp;
  float feedTableEnd = kFeedTableEnd.startUp;
  // Kind 3: F at 0, step, 2 step, ...; entries not given keep their start-up 1.
  std::vector<float> typedFeedValues{};
  float patternStep = 0;  // degrees; 0 chooses the automatic step 5 / (R0/lambda)

  bool operator==(const ReflInputs&) const = default;
};

struct ReflResult {
  // Geometry.
  float radiusToWavelength;  // R0/lambda as used
  float electricalRadius;    // 2 pi R0/lambda
  float halfAngle;           // psi0, radians
  float halfAngleDeg;
  float blockageComplement;
  // Feed pattern: entries 1..feedTableCount of the table (index 0 unused).
  float feedExponentLimit;  // the largest M the dialogue accepts
  float feedTableStep;
  float feedTableCount;
  std::vector<float> feedTable;
  // The rows of the feed chart as the screen and the printer show them.
  float feedChartStep;
  std::vector<FeedChartRow> feedChart;
  // F at any angle as the aperture field reads it (linear in the table).
  std::function<float(float thetaDeg)> feedAt;
  // Aperture distribution at R/R0 = 0, 0.1, ..., 1 and 0, 0.01, ..., 1
  // (index 0 unused, as the program counts from 1).
  std::array<float, kApertureTableSize + 1> apertureAmplitude;
  std::array<float, kFineTableSize + 1> apertureFine;
  // Figures of merit.
  float spilloverFactor;
  float apertureEfficiency;
  float blockedEfficiency;
  float resultingEfficiency;
  float directivity;
  float directivityDb;
  // The radiation pattern as the chart shows it.
  float patternStep;  // rounded to 0.001, at most 5
  float patternEnd;
  float patternNormaliser;                   // the raw value on the axis (1 when below 0.000001)
  std::vector<numeric::PatternRow> pattern;  // values divided by the value on the axis
  // The chart's value at any angle in degrees: the same integral and rules
  // as a chart row, divided by the same normaliser (safe to call from
  // several threads at once).
  std::function<float(float thetaDeg)> patternAt;
  // A function of the same values prepared for many angles (reflPatternFunction).
  std::function<std::function<float(float thetaDeg)>()> preparedPattern;
  double curvatureBound;  // patternCurvatureBound
};

// The answers of a run given beforehand, computeRefl's: a typed table entry
// not given keeps its start-up value.
class InputAnswers final : public ReflAnswers {
 public:
  explicit InputAnswers(const ReflInputs& in) : in_(in) {}
  // The answers read the inputs where they are, which must outlive them.
  explicit InputAnswers(const ReflInputs&&) = delete;

  float radiusToWavelength(ReflectorState&) override { return in_.radiusToWavelength; }
  float radiusToFocus(ReflectorState&) override { return in_.radiusToFocus; }
  float blockageRatio(ReflectorState&) override { return in_.blockageRatio; }
  float feedKind(ReflectorState&) override { return in_.feedKind; }
  float feedExponent(ReflectorState&, float) override { return in_.feedExponent; }
  float feedTableStep(ReflectorState&) override { return in_.feedTableStep; }
  float feedTableEnd(ReflectorState&) override { return in_.feedTableEnd; }
  float feedTableValue(ReflectorState& s, int i) override;
  bool automaticStep(ReflectorState&) override { return in_.patternStep == 0; }
  float forcedStep(ReflectorState&, ForcedStepBounds) override { return in_.patternStep; }

 private:
  const ReflInputs& in_;
};

// The stages on those answers from the start-up record, and the result.
ReflResult computeRefl(const ReflInputs& inputs);

// The inputs that a record after a pass of the dialogue holds (the pattern
// step automatic). A kind 3 table is given as the record keeps it, already
// normalised, which computeRefl normalises to the same values.
ReflInputs inputsOf(const ReflectorState& s);

// The chart's value at any angle in degrees: the same integral and rules as
// a chart row, divided by the same normaliser.
float reflPatternAt(const ReflResult& result, float thetaDeg);
// The same values at many angles, the node tables of the J0 sums prepared
// once and kept between calls (the function holds a copy of what it needs;
// one thread at a time).
std::function<float(float thetaDeg)> reflPatternFunction(const ReflResult& result);

// A bound on |d^2/dtheta^2| of the chart's value, per square degree, at any
// angle of the chart's range (patternCurvatureBound of refl_pattern.h).
double patternCurvatureBound(const ReflResult& result);

}  // namespace refl
