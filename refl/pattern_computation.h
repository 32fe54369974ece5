// The radiation pattern's step: the step menu and the forced step.
#pragma once

#include <vector>

#include "dialogue/console/text_screen.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_pattern.h"
#include "refl/model/reflector_state.h"

namespace refl {

// The step menu (its answer kept in stepModeChoice); true for the
// automatic step.
bool askAutomaticStep(ReflectorState& s, dialogue::TextScreen& screen);
// A forced step within `bounds`.
float askForcedStep(const ReflectorState& s, dialogue::TextScreen& screen, ForcedStepBounds bounds);

}  // namespace refl
