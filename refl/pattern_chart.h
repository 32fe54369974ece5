// The radiation pattern chart: its rows, screen and printer, and the run.
#pragma once

#include "dialogue/console/line_device.h"
#include "dialogue/console/text_screen.h"
#include "refl/model/reflector_state.h"

namespace refl {

// The places that a printed row reports in a fatal stop, one for each
// print operation the row may make (the screen never fails: {} will do).
struct PatternRowPlaces {
  dialogue::Where numbers, axisMove, axisStar;
  dialogue::Where rightAxisMove, rightColon, rightMove, rightStar;
  dialogue::Where leftMove, leftStar, leftAxisMove, leftColon;
};
// A row of the pattern chart, screen or printer: angle, value, decibels,
// then the "*" of the value around the ":" of the zero in column 30.
void patternRow(dialogue::LineDevice& device, float thetaDeg, float chartValue,
                const PatternRowPlaces& at);

// The pattern chart on the screen, of the values the record keeps, in
// pages, and the pause after it.
void showPatternChart(ReflectorState& s, dialogue::TextScreen& screen);
// Column of the "*" of a pattern row (screen and printer).
int barColumn(float chartValue);

}  // namespace refl
