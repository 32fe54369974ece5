// The aperture efficiency with the phase errors of both planes, and the
// efficiency of the same distributions with in-phase excitation.
#pragma once

#include <array>

#include "aperture_state.h"
#include "text_screen.h"

namespace rect {

// The aperture efficiency with both planes' distribution tables and edge
// phase errors, and the same with in-phase excitation (Simpson's rule over
// the 11 points of R).
struct Efficiencies {
  float aperture = 0;
  float inPhase = 0;
};
Efficiencies efficiencies(const PlaneSet& ePlane, const PlaneSet& hPlane,
                          const std::array<float, kTablePoints>& simpsonWeights);
// The same, stored in apertureEfficiency and inPhaseEfficiency.
void computeEfficiencyValues(ApertureState& state);

// The wait line, the computation, and the efficiency lines.
void computeEfficiencies(ApertureState& state, dialogue::TextScreen& screen);

}  // namespace rect
