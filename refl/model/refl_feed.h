// The feed pattern's table: the analytic kinds, the typed table
// normalised, and the rows of the feed chart.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "refl/model/reflector_state.h"

namespace refl {

// Kinds 1 and 2: the table step, the index of the last entry and the
// entries 1..count of the table (index 0 unused).
struct AnalyticFeed {
  float tableStep = 0;
  float tableCount = 0;
  std::vector<float> table;
};

AnalyticFeed analyticFeed(float feedKind, float feedExponent, float halfAngleDeg, float degToRad);

// The same, stored in the state record.
void fillAnalyticFeedTable(ReflectorState& s);

void normaliseNumericFeedTable(ReflectorState& s, float normalisingMax);

void clearFeedTableTail(ReflectorState& s);

// One row of the feed chart (screen and printer): its angle and value.
struct FeedChartRow {
  float thetaDeg;
  float chartValue;
  bool atEdge;
};

inline constexpr int kFeedChartRows = 21;

float feedChartStep(const ReflectorState& s);

FeedChartRow feedChartRow(const ReflectorState& s, float chartStep, int row);

}  // namespace refl
