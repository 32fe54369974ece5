#include "rect/model/rect_stages.h"

#include "rect/model/rect_efficiencies.h"

namespace rect {

void planeStage(ApertureState& state, PlaneSet& plane, RectAnswers& answers) {
  answers.planeStarting(state, plane);
  plane.sizeToWavelength = answers.sizeToWavelength(state, plane);
  plane.distributionKind = answers.distributionKind(state, plane);
  if (distributionKindOf(plane.distributionKind) != DistributionKind::table) {
    plane.pedestal = answers.pedestal(state, plane);
    plane.distributionExponent = answers.distributionExponent(state, plane);
    buildDistributionTable(plane);
  } else {
    plane.distributionTable = answers.typedDistribution(state, plane);
    normaliseDistributionTable(plane);
  }
  const float degrees = answers.edgePhaseErrorDeg(state, plane);
  plane.edgePhaseErrorDeg = degrees;
  plane.edgePhaseError = static_cast<float>(wide(degrees) * state.degToRad);
}

void efficiencyStage(ApertureState& state, RectAnswers& answers) {
  answers.efficiencyStarting(state);
  computeEfficiencyValues(state);
  answers.efficiencyReady(state);
}

PatternOutcome patternStage(ApertureState& state, PlaneSet& plane, RectAnswers& answers) {
  answers.planeStarting(state, plane);
  if (answers.automaticStep(state, plane))
    plane.patternStep = static_cast<float>(10 / wide(plane.sizeToWavelength));
  else
    plane.patternStep = answers.forcedStep(state, plane, forcedStepBounds(plane.sizeToWavelength));
  plane.patternStep = roundedStep(plane.patternStep);
  const PlanePattern pattern = computePlanePattern(state, plane);
  const PatternOutcome outcome = answers.patternReady(state, plane, pattern);
  if (outcome == PatternOutcome::continueWork) storePlaneResults(plane, pattern);
  answers.patternDone(state, plane);
  return outcome;
}

void inputStages(ApertureState& state, RectAnswers& answers) {
  planeStage(state, state.ePlane, answers);
  planeStage(state, state.hPlane, answers);
  answers.distributionsReady(state);
  efficiencyStage(state, answers);
}

bool patternStages(ApertureState& state, RectAnswers& answers) {
  for (PlaneSet* plane : {&state.ePlane, &state.hPlane})
    if (patternStage(state, *plane, answers) == PatternOutcome::endProgram) return false;
  return true;
}

void allStages(ApertureState& state, RectAnswers& answers) {
  inputStages(state, answers);
  patternStages(state, answers);
}

}  // namespace rect
