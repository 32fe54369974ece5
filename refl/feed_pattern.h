// The feed pattern: the analytic kinds, the typed table, and the feed chart.
#pragma once

#include <vector>

#include "language.h"
#include "line_device.h"
#include "refl_feed.h"
#include "refl_geometry.h"
#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void buildFeedPattern(ReflectorState& s, dialogue::TextScreen& screen);
void showFeedChart(const ReflectorState& s, dialogue::TextScreen& screen);
struct FeedRowPlaces {
  dialogue::Where numbers, axisStar, colon, move, star, edge, end;
};
// A row of the feed chart: angle and value, the ":" of the zero in column
// 17 and the "*" of the value, and the mark of the mirror edge.
void feedRow(dialogue::LineDevice& device, const FeedChartRow& row, const FeedRowPlaces& at,
             dialogue::Language language);

}  // namespace refl
