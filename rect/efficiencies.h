// The aperture efficiency with the phase errors of both planes, and the
// efficiency of the same distributions with in-phase excitation.
#pragma once

#include <array>

#include "aperture_state.h"
#include "rect_efficiencies.h"
#include "text_screen.h"

namespace rect {

// The wait line shown while the efficiencies are computed, and the
// efficiency lines, which replace it.
void showEfficiencyComputing(dialogue::TextScreen& screen);
void showEfficiencies(const ApertureState& state, dialogue::TextScreen& screen);

}  // namespace rect
