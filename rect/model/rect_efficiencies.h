// The aperture efficiency and the in-phase efficiency of both planes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "rect/model/aperture_state.h"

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

}  // namespace rect
