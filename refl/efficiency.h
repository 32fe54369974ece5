// The efficiencies and the directivity.
#pragma once

#include <array>

#include "aperture_distribution.h"
#include "refl_efficiency.h"
#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

// The line shown while the efficiency stage computes, and the figures,
// which replace that line.
void showEfficiencyComputing(dialogue::TextScreen& screen);
void showEfficiencies(const ReflectorState& s, dialogue::TextScreen& screen);

}  // namespace refl
