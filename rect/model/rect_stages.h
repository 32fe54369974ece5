// The stages of a run of RECT in their order, over the state record: each
// plane's inputs with its distribution table, the efficiencies, and each
// plane's pattern. Each stage takes what the user gives for it from its
// RectAnswers: the dialogue's ask at the screen and show there what the
// stages computed, computeRect's come from RectInputs. Both run these
// functions, so the order of the computations is written here alone.
#pragma once

#include "rect/model/aperture_state.h"
#include "rect/model/rect_distributions.h"
#include "rect/model/rect_pattern.h"

namespace rect {

// What becomes of a plane's pattern once it is shown: kept (the plane
// stores its normalised table), or the end of the program.
enum class PatternOutcome { continueWork, endProgram };

class RectAnswers {
 public:
  virtual ~RectAnswers() = default;

  // A stage of `plane` begins (its inputs or its pattern).
  virtual void planeStarting(ApertureState&, PlaneSet&) {}

  // A plane's inputs: its size, its distribution (kind 1 or 2 with DELTA
  // and M, or a typed table) and its edge phase error in degrees.
  virtual float sizeToWavelength(ApertureState& state, PlaneSet& plane) = 0;
  virtual float distributionKind(ApertureState& state, PlaneSet& plane) = 0;
  virtual float pedestal(ApertureState& state, PlaneSet& plane) = 0;
  virtual float distributionExponent(ApertureState& state, PlaneSet& plane) = 0;
  virtual DistributionTable typedDistribution(ApertureState& state, PlaneSet& plane) = 0;
  virtual float edgePhaseErrorDeg(ApertureState& state, PlaneSet& plane) = 0;

  // A plane's pattern: the automatic step, or else a forced one in `range`.
  virtual bool automaticStep(ApertureState& state, PlaneSet& plane) = 0;
  virtual float forcedStep(ApertureState& state, PlaneSet& plane, ForcedStepBounds bounds) = 0;

  // What the stages tell as they go (nothing unless overridden).
  virtual void distributionsReady(ApertureState&) {}
  virtual void efficiencyStarting(ApertureState&) {}
  virtual void efficiencyReady(ApertureState&) {}
  // A plane's pattern is computed; the answer decides what becomes of it.
  virtual PatternOutcome patternReady(ApertureState&, PlaneSet&, const PlanePattern&) {
    return PatternOutcome::continueWork;
  }
  // A plane's pattern stage has ended, whatever became of the pattern.
  virtual void patternDone(ApertureState&, PlaneSet&) {}
};

// The plane's size, its distribution table (normalised when typed) and its
// edge phase error, in degrees as answered and in radians.
void planeStage(ApertureState& state, PlaneSet& plane, RectAnswers& answers);
// The aperture and the in-phase efficiency of both planes.
void efficiencyStage(ApertureState& state, RectAnswers& answers);
// The plane's step, rounded, and its pattern; the normalised table kept
// unless the answer ends the program.
PatternOutcome patternStage(ApertureState& state, PlaneSet& plane, RectAnswers& answers);

// The data entry: both planes, E first, then the efficiencies.
void inputStages(ApertureState& state, RectAnswers& answers);
// Both planes' patterns, E first; false when one ended the program.
bool patternStages(ApertureState& state, RectAnswers& answers);
// The whole computation: the data entry, then the patterns.
void allStages(ApertureState& state, RectAnswers& answers);

}  // namespace rect
