// The radiation pattern of one plane with its quadratic phase error: the
// step choice, the terms of the distribution, and the un-normalised pass
// shown row by row as it is computed.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "aperture_state.h"
#include "pattern_chart.h"
#include "rect_pattern.h"
#include "text_screen.h"

namespace rect {

// The opening lines, the step choice, the un-normalised pass and the
// normalised chart with its menu, whose outcome it returns. Updates the
// plane's stepMode and patternStep.
PatternOutcome patternRun(ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen);

}  // namespace rect
