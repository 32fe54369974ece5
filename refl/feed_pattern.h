// The feed pattern: the analytic kinds, the typed table, and the feed chart.
#pragma once

#include <vector>

#include "language.h"
#include "line_device.h"
#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void buildFeedPattern(ReflectorState& s, dialogue::TextScreen& screen);
void showFeedChart(const ReflectorState& s, dialogue::TextScreen& screen);
float feedExponentLimit(const ReflectorState& s);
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
struct FeedRowPlaces {
  dialogue::Where numbers, axisStar, colon, move, star, edge, end;
};
// A row of the feed chart: angle and value, the ":" of the zero in column
// 17 and the "*" of the value, and the mark of the mirror edge.
void feedRow(dialogue::LineDevice& device, const FeedChartRow& row, const FeedRowPlaces& at,
             dialogue::Language language);

}  // namespace refl
