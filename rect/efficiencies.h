// The aperture efficiency with the phase errors of both planes, and the
// efficiency of the same distributions with in-phase excitation.
#pragma once

#include "aperture_state.h"
#include "text_screen.h"

namespace rect {

// Sets apertureEfficiency and inPhaseEfficiency from both planes' tables
// and edge phase errors (Simpson's rule over the 11 points of R).
void computeEfficiencyValues(ApertureState& state);

// The wait line, the computation, and the efficiency lines.
void computeEfficiencies(ApertureState& state, dialogue::TextScreen& screen);

}  // namespace rect
