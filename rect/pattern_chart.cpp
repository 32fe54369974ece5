#include "rect/pattern_chart.h"
#include "numeric/numeric.h"

#include <cmath>

#include "chart/chart.h"
#include "dialogue/console/numeric_prompt.h"
#include "dialogue/text/number_text.h"
#include "rect/model/rect_constants.h"
#include "rect/pattern_computation.h"
#include "rect/rect_texts.h"
#include "rect/screen_lines.h"

namespace rect {

using namespace dialogue::literals;

int barColumn(float magnitude) {
  return static_cast<int>(std::floor(std::fabs(wide(magnitude)) * 40 + 21.5L));
}

void chartRow(dialogue::LineDevice& device, float theta, float e, float level, int colonFrom,
              const ChartRowPlaces& at) {
  device.printFormatted("###.## ##.### ###.#"_cp, {theta, e, level}, false, at.numbers);
  const int column = barColumn(e);
  device.moveToColumn(21, at.axisMove);
  if (column >= colonFrom) {
    device.printText(":"_cp, false, at.colon);
    device.moveToColumn(column, at.barMove);
  }
  device.printText("*"_cp, true, at.star);
}

void patternRow(dialogue::TextScreen& screen, float theta, float e, float level) {
  chartRow(screen, theta, e, level, kScreenColonColumn, {});
}

namespace {

// One normalised pass, from its title to the last row. The title shows
// `maximum` before the 0.000001 rule replaces it, so that a pass shown
// again shows the replaced value.
void normalisedPass(ApertureState& state, const PlanePattern& pattern, float& maximum,
                    dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText(text(screen, Text::normalisedIn));
  screen.printText(state.planeLabel);
  screen.moveToColumn(50);
  screen.printText("E.MAX="_cp);
  screen.printNumber(maximum, true);
  screen.printText(state.patternChartHeader, true);
  maximum = patternNormaliser(maximum);
  auto drawRow = [&](std::size_t n) {
    const float e = static_cast<float>(wide(pattern.values[n - 1]) / maximum);
    patternRow(screen, pattern.angles[n - 1], e, numeric::decibelLevel(e));
  };
  chart::pagedChart(screen, state.patternChartHeader, pattern.shownRows, drawRow,
                    text(screen, Text::patternMore), &state.pauseText);
}

}  // namespace

PatternOutcome showNormalisedPattern(ApertureState& state, const PlanePattern& pattern,
                                     dialogue::TextScreen& screen) {
  float maximum = pattern.maximum;
  for (;;) {
    normalisedPass(state, pattern, maximum, screen);
    screen.printText(text(screen, Text::chartMenu1));
    screen.printText(text(screen, Text::chartMenu2));
    state.chartMenuChoice =
        dialogue::promptNumber(screen, state.chartMenuChoice, 1, 3, help(screen, Help::chartMenu));
    if (state.chartMenuChoice < 1.5f) return PatternOutcome::continueWork;
    if (state.chartMenuChoice >= 2.5f) return PatternOutcome::endProgram;
  }
}

}  // namespace rect
