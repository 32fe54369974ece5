// The efficiencies and the directivity.
#pragma once

#include <array>

#include "aperture_distribution.h"
#include "refl_efficiency.h"
#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void efficiencyStage(ReflectorState& s, dialogue::TextScreen& screen);

}  // namespace refl
