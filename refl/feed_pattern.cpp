// The feed pattern F(TETA): the two analytic kinds with their bound on M,
// the numeric table typed in by the user, and the feed chart with the mark
// of the mirror edge.
#include <cmath>

#include "chart/chart.h"
#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/cp866.h"
#include "dialogue/text/number_text.h"
#include "numeric/numeric.h"
#include "refl/feed_pattern.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_parameters.h"
#include "refl/refl_texts.h"
#include "refl/reflector.h"

namespace refl {

using namespace dialogue::literals;

float askFeedExponent(const ReflectorState& s, dialogue::TextScreen& screen, float limit) {
  screen.printText(""_cp, true);
  screen.printFormatted(text(screen, Text::exponent), {limit});
  return dialogue::promptNumber(screen, s.feedExponent, kFeedExponent.lower, limit,
                                help(screen, Help::exponent));
}

float askFeedTableStep(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::tableStep));
  return chart::askParameter(screen, s.feedTableStep, kFeedTableStep,
                             help(screen, Help::tableStep));
}

float askFeedTableEnd(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(text(screen, Text::tableEnd));
  return chart::askParameter(screen, s.feedTableEnd, kFeedTableEnd, help(screen, Help::tableEnd));
}

float askFeedTableValue(const ReflectorState& s, dialogue::TextScreen& screen, int i) {
  const float thetaDeg = static_cast<float>((i - 1) * wide(s.feedTableStep));
  screen.printFormatted(text(screen, Text::tableValue), {thetaDeg});
  return chart::askParameter(screen, s.feedTable[i], kFeedTableValue,
                             help(screen, Help::tableValue));
}

void showFeedPattern(ReflectorState& s, dialogue::TextScreen& screen) {
  showFeedChart(s, screen);
  continuationPause(s, screen, text(screen, Text::goOn));
}

// The "*" stands in column INT(value * 40 + 17.5), the ":" of the zero in
// column 17 (the "*" alone in column 17 for a value near 0).
void feedRow(dialogue::LineDevice& device, const FeedChartRow& row, const FeedRowPlaces& at,
             dialogue::Language language) {
  device.printFormatted("###.### ##.###  "_cp, {row.thetaDeg, row.chartValue}, false, at.numbers);
  const int barColumn = static_cast<int>(std::floor(wide(row.chartValue) * 40 + 17.5L));
  if (barColumn == 17) {
    device.printText("*"_cp, false, at.axisStar);
  } else if (barColumn > 17) {
    device.printText(":"_cp, false, at.colon);
    device.moveToColumn(barColumn, at.move);
    device.printText("*"_cp, false, at.star);
  }
  if (row.atEdge) device.printText(text(language, Text::mirrorEdge), false, at.edge);
  device.endLine(at.end);
}

void showFeedChart(const ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::feedChartTitle), true);
  const float chartStep = feedChartStep(s);
  screen.printText(text(screen, Text::feedChartHead));
  screen.printText("---+---+--0.5--+---+---+---+---1->"_cp, true);
  for (int row = 1; row <= kFeedChartRows; ++row)
    feedRow(screen, feedChartRow(s, chartStep, row), {}, screen.language());
}

}  // namespace refl
