#include "refl/model/refl_stages.h"

#include <cmath>

#include "numeric/numeric.h"
#include "refl/model/refl_aperture.h"
#include "refl/model/refl_efficiency.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"

namespace refl {

void geometryStage(ReflectorState& s, ReflAnswers& answers) {
  s.radiusToWavelength = answers.radiusToWavelength(s);
  computeElectricalRadius(s);
  s.radiusToFocus = answers.radiusToFocus(s);
  computeHalfAngle(s);
  s.blockageRatio = answers.blockageRatio(s);
  computeBlockageComplement(s);
  s.feedKind = answers.feedKind(s);
}

namespace {

void typedFeedTable(ReflectorState& s, ReflAnswers& answers) {
  s.feedTableStep = answers.feedTableStep(s);
  s.feedTableEnd = answers.feedTableEnd(s);
  // The last angle is the largest multiple of the step not above the end.
  s.feedTableCount =
      static_cast<float>(std::floor(wide(s.feedTableEnd) / wide(s.feedTableStep)) + 1);
  float normalisingMax = 0;
  const int count = static_cast<int>(s.feedTableCount);
  for (int i = 1; i <= count; ++i) {
    s.feedTable[i] = answers.feedTableValue(s, i);
    if (s.feedTable[i] > normalisingMax) normalisingMax = s.feedTable[i];
  }
  normaliseNumericFeedTable(s, normalisingMax);
}

}  // namespace

void feedStage(ReflectorState& s, ReflAnswers& answers) {
  if (feedKindOf(s.feedKind) == FeedKind::table) {
    typedFeedTable(s, answers);
  } else {
    s.feedExponent = answers.feedExponent(s, feedExponentLimit(s));
    fillAnalyticFeedTable(s);
  }
  clearFeedTableTail(s);
  answers.feedReady(s);
}

void apertureStage(ReflectorState& s, ReflAnswers& answers) {
  answers.apertureStarting(s);
  computeApertureDistribution(s);
  answers.apertureReady(s);
}

void efficiencyStage(ReflectorState& s, ReflAnswers& answers) {
  answers.efficiencyStarting(s);
  computeEfficiency(s);
  answers.efficiencyReady(s);
}

std::vector<float> patternGrid(ReflectorState& s) {
  s.patternEnd = patternEndAngle(s.radiusToWavelength);
  std::vector<float> angles = numeric::angleGrid(s.patternStep, s.patternEnd);
  angles.resize(numeric::pagedRowCount(angles, s.patternStep, s.patternEnd));
  s.patternCount = static_cast<float>(angles.size());
  return angles;
}

void patternStage(ReflectorState& s, ReflAnswers& answers) {
  if (answers.automaticStep(s))
    automaticPatternStep(s);
  else
    s.patternStep = answers.forcedStep(s, forcedStepBounds(s));
  roundPatternStep(s);
  const PatternValues values = computePatternValues(s, patternGrid(s));
  s.patternValues = values.values;
  s.patternNormaliser = values.normaliser;
  answers.patternReady(s);
}

void inputStages(ReflectorState& s, ReflAnswers& answers) {
  geometryStage(s, answers);
  feedStage(s, answers);
  apertureStage(s, answers);
  efficiencyStage(s, answers);
}

void allStages(ReflectorState& s, ReflAnswers& answers) {
  inputStages(s, answers);
  patternStage(s, answers);
}

}  // namespace refl
