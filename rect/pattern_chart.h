// The pattern chart: one row per angle (the angle, the value, its level in
// decibels and a "*" in the column of its magnitude), and the normalised,
// paged pass with its menu.
#pragma once

#include "aperture_state.h"
#include "text_screen.h"

namespace rect {

enum class PatternOutcome { continueWork, endProgram };

// The level of a magnitude: -60 dB at 0.001 or less, else 20 * log10.
float patternLevel(float magnitude);

// The column of the "*" of a magnitude: INT(|E| * 40 + 21.5), so 0 stands
// in column 21, 0.5 in column 41 and 1 in column 61.
int barColumn(float magnitude);

// One screen row: the ":" of the zero is shown only from column 23 on.
void patternRow(dialogue::TextScreen& screen, float theta, float e, float level);

// The pattern of `plane` divided by its largest magnitude, in pages of 23
// rows, then the menu: go on, show it again, or end the program. Sets
// state.shownPointCount to the rows of the last pass.
PatternOutcome showNormalisedPattern(ApertureState& state, const PlaneSet& plane,
                                     dialogue::TextScreen& screen);

}  // namespace rect
