#include "refl/model/refl_feed.h"

#include <cmath>

#include "numeric/numeric.h"
#include "numeric/rounded_power.h"
#include "refl/model/refl_aperture.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/refl_pattern.h"

namespace refl {

// Kinds 1 and 2: ten table steps up to the mirror edge; the table ends at
// the first value below 0.02 or before the cosine argument passes 1.57.
AnalyticFeed analyticFeed(float feedKind, float feedExponent, float halfAngleDeg, float degToRad) {
  AnalyticFeed feed;
  feed.tableStep = static_cast<float>(wide(halfAngleDeg) / 10);
  float feedStepRad = static_cast<float>(wide(feed.tableStep) * wide(degToRad));
  if (feedKindOf(feedKind) == FeedKind::halfAngleCosine)
    feedStepRad = static_cast<float>(wide(feedStepRad) / 2);
  feed.table.push_back(0);  // index 0
  for (int i = 1; i <= kFeedTableSize; ++i) {
    const float argument = static_cast<float>((i - 1) * wide(feedStepRad));
    if (argument > kFeedArgumentLimit) break;
    // The float of the extended power of the extended cosine.
    const float value = numeric::cosinePowerFloat(argument, feedExponent);
    feed.table.push_back(value);
    feed.tableCount = static_cast<float>(i);
    if (value < kFeedCutoff) break;
  }
  return feed;
}

void fillAnalyticFeedTable(ReflectorState& s) {
  const AnalyticFeed feed = analyticFeed(s.feedKind, s.feedExponent, s.halfAngleDeg, s.degToRad);
  s.feedTableStep = feed.tableStep;
  const int count = static_cast<int>(feed.tableCount);
  for (int i = 1; i <= count; ++i) s.feedTable[i] = feed.table[static_cast<std::size_t>(i)];
  s.feedTableCount = feed.tableCount;
}

void normaliseNumericFeedTable(ReflectorState& s, float normalisingMax) {
  if (normalisingMax < kTinyDivisor) normalisingMax = 1;
  const int count = static_cast<int>(s.feedTableCount);
  for (int i = 1; i <= count; ++i)
    s.feedTable[i] = static_cast<float>(wide(s.feedTable[i]) / wide(normalisingMax));
}

void clearFeedTableTail(ReflectorState& s) {
  for (int i = static_cast<int>(s.feedTableCount) + 1; i <= kFeedTableSize; ++i) s.feedTable[i] = 0;
}

// The chart spans the whole table, and at least up to the mirror edge, in
// 20 steps.
float feedChartStep(const ReflectorState& s) {
  float chartSpan = static_cast<float>((wide(s.feedTableCount) - 1) * wide(s.feedTableStep));
  if (chartSpan < s.halfAngleDeg) chartSpan = s.halfAngleDeg;
  return static_cast<float>(wide(chartSpan) / 20);
}

// The value of chart row `row` (1..21), interpolated linearly in the table.
FeedChartRow feedChartRow(const ReflectorState& s, float chartStep, int row) {
  const float thetaDeg = static_cast<float>((row - 1) * wide(chartStep));
  const int index = static_cast<int>(std::floor(wide(thetaDeg) / wide(s.feedTableStep))) + 1;
  float chartValue = s.feedTable[index];
  if (index < kFeedTableSize) {
    chartValue = static_cast<float>(wide(s.feedTable[index]) +
                                    (wide(thetaDeg) / wide(s.feedTableStep) + 1 - index) *
                                        (wide(s.feedTable[index + 1]) - wide(s.feedTable[index])));
  }
  const bool atEdge = std::fabs(wide(thetaDeg) - wide(s.halfAngleDeg)) <= wide(chartStep) / 2;
  return {thetaDeg, chartValue, atEdge};
}

}  // namespace refl
