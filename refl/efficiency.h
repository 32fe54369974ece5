// The efficiencies and the directivity.
#pragma once

#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void efficiencyStage(ReflectorState& s, dialogue::TextScreen& screen);
void computeEfficiency(ReflectorState& s);

}  // namespace refl
