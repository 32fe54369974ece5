#include "pattern_chart.h"

#include <cmath>

#include "constants.h"
#include "cp866.h"
#include "number_text.h"
#include "numeric_prompt.h"
#include "screen_lines.h"

namespace rect {

using namespace dialogue::literals;

float patternLevel(float magnitude) {
  if (magnitude <= kLevelFloor) return -60;
  return static_cast<float>(20 * static_cast<long double>(dialogue::decimalLog(magnitude)));
}

int barColumn(float magnitude) {
  return static_cast<int>(std::floor(std::fabs(static_cast<long double>(magnitude)) * 40 + 21.5L));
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

constexpr int kPageRows = 23;

// Step 1 to the menu of one normalised pass; the number of rows shown.
float normalisedPass(ApertureState& state, const PlaneSet& plane, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText("HOPMИPOBAHHAЯ Д.H. B ПЛOCKOCTИ "_cp);
  screen.printText(state.planeLabel);
  screen.moveToColumn(50);
  screen.printText("E.MAX="_cp);
  screen.printNumber(state.patternMax, true);
  screen.printText(state.patternHeader, true);

  int rows = 0;  // N'
  float theta = -plane.patternStep;
  if (state.patternMax < kTinyDivisor) state.patternMax = 1000000;
  for (;;) {
    for (int pageRow = 0; pageRow < kPageRows; ++pageRow) {
      theta = static_cast<float>(static_cast<long double>(theta) + plane.patternStep);
      if (theta > state.patternMaxAngle) return static_cast<float>(rows);
      ++rows;
      const float e = static_cast<float>(static_cast<long double>(state.workPattern[rows - 1]) /
                                         state.patternMax);
      patternRow(screen, theta, e, patternLevel(std::fabs(e)));
      if (rows >= 24) {
        // Keep the header visible on the top line while the table scrolls.
        const int row = screen.cursorRow();
        screen.moveCursor(1, 1);
        screen.printText(state.patternHeader, true);
        screen.moveCursor(row, 1);
      }
    }
    if (static_cast<long double>(theta) + plane.patternStep > state.patternMaxAngle)
      return static_cast<float>(rows);
    screen.printText("ДЛЯ ПPOДOЛЖEHИЯ Д.H. HAЖMИTE <BK>."_cp);
    state.pauseText = screen.readLine();
    blankLineAbove(screen);
    screen.moveCursor(screen.cursorRow() - 1, 1);
  }
}

}  // namespace

PatternOutcome showNormalisedPattern(ApertureState& state, const PlaneSet& plane,
                                     dialogue::TextScreen& screen) {
  for (;;) {
    state.shownPointCount = normalisedPass(state, plane, screen);
    screen.printText("ПPOДOЛЖИTЬ PAБOTУ- 1, ПOBTOPИTЬ BЫBOД Д.H.- 2, "_cp);
    screen.printText("KOHEЦ- 3. "_cp);
    state.chartMenuChoice = dialogue::promptNumber(screen, state.chartMenuChoice, 1, 3);
    if (state.chartMenuChoice < 1.5f) return PatternOutcome::continueWork;
    if (state.chartMenuChoice >= 2.5f) return PatternOutcome::endProgram;
  }
}

}  // namespace rect
