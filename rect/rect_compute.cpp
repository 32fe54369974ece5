#include "rect_compute.h"

#include <cmath>

#include "distributions.h"
#include "efficiencies.h"
#include "pattern_chart.h"
#include "pattern_computation.h"

namespace rect {

namespace {

void enterPlane(const ApertureState& state, PlaneSet& plane, const RectPlaneInputs& in) {
  plane.sizeToWavelength = in.sizeToWavelength;
  plane.distributionKind = in.distributionKind;
  plane.pedestal = in.pedestal;
  plane.distributionExponent = in.distributionExponent;
  if (plane.distributionKind <= 2.5f) {
    buildDistributionTable(plane);
  } else {
    plane.distributionTable = in.typedDistribution;
    normaliseDistributionTable(plane);
  }
  plane.edgePhaseError = static_cast<float>(wide(in.edgePhaseErrorDeg) * state.degToRad);
}

RectPlaneResult patternOf(const ApertureState& state, PlaneSet& plane, const RectPlaneInputs& in) {
  plane.stepMode = in.patternStep == 0 ? 1.0f : 2.0f;
  plane.patternStep =
      in.patternStep == 0 ? static_cast<float>(10 / wide(plane.sizeToWavelength)) : in.patternStep;
  plane.patternStep = roundedStep(plane.patternStep);
  const PlanePattern pattern = computePlanePattern(state, plane);
  storePlaneResults(plane, pattern);

  RectPlaneResult r{};
  r.distributionTable = plane.distributionTable;
  r.edgePhaseError = plane.edgePhaseError;
  r.patternStep = plane.patternStep;
  r.maxAngle = pattern.maxAngle;
  r.maximum = pattern.maximum;
  r.normaliser = patternNormaliser(pattern.maximum);
  r.unnormalised = pattern.values;
  for (std::size_t i = 0; i < pattern.shownRows; ++i) {
    const float e = plane.patternTable[i];
    r.pattern.push_back({pattern.angles[i], e, patternLevel(std::fabs(e))});
  }
  return r;
}

}  // namespace

RectResult computeRect(const RectInputs& in) {
  ApertureState state = startUpState();
  enterPlane(state, state.ePlane, in.ePlane);
  enterPlane(state, state.hPlane, in.hPlane);
  computeEfficiencyValues(state);
  RectResult r{};
  r.apertureEfficiency = state.apertureEfficiency;
  r.inPhaseEfficiency = state.inPhaseEfficiency;
  r.ePlane = patternOf(state, state.ePlane, in.ePlane);
  r.hPlane = patternOf(state, state.hPlane, in.hPlane);
  r.record = std::move(state);
  return r;
}

float rectPatternAt(const RectResult& result, bool eField, float theta) {
  const PlaneSet& plane = eField ? result.record.ePlane : result.record.hPlane;
  const RectPlaneResult& r = eField ? result.ePlane : result.hPlane;
  return normalisedPlanePatternAt(result.record, plane, r.normaliser, theta);
}

}  // namespace rect
