#include "rect_compute.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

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

namespace {

float radiansOf(const ApertureState& state, float degrees) {
  return static_cast<float>(static_cast<long double>(degrees) * state.degToRad);
}

std::size_t shortestLength(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return static_cast<std::size_t>(written.ptr - text);
}

// Degrees whose radians are `radians`, as near to the offered value as can be.
float degreesOf(const ApertureState& state, float radians) {
  const auto offered = static_cast<float>(static_cast<long double>(radians) / state.degToRad);
  float best = offered;
  bool found = radiansOf(state, offered) == radians;
  float below = offered, above = offered;
  for (int i = 0; i < 8; ++i) {
    below = std::nextafter(below, -HUGE_VALF);
    above = std::nextafter(above, HUGE_VALF);
    for (const float candidate : {below, above}) {
      if (radiansOf(state, candidate) != radians) continue;
      if (!found || shortestLength(candidate) < shortestLength(best)) best = candidate;
      found = true;
    }
  }
  return best;
}

RectPlaneInputs planeInputsOf(const ApertureState& state, const PlaneSet& plane) {
  RectPlaneInputs in;
  in.sizeToWavelength = plane.sizeToWavelength;
  in.distributionKind = plane.distributionKind;
  in.pedestal = plane.pedestal;
  in.distributionExponent = plane.distributionExponent;
  if (plane.distributionKind > 2.5f) in.typedDistribution = plane.distributionTable;
  in.edgePhaseErrorDeg = degreesOf(state, plane.edgePhaseError);
  in.patternStep = 0;
  return in;
}

}  // namespace

RectInputs inputsOf(const ApertureState& state) {
  return {planeInputsOf(state, state.ePlane), planeInputsOf(state, state.hPlane)};
}

float rectPatternAt(const RectResult& result, bool eField, float theta) {
  const PlaneSet& plane = eField ? result.record.ePlane : result.record.hPlane;
  const RectPlaneResult& r = eField ? result.ePlane : result.hPlane;
  return normalisedPlanePatternAt(result.record, plane, r.normaliser, theta);
}

std::function<float(float)> rectPatternFunction(const RectResult& result, bool eField) {
  const PlaneSet& plane = eField ? result.record.ePlane : result.record.hPlane;
  struct Prepared {
    ApertureState state;
    PatternTerms terms;
    float k;
    float normaliser;
  };
  auto prepared = std::make_shared<Prepared>(
      Prepared{result.record, distributionTerms(result.record, plane),
               static_cast<float>(wide(result.record.pi) * plane.sizeToWavelength),
               (eField ? result.ePlane : result.hPlane).normaliser});
  return [prepared](float theta) {
    const Prepared& p = *prepared;
    return static_cast<float>(wide(patternPoint(p.state, p.terms, p.k, theta)) / p.normaliser);
  };
}

}  // namespace rect
