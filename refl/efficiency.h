// The efficiencies and the directivity.
#pragma once

#include <array>

#include "dialogue/console/text_screen.h"
#include "refl/aperture_distribution.h"
#include "refl/model/refl_efficiency.h"
#include "refl/model/reflector_state.h"

namespace refl {

// The line shown while the efficiency stage computes, and the figures,
// which replace that line.
void showEfficiencyComputing(dialogue::TextScreen& screen);
void showEfficiencies(const ReflectorState& s, dialogue::TextScreen& screen);

}  // namespace refl
