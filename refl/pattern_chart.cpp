// The radiation pattern chart: one row per angle with the value, its
// decibels and a bar around the zero axis, in pages of 23 rows with a pause
// between pages; from the 24th point on the header is drawn again on the
// top row after every row.
#include <cmath>
#include <string>

#include "chart.h"
#include "cp866.h"
#include "numeric.h"
#include "pattern_chart.h"
#include "pattern_computation.h"
#include "refl_constants.h"
#include "refl_texts.h"
#include "reflector.h"

namespace refl {

using namespace dialogue::literals;

// 0 gives column 30, 0.5 column 50 and 1 column 70.
int patternBarColumn(float chartValue) {
  return static_cast<int>(std::floor(wide(chartValue) * 40 + 30.5L));
}

void patternRow(dialogue::LineDevice& device, float thetaDeg, float chartValue,
                const PatternRowPlaces& at) {
  device.printFormatted("##.### ##.### ###.#"_cp,
                        {thetaDeg, chartValue, numeric::decibelLevel(chartValue)}, false,
                        at.numbers);
  const int barColumn = patternBarColumn(chartValue);
  if (barColumn == 30) {
    device.moveToColumn(30, at.axisMove);
    device.printText("*"_cp, true, at.axisStar);
  } else if (barColumn > 30) {
    device.moveToColumn(30, at.rightAxisMove);
    device.printText(":"_cp, false, at.rightColon);
    device.moveToColumn(barColumn, at.rightMove);
    device.printText("*"_cp, true, at.rightStar);
  } else {
    device.moveToColumn(barColumn, at.leftMove);
    device.printText("*"_cp, false, at.leftStar);
    device.moveToColumn(30, at.leftAxisMove);
    device.printText(":"_cp, true, at.leftColon);
  }
}

void patternRun(ReflectorState& s, dialogue::TextScreen& screen) {
  s.patternEnd = patternEndAngle(s.radiusToWavelength);
  std::vector<float> angles = numeric::angleGrid(s.patternStep, s.patternEnd);
  angles.resize(numeric::pagedRowCount(angles, s.patternStep, s.patternEnd));
  s.patternCount = static_cast<float>(angles.size());
  if (s.mainMenuChoice != 3) s.patternValues = computePatternValues(s, angles).values;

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
