#include "refl_model.h"

#include <cmath>
#include <memory>

#include "numeric.h"
#include "refl_constants.h"

namespace refl {

ReflResult computeRefl(const ReflInputs& in) {
  ReflectorState s;
  startUp(s);
  s.radiusToWavelength = in.radiusToWavelength;
  s.radiusToFocus = in.radiusToFocus;
  s.blockageRatio = in.blockageRatio;
  s.feedKind = in.feedKind;
  s.feedExponent = in.feedExponent;
  s.feedTableStep = in.feedTableStep;
  s.feedTableEnd = in.feedTableEnd;
  computeElectricalRadius(s);
  computeHalfAngle(s);
  computeBlockageComplement(s);

  ReflResult r{};
  r.feedExponentLimit = feedExponentLimit(s);
  if (feedKindOf(s.feedKind) == FeedKind::table) {
    s.feedTableCount =
        static_cast<float>(std::floor(wide(s.feedTableEnd) / wide(s.feedTableStep)) + 1);
    float normalisingMax = 0;
    const int count = static_cast<int>(s.feedTableCount);
    for (int i = 1; i <= count; ++i) {
      const auto typed = static_cast<std::size_t>(i - 1);
      if (typed < in.typedFeedValues.size()) s.feedTable[i] = in.typedFeedValues[typed];
      if (s.feedTable[i] > normalisingMax) normalisingMax = s.feedTable[i];
    }
    normaliseNumericFeedTable(s, normalisingMax);
  } else {
    fillAnalyticFeedTable(s);
  }
  clearFeedTableTail(s);
  computeApertureDistribution(s);
  computeEfficiency(s);
  const float chartStep = feedChartStep(s);
  for (int row = 1; row <= kFeedChartRows; ++row)
    r.feedChart.push_back(feedChartRow(s, chartStep, row));

  if (in.patternStep == 0)
    automaticPatternStep(s);
  else
    s.patternStep = in.patternStep;
  roundPatternStep(s);
  s.patternEnd = patternEndAngle(s.radiusToWavelength);
  std::vector<float> angles = numeric::angleGrid(s.patternStep, s.patternEnd);
  angles.resize(numeric::pagedRowCount(angles, s.patternStep, s.patternEnd));
  const PatternValues values = computePatternValues(s, angles);
  s.patternCount = static_cast<float>(angles.size());
  s.patternValues = values.values;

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
  r.patternNormaliser = values.normaliser;
  for (std::size_t i = 0; i < angles.size(); ++i)
    r.pattern.push_back({angles[i], values.values[i], numeric::decibelLevel(values.values[i])});
  r.feedChartStep = chartStep;
  // The functions at any angle read the record of this run, which no one
  // changes any more.
  const auto record = std::make_shared<const ReflectorState>(std::move(s));
  r.feedAt = [record](float thetaDeg) { return refl::feedAt(*record, thetaDeg); };
  r.patternAt = [record, normaliser = values.normaliser](float thetaDeg) {
    return normalisedPatternAt(*record, normaliser, thetaDeg);
  };
  // The node tables of the J0 sums, prepared once for each function made.
  r.preparedPattern = [record, normaliser = values.normaliser]() -> std::function<float(float)> {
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

}  // namespace refl
