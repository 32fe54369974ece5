// The radiation pattern chart: one row per angle with the value, its
// decibels and a bar around the zero axis, in pages of 23 rows with a pause
// between pages; from the 24th point on the header is drawn again on the
// top row after every row.
#include <cmath>
#include <string>

#include "chart/chart.h"
#include "dialogue/text/cp866.h"
#include "numeric/numeric.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_stages.h"
#include "refl/pattern_chart.h"
#include "refl/pattern_computation.h"
#include "refl/refl_texts.h"
#include "refl/reflector.h"

namespace refl {

using namespace dialogue::literals;

// 0 gives column 30, 0.5 column 50 and 1 column 70.
int barColumn(float chartValue) {
  return static_cast<int>(std::floor(wide(chartValue) * 40 + 30.5L));
}

void patternRow(dialogue::LineDevice& device, float thetaDeg, float chartValue,
                const PatternRowPlaces& at) {
  device.printFormatted("##.### ##.### ###.#"_cp,
                        {thetaDeg, chartValue, numeric::decibelLevel(chartValue)}, false,
                        at.numbers);
  const int column = barColumn(chartValue);
  if (column == 30) {
    device.moveToColumn(30, at.axisMove);
    device.printText("*"_cp, true, at.axisStar);
  } else if (column > 30) {
    device.moveToColumn(30, at.rightAxisMove);
    device.printText(":"_cp, false, at.rightColon);
    device.moveToColumn(column, at.rightMove);
    device.printText("*"_cp, true, at.rightStar);
  } else {
    device.moveToColumn(column, at.leftMove);
    device.printText("*"_cp, false, at.leftStar);
    device.moveToColumn(30, at.leftAxisMove);
    device.printText(":"_cp, true, at.leftColon);
  }
}

void showPatternChart(ReflectorState& s, dialogue::TextScreen& screen) {
  const std::vector<float> angles = patternGrid(s);

  screen.printText(""_cp, true);
  screen.printText(s.patternChartHeader, true);
  auto drawRow = [&](std::size_t n) {
    const float chartValue = n <= s.patternValues.size() ? s.patternValues[n - 1] : 0;
    patternRow(screen, angles[n - 1], chartValue, {});
  };
  chart::pagedChart(screen, s.patternChartHeader, angles.size(), drawRow,
                    text(screen, Text::patternMore), &s.pauseText);
  continuationPause(s, screen, text(screen, Text::goOn));
  screen.printText(std::string(79, ' '), true);
}

}  // namespace refl
