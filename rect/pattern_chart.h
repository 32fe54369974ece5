// The pattern chart: one row per angle (the angle, the value, its level in
// decibels and a "*" in the column of its magnitude), and the normalised,
// paged pass with its menu.
#pragma once

#include "dialogue/console/line_device.h"
#include "dialogue/console/text_screen.h"
#include "rect/model/aperture_state.h"
#include "rect/model/rect_pattern.h"
#include "rect/model/rect_stages.h"

namespace rect {

// The column of the "*" of a magnitude: INT(|E| * 40 + 21.5), so 0 stands
// in column 21, 0.5 in column 41 and 1 in column 61.
int barColumn(float magnitude);

// One chart row on a screen or a printer: the angle, the value and the
// level in columns 1 to 19, then the "*" in its bar column, with the ":" of
// the zero in column 21 when the star stands in `colonFrom` or further.
// `at` names the places its print operations report in a fatal stop.
struct ChartRowPlaces {
  dialogue::Where numbers, axisMove, colon, barMove, star;
};
void chartRow(dialogue::LineDevice& device, float theta, float e, float level, int colonFrom,
              const ChartRowPlaces& at);

// The screen shows the ":" from star column 23 on, the printer already from
// column 22 on: a star in column 22 is a single "*" in column 21 on the
// screen and ":" in 21 with "*" in 22 on paper.
inline constexpr int kScreenColonColumn = 23;
inline constexpr int kPrinterColonColumn = 22;

// One screen row.
void patternRow(dialogue::TextScreen& screen, float theta, float e, float level);

struct PlanePattern;

// The pattern divided by its largest magnitude, in pages of 23 rows, then
// the menu: go on, show it again, or end the program.
PatternOutcome showNormalisedPattern(ApertureState& state, const PlanePattern& pattern,
                                     dialogue::TextScreen& screen);

}  // namespace rect
