// The aperture efficiency with the phase errors of both planes, and the
// efficiency of the same distributions with in-phase excitation.
#pragma once

#include <array>

#include "dialogue/console/text_screen.h"
#include "rect/model/aperture_state.h"
#include "rect/model/rect_efficiencies.h"

namespace rect {

// The wait line shown while the efficiencies are computed, and the
// efficiency lines, which replace it.
void showEfficiencyComputing(dialogue::TextScreen& screen);
void showEfficiencies(const ApertureState& state, dialogue::TextScreen& screen);

}  // namespace rect
