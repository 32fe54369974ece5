// The feed pattern F(TETA): the two analytic kinds with their bound on M,
// the numeric table typed in by the user, and the feed chart with the mark
// of the mirror edge.
#include <cmath>

#include "chart.h"
#include "constants.h"
#include "cp866.h"
#include "feed_pattern.h"
#include "number_text.h"
#include "numeric_prompt.h"
#include "refl_parameters.h"
#include "refl_texts.h"
#include "reflector.h"

namespace refl {

using namespace dialogue::literals;

// The exponent at which COS(psi0/2)^M falls to 0.1, rounded to the nearest
// whole number (the logarithm is negative).
float feedExponentLimit(const ReflectorState& s) {
  const float edgeHalfAngleCos = static_cast<float>(std::cos(wide(s.halfAngle) / 2));
  const float logarithm = dialogue::decimalLog(edgeHalfAngleCos);
  return static_cast<float>(std::floor(0.5L - 1 / wide(logarithm)));
}

// Kinds 1 and 2: ten table steps up to the mirror edge; the table ends at
// the first value below 0.02 or before the cosine argument passes 1.57.
AnalyticFeed analyticFeed(float feedKind, float feedExponent, float halfAngleDeg, float degToRad) {
  AnalyticFeed feed;
  feed.tableStep = static_cast<float>(wide(halfAngleDeg) / 10);
  float feedStepRad = static_cast<float>(wide(feed.tableStep) * wide(degToRad));
  if (feedKind < 1.5f) feedStepRad = static_cast<float>(wide(feedStepRad) / 2);
  feed.table.push_back(0);  // index 0
  for (int i = 1; i <= kFeedTableSize; ++i) {
    const float argument = static_cast<float>((i - 1) * wide(feedStepRad));
    if (argument > kFeedArgumentLimit) break;
    const float value = static_cast<float>(std::pow(std::cos(wide(argument)), wide(feedExponent)));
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

namespace {

void enterAnalyticFeed(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  const float exponentLimit = feedExponentLimit(s);
  screen.printFormatted(text(screen, Text::exponent), {exponentLimit});
  s.feedExponent = dialogue::promptNumber(screen, s.feedExponent, kFeedExponent.lower,
                                          exponentLimit, help(screen, Help::exponent));
  fillAnalyticFeedTable(s);
}

void enterNumericFeed(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(""_cp, true);
  screen.printText(text(screen, Text::tableStep));
  s.feedTableStep =
      chart::askParameter(screen, s.feedTableStep, kFeedTableStep, help(screen, Help::tableStep));
  screen.printText(text(screen, Text::tableEnd));
  s.feedTableEnd =
      chart::askParameter(screen, s.feedTableEnd, kFeedTableEnd, help(screen, Help::tableEnd));
  // The last angle is the largest multiple of the step not above the end.
  s.feedTableCount =
      static_cast<float>(std::floor(wide(s.feedTableEnd) / wide(s.feedTableStep)) + 1);
  float normalisingMax = 0;
  const int count = static_cast<int>(s.feedTableCount);
  for (int i = 1; i <= count; ++i) {
    const float thetaDeg = static_cast<float>((i - 1) * wide(s.feedTableStep));
    screen.printFormatted(text(screen, Text::tableValue), {thetaDeg});
    s.feedTable[i] = chart::askParameter(screen, s.feedTable[i], kFeedTableValue,
                                         help(screen, Help::tableValue));
    if (s.feedTable[i] > normalisingMax) normalisingMax = s.feedTable[i];
  }
  normaliseNumericFeedTable(s, normalisingMax);
}

}  // namespace

void buildFeedPattern(ReflectorState& s, dialogue::TextScreen& screen) {
  if (s.feedKind > 2.5f)
    enterNumericFeed(s, screen);
  else
    enterAnalyticFeed(s, screen);
  clearFeedTableTail(s);
  showFeedChart(s, screen);
  continuationPause(s, screen, text(screen, Text::goOn));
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
