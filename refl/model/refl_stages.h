// The stages of a run of REFL in their order, over the state record: the
// geometry, the feed pattern, the aperture distribution, the efficiencies
// and the radiation pattern. Each stage takes what the user gives for it
// from its ReflAnswers: the dialogue's ask at the screen and show there
// what the stages computed, computeRefl's come from ReflInputs. Both run
// these functions, so the order of the computations is written here alone.
#pragma once

#include <vector>

#include "refl/model/refl_pattern.h"
#include "refl/model/reflector_state.h"

namespace refl {

class ReflAnswers {
 public:
  virtual ~ReflAnswers() = default;

  // The geometry: the blockage is asked for once the half opening angle is
  // known.
  virtual float radiusToWavelength(ReflectorState& s) = 0;
  virtual float radiusToFocus(ReflectorState& s) = 0;
  virtual float blockageRatio(ReflectorState& s) = 0;
  virtual float feedKind(ReflectorState& s) = 0;

  // The feed: M of kinds 1 and 2, at most `limit`; of a typed table its
  // step, its end and entry i (from 1, at the angle (i - 1) step).
  virtual float feedExponent(ReflectorState& s, float limit) = 0;
  virtual float feedTableStep(ReflectorState& s) = 0;
  virtual float feedTableEnd(ReflectorState& s) = 0;
  virtual float feedTableValue(ReflectorState& s, int i) = 0;

  // The pattern: the automatic step, or else a forced one within `bounds`.
  virtual bool automaticStep(ReflectorState& s) = 0;
  virtual float forcedStep(ReflectorState& s, ForcedStepBounds bounds) = 0;

  // What the stages tell as they go (nothing unless overridden).
  virtual void feedReady(ReflectorState&) {}
  virtual void apertureStarting(ReflectorState&) {}
  virtual void apertureReady(ReflectorState&) {}
  virtual void efficiencyStarting(ReflectorState&) {}
  virtual void efficiencyReady(ReflectorState&) {}
  virtual void patternReady(ReflectorState&) {}
};

// R0/lambda, R0/F and the blockage with what follows from each, and the
// feed kind.
void geometryStage(ReflectorState& s, ReflAnswers& answers);
// The feed table of the kind, normalised, and zero past its last entry.
void feedStage(ReflectorState& s, ReflAnswers& answers);
// The spill-over and the normalised aperture table.
void apertureStage(ReflectorState& s, ReflAnswers& answers);
// The efficiencies and the directivity.
void efficiencyStage(ReflectorState& s, ReflAnswers& answers);
// The step, rounded, and the normalised pattern over its grid.
void patternStage(ReflectorState& s, ReflAnswers& answers);

// The data entry: the stages from the geometry to the efficiencies.
void inputStages(ReflectorState& s, ReflAnswers& answers);
// The whole computation: the data entry, then the pattern.
void allStages(ReflectorState& s, ReflAnswers& answers);

// The pattern's angles for the record's step (the first the axis, 0), as
// many as the paged chart shows; sets patternEnd and patternCount.
std::vector<float> patternGrid(ReflectorState& s);

}  // namespace refl
