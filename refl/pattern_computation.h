// The radiation pattern: the step dialogue, the J0 sum, the pattern values.
#pragma once

#include <vector>

#include "refl_constants.h"
#include "refl_pattern.h"
#include "reflector_state.h"
#include "text_screen.h"

namespace refl {

void choosePatternStep(ReflectorState& s, dialogue::TextScreen& screen, bool fullDialogue);

}  // namespace refl
