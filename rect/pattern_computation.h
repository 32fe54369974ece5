// The radiation pattern of one plane at the screen: the step choice, the
// un-normalised pass and the normalised chart.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "dialogue/console/text_screen.h"
#include "rect/model/aperture_state.h"
#include "rect/model/rect_pattern.h"
#include "rect/pattern_chart.h"

namespace rect {

// The opening lines and the step menu (its answer kept in the plane's
// stepModeChoice); true for the automatic step.
bool askAutomaticStep(const ApertureState& state, PlaneSet& plane, dialogue::TextScreen& screen);
// A forced step in `range`.
float askForcedStep(const PlaneSet& plane, dialogue::TextScreen& screen, ForcedStepBounds bounds);
// The un-normalised pass and the normalised chart with its menu, whose
// outcome it returns.
PatternOutcome showPattern(ApertureState& state, const PlanePattern& pattern,
                           dialogue::TextScreen& screen);

}  // namespace rect
