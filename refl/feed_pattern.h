// The feed pattern: the analytic kinds, the typed table, and the feed chart.
#pragma once

#include <vector>

#include "dialogue/console/language.h"
#include "dialogue/console/line_device.h"
#include "dialogue/console/text_screen.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/reflector_state.h"

namespace refl {

// The questions of the feed stage; each returns the answer: M of kinds 1
// and 2 up to `limit`, and of a typed table its step, its end and entry i.
float askFeedExponent(const ReflectorState& s, dialogue::TextScreen& screen, float limit);
float askFeedTableStep(const ReflectorState& s, dialogue::TextScreen& screen);
float askFeedTableEnd(const ReflectorState& s, dialogue::TextScreen& screen);
float askFeedTableValue(const ReflectorState& s, dialogue::TextScreen& screen, int i);
// The feed chart and the pause after it.
void showFeedPattern(ReflectorState& s, dialogue::TextScreen& screen);
void showFeedChart(const ReflectorState& s, dialogue::TextScreen& screen);
struct FeedRowPlaces {
  dialogue::Where numbers, axisStar, colon, move, star, edge, end;
};
// A row of the feed chart: angle and value, the ":" of the zero in column
// 17 and the "*" of the value, and the mark of the mirror edge.
void feedRow(dialogue::LineDevice& device, const FeedChartRow& row, const FeedRowPlaces& at,
             dialogue::Language language);

}  // namespace refl
