#include "rect/model/rect_model.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "numeric/numeric.h"

namespace rect {

namespace {

RectPlaneResult planeResult(const PlaneSet& plane, const PlanePattern& pattern) {
  RectPlaneResult r{};
  r.distributionTable = plane.distributionTable;
  r.edgePhaseError = plane.edgePhaseError;
  r.patternStep = plane.patternStep;
  r.patternEnd = pattern.patternEnd;
  r.maximum = pattern.maximum;
  r.patternNormaliser = patternNormaliser(pattern.maximum);
  r.unnormalised = pattern.values;
  for (std::size_t i = 0; i < pattern.shownRows; ++i) {
    const float e = plane.patternTable[i];
    r.pattern.push_back({pattern.angles[i], e, numeric::decibelLevel(e)});
  }
  return r;
}

}  // namespace

namespace {

// A plane's terms, shared by the functions made from them, and k = pi * size.
std::pair<std::shared_ptr<const PatternTerms>, float> preparedTerms(const ApertureState& record,
                                                                    bool eField) {
  const PlaneSet& set = eField ? record.ePlane : record.hPlane;
  return {std::make_shared<const PatternTerms>(distributionTerms(record, set)),
          static_cast<float>(wide(record.pi) * set.sizeToWavelength)};
}

}  // namespace

RectResult computeRect(const RectInputs& in) {
  ApertureState state;
  startUp(state);
  InputAnswers answers(in);
  allStages(state, answers);
  RectResult r{};
  r.apertureEfficiency = state.apertureEfficiency;
  r.inPhaseEfficiency = state.inPhaseEfficiency;
  r.ePlane = planeResult(state.ePlane, answers.ePattern);
  r.hPlane = planeResult(state.hPlane, answers.hPattern);
  // The functions at any angle read the record of this run, which no one
  // changes any more.
  const auto record = std::make_shared<const ApertureState>(std::move(state));
  for (const bool eField : {true, false}) {
    RectPlaneResult& plane = eField ? r.ePlane : r.hPlane;
    plane.patternAt = [record, eField, normaliser = plane.patternNormaliser](float theta) {
      return normalisedPlanePatternAt(*record, eField ? record->ePlane : record->hPlane, normaliser,
                                      theta);
    };
    plane.preparedPattern =
        [record, eField, normaliser = plane.patternNormaliser]() -> std::function<float(float)> {
      const auto prepared = preparedTerms(*record, eField);
      return [record, terms = prepared.first, k = prepared.second, normaliser](float theta) {
        return static_cast<float>(wide(patternPoint(*record, *terms, k, theta)) / normaliser);
      };
    };
    plane.preparedZeroMargin = [record, eField]() -> std::function<float(float)> {
      const auto prepared = preparedTerms(*record, eField);
      return [record, terms = prepared.first, k = prepared.second](float theta) {
        return zeroMargin(*record, *terms, k, theta);
      };
    };
    plane.sizeToWavelength = (eField ? record->ePlane : record->hPlane).sizeToWavelength;
    plane.curvatureBound = patternCurvatureBound(*record, eField ? record->ePlane : record->hPlane,
                                                 plane.patternNormaliser);
  }
  return r;
}

namespace {

RectPlaneInputs planeInputsOf(const PlaneSet& plane) {
  RectPlaneInputs in;
  in.sizeToWavelength = plane.sizeToWavelength;
  in.distributionKind = plane.distributionKind;
  in.pedestal = plane.pedestal;
  in.distributionExponent = plane.distributionExponent;
  if (distributionKindOf(plane.distributionKind) == DistributionKind::table)
    in.typedDistribution = plane.distributionTable;
  in.edgePhaseErrorDeg = plane.edgePhaseErrorDeg;
  in.patternStep = 0;
  return in;
}

}  // namespace

RectInputs inputsOf(const ApertureState& state) {
  return {planeInputsOf(state.ePlane), planeInputsOf(state.hPlane)};
}

float rectPatternAt(const RectResult& result, bool eField, float theta) {
  return (eField ? result.ePlane : result.hPlane).patternAt(theta);
}

std::function<float(float)> rectPatternFunction(const RectResult& result, bool eField) {
  return (eField ? result.ePlane : result.hPlane).preparedPattern();
}

double patternCurvatureBound(const RectResult& result, bool eField) {
  return (eField ? result.ePlane : result.hPlane).curvatureBound;
}

std::function<float(float)> rectZeroMarginFunction(const RectResult& result, bool eField) {
  return (eField ? result.ePlane : result.hPlane).preparedZeroMargin();
}

}  // namespace rect
