#include "refl/model/refl_model.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "numeric/numeric.h"
#include "refl/model/refl_constants.h"

namespace refl {

float InputAnswers::feedTableValue(ReflectorState& s, int i) {
  const auto typed = static_cast<std::size_t>(i - 1);
  return typed < in_.typedFeedValues.size() ? in_.typedFeedValues[typed] : s.feedTable[i];
}

ReflResult computeRefl(const ReflInputs& in) {
  ReflectorState s;
  startUp(s);
  InputAnswers answers(in);
  allStages(s, answers);

  ReflResult r{};
  r.feedExponentLimit = feedExponentLimit(s);
  const float chartStep = feedChartStep(s);
  for (int row = 1; row <= kFeedChartRows; ++row)
    r.feedChart.push_back(feedChartRow(s, chartStep, row));
  const std::vector<float> angles = patternGrid(s);

  r.radiusToWavelength = s.radiusToWavelength;
  r.electricalRadius = s.electricalRadius;
  r.halfAngle = s.halfAngle;
  r.halfAngleDeg = s.halfAngleDeg;
  r.blockageComplement = s.blockageComplement;
  r.feedTableStep = s.feedTableStep;
  r.feedTableCount = s.feedTableCount;
  r.feedTable.assign(s.feedTable.begin(),
                     s.feedTable.begin() + static_cast<std::ptrdiff_t>(s.feedTableCount) + 1);
  r.apertureAmplitude = s.apertureAmplitude;
  r.apertureFine = s.apertureFine;
  r.spilloverFactor = s.spilloverFactor;
  r.apertureEfficiency = s.apertureEfficiency;
  r.blockedEfficiency = s.blockedEfficiency;
  r.resultingEfficiency = s.resultingEfficiency;
  r.directivity = s.directivity;
  r.directivityDb = s.directivityDb;
  r.patternStep = s.patternStep;
  r.patternEnd = s.patternEnd;
  r.patternNormaliser = s.patternNormaliser;
  r.curvatureBound = patternCurvatureBound(s, r.patternNormaliser);
  for (std::size_t i = 0; i < angles.size(); ++i)
    r.pattern.push_back({angles[i], s.patternValues[i], numeric::decibelLevel(s.patternValues[i])});
  r.feedChartStep = chartStep;
  // The functions at any angle read the record of this run, which no one
  // changes any more.
  const auto record = std::make_shared<const ReflectorState>(std::move(s));
  r.feedAt = [record](float thetaDeg) { return refl::feedAt(*record, thetaDeg); };
  r.patternAt = [record, normaliser = r.patternNormaliser](float thetaDeg) {
    return normalisedPatternAt(*record, normaliser, thetaDeg);
  };
  // The node tables of the J0 sums, prepared once for each function made.
  r.preparedPattern = [record, normaliser = r.patternNormaliser]() -> std::function<float(float)> {
    auto nodes = std::make_shared<BesselNodes>(record->halfPi);
    return [record, nodes, normaliser](float thetaDeg) {
      const float raw = patternRawValue(*record, *nodes, thetaDeg);
      return static_cast<float>(wide(raw) / wide(normaliser));
    };
  };
  return r;
}

ReflInputs inputsOf(const ReflectorState& s) {
  ReflInputs in;
  in.radiusToWavelength = s.radiusToWavelength;
  in.radiusToFocus = s.radiusToFocus;
  in.blockageRatio = s.blockageRatio;
  in.feedKind = s.feedKind;
  in.feedExponent = s.feedExponent;
  in.feedTableStep = s.feedTableStep;
  in.feedTableEnd = s.feedTableEnd;
  if (feedKindOf(s.feedKind) == FeedKind::table) {
    const auto count = static_cast<std::ptrdiff_t>(s.feedTableCount);
    in.typedFeedValues.assign(s.feedTable.begin() + 1, s.feedTable.begin() + 1 + count);
  }
  in.patternStep = 0;
  return in;
}

float reflPatternAt(const ReflResult& result, float thetaDeg) { return result.patternAt(thetaDeg); }

std::function<float(float)> reflPatternFunction(const ReflResult& result) {
  return result.preparedPattern();
}

double patternCurvatureBound(const ReflResult& result) { return result.curvatureBound; }

}  // namespace refl
