// The aperture efficiency with the phase errors of both planes, and the
// efficiency of the same distributions with in-phase excitation.
#pragma once

#include <array>

#include "aperture_state.h"
#include "rect_efficiencies.h"
#include "text_screen.h"

namespace rect {

// The wait line, the computation, and the efficiency lines.
void efficiencyStage(ApertureState& state, dialogue::TextScreen& screen);

}  // namespace rect
