// The radiation pattern chart: one row per angle with the value, its
// decibels and a bar around the zero axis, in pages of 23 rows with a pause
// between pages; from the 24th point on the header is drawn again on the
// top row after every row.
#include <cmath>
#include <string>

#include "constants.h"
#include "cp866.h"
#include "reflector_state.h"

namespace refl {

using namespace dialogue::literals;

// 0 gives column 30, 0.5 column 50 and 1 column 70.
int patternBarColumn(float chartValue) {
  return static_cast<int>(std::floor(wide(chartValue) * 40 + 30.5L));
}

namespace {

constexpr int kPageRows = 23;

void printPatternRow(const ReflectorState& s, dialogue::TextScreen& screen, float thetaDeg,
                     const PatternGrid::Point& point) {
  screen.printFormatted("##.### ##.### ###.#"_cp, {thetaDeg, point.chartValue, point.patternDb});
  const int barColumn = patternBarColumn(point.chartValue);
  if (barColumn > 30) {
    screen.moveToColumn(30);
    screen.printText(":"_cp);
    screen.moveToColumn(barColumn);
    screen.printText("*"_cp, true);
  } else if (barColumn < 30) {
    screen.moveToColumn(barColumn);
    screen.printText("*"_cp);
    screen.moveToColumn(30);
    screen.printText(":"_cp, true);
  } else {
    screen.moveToColumn(30);
    screen.printText("*"_cp, true);
  }
  if (s.patternCount >= 24) {
    const int notedRow = screen.cursorRow();
    screen.moveCursor(1, 1);
    screen.printText(s.patternChartHeader, true);
    screen.moveCursor(notedRow, 1);
  }
}

}  // namespace

void patternRun(ReflectorState& s, dialogue::TextScreen& screen) {
  PatternGrid grid(s);
  screen.printText(""_cp, true);
  screen.printText(s.patternChartHeader, true);
  for (;;) {
    bool ended = false;
    for (int rowIndex = 1; rowIndex <= kPageRows; ++rowIndex) {
      if (!grid.next()) {
        ended = true;
        break;
      }
      printPatternRow(s, screen, grid.thetaDeg(), grid.value());
    }
    // After the 23rd row: another page when another point follows.
    if (ended || wide(grid.thetaDeg()) + wide(s.patternStep) > wide(s.patternEnd)) break;
    continuationPause(s, screen, "ДЛЯ ПPOДOЛЖEHИЯ Д.H. HAЖMИTE <BK>."_cp);
    screen.printText(std::string(79, ' '), true);
    screen.moveCursor(screen.cursorRow() - 1, 1);
  }
  continuationPause(s, screen, "ДЛЯ ПPOДOЛЖEHИЯ PAБOTЫ HAЖMИTE <BK>."_cp);
  screen.printText(std::string(79, ' '), true);
}

}  // namespace refl
